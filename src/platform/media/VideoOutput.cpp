#include "platform/media/VideoOutput.h"

#include <QGuiApplication>
#include <QPainter>

namespace media::detail {
namespace {
std::optional<VideoOutput>& forced() {
  static std::optional<VideoOutput> f;
  return f;
}
}  // namespace

VideoOutput chooseVideoOutput() {
  if (forced()) return *forced();
  const QString p = QGuiApplication::platformName();
  // A QOpenGLWidget on the offscreen platform crashes, and there is nothing
  // to show on these anyway.
  if (p == QLatin1String("offscreen") || p == QLatin1String("minimal") || p == QLatin1String("linuxfb") ||
      p == QLatin1String("vnc"))
    return VideoOutput::None;
  if (p.startsWith(QLatin1String("wayland")) || p.startsWith(QLatin1String("eglfs")))
    return VideoOutput::RenderApi;
  return VideoOutput::WindowId;
}

void overrideVideoOutput(std::optional<VideoOutput> output) { forced() = output; }

const char* mpvVideoOutputs(VideoOutput output) {
  switch (output) {
    case VideoOutput::None:
      return "null";
    case VideoOutput::RenderApi:
      return "libmpv";
    case VideoOutput::WindowId:
#ifdef Q_OS_WIN
      return "gpu,direct3d";
#else
      return "gpu,xv,x11";
#endif
  }
  return "null";
}

VideoSurface::VideoSurface(QWidget* parent, bool native) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (native) {
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
  }
}

void VideoSurface::paintEvent(QPaintEvent*) {
  // Only the area mpv has no window over (no video, or before the first frame).
  QPainter(this).fillRect(rect(), Qt::black);
}

}  // namespace media::detail
