#pragma once
// What the media controls show of a track, from the tags mpv read from its
// file, and the picture that stands for its album.

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace app {

struct TrackTags {
  QString title;
  QStringList artists;
  QString album;
  int trackNumber = 0;  // 0 when not tagged
  bool operator==(const TrackTags&) const = default;
};

// Tag names are matched regardless of case (MP3 files give "title", FLAC and
// Ogg files "TITLE"); a track number may read "3/12". With no title tag (or
// a stream's current title) the file name is the title.
TrackTags trackTagsFrom(const QVariantMap& tags, const QString& fileName);

// The album's picture kept beside a local file (cover.jpg, folder.jpg and
// their capitalised and .png forms), as a file:// address; empty when there
// is none or the media is no local file. Only these names are looked for:
// the folder itself is not read.
QString coverBeside(const QString& path);

}  // namespace app
