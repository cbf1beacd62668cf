#pragma once
// A look inside the player for its own checks: whether mpv exists yet, mpv's
// view of a property, a command given to mpv as if from its input (a key or
// button), and the widget the video is drawn in.

#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/media/WindowsMediaPlayer.h"

namespace media::detail {

struct PlayerAccess {
  static bool hasEngine(const TWindowsMediaPlayer& p);
  // The property as mpv prints it; empty when mpv has no value.
  static QString property(const TWindowsMediaPlayer& p, const char* name);
  // Runs an mpv command ("keypress", "MBTN_RIGHT"); false when mpv refused it.
  static bool command(const TWindowsMediaPlayer& p, const QStringList& args);
  static QWidget* surface(const TWindowsMediaPlayer& p);
};

}  // namespace media::detail
