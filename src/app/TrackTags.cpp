/*
 * Reads a track's texts and number from a tag map, turning to other tag names where some are
 * blank, and separately finds a cover picture in the media file's folder.
 */
#include "app/TrackTags.h"

#include <QFileInfo>
#include <QUrl>

namespace app {
namespace {

QString tag(const QVariantMap& tags, const char* name) {
  for (auto it = tags.cbegin(); it != tags.cend(); ++it)
    if (it.key().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
      // A blank value does not end the search: another key differing only in case may still hold
      // text.
      const QString v = it.value().toString().trimmed();
      if (!v.isEmpty()) return v;
    }
  return {};
}

}  // namespace

TrackTags trackTagsFrom(const QVariantMap& tags, const QString& fileName) {
  TrackTags t;
  t.title = tag(tags, "title");
  if (t.title.isEmpty()) t.title = tag(tags, "icy-title");
  if (t.title.isEmpty()) t.title = fileName;
  QString artist = tag(tags, "artist");
  if (artist.isEmpty()) artist = tag(tags, "album_artist");
  if (!artist.isEmpty()) t.artists << artist;
  t.album = tag(tags, "album");
  QString track = tag(tags, "track");
  if (track.isEmpty()) track = tag(tags, "tracknumber");
  bool ok = false;
  // "3/12" gives 3; "A1" or "0" leaves the default 0.
  const int number = track.section(u'/', 0, 0).trimmed().toInt(&ok);
  if (ok && number > 0) t.trackNumber = number;
  return t;
}

QString coverBeside(const QString& path) {
  if (path.isEmpty() || path.contains(QLatin1String("://"))) return {};
  const QString folder = QFileInfo(path).absolutePath() + u'/';
  // Both spellings are tried because file names may be case-sensitive; the first hit wins, so a
  // .jpg goes before a .png.
  for (const char* name :
       {"cover.jpg", "folder.jpg", "Cover.jpg", "Folder.jpg", "cover.png", "folder.png", "Cover.png", "Folder.png"}) {
    const QFileInfo picture(folder + QLatin1String(name));
    if (picture.isFile()) return QUrl::fromLocalFile(picture.absoluteFilePath()).toString(QUrl::FullyEncoded);
  }
  return {};
}

}  // namespace app
