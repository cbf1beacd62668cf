#pragma once
// How the video reaches the screen, chosen from the platform at run time, and
// the widget that stands for it inside the player.

#include <QWidget>
#include <optional>

#include "platform/media/WindowsMediaPlayer.h"

namespace media::detail {

// Native child windows where the platform has them (X11, Windows), the render
// API where it has not (Wayland), nothing without a display (offscreen).
VideoOutput chooseVideoOutput();
// Lets a check under a real display try another output than the platform's.
void overrideVideoOutput(std::optional<VideoOutput> output);

// mpv's `vo` list for an output. For window ids the list is closed: mpv takes
// the GPU renderer where there is a real GPU, refuses it on software GL and
// goes on to X11 output, and never opens a window of its own (sdl).
const char* mpvVideoOutputs(VideoOutput output);

// A black widget that fills the player. For window ids it is a native child
// window (and only it: its ancestors stay alien) whose id mpv draws into.
class VideoSurface : public QWidget {
  Q_OBJECT
 public:
  VideoSurface(QWidget* parent, bool native);

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace media::detail
