#pragma once
// The player's calls to mpv that take more than a line: loading a file with
// named arguments, the protocols its streams may open, and mpv's node values
// read into Qt's.

#include <QByteArray>
#include <QVariant>
#include <cstdint>

struct mpv_handle;
struct mpv_node;

namespace media::detail {

// loadfile with named arguments (its positional form changed between mpv
// 0.35 and 0.38, where an index was put before the options), given without
// waiting: mpv's core may be busy (at a file's end it plays out the audio
// output's buffer first). `flags`: "replace" or "append"; `options` as
// "start=#3,end=#4". Its MPV_EVENT_COMMAND_REPLY carries `reply`, and the new
// playlist entry's id (see loadedEntry) or an error. Below 0 when mpv took no
// command.
int loadFileAsync(mpv_handle* mpv, uint64_t reply, const QByteArray& address, const char* flags,
                  const QByteArray& options);
// The playlist entry id in loadfile's result; 0 when there is none.
int64_t loadedEntry(const mpv_node& result);

// Off: what libavformat opens for mpv's streams and demuxers (addresses in
// playlists, references inside files) is kept to local protocols. Given
// without waiting, before the commands given after it.
void allowNetwork(mpv_handle* mpv, bool on);

// A node as a QVariant: maps as QVariantMap, arrays as QVariantList, strings
// as QString (from UTF-8), flags as bool, numbers as qint64 or double.
QVariant nodeToVariant(const mpv_node& node);

}  // namespace media::detail
