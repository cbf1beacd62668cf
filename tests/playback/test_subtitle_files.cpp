// Subtitle files found beside a video: the desktop's languages, the order
// files are offered in, and the look-ups in real folders (names that are not
// UTF-8, Subs folders, a huge folder).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <limits>

#include "platform/shell/FileNames.h"
#include "playback/SubtitleFiles.h"
#include "playback/SubtitleLanguages.h"

namespace {

// Creates an empty file (and its folders) at a path given as bytes.
bool touch(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  // Makes one folder level and ignores the result, because the folder usually exists already. A
  // path such as "Subs/name.srt" therefore needs only the parent of Subs to be there, and a folder
  // that could not be made shows up as a failed open below.
  if (slash > 0) ::mkdir(path.left(slash).constData(), 0755);
  // Without O_EXCL or O_TRUNC, a file that already exists is opened untouched and counts as
  // success.
  const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool touch(const QString& path) { return touch(shell::encodeName(path)); }

// Cuts by length without comparing, so each path must lie under folder, and folder must carry no
// slash at its end; the extra 1 drops the slash between them.
QStringList relativeTo(const QString& folder, const QStringList& paths) {
  QStringList out;
  for (const QString& p : paths) out << p.mid(folder.size() + 1);
  return out;
}

// Sets environment variables for the length of a scope and puts the former values back at its end,
// so one test's locale does not reach the next. List a name once: values go back in listing order,
// and a repeated name would end with its first test value.
struct EnvVars {
  explicit EnvVars(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      // Saved before the variable is overwritten. The separate flag tells a variable set to
      // nothing from one not set at all.
      saved_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
      qputenv(name, value);
    }
  }
  ~EnvVars() {
    for (const Saved& s : saved_) s.wasSet ? qputenv(s.name, s.value) : qunsetenv(s.name);
  }
  struct Saved {
    // The pointer is kept, not the text, so a name must outlive the object; string literals do.
    const char* name;
    QByteArray value;
    bool wasSet;
  };
  QList<Saved> saved_;
};

}  // namespace

// Each row gives the language list, then the locale, and compares the whole result in order.
// Repeats fall away after reduction: "pt_BR:pt:en" with "pt_BR.UTF-8" holds four entries but
// yields pt, en. The C and POSIX locales name no language and add nothing.
TEST(DesktopLanguages, LanguageListFirstThenTheLocaleEachReducedToItsCode) {
  const struct {
    const char* language;
    const char* lang;
    QStringList expected;
  } cases[] = {
      {"", "de_DE.UTF-8", {"de"}},
      {"de:en", "de_DE.UTF-8", {"de", "en"}},
      {"en_GB:en", "de_AT", {"en", "de"}},
      {"pt_BR:pt:en", "pt_BR.UTF-8", {"pt", "en"}},
      {"fr_FR:", "en_US.ISO-8859-1", {"fr", "en"}},
      {"sr@latin", "", {"sr"}},
      {"ger", "", {"de"}},  // a three-letter code as its two letters
      {"", "fil_PH.UTF-8", {"fil"}},
      {"", "C", {}},
      {"", "C.UTF-8", {}},
      {"", "POSIX", {}},
      {"", "", {}},
      {"../x:de::", "", {"de"}},  // not a language code
      {"d\xc3\xa9:e1", "", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(playback::desktopLanguages(c.language, c.lang), c.expected) << c.language << " / " << c.lang;
}

TEST(DesktopLanguages, TheEnvironmentsMessageLocaleIsTheFirstSetOfLcAllLcMessagesLang) {
  {
    // LC_ALL and LC_MESSAGES are set but empty here, which counts as not set, so the locale comes
    // from LANG: es from the list, then fr.
    EnvVars env{{"LANGUAGE", "es"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "fr_FR.UTF-8"}};
    EXPECT_EQ(playback::desktopLanguages(), (QStringList{"es", "fr"}));
  }
  // LC_ALL wins over both variables after it, so neither nl nor fr appears. The block above has
  // ended by now, so the values saved here are the ones from before the test.
  EnvVars env{{"LANGUAGE", ""}, {"LC_ALL", "it_IT.UTF-8"}, {"LC_MESSAGES", "nl_NL"}, {"LANG", "fr_FR.UTF-8"}};
  EXPECT_EQ(playback::desktopLanguages(), QStringList{"it"});
}

// The stem must be followed by a dot, which is why "Films.srt" is no match for "Film". hasLanguage
// and language are separate answers: "Film.srt" has no language part, while "Film.2.srt" has one
// that gives no code.
TEST(SubtitleNames, StemAndExtensionWithoutCaseTagsForLanguageAndForced) {
  const struct {
    const char* name;
    bool matches;
    bool hasLanguage;
    const char* language;
    bool forced;
  } cases[] = {
      {"Film.srt", true, false, "", false},
      {"film.SRT", true, false, "", false},
      {"Film.en.srt", true, true, "en", false},
      {"Film.ENG.forced.ass", true, true, "en", true},
      {"Film.forced.srt", true, false, "", true},
      {"Film.ger.vtt", true, true, "de", false},
      {"Film.German.sub", true, true, "de", false},
      {"Film.pt-BR.srt", true, true, "pt", false},
      {"Film.sdh.en.ssa", true, true, "en", false},
      {"Film.2.srt", true, true, "", false},  // a language part that names none
      {"Film.2_English.srt", true, true, "en", false},
      {"Film.srt.txt", false, false, "", false},
      {"Films.srt", false, false, "", false},
      {"Other.srt", false, false, "", false},
      {"Film", false, false, "", false},
  };
  for (const auto& c : cases) {
    const playback::SubtitleName s = playback::readSubtitleName("Film", c.name);
    EXPECT_EQ(s.matches, c.matches) << c.name;
    EXPECT_EQ(s.hasLanguage, c.hasLanguage) << c.name;
    EXPECT_EQ(s.language, c.language) << c.name;
    EXPECT_EQ(s.forced, c.forced) << c.name;
  }
}

// Forced ranks within its language, not after all full files: with de, en the German forced file
// still precedes the English full one. Files of equal rank keep their given order, as GER, deu and
// German do. Names that do not match the stem or extension go last instead of being dropped.
TEST(SubtitleRank, DesktopLanguagesInOrderThenNoLanguageThenOthersForcedAfterFull) {
  const struct {
    QStringList files;
    QStringList languages;
    QStringList expected;
  } cases[] = {
      {{"Film.srt", "Film.de.srt", "Film.en.srt"}, {"de"}, {"Film.de.srt", "Film.srt", "Film.en.srt"}},
      {{"Film.srt", "Film.de.srt", "Film.en.srt"}, {"en", "de"}, {"Film.en.srt", "Film.de.srt", "Film.srt"}},
      {{"Film.srt", "Film.de.srt", "Film.en.srt"}, {}, {"Film.srt", "Film.de.srt", "Film.en.srt"}},
      {{"Film.de.forced.srt", "Film.eng.forced.srt", "Film.de.srt", "Film.en.srt"},
       {"de", "en"},
       {"Film.de.srt", "Film.de.forced.srt", "Film.en.srt", "Film.eng.forced.srt"}},
      {{"Film.forced.srt", "Film.ja.srt", "Film.srt"},
       {"de"},
       {"Film.srt", "Film.forced.srt", "Film.ja.srt"}},
      {{"Film.GER.srt", "Film.deu.ass", "Film.fr.srt", "Film.German.srt"},
       {"fr", "de"},
       {"Film.fr.srt", "Film.GER.srt", "Film.deu.ass", "Film.German.srt"}},
      {{"/v/Subs/Film.srt", "/v/Film.pt-BR.srt"}, {"pt"}, {"/v/Film.pt-BR.srt", "/v/Subs/Film.srt"}},
      {{"Other.srt", "Film.txt", "Film.srt"}, {}, {"Film.srt", "Other.srt", "Film.txt"}},
  };
  for (const auto& c : cases) {
    QStringList ranked;
    // The ranking returns positions in c.files, best first, so they are turned back into names to
    // compare.
    for (const int i : playback::rankSubtitleFiles("Film", c.files, c.languages)) ranked << c.files[i];
    EXPECT_EQ(ranked, c.expected) << c.files.join(' ').toStdString();
  }
}

TEST(SubtitleCandidates, FewNamesWhateverTheLanguagesDesktopOnesIncluded) {
  const QStringList plain = playback::subtitleCandidates("My.Film.mkv", {});
  for (const char* name :
       {"My.Film.srt", "My.Film.SRT", "My.Film.vtt", "My.Film.en.srt", "My.Film.eng.forced.srt",
        "My.Film.ger.ass", "My.Film.zh.forced.sub", "My.Film.chi.srt", "My.Film.por.ssa"})
    EXPECT_TRUE(plain.contains(name)) << name;
  // A set as large as the list means no name occurs twice; a repeat would cost a second look-up
  // for the same file.
  EXPECT_EQ(QSet<QString>(plain.begin(), plain.end()).size(), plain.size());

  // Ten languages go in, and the first three, cs, sv and fi, gain names; hu, the fourth, does not.
  // This keeps the number of look-ups bounded however long the desktop's list is.
  const QStringList many =
      playback::subtitleCandidates("Film.mkv", {"cs", "sv", "fi", "hu", "ko", "ar", "el", "ro", "no", "xx"});
  EXPECT_TRUE(many.contains("Film.cze.forced.srt"));
  EXPECT_TRUE(many.contains("Film.swe.srt"));
  EXPECT_TRUE(many.contains("Film.fin.srt"));
  EXPECT_FALSE(many.contains("Film.hu.srt"));  // beyond the desktop languages looked for
  EXPECT_LE(many.size(), 400);
  std::cout << "[ info ] look-ups per video: " << plain.size() << " (" << many.size()
            << " with three extra desktop languages)\n";
}

class SubtitleFolder : public ::testing::Test {
 protected:
  // Removed through the names' bytes: Qt's own removal leaves names that
  // are not UTF-8 behind.
  ~SubtitleFolder() override {
    // With an error code the removal reports failure without throwing, which matters in a
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(QFile::encodeName(dir_.path()).toStdString(), error);
  }
  QString path(const QString& name) const { return dir_.path() + "/" + name; }
  // Destroyed after the fixture's destructor body, so its own removal comes once the files are
  // gone.
  QTemporaryDir dir_;
};

TEST_F(SubtitleFolder, SameNameFilesBesideAndInSubsRankedByTheDesktopLanguage) {
  for (const char* name : {"name.mkv", "name.srt", "name.de.srt", "Subs/name.srt", "other.srt", "name.txt",
                           "Subs/other.srt", "name.en.srt/x",  // a folder with a subtitle's name
                           "name.xyz.srt", "Subs/name.xyz.srt"})
    ASSERT_TRUE(touch(path(name))) << name;
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("name.vtt")).constData(), 0644), 0);  // a pipe: passed over

  const playback::FoundSubtitles de = playback::findSubtitles(path("name.mkv"), {"de"});
  // The video's own folder is asked for known names only, never listed: an
  // unknown tag is found in Subs alone.
  EXPECT_EQ(relativeTo(dir_.path(), de.files),
            (QStringList{"name.de.srt", "name.srt", "Subs/name.srt", "Subs/name.xyz.srt"}));
  // An index into files, so it points at name.de.srt here.
  EXPECT_EQ(de.preferred, 0);

  // With no desktop language the untagged files lead and German joins the others. Within a rank
  // the video's own folder comes before Subs.
  const playback::FoundSubtitles none = playback::findSubtitles(path("name.mkv"), {});
  EXPECT_EQ(relativeTo(dir_.path(), none.files),
            (QStringList{"name.srt", "Subs/name.srt", "name.de.srt", "Subs/name.xyz.srt"}));
  EXPECT_EQ(none.preferred, 0);

  const playback::FoundSubtitles nothing = playback::findSubtitles(path("other.mkv"), {"de"});
  EXPECT_EQ(relativeTo(dir_.path(), nothing.files), (QStringList{"other.srt", "Subs/other.srt"}));
  const playback::FoundSubtitles alone = playback::findSubtitles(path("alone.mkv"), {"de"});
  EXPECT_TRUE(alone.files.isEmpty());
  // Nothing found gives -1, so preferred must be checked before it is used as an index.
  EXPECT_EQ(alone.preferred, -1);
}

TEST_F(SubtitleFolder, EachSubtitleFolderNameUsersHaveAndAnyTagThere) {
  const struct {
    const char* folder;
    bool found;
  } cases[] = {{"Subs", true},      {"subs", true},  {"Subtitles", true},
               {"subtitles", true}, {"SUBS", false}, {"Sub", false}};
  for (const auto& c : cases) {
    // A fresh folder for each spelling, so that files made for "Subs" cannot be found while "SUBS"
    // is tried.
    QTemporaryDir dir;
    const QString base = dir.path() + "/";
    ASSERT_TRUE(touch(base + "Film.mp4"));
    for (const char* name : {"/Film.2_English.srt", "/FILM.eng.forced.ASS", "/Film.mp4", "/Filmy.srt"})
      ASSERT_TRUE(touch(base + c.folder + name));
    const QStringList files = playback::findSubtitles(base + "Film.mp4", {"en"}).files;
    // Both expected files are English, so the full one precedes the forced one. Film.mp4 fails on
    // its extension and Filmy.srt on its stem.
    const QStringList expected = c.found ? QStringList{base + c.folder + "/Film.2_English.srt",
                                                       base + c.folder + "/FILM.eng.forced.ASS"}
                                         : QStringList{};
    EXPECT_EQ(files, expected) << c.folder;
  }
}

// The byte e9 followed by a dot is not valid UTF-8. The name must survive decoding to a QString
// and encoding back unchanged, or the look-up would ask for a file that does not exist.
TEST_F(SubtitleFolder, NamesThatAreNotUtf8AreFoundThroughTheirBytes) {
  const QByteArray base = QFile::encodeName(dir_.path()) + "/";
  for (const QByteArray name : {QByteArray("Fil\xe9.mkv"), QByteArray("Fil\xe9.srt"),
                                QByteArray("Fil\xe9.fr.srt"), QByteArray("Subs/Fil\xe9.\xff.srt")})
    ASSERT_TRUE(touch(base + name));
  const QString video = shell::decodeName(base + "Fil\xe9.mkv");
  const playback::FoundSubtitles found = playback::findSubtitles(video, {"fr"});
  QList<QByteArray> bytes;
  // Compared as bytes, since those are what the file system knows the files by.
  for (const QString& f : found.files) bytes << shell::encodeName(f);
  EXPECT_EQ(bytes, (QList<QByteArray>{base + "Fil\xe9.fr.srt", base + "Fil\xe9.srt",
                                      base + "Subs/Fil\xe9.\xff.srt"}));
}

TEST_F(SubtitleFolder, ASubsFolderIsReadOnlyUpToItsBound) {
  ASSERT_TRUE(touch(path("Film.mkv")));
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(touch(path(QStringLiteral("Subs/Film.%1.srt").arg(i))));
  const QStringList some = playback::subtitleNamesIn(path("Subs"), "Film", 100);
  // Anything from 91 to 100 names passes, so the bound may be spent partly on entries that are not
  // matches.
  EXPECT_GT(some.size(), 90);
  EXPECT_LE(some.size(), 100);
  EXPECT_EQ(playback::subtitleNamesIn(path("Subs"), "Film").size(), 1000);
  // A second limit applies here: of the 1000 matching files, findSubtitles hands back
  // kMaxFoundSubtitles.
  EXPECT_EQ(playback::findSubtitles(path("Film.mkv"), {}).files.size(), playback::kMaxFoundSubtitles);
}

// The video's own folder is never listed: a look-up in a folder of 100,000
// files costs what it costs in one of ten. The times go to the log; the
// benchmarks judge them.
TEST_F(SubtitleFolder, AHugeFolderIsNotListed) {
  // Keeps the shortest of five runs, the one least disturbed by other work on the machine. files
  // is overwritten in each run and ends with the last result.
  const auto timeOf = [](const QString& video, QStringList* files) {
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 5; ++run) {
      QElapsedTimer t;
      t.start();
      *files = playback::findSubtitles(video, {"de", "en"}).files;
      best = std::min(best, t.nsecsElapsed());
    }
    return best;
  };
  QTemporaryDir small;
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(touch(small.path() + QStringLiteral("/clip%1.mkv").arg(i)));
  ASSERT_TRUE(touch(small.path() + "/clip3.en.srt"));

  // The common start of the path is encoded once and the files are made through the bytes
  // overload, sparing 100,000 conversions.
  const QByteArray big = QFile::encodeName(dir_.path()) + "/clip";
  for (int i = 0; i < 100000; ++i) ASSERT_TRUE(touch(big + QByteArray::number(i) + ".mkv"));
  ASSERT_TRUE(touch(big + "77777.en.srt"));

  QStringList files;
  const qint64 smallNs = timeOf(small.path() + "/clip3.mkv", &files);
  // Checking the result shows that the timed look-up really found its file, rather than being
  // quick because it gave up.
  EXPECT_EQ(files, QStringList{small.path() + "/clip3.en.srt"});
  const qint64 bigNs = timeOf(path("clip77777.mkv"), &files);
  EXPECT_EQ(files, QStringList{path("clip77777.en.srt")});
  std::cout << "[ info ] findSubtitles, best of 5: 10-file folder " << smallNs / 1000
            << " us, 100000-file folder " << bigNs / 1000 << " us\n";
}
