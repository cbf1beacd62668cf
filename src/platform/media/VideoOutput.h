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

// mpv's `vo` list for an output. For window ids the list is closed, so mpv
// never opens a window of its own (sdl), and it depends on the machine's GL
// (softwareGl below).
const char* mpvVideoOutputs(VideoOutput output);
// The list for window ids: the GPU renderer where there is a real GPU; where
// the only GL is software, X11 output at once (XVideo where the X server
// offers it), so that mpv never loads a GL driver only to refuse it (tens of
// megabytes that stay mapped).
const char* mpvWindowOutputs(bool softwareGl);
// True for the name of a software rasteriser (llvmpipe, softpipe...).
bool isSoftwareRendererName(const QString& renderer);

// Whether the only GL of this display is software, found once: at once where
// the machine has no GPU device at all, else by asking the renderer's name
// in a child process (a GL driver once loaded stays loaded). The question is
// put in the background a while after the player is made; the first video
// waits for the answer if it is not in yet. Unknown counts as a real GPU.
bool softwareGl();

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
