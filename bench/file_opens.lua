-- mpv's side of file_opens.sh: playlist-next as soon as each file plays,
-- timing the process CPU from the first file playing to the last.
local opens = tonumber(mp.get_opt("file_opens-opens"))
local count, start = -1, 0
mp.register_event("playback-restart", function()
  if count == -1 then start = os.clock() end
  count = count + 1
  if count == opens then
    print(string.format("opens=%d cpu_s=%.3f", opens, os.clock() - start))
    mp.commandv("quit")
  else
    mp.commandv("playlist-next", "force")
  end
end)
