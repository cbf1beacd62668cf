#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace testsupport {

bool waitUntil(const std::function<bool()>& pred, int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (!pred()) {
    if (t.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
  }
  return true;
}

void pump(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
  }
}

MessageCatcher::MessageCatcher(bool a) : answer(a) {
  previous_ = toolkit::setMessageHook([this](toolkit::MessageKind, const QString& caption, const QString& text) {
    captions << caption;
    texts << text;
    return answer;
  });
}

MessageCatcher::~MessageCatcher() { toolkit::setMessageHook(previous_); }

static bool runFfmpeg(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y"} + args);
  if (!p.waitForFinished(60000)) return false;
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool makeVideo(const QString& path, double seconds, int width, int height) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
  QStringList args{"-f", "lavfi", "-i", QStringLiteral("testsrc=size=%1:rate=25:duration=%2").arg(size).arg(seconds),
                   "-f", "lavfi", "-i", QStringLiteral("sine=frequency=440:duration=%1").arg(seconds)};
  if (path.endsWith(".avi")) args << "-c:v" << "mpeg4" << "-c:a" << "mp3";
  else if (path.endsWith(".mpg") || path.endsWith(".mpeg")) args << "-c:v" << "mpeg1video" << "-c:a" << "mp2";
  else args << "-c:v" << "libx264" << "-preset" << "ultrafast" << "-pix_fmt" << "yuv420p" << "-c:a" << "aac";
  if (path.endsWith(".mp") || path.endsWith(".MP")) args << "-f" << "mp4";
  args << "-shortest" << path;
  return runFfmpeg(args);
}

bool makeAudio(const QString& path, double seconds) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QStringList args{"-f", "lavfi", "-i", QStringLiteral("sine=frequency=440:duration=%1").arg(seconds)};
  if (path.toLower().endsWith(".mp3")) args << "-c:a" << "libmp3lame";
  args << path;
  return runFfmpeg(args);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

}  // namespace testsupport
