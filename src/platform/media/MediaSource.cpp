#include "platform/media/MediaSource.h"

#include <QFile>
#include <QFileInfo>

#include "platform/media/AsxPlaylist.h"
#include "platform/media/MidiStream.h"
#include "platform/shell/Drives.h"
#include "platform/shell/FileNames.h"

namespace media::detail {
namespace {

constexpr qint64 kLargestPlaylist = 1024 * 1024;

bool oneOf(const QString& ext, std::initializer_list<const char*> list) {
  for (const char* e : list)
    if (ext == QLatin1String(e)) return true;
  return false;
}

// A local file goes to mpv as its name's own bytes, so that a name that is
// not UTF-8 opens too.
QByteArray localAddress(const QString& path) {
  return isMidiFile(path) ? midiAddress(path) : shell::encodeName(path);
}

LoadPlan asxPlan(const QString& path) {
  LoadPlan plan;
  plan.network = true;
  // Only a regular file is read (a FIFO would block the user interface).
  const QFileInfo info(path);
  QFile file(path);
  if (!info.isFile() || info.size() > kLargestPlaylist || !file.open(QIODevice::ReadOnly)) {
    plan.failed = true;
    return plan;
  }
  for (const QString& entry : asxEntries(file.read(kLargestPlaylist), path))
    plan.entries << (isNetworkAddress(entry) ? entry.toUtf8() : localAddress(entry));
  plan.failed = plan.entries.isEmpty();
  return plan;
}

}  // namespace

QString extensionOf(const QString& path) {
  const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  const int dot = path.lastIndexOf(QLatin1Char('.'));
  if (dot <= slash) return {};
  QString ext = path.mid(dot);
  for (QChar& c : ext)
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
  return ext;
}

bool isNetworkAddress(const QString& address) {
  const int colon = address.indexOf(QLatin1String("://"));
  if (colon < 2) return false;
  for (int i = 0; i < colon; ++i) {
    const QChar c = address[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && (i == 0 || !(c.isDigit() || c == '+' || c == '-' || c == '.'))) return false;
  }
  return address.left(colon).compare(QLatin1String("file"), Qt::CaseInsensitive) != 0;
}

LoadPlan planLoad(const QString& url) {
  LoadPlan plan;
  if (isNetworkAddress(url)) {
    plan.entries << url.toUtf8();
    plan.network = true;
    return plan;
  }
  // A track file standing for an audio CD's track plays that track from the
  // disc: mpv shows a CD's tracks as chapters.
  if (const auto track = shell::cdTrackOf(url)) {
    plan.entries << "cdda://" + track->device.toUtf8();
    plan.options = "start=#" + QByteArray::number(track->number) + ",end=#" + QByteArray::number(track->number + 1);
    return plan;
  }
  const QString ext = extensionOf(url);
  if (oneOf(ext, {".asx", ".wax", ".wvx"})) return asxPlan(url);
  plan.network = oneOf(ext, {".m3u", ".m3u8", ".pls"});
  plan.entries << localAddress(url);
  return plan;
}

}  // namespace media::detail
