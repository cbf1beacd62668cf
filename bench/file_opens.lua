-- mpv's side of file_opens.sh: playlist-next the given time after each file
-- plays, timing the process CPU from the first file playing to the last.
local opens = tonumber(mp.get_opt("file_opens-opens"))
local dwell = tonumber(mp.get_opt("file_opens-dwell-ms") or "0") / 1000
local count, start = -1, 0
local function next()
  mp.commandv("playlist-next", "force")
end
mp.register_event("playback-restart", function()
  if count == -1 then start = os.clock() end
  count = count + 1
  if count == opens then
    print(string.format("opens=%d cpu_s=%.3f", opens, os.clock() - start))
    mp.commandv("quit")
  elseif dwell > 0 then
    mp.add_timeout(dwell, next)
  else
    next()
  end
end)
