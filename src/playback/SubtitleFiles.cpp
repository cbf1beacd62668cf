/*
 * Gathers the subtitle files of one video and puts them in the order to offer them. findSubtitles
 * first asks for built names one at a time beside the video, then lists the subtitle folders, and
 * both routes fill one list. rankSubtitleFiles orders that list before it is cut to its limit.
 * readSubtitleName judges names for both the folder listing and the ranking, so the two agree on
 * what belongs to the video.
 */
#include "playback/SubtitleFiles.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/shell/FileNames.h"
#include "platform/shell/Shell.h"
#include "platform/toolkit/FileListing.h"
#include "platform/toolkit/FileNameList.h"
#include "playback/MediaRules.h"
#include "playback/SubtitleLanguages.h"

namespace playback {

// readSubtitleName compares these with a lowered name, so they must stay in lower case. Their
// order also settles ties: beside the video, "Film.srt" is found before "Film.ass" and so ranks
// ahead of it.
const QStringList kSubtitleExtensions{".srt", ".ass", ".ssa", ".vtt", ".sub"};
const QStringList kSubtitleFolders{"Subs", "subs", "Subtitles", "subtitles"};

namespace {

// Tags that say what kind of subtitle a file is, not its language.
bool isFlagTag(const QString& lowerTag) {
  // The comparison minds case, so the caller lowers the tag first.
  static const QStringList flags{"forced", "sdh", "cc", "default", "full"};
  return flags.contains(lowerTag);
}

// The video's name without its extension ("My.Film.2020.mkv" gives
// "My.Film.2020"); a name without a dot, or a dot only first, stays whole.
QString stemOf(const QString& videoName) {
  const qsizetype dot = videoName.lastIndexOf(QLatin1Char('.'));
  return dot > 0 ? videoName.left(dot) : videoName;
}

std::filesystem::path nativePath(const QString& path) {
#ifdef Q_OS_WIN
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(shell::encodeName(path).toStdString());
#endif
}

// Whether two spellings reach one file, as on a file system that ignores
// case ("Film.srt" and "Film.SRT" on a memory stick).
bool sameFile(const QString& a, const QString& b) {
  // With an error code the comparison reports a failure instead of throwing. A failed one counts
  // as two files, so both spellings are kept.
  std::error_code error;
  return std::filesystem::equivalent(nativePath(a), nativePath(b), error) && !error;
}

// Paths that differ only in case are asked whether they are one file.
class DistinctFiles {
 public:
  // Gives true and remembers the path when it is new. The disk is asked only about paths that are
  // alike once lowered, so two links to one file under different names both count as new.
  bool add(const QString& path) {
    QStringList& alike = byFolded_[lowerAscii(path)];
    for (const QString& other : alike)
      if (other == path || sameFile(other, path)) return false;
    alike << path;
    return true;
  }

 private:
  QHash<QString, QStringList> byFolded_;
};

// A tag's language, or that of its first word that names one
// ("2_English", "track 3-ger").
QString tagLanguage(const QString& tag) {
  // The whole tag goes first, then its words: "2_English" is cut to "2" by languageOfTag and names
  // nothing, but its word "English" gives "en".
  if (QString language = languageOfTag(tag); !language.isEmpty()) return language;
  static const QRegularExpression words(QStringLiteral("[_\\- ]+"));
  for (const QString& word : tag.split(words, Qt::SkipEmptyParts))
    if (QString language = languageOfTag(word); !language.isEmpty()) return language;
  return {};
}

}  // namespace

SubtitleName readSubtitleName(const QString& stem, const QString& fileName) {
  SubtitleName result;
  const QString name = lowerAscii(fileName);
  const QString lowerStem = lowerAscii(stem);
  // Positions counted on the lowered texts are used on fileName below, so lowering must not change
  // a length.
  if (!name.startsWith(lowerStem)) return result;
  for (const QString& ext : kSubtitleExtensions) {
    if (!name.endsWith(ext)) continue;
    // For the stem "Film" and "Film.eng.forced.srt" this is 19 - 4 - 4 = 11, the length of
    // ".eng.forced".
    const qsizetype middle = name.size() - lowerStem.size() - ext.size();  // ".<tags>" or nothing
    // The length is negative when stem and extension overlap, as for the stem "Film.srt" and the
    // file "Film.srt" (8 - 8 - 4). The dot keeps "Film2.srt" from passing as a subtitle of "Film".
    if (middle < 0 || (middle > 0 && name[lowerStem.size()] != QLatin1Char('.'))) continue;
    result.matches = true;
    if (middle <= 1) return result;
    const QStringList tags = fileName.mid(stem.size() + 1, middle - 1).split('.', Qt::SkipEmptyParts);
    for (const QString& tag : tags) {
      const QString lower = lowerAscii(tag);
      if (isFlagTag(lower)) {
        result.forced = result.forced || lower == QLatin1String("forced");
        continue;
      }
      // Set even when the tag names no known language: "Film.commentary.srt" then ranks with the
      // other languages, not with the untagged files.
      result.hasLanguage = true;
      if (result.language.isEmpty()) result.language = tagLanguage(tag);
    }
    return result;
  }
  return result;
}

QList<int> rankSubtitleFiles(const QString& stem, const QStringList& files, const QStringList& languages) {
  // Keys compare member by member in this order. The index comes last and differs in each key, so
  // equal ranks keep the order of `files` although std::sort is not stable.
  struct Key {
    int group, language, forced, index;
    auto operator<=>(const Key&) const = default;
  };
  QStringList wanted;  // as languageOfTag gives them ("deu" is "de")
  for (const QString& l : languages) wanted << languageOfTag(l);
  QList<Key> keys;
  keys.reserve(files.size());
  for (int i = 0; i < files.size(); ++i) {
    const SubtitleName s = readSubtitleName(stem, shell::namePart(files[i]));
    // An unreadable entry of `languages` leaves an empty text in `wanted`, so a file without a
    // language must not be looked up there.
    const int desktop = s.language.isEmpty() ? -1 : int(wanted.indexOf(s.language));
    // With the languages "de" and "en", "Film.en.srt" gets group 0 and language 1, "Film.srt"
    // group 1, "Film.fr.srt" group 2, and a name that does not match the stem group 3.
    const int group = !s.matches ? 3 : desktop >= 0 ? 0 : !s.hasLanguage ? 1 : 2;
    keys.append({group, std::max(desktop, 0), s.forced ? 1 : 0, i});
  }
  std::sort(keys.begin(), keys.end());
  QList<int> order;
  order.reserve(keys.size());
  for (const Key& k : keys) order << k.index;
  return order;
}

QStringList subtitleCandidates(const QString& videoName, const QStringList& languages) {
  const QString stem = stemOf(videoName);
  QStringList names;
  for (const QString& ext : kSubtitleExtensions) names << stem + ext;
  for (const QString& ext : kSubtitleExtensions) names << stem + ext.toUpper();

  // Desktop codes go in before the common ones and each code once. With "de" alone this makes 28
  // codes, hence 10 plain names and 28 * 10 tagged ones, 290 look-ups in all.
  QStringList codes;
  const auto addCodes = [&](const QString& language) {
    for (const QString& code : languageCodes(language))
      if (!codes.contains(code)) codes << code;
  };
  for (const QString& l : languages.mid(0, kMaxProbedDesktopLanguages)) addCodes(languageOfTag(l));
  for (const QString& l : commonSubtitleLanguages()) addCodes(l);

  for (const QString& code : codes) {
    for (const QString& ext : kSubtitleExtensions) {
      names << stem + QLatin1Char('.') + code + ext;
      names << stem + QLatin1Char('.') + code + QLatin1String(".forced") + ext;
    }
  }
  return names;
}

QStringList subtitleNamesIn(const QString& folder, const QString& stem, qsizetype maxEntries) {
  toolkit::FolderReader reader(folder, toolkit::EntryKind::Files);
  toolkit::FileNameList entries;
  // The bound counts entries read, not matches, so a matching file beyond it is missed.
  reader.read(entries, maxEntries);
  QStringList names;
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const QString name = entries.name(i);
    if (readSubtitleName(stem, name).matches) names << name;
  }
  toolkit::sortFileNames(names);
  return names;
}

FoundSubtitles findSubtitles(const QString& videoPath, const QStringList& languages) {
  const QString videoName = shell::namePart(videoPath);
  if (videoName.isEmpty()) return {};
  // The name is appended to this without a separator, so the folder part has to end with its own.
  const QString folder = shell::folderPart(videoPath);
  const QString stem = stemOf(videoName);

  // Files beside the video enter first, so at equal rank they come before those of a subtitle
  // folder.
  QStringList found;
  DistinctFiles distinct;
  for (const QString& name : subtitleCandidates(videoName, languages)) {
    const QString path = folder + name;
    // Regular files only: a pipe with a subtitle's name would hold the
    // player's reading of it.
    if (shell::pathInfo(path).isFile && distinct.add(path)) found << path;
  }

  // "Subs" and "subs" are one folder where case is ignored, and this keeps it from being read
  // twice.
  DistinctFiles folders;
  for (const QString& sub : kSubtitleFolders) {
    const QString dir = folder + sub;
    if (!shell::pathInfo(dir).isDir || !folders.add(dir)) continue;
    for (const QString& name : subtitleNamesIn(dir, stem)) {
      const QString path = dir + shell::separator() + name;
      if (distinct.add(path)) found << path;
    }
  }

  FoundSubtitles result;
  // Ranking comes before the cut, so the limit drops the lowest ranked files.
  for (const int i : rankSubtitleFiles(stem, found, languages)) {
    if (result.files.size() == kMaxFoundSubtitles) break;
    result.files << found[i];
  }
  result.preferred = result.files.isEmpty() ? -1 : 0;
  return result;
}

}  // namespace playback
