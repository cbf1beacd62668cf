/*
 * Turns file extensions into MIME types and writes a list of such types into two text templates.
 * The lookup asks Qt's MIME database, so its result can differ between systems with different MIME
 * data, while the fixed table is added whatever the database knows. The two fill functions take
 * the list as an argument and share no state with the lookup, so a caller that wants both texts to
 * agree passes the same list to each.
 */
#include "app/DesktopEntry.h"

#include <QMimeDatabase>

#include "playback/MediaRules.h"

namespace app {
namespace {

// What desktop media players commonly register, beyond the types of the
// mask's own extensions: aliases of the same formats under other names, and
// formats the media engine plays that the file list does not show.
const char* const kPlayerMimeTypes[] = {
    "application/mxf", "application/ogg", "application/sdp", "application/smil", "application/streamingmedia",
    "application/vnd.apple.mpegurl", "application/vnd.ms-asf", "application/vnd.rn-realmedia",
    "application/vnd.rn-realmedia-vbr", "application/x-cue", "application/x-extension-m4a",
    "application/x-extension-mp4", "application/x-matroska", "application/x-mpegurl", "application/x-ogg",
    "application/x-ogm", "application/x-ogm-audio", "application/x-ogm-video", "application/x-shorten",
    "application/x-smil", "application/x-streamingmedia", "audio/3gpp", "audio/3gpp2", "audio/AMR",
    "audio/aac", "audio/ac3", "audio/aiff", "audio/amr-wb", "audio/dv", "audio/eac3", "audio/flac",
    "audio/m3u", "audio/m4a", "audio/mp1", "audio/mp2", "audio/mp3", "audio/mp4", "audio/mpeg", "audio/mpeg2",
    "audio/mpeg3", "audio/mpegurl", "audio/mpg", "audio/musepack", "audio/ogg", "audio/opus", "audio/rn-mpeg",
    "audio/scpls", "audio/vnd.dolby.heaac.1", "audio/vnd.dolby.heaac.2", "audio/vnd.dts", "audio/vnd.dts.hd",
    "audio/vnd.rn-realaudio", "audio/vorbis", "audio/wav", "audio/webm", "audio/x-aac", "audio/x-adpcm",
    "audio/x-aiff", "audio/x-ape", "audio/x-m4a", "audio/x-matroska", "audio/x-mp1", "audio/x-mp2",
    "audio/x-mp3", "audio/x-mpegurl", "audio/x-mpg", "audio/x-ms-asf", "audio/x-ms-wma", "audio/x-musepack",
    "audio/x-pls", "audio/x-pn-au", "audio/x-pn-realaudio", "audio/x-pn-wav", "audio/x-pn-windows-pcm",
    "audio/x-realaudio", "audio/x-scpls", "audio/x-shorten", "audio/x-tta", "audio/x-vorbis",
    "audio/x-vorbis+ogg", "audio/x-wav", "audio/x-wavpack", "video/3gp", "video/3gpp", "video/3gpp2",
    "video/avi", "video/divx", "video/dv", "video/fli", "video/flv", "video/mkv", "video/mp2t", "video/mp4",
    "video/mp4v-es", "video/mpeg", "video/msvideo", "video/ogg", "video/quicktime", "video/vnd.divx",
    "video/vnd.mpegurl", "video/vnd.rn-realvideo", "video/webm", "video/x-avi", "video/x-flc", "video/x-flic",
    "video/x-flv", "video/x-m4v", "video/x-matroska", "video/x-mpeg2", "video/x-mpeg3", "video/x-ms-afs",
    "video/x-ms-asf", "video/x-ms-wmv", "video/x-ms-wmx", "video/x-ms-wvxvideo", "video/x-msvideo",
    "video/x-ogm", "video/x-ogm+ogg", "video/x-theora", "video/x-theora+ogg",
};

}  // namespace

QStringList mediaMimeTypes() {
  QStringList extensions;
  // Keeps the pattern from its first dot on, so "*.mp3" gives ".mp3"; empty parts, as after a
  // trailing semicolon, are dropped.
  for (const QString& pattern : playback::mediaMask().split(QLatin1Char(';'), Qt::SkipEmptyParts))
    extensions << pattern.mid(pattern.indexOf(QLatin1Char('.')));
  extensions += playback::classExtensions(playback::MediaClass::Picture);
  const QMimeDatabase db;
  QStringList types;
  // The lookup goes by name alone, so "media.mp3" need not exist. One extension can give several
  // types, or none if no pattern matches, and different extensions can share a type; the check
  // keeps the first place of each.
  for (const QString& ext : extensions)
    for (const QMimeType& type : db.mimeTypesForFileName(QStringLiteral("media") + ext))
      if (!types.contains(type.name())) types << type.name();
  for (const char* type : kPlayerMimeTypes)
    if (!types.contains(QLatin1String(type))) types << QLatin1String(type);
  return types;
}

QString fillDesktopEntry(const QString& templateText, const QStringList& mimeTypes) {
  QString list;
  // Two types give "audio/mpeg;audio/flac;", the last one ended too; an empty list leaves nothing
  // in the placeholder's place.
  for (const QString& type : mimeTypes) list += type + QLatin1Char(';');
  // The replacement works in place, hence the copy of the constant template. A template without
  // the placeholder comes back unchanged.
  QString text = templateText;
  return text.replace(QStringLiteral("@MIME_TYPES@"), list);
}

QString fillMetainfo(const QString& templateText, const QStringList& mimeTypes) {
  QString list;
  for (const QString& type : mimeTypes) list += QStringLiteral("    <mediatype>%1</mediatype>\n").arg(type);
  QString text = templateText;
  // The searched text includes the line break, since each added line brings its own; without it a
  // blank line would stay behind the list. A placeholder not directly followed by "\n" is not
  // found.
  return text.replace(QStringLiteral("@MEDIA_TYPES@\n"), list);
}

}  // namespace app
