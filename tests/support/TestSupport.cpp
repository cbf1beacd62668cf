/*
 * Runs the event loop while a test waits, takes over the toolkit's message hook, and makes media
 * and plain files on disk. The media makers create the target's folder, build an argument list and
 * return the result of one shared ffmpeg runner. Events are handled on the calling thread, so
 * slots may run inside a wait. Each catcher restores the hook it found, so nested catchers must
 * end in reverse order.
 */
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace testsupport {

// The condition is tested before the clock, so one that already holds gives true even with a limit
// of 0.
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

// The hook captures this object, so the catcher must stay in place while hooked; the answer is
// read at each box and may be changed midway.
MessageCatcher::MessageCatcher(bool a) : answer(a) {
  previous_ = toolkit::setMessageHook([this](toolkit::MessageKind, const QString& caption, const QString& text) {
    captions << caption;
    texts << text;
    return answer;
  });
}

MessageCatcher::~MessageCatcher() { toolkit::setMessageHook(previous_); }

// Gives false when ffmpeg cannot start, runs past 60 s, crashes or exits non-zero; -y overwrites
// an existing file instead of asking.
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
  // ffmpeg chooses the container by suffix and knows none for .mp, so the format is named.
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

bool makeTrackedVideo(const QString& path, double seconds) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QTemporaryDir dir;
  // The cue ends past the video: 2.5 s gives 00:00:03,000. Only the seconds field is filled, so
  // the length must stay below 59.
  const QString end = QStringLiteral("00:00:%1,000").arg(int(seconds) + 1, 2, 10, QLatin1Char('0'));
  const QString english = dir.filePath("eng.srt"), german = dir.filePath("ger.srt");
  if (!writeFile(english, ("1\n00:00:00,000 --> " + end + "\nHello\n").toUtf8()) ||
      !writeFile(german, ("1\n00:00:00,000 --> " + end + "\nHallo\n").toUtf8()))
    return false;
  // The options as words split at spaces; the paths, which may hold spaces,
  // are added apart.
  const QString inputs = QStringLiteral(
      "-f lavfi -i testsrc=size=160x120:rate=25:duration=%1 -f lavfi -i sine=frequency=440:duration=%1 "
      "-f lavfi -i sine=frequency=660:sample_rate=48000:duration=%1");
  // The map numbers follow the input order: 0 the picture, 1 and 2 the tones, 3 and 4 the English
  // and German subtitles.
  const QString streams = QStringLiteral(
      "-map 0 -map 1 -map 2 -map 3 -map 4 -c:v libx264 -preset ultrafast -pix_fmt yuv420p "
      "-c:a:0 aac -ac:a:0 2 -c:a:1 ac3 -ac:a:1 6 -c:s srt "
      "-metadata:s:a:0 language=eng -metadata:s:a:1 language=ger -metadata:s:a:1 title=Commentary "
      "-metadata:s:s:0 language=eng -metadata:s:s:1 language=ger "
      "-disposition:a:0 default -disposition:a:1 0 -disposition:s:0 default -disposition:s:1 forced");
  QStringList args = inputs.arg(seconds).split(QLatin1Char(' '));
  args << "-i" << english << "-i" << german;
  args << streams.split(QLatin1Char(' ')) << path;
  return runFfmpeg(args);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

}  // namespace testsupport
