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
// 0.35 and 0.38, where an index was put before the options). `flags`:
// "replace" or "append"; `options` as "start=#3,end=#4". Gives the new
// playlist entry's id; mpv's error code (below 0) when refused.
int loadFile(mpv_handle* mpv, const QByteArray& address, const char* flags, const QByteArray& options,
             int64_t* entry);

// Off: what libavformat opens for mpv's streams and demuxers (addresses in
// playlists, references inside files) is kept to local protocols.
void allowNetwork(mpv_handle* mpv, bool on);

// A node as a QVariant: maps as QVariantMap, arrays as QVariantList, strings
// as QString (from UTF-8), flags as bool, numbers as qint64 or double.
QVariant nodeToVariant(const mpv_node& node);

}  // namespace media::detail
