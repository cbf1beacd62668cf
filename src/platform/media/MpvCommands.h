#pragma once
// The player's calls to mpv that take more than a line: loading a file with
// named arguments, and the protocols its streams may open.

#include <QByteArray>
#include <cstdint>

struct mpv_handle;

namespace media::detail {

// loadfile with named arguments (its positional form changed between mpv
// 0.35 and 0.38, where an index was put before the options). `flags`:
// "replace" or "append"; `options` as "start=#3,end=#4". Gives the new
// playlist entry's id; mpv's error code (below 0) when refused.
int loadFile(mpv_handle* mpv, const QByteArray& address, const char* flags, const QByteArray& options,
             int64_t* entry);

// Off: what libavformat opens for mpv's streams and demuxers (addresses in
// playlists, references inside files) is kept to local protocols.
void allowNetwork(mpv_handle* mpv, bool on);

}  // namespace media::detail
