/*
 * Turns mpv's track list into audio and subtitle lists with names fit for a menu. Each entry's
 * name is built from its language, title or file name, with codec and channels added for audio,
 * and falls back to the track number when nothing else is known. Once a list is complete, names
 * that occur more than once get their track number as well, which is why that step comes last.
 * Video entries add no track; they only settle whether the file has real video.
 */
#include "platform/media/Tracks.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

namespace media::detail {
namespace {

QString fileNameOf(const QString& path) {
  // Without a separator both searches give -1, so the whole string is returned.
  const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return path.mid(slash + 1);
}

// mpv's codec names as a menu shows them.
QString codecName(const QString& codec) {
  static const QList<QPair<QLatin1String, QLatin1String>> names{
      {QLatin1String("aac"), QLatin1String("AAC")},       {QLatin1String("ac3"), QLatin1String("AC3")},
      {QLatin1String("eac3"), QLatin1String("E-AC3")},    {QLatin1String("dts"), QLatin1String("DTS")},
      {QLatin1String("truehd"), QLatin1String("TrueHD")}, {QLatin1String("mp3"), QLatin1String("MP3")},
      {QLatin1String("mp2"), QLatin1String("MP2")},       {QLatin1String("opus"), QLatin1String("Opus")},
      {QLatin1String("vorbis"), QLatin1String("Vorbis")}, {QLatin1String("flac"), QLatin1String("FLAC")},
      {QLatin1String("alac"), QLatin1String("ALAC")},     {QLatin1String("wmav1"), QLatin1String("WMA")},
      {QLatin1String("wmav2"), QLatin1String("WMA")},     {QLatin1String("wmapro"), QLatin1String("WMA Pro")},
  };
  for (const auto& [key, name] : names)
    if (codec == key) return name;
  // The raw PCM formats differ only in sample layout, which a menu needn't show: "pcm_s16le" reads
  // as PCM.
  if (codec.startsWith(QLatin1String("pcm_"))) return QStringLiteral("PCM");
  return codec.toUpper();
}

// A title that says no more than the language ("English" on an English
// track, or its code) is not repeated.
bool saysMore(const QString& title, const QString& code, const QString& language) {
  return !title.isEmpty() && title.compare(language, Qt::CaseInsensitive) != 0 &&
         title.compare(code, Qt::CaseInsensitive) != 0;
}

// The first source that gives a name wins: the file name for an external track, then the language
// with the title in brackets, then the title alone, then the track number. An English track titled
// "SDH" becomes "English (SDH)".
QString subtitleName(const QVariantMap& e, int64_t id) {
  const QString code = e.value("lang").toString();
  const QString language = languageName(code);
  const QString title = e.value("title").toString();
  QString name;
  if (e.value("external").toBool()) {
    const QString file = e.value("external-filename").toString();
    name = fileNameOf(file.isEmpty() ? title : file);
    if (!language.isEmpty()) name += QStringLiteral(" (%1)").arg(language);
  } else if (!language.isEmpty()) {
    name = language;
    // A forced track titled "Forced" says it once.
    const bool onlyForced = e.value("forced").toBool() && title.compare("Forced", Qt::CaseInsensitive) == 0;
    if (saysMore(title, code, language) && !onlyForced) name += QStringLiteral(" (%1)").arg(title);
  } else if (!title.isEmpty()) {
    name = title;
  }
  if (name.isEmpty()) name = QCoreApplication::translate("media", "Track %1").arg(id);
  // The test keeps the mark from doubling when the title already ends in it, as with a title of
  // "Signs (Forced)" and no language.
  if (e.value("forced").toBool() && !name.endsWith(QLatin1String("(Forced)")))
    name += QLatin1String(" (Forced)");
  return name;
}

// Joins language and title, then puts the technical details in brackets: code "eng", title
// "Commentary", codec "ac3" and 6 channels give "English - Commentary (AC3, 6 ch)". For an
// external track the file name stands in for the title.
QString audioName(const QVariantMap& e, int64_t id) {
  const QString code = e.value("lang").toString();
  const QString language = languageName(code);
  QString title = e.value("title").toString();
  if (e.value("external").toBool()) {
    const QString file = e.value("external-filename").toString();
    title = fileNameOf(file.isEmpty() ? title : file);
  }
  QString name = language;
  if (saysMore(title, code, language)) name += (name.isEmpty() ? QString() : QStringLiteral(" - ")) + title;
  if (name.isEmpty()) name = QCoreApplication::translate("media", "Track %1").arg(id);

  QStringList details;
  const QString codec = e.value("codec").toString();
  if (!codec.isEmpty()) details << codecName(codec);
  int channels = e.value("demux-channel-count").toInt();
  // The demuxer's channel count comes first; the other value is used when that one is missing or
  // zero.
  if (channels <= 0) channels = e.value("audio-channels").toInt();
  if (channels > 0) details << QStringLiteral("%1 ch").arg(channels);
  if (!details.isEmpty()) name += QStringLiteral(" (%1)").arg(details.join(QLatin1String(", ")));
  return name;
}

// Tracks of one kind that would read alike in a menu ("English" twice: two
// untitled tracks of one language) are told apart by their numbers.
void distinguishSameNames(QList<Track>& tracks) {
  QHash<QString, int> uses;
  // All names are counted before any is changed, so the first of two equal names gets its number
  // too: "English" twice becomes "English (Track 1)" and "English (Track 2)".
  for (const Track& t : tracks) ++uses[t.name];
  for (Track& t : tracks)
    if (uses.value(t.name) > 1)
      t.name += QStringLiteral(" (%1)").arg(QCoreApplication::translate("media", "Track %1").arg(t.id));
}

}  // namespace

// Gives the English name of a language code, or an empty string when the code names no language,
// so that callers fall back to the title or track number.
QString languageName(const QString& code) {
  QString primary = code.trimmed().toLower();
  for (qsizetype i = 0; i < primary.size(); ++i)
    if (primary[i] == QLatin1Char('-') || primary[i] == QLatin1Char('_')) {
      primary.truncate(i);  // "pt-BR": the language without its region
      break;
    }
  // The codes for undetermined, no linguistic content and uncoded languages would tell the user
  // nothing.
  if (primary.isEmpty() || primary == QLatin1String("und") || primary == QLatin1String("zxx") ||
      primary == QLatin1String("mis"))
    return {};
  if (primary == QLatin1String("mul")) return QStringLiteral("Multiple languages");
  const QLocale::Language language = QLocale::codeToLanguage(primary);
  // A code Qt doesn't know is shown as it was given, region included, rather than lost.
  if (language == QLocale::AnyLanguage || language == QLocale::C) return code.trimmed();
  return QLocale::languageToString(language);
}

QString trackName(const QVariantMap& entry) {
  const int64_t id = entry.value("id").toLongLong();
  return entry.value("type").toString() == QLatin1String("sub") ? subtitleName(entry, id)
                                                                : audioName(entry, id);
}

TrackList parseTrackList(const QVariantList& entries) {
  TrackList list;
  for (const QVariant& v : entries) {
    const QVariantMap e = v.toMap();
    const QString type = e.value("type").toString();
    if (type == QLatin1String("video")) {
      // Cover art and still images are listed as video tracks too; counting them would make a
      // music file with a cover look like a film.
      if (!e.value("albumart").toBool() && !e.value("image").toBool()) list.hasVideo = true;
      continue;
    }
    const bool sub = type == QLatin1String("sub");
    if (!sub && type != QLatin1String("audio")) continue;
    Track t;
    t.kind = sub ? Track::Kind::Subtitle : Track::Kind::Audio;
    t.id = e.value("id").toLongLong();
    t.name = trackName(e);
    t.language = e.value("lang").toString();
    t.selected = e.value("selected").toBool();
    t.external = e.value("external").toBool();
    (sub ? list.subtitles : list.audio) << t;
  }
  // mpv numbers audio and subtitle tracks separately and they are listed apart, so equal names
  // matter only within one list.
  distinguishSameNames(list.audio);
  distinguishSameNames(list.subtitles);
  return list;
}

}  // namespace media::detail
