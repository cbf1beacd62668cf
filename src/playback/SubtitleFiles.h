#pragma once
// Subtitle files kept beside a video, found as users keep them: the video's
// own name with a subtitle extension, with or without a language part
// ("Film.srt", "Film.en.srt", "Film.eng.forced.srt"), in the video's folder
// or in a Subs or Subtitles folder beside it.
//
// Opening a file must cost the same in a folder of a million files as in one
// of ten, so the video's own folder is never listed: each name that may be
// there is asked for by itself (a bounded, fixed number of look-ups). Only a
// Subs or Subtitles folder is read, and only up to a bound of entries.
// Names go through their bytes (shell::encodeName), so a name that is not
// UTF-8 is found too.

#include <QString>
#include <QStringList>

namespace playback {

// The subtitle extensions looked for, lower case with their dot.
extern const QStringList kSubtitleExtensions;  // .srt .ass .ssa .vtt .sub
// The folders beside a video that may hold its subtitles.
extern const QStringList kSubtitleFolders;  // Subs subs Subtitles subtitles

// Entries read at most from one subtitle folder; a huge one costs no more.
constexpr qsizetype kMaxSubtitleFolderEntries = 4096;
// Files given back at most by findSubtitles (the best ranked).
constexpr int kMaxFoundSubtitles = 32;
// Desktop languages whose codes are looked for in the video's own folder
// (later ones are still ranked when found in a subtitle folder).
constexpr int kMaxProbedDesktopLanguages = 3;

// What a subtitle file's name says beside a video's name.
struct SubtitleName {
  bool matches = false;      // "<stem>.<ext>" or "<stem>.<tags>.<ext>" (stem and extension without case)
  bool hasLanguage = false;  // it has tags other than flags such as "forced" or "sdh"
  QString language;          // the language of its first tag that names one (languageOfTag), or empty
  bool forced = false;       // one of its tags is "forced"
};
// Reads `fileName` (a bare name) as a subtitle of a video whose name without
// its extension is `stem`.
SubtitleName readSubtitleName(const QString& stem, const QString& fileName);

// The order to offer subtitle files of one video in, as indices into
// `files` (names or paths; only the name part counts, shell::namePart): first
// those in a desktop language, in the order of `languages`; then those with
// no language part; then the others. Within each, a ".forced" file comes
// after a full one of the same language; otherwise `files`' own order holds.
// Files whose names do not match the stem come last, in their order.
QList<int> rankSubtitleFiles(const QString& stem, const QStringList& files, const QStringList& languages);

// The bare names findSubtitles asks for in the video's own folder, for a
// video named `videoName` (no folder): "<stem>.<ext>" in lower and upper
// case, then "<stem>.<code>.<ext>" and "<stem>.<code>.forced.<ext>" for the
// codes of the first kMaxProbedDesktopLanguages of `languages`, then of
// commonSubtitleLanguages(). At most a few hundred names, whatever
// `languages` holds.
QStringList subtitleCandidates(const QString& videoName, const QStringList& languages);

// The names of the regular files in `folder` that match `stem`
// (readSubtitleName), among the first `maxEntries` entries the folder gives;
// sorted by name.
QStringList subtitleNamesIn(const QString& folder, const QString& stem,
                            qsizetype maxEntries = kMaxSubtitleFolderEntries);

// The subtitle files found for a video, best first.
struct FoundSubtitles {
  QStringList files;   // full paths, in rank order (rankSubtitleFiles), at most kMaxFoundSubtitles
  int preferred = -1;  // index in `files` of the one to show by itself: 0 when any was found, else -1
};
// Looks for the subtitles of the local video file at `videoPath` (a path as
// the file list gives it, through shell::decodeName) with the desktop's
// `languages` (codes as languageOfTag reads them, best first, e.g.
// desktopLanguages()): the names of subtitleCandidates in its folder, each
// by one look-up (shell::pathInfo), and the matching files of each of
// kSubtitleFolders beside it (hidden names there are left out). Never lists
// the video's own folder. A folder with a subtitle's name is not taken; a
// file reached under two spellings (on a file system that ignores case) is
// given once.
FoundSubtitles findSubtitles(const QString& videoPath, const QStringList& languages);

}  // namespace playback
