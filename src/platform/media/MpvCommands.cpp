/*
 * Builds mpv's node values for commands and options, and reads the nodes mpv gives back. What is
 * sent is put together from arrays on the stack whose strings are borrowed from the caller, and
 * goes out through mpv's asynchronous calls. For a load, the reply's result goes to loadedEntry()
 * to learn which playlist entry was made.
 */
#include "platform/media/MpvCommands.h"

#include <mpv/client.h>

#include <cstring>

namespace media::detail {

int loadFileAsync(mpv_handle* mpv, uint64_t reply, const QByteArray& address, const char* flags,
                  const QByteArray& options) {
  // Room for the four arguments below; another one needs both arrays made larger. Without options
  // n stays 3 and the fourth slot, never filled in, is outside the list's count.
  mpv_node values[4];
  char* keys[4];
  int n = 0;
  auto add = [&](const char* key, const char* value) {
    keys[n] = const_cast<char*>(key);
    values[n].format = MPV_FORMAT_STRING;
    values[n].u.string = const_cast<char*>(value);
    ++n;
  };
  add("name", "loadfile");
  add("url", address.constData());
  add("flags", flags);
  if (!options.isEmpty()) add("options", options.constData());
  mpv_node_list list{n, values, keys};
  mpv_node cmd;
  cmd.format = MPV_FORMAT_NODE_MAP;
  cmd.u.list = &list;
  return mpv_command_node_async(mpv, reply, &cmd);  // mpv copies the command
}

int64_t loadedEntry(const mpv_node& result) {
  if (result.format != MPV_FORMAT_NODE_MAP) return 0;
  for (int i = 0; i < result.u.list->num; ++i)
    if (std::strcmp(result.u.list->keys[i], "playlist_entry_id") == 0 &&
        result.u.list->values[i].format == MPV_FORMAT_INT64)
      return result.u.list->values[i].u.int64;
  return 0;
}

void allowNetwork(mpv_handle* mpv, bool on) {
  char key[] = "protocol_whitelist";
  char* keys[] = {key};
  char local[] = "file,crypto,data";
  mpv_node value;
  value.format = MPV_FORMAT_STRING;
  value.u.string = local;
  // The option is replaced as a whole: a count of 0 sends an empty map, which takes the whitelist
  // away, and 1 sends the single pair.
  mpv_node_list list{on ? 0 : 1, &value, keys};
  mpv_node options;
  options.format = MPV_FORMAT_NODE_MAP;
  options.u.list = &list;
  for (const char* option : {"stream-lavf-o", "demuxer-lavf-o"})
    mpv_set_property_async(mpv, 0, option, MPV_FORMAT_NODE, &options);  // mpv copies the value
}

QVariant nodeToVariant(const mpv_node& node) {
  switch (node.format) {
    case MPV_FORMAT_STRING:
      return QString::fromUtf8(node.u.string);
    case MPV_FORMAT_FLAG:
      return node.u.flag != 0;
    case MPV_FORMAT_INT64:
      return qint64(node.u.int64);
    case MPV_FORMAT_DOUBLE:
      return node.u.double_;
    case MPV_FORMAT_NODE_ARRAY: {
      QVariantList list;
      // An inner array is added as one element, so the nesting is kept.
      for (int i = 0; i < node.u.list->num; ++i) list << nodeToVariant(node.u.list->values[i]);
      return list;
    }
    case MPV_FORMAT_NODE_MAP: {
      QVariantMap map;
      for (int i = 0; i < node.u.list->num; ++i)
        map.insert(QString::fromUtf8(node.u.list->keys[i]), nodeToVariant(node.u.list->values[i]));
      return map;
    }
    default:
      // Formats without a case, MPV_FORMAT_NONE among them, become an invalid QVariant.
      return {};
  }
}

}  // namespace media::detail
