#include "platform/media/VideoOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QTimer>

namespace media::detail {
namespace {
std::optional<VideoOutput>& forced() {
  static std::optional<VideoOutput> f;
  return f;
}

// The renderer question, asked at most once per process.
struct RendererProbe {
  std::optional<bool> software;
  QPointer<QProcess> child;
  bool scheduled = false;
};
RendererProbe& probe() {
  static RendererProbe p;
  return p;
}

// Where no GPU device node exists, every GL is a software one.
bool hasGpuDevice() {
  const QDir dri(QStringLiteral("/dev/dri"));
  return !dri.entryList({QStringLiteral("renderD*"), QStringLiteral("card*")}, QDir::System).isEmpty() ||
         QFile::exists(QStringLiteral("/dev/nvidia0"));
}

// The web engine's helper program prints the renderer's name when asked.
void startProbe() {
  RendererProbe& p = probe();
  if (p.software || p.child) return;
  if (!hasGpuDevice()) {
    p.software = true;
    return;
  }
  auto* child = new QProcess(qApp);
  child->setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/zarvel-web"));
  child->setArguments({QStringLiteral("--renderer")});
  child->setStandardErrorFile(QProcess::nullDevice());
  p.child = child;
  child->start();
}

bool finishProbe() {
  RendererProbe& p = probe();
  if (p.software) return *p.software;
  startProbe();
  if (p.software) return *p.software;
  QProcess* child = p.child;
  bool software = false;  // unknown: mpv is left to try the GPU itself
  if (child->waitForFinished(5000)) {
    // No GL at all (the probe failed) gives mpv no GPU renderer either.
    software = child->exitStatus() != QProcess::NormalExit || child->exitCode() != 0 ||
               isSoftwareRendererName(QString::fromLocal8Bit(child->readAllStandardOutput()));
  } else if (child->error() != QProcess::FailedToStart) {
    child->kill();
    child->waitForFinished(1000);
  }
  child->deleteLater();
  p.software = software;
  return software;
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
#ifdef Q_OS_LINUX
  // The renderer is asked once start-up is over, not during it.
  if (p == QLatin1String("xcb") && !probe().scheduled && qApp) {
    probe().scheduled = true;
    QTimer::singleShot(3000, qApp, [] { startProbe(); });
  }
#endif
  return VideoOutput::WindowId;
}

void overrideVideoOutput(std::optional<VideoOutput> output) { forced() = output; }

bool isSoftwareRendererName(const QString& renderer) {
  const QString name = renderer.toLower();
  return name.contains(QLatin1String("llvmpipe")) || name.contains(QLatin1String("softpipe")) ||
         name.contains(QLatin1String("software"));
}

const char* mpvWindowOutputs(bool softwareGl) { return softwareGl ? "xv,x11" : "gpu,xv,x11"; }

bool softwareGl() {
#ifdef Q_OS_LINUX
  if (QGuiApplication::platformName() == QLatin1String("xcb")) return finishProbe();
#endif
  return false;
}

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
      return mpvWindowOutputs(softwareGl());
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
