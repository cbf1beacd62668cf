// Where files were left: when a place is kept, and the store of places in
// its data file (odd paths, damage, links, the cap).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "platform/shell/FileNames.h"
#include "platform/toolkit/TextFile.h"
#include "playback/FileStamp.h"
#include "playback/ResumeRules.h"
#include "playback/ResumeStore.h"
#include "support/TestSupport.h"

using playback::ResumeDecision;
using playback::ResumeStore;
using testsupport::readFile;
using testsupport::writeFile;

// Covers how a playback position is remembered between runs. On leaving a file, a rule on
// position, length and kind decides whether its place is kept or forgotten. The store holds kept
// places by path together with size and modification time, most recent first, and reads and writes
// them as lines of tab-separated text. It has to be loaded before it may be saved, and to the same
// path, which protects a file it could not read. The file stamp supplies the size and time that
// tell a changed file from the one that was left.
TEST(ResumeRules, KeptBetweenAMinuteInAndFivePercentBeforeTheEndVideoAndLongAudio) {
  constexpr auto Keep = ResumeDecision::Keep;
  constexpr auto Forget = ResumeDecision::Forget;
  // The window runs from 60 seconds to 95% of the length, both ends included: for 2400 seconds
  // that is 60 to 2280. For 62 seconds the upper end is 58.9, below the lower one, so no position
  // fits. Audio must also be longer than 600 seconds. A NaN in either number has to end in Forget,
  // although every ordered comparison with it is false.
  const struct {
    double position, length;
    bool audio, reachedEnd;
    ResumeDecision expected;
  } cases[] = {
      {59, 1000, false, false, Forget},  // barely started
      {60, 1000, false, false, Keep},
      {500, 1000, false, false, Keep},
      {950, 1000, false, false, Keep},  // exactly 5% before the end
      {950.5, 1000, false, false, Forget},
      {2280, 2400, false, false, Keep},  // 40 minutes, 2 minutes before the end
      {2281, 2400, false, false, Forget},
      {500, 1000, false, true, Forget},  // played to its end
      {1000, 1000, false, false, Forget},
      {300, 9 * 60, true, false, Forget},  // a song of 9 minutes
      {300, 10 * 60, true, false, Forget},
      {300, 11 * 60, true, false, Keep},  // audio of 11 minutes
      {59, 11 * 60, true, false, Forget},
      {300, 9 * 60, false, false, Keep},  // video of the same length
      {61, 62, false, false, Forget},     // short: the window is empty
      {120, 0, false, false, Forget},     // no known length
      {120, std::nan(""), false, false, Forget},
      {std::nan(""), 1000, false, false, Forget},
  };
  for (const auto& c : cases)
    EXPECT_EQ(playback::resumeOnLeave(c.position, c.length, c.audio, c.reachedEnd), c.expected)
        << c.position << " of " << c.length << (c.audio ? " audio" : " video")
        << (c.reachedEnd ? " ended" : "");
}

// Gives each test a fresh folder that is removed afterwards. The store is not a member, because
// the tests load the same file into a second store to see what was really written.
class ResumeFile : public ::testing::Test {
 protected:
  QString path(const QString& name = QStringLiteral("Resume.ini")) const { return dir_.path() + "/" + name; }
  QTemporaryDir dir_;
};

TEST_F(ResumeFile, KeptByPathSizeAndTimeAMovedOrChangedFileIsForgotten) {
  ResumeStore store;
  EXPECT_TRUE(store.load(path()));  // missing: empty, and may be written
  // The arguments are path, size, modification time and position in seconds.
  store.keep("/v/a.mkv", 100, 7, 123.25);
  store.keep("/v/b.mkv", 200, 8, 61);
  EXPECT_EQ(store.positionFor("/v/a.mkv", 100, 7), 123.25);
  EXPECT_EQ(store.positionFor("/v/c.mkv", 100, 7), std::nullopt);

  // A mismatch does more than return nothing: it removes the entry, which is why the next lookup
  // fails even with the right size and time.
  EXPECT_EQ(store.positionFor("/v/a.mkv", 101, 7), std::nullopt);  // changed: size
  EXPECT_EQ(store.positionFor("/v/a.mkv", 100, 7), std::nullopt);  // and the entry is gone
  EXPECT_EQ(store.positionFor("/v/b.mkv", 200, 9), std::nullopt);  // changed: time
  EXPECT_EQ(store.size(), 0);

  store.keep("/v/a.mkv", 100, 7, 300);
  store.forget("/v/a.mkv");
  EXPECT_EQ(store.positionFor("/v/a.mkv", 100, 7), std::nullopt);

  // Positions that are negative, not finite or above the limit are dropped silently, so they can't
  // reach the data file.
  for (const double bad : {-1.0, std::nan(""), HUGE_VAL, 2 * ResumeStore::kMaxSeconds})
    store.keep("/v/d.mkv", 1, 1, bad);
  EXPECT_EQ(store.size(), 0);
}

TEST_F(ResumeFile, TheLast500KeptMostRecentFirstAnUpdateMovesToTheFront) {
  const auto name = [](int i) { return QStringLiteral("/v/%1.mkv").arg(i); };
  ResumeStore store;
  ASSERT_TRUE(store.load(path()));
  // Each new path goes to the front, so the order is now 499 down to 0 and the store is exactly
  // full.
  for (int i = 0; i < 500; ++i) store.keep(name(i), i, i, 100 + i);
  store.keep(name(0), 0, 0, 99);  // 0 moves to the front; 1 is now the oldest
  // The 501st path pushes out the last one. That is 1, since 0 was just moved, which leaves 500,
  // 0, 499 and so on down to 2.
  store.keep(name(500), 500, 500, 600);
  ASSERT_EQ(store.size(), ResumeStore::kMaxEntries);
  EXPECT_EQ(store.paths().mid(0, 3), (QStringList{name(500), name(0), name(499)}));
  EXPECT_EQ(store.paths().last(), name(2));
  ASSERT_TRUE(store.save(path()));

  ResumeStore again;
  ASSERT_TRUE(again.load(path()));
  EXPECT_EQ(again.paths(), store.paths());
  // 99 is the updated position; the first one for this path was 100.
  EXPECT_EQ(again.positionFor(name(0), 0, 0), 99);
  EXPECT_EQ(again.positionFor(name(1), 1, 1), std::nullopt);
  EXPECT_EQ(again.positionFor(name(2), 2, 2), 102);

  // A longer file, as another version may have written, is cut to the cap.
  QByteArray lines;
  for (int i = 0; i < 600; ++i) lines += "70.000\t1\t1\t/v/" + QByteArray::number(i) + ".mkv\r\n";
  ASSERT_TRUE(writeFile(path(), lines));
  // Loading again replaces what the store held and does not merge with it.
  ASSERT_TRUE(again.load(path()));
  EXPECT_EQ(again.size(), ResumeStore::kMaxEntries);
  EXPECT_EQ(again.paths().last(), "/v/499.mkv");
}

TEST_F(ResumeFile, OddPathsSurviveTheRoundTripAndTheFileStaysCrLfUtf8Text) {
  // These hold what the line format itself uses (tab, line breaks, percent sign), spaces a trim
  // would remove, and names that are not valid UTF-8. The two decoders are both used on the same
  // raw bytes, as a path from either has to come back unchanged.
  const QStringList paths{
      QStringLiteral("/v/a|b|c.mkv"),
      QStringLiteral("/v/tab\there\t.mkv"),
      QStringLiteral("/v/50% off %41.mkv"),
      QStringLiteral("/v/line\nbreak\r.mkv"),
      QStringLiteral("/v/ leading and trailing .mkv "),
      QString::fromUtf8("/v/Ünïcödé 映画.mkv"),
      QFile::decodeName(QByteArray("/v/raw\xe9\xff.mkv")),
      shell::decodeName(QByteArray("/v/raw\xe9\xff.mkv")),
      shell::decodeName(QByteArray("/v/\xc3\xa9 and \xc3(.mkv")),
  };
  ResumeStore store;
  ASSERT_TRUE(store.load(path()));
  // The times are negative on purpose: a file may be dated before 1970, so that field takes a
  // sign, unlike size and position.
  for (int i = 0; i < paths.size(); ++i) store.keep(paths[i], 1000 + i, -5 - i, 60.5 + i);
  ASSERT_TRUE(store.save(path()));

  const QByteArray text = readFile(path());
  EXPECT_TRUE(text.isValidUtf8());
  // Three equal counts mean that every CR and LF belongs to a line end, so none leaked out of a
  // path unescaped.
  EXPECT_EQ(text.count("\r\n"), paths.size());
  EXPECT_EQ(text.count('\n'), paths.size());
  EXPECT_EQ(text.count('\r'), paths.size());

  ResumeStore again;
  ASSERT_TRUE(again.load(path()));
  for (int i = 0; i < paths.size(); ++i)
    EXPECT_EQ(again.positionFor(paths[i], 1000 + i, -5 - i), 60.5 + i)
        << shell::encodeName(paths[i]).toHex().data();
}

TEST_F(ResumeFile, DamagedLinesAreSkippedAndADamagedFileCountsAsEmpty) {
  QByteArray random(4096, Qt::Uninitialized);
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  QRandomGenerator gen(1234);
  for (char& c : random) c = char(gen.bounded(256));
  const QByteArray good = "75.000\t10\t20\t/v/good.mkv";
  const QList<QByteArray> damaged{
      "",
      "no fields at all",
      "75.000\t10\t20",              // no path
      "75.000\t10\t20\t",            // an empty path
      "75.000\t10\t20\t/v/a\t.mkv",  // a raw tab: five fields
      "1e400\t10\t20\t/v/huge.mkv",  // numbers out of range
      "1e9\t10\t20\t/v/huge.mkv",
      "75\t99999999999999999999999\t20\t/v/huge.mkv",
      "75\t10\t99999999999999999999999\t/v/huge.mkv",
      "-75\t10\t20\t/v/negative.mkv",  // negative numbers
      "75\t-10\t20\t/v/negative.mkv",
      "nan\t10\t20\t/v/nan.mkv",
      "inf\t10\t20\t/v/inf.mkv",
      "75x\t10\t20\t/v/x.mkv",
      "75\t10\t20\t/v/bad%4.mkv",  // percent-encoding cut short
      "75\t10\t20\t/v/bad%zz.mkv",
      "75\t10\t20\t/v/nul%00.mkv",
      random,
  };
  for (const QByteArray& line : damaged) {
    // The damaged line comes first, ahead of a good one and an older line for the same path, so
    // reading has to go on past the damage.
    ASSERT_TRUE(writeFile(path(), line + "\r\n" + good + "\r\n" + "80\t1\t2\t/v/good.mkv\r\n"));
    ResumeStore store;
    EXPECT_TRUE(store.load(path()));
    EXPECT_EQ(store.paths(), QStringList{"/v/good.mkv"}) << line.left(40).toHex().data();
    // If the older line had won, its size 1 and time 2 would not match 10 and 20, and the result
    // would be empty, not 80.
    EXPECT_EQ(store.positionFor("/v/good.mkv", 10, 20), 75);  // the newest line of a path counts
  }

  ASSERT_TRUE(writeFile(path(), random));  // nothing but damage: empty, and written over with new entries
  ResumeStore store;
  ASSERT_TRUE(store.load(path()));
  EXPECT_EQ(store.size(), 0);
  store.keep("/v/new.mkv", 1, 2, 90);
  ASSERT_TRUE(store.save(path()));
  // Shows the whole format: position with three decimals, size, time and path, ended by CR LF.
  // None of the damage is left.
  EXPECT_EQ(readFile(path()), "90.000\t1\t2\t/v/new.mkv\r\n");
}

TEST_F(ResumeFile, AFileThatCannotBeReadIsNeitherFollowedNorWrittenOver) {
  const QByteArray kept = "75.000\t10\t20\t/v/elsewhere.mkv\r\n";
  // The link below points to a valid data file, so following it would show up as a loaded entry or
  // as changed content.
  ASSERT_TRUE(writeFile(path("target.ini"), kept));
  const struct {
    const char* what;
    std::function<bool(const QByteArray&)> make;
  } cases[] = {
      {"a link to a data file",
       [&](const QByteArray& p) { return ::symlink("target.ini", p.constData()) == 0; }},
      {"a dangling link", [&](const QByteArray& p) { return ::symlink("nowhere.ini", p.constData()) == 0; }},
      {"a folder", [&](const QByteArray& p) { return ::mkdir(p.constData(), 0755) == 0; }},
      {"a FIFO", [&](const QByteArray& p) { return ::mkfifo(p.constData(), 0644) == 0; }},
      {"a file too large to be a data file",  // the one a write could replace: the store must refuse
       [&](const QByteArray& p) {
         // The file starts with a valid line and is then extended with zeros to one byte over the
         // limit, so its size alone is the reason to refuse it.
         return writeFile(QFile::decodeName(p), kept) &&
                ::truncate(p.constData(), toolkit::kMaxDataFileSize + 1) == 0;
       }},
  };
  for (const auto& c : cases) {
    // The position in the table makes each name unique, since c refers to the array element
    // itself.
    const QString at = path(QStringLiteral("Resume-%1.ini").arg(&c - cases));
    const QByteArray atBytes = QFile::encodeName(at);
    ASSERT_TRUE(c.make(atBytes)) << c.what;
    struct stat before {};
    // lstat looks at the link itself; stat would describe its target and fail on the dangling one.
    ASSERT_EQ(::lstat(atBytes.constData(), &before), 0);

    ResumeStore store;
    EXPECT_FALSE(store.load(at)) << c.what;
    EXPECT_FALSE(store.canSave()) << c.what;
    EXPECT_EQ(store.size(), 0) << c.what;  // the link's target is not read
    // Gives the store something to write, so the refusal below comes from the failed load and not
    // from having no changes.
    store.keep("/v/new.mkv", 1, 2, 90);
    EXPECT_FALSE(store.save(at)) << c.what;

    struct stat after {};
    ASSERT_EQ(::lstat(atBytes.constData(), &after), 0) << c.what;
    // A save that writes a new file and renames it into place would leave a different inode, even
    // with the same size and mode.
    EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
    EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
    EXPECT_EQ(after.st_size, before.st_size) << c.what;
  }
  EXPECT_EQ(readFile(path("target.ini")), kept);
  // Writing through the dangling link would have created this file.
  EXPECT_FALSE(QFile::exists(path("nowhere.ini")));
}

TEST_F(ResumeFile, SavedOnlyToTheFileLoadedAndOnlyWhenSomethingChanged) {
  ResumeStore never;
  never.keep("/v/a.mkv", 1, 2, 90);
  EXPECT_FALSE(never.save(path()));  // never loaded: nothing known of the file there
  EXPECT_FALSE(QFile::exists(path()));

  ResumeStore store;
  ASSERT_TRUE(store.load(path()));
  store.keep("/v/a.mkv", 1, 2, 90);
  // A load vouches for its own path alone, so another name is refused even though no file is
  // there.
  EXPECT_FALSE(store.save(path("Other.ini")));
  ASSERT_TRUE(store.save(path()));
  // Changed behind the store's back so that any write would be visible. The next save returns true
  // because there is nothing to do, and the edit survives.
  ASSERT_TRUE(writeFile(path(), "61.000\t1\t2\t/v/by-hand.mkv\r\n"));
  EXPECT_TRUE(store.save(path()));  // unchanged since the save: not written again
  EXPECT_EQ(readFile(path()), "61.000\t1\t2\t/v/by-hand.mkv\r\n");
}

TEST(FileStamp, SizeAndTimeThroughTheNamesBytesAndAChangeShowsInThem) {
  QTemporaryDir dir;
  // The byte E9 followed by a dot is not valid UTF-8, so the stamp has to be taken through the raw
  // bytes of the name.
  const QByteArray raw = QFile::encodeName(dir.path()) + "/clip\xe9.mkv";
  const QString path = shell::decodeName(raw);
  EXPECT_EQ(playback::fileStamp(path), std::nullopt);
  ASSERT_TRUE(writeFile(dir.path() + "/plain.mkv", "12345"));
  // The file is created under a plain name and renamed with the system call, which takes the bytes
  // as they are.
  ASSERT_EQ(::rename(QFile::encodeName(dir.path() + "/plain.mkv").constData(), raw.constData()), 0);
  const std::optional<playback::FileStamp> first = playback::fileStamp(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size, 5);

  // The first entry is the access time, left alone by UTIME_OMIT; the second sets the modification
  // time to 1000000 seconds and 123 nanoseconds. The size stays 5, so the time alone has to show
  // the change.
  struct timespec times[2] = {{0, UTIME_OMIT}, {1000000, 123}};
  ASSERT_EQ(::utimensat(AT_FDCWD, raw.constData(), times, 0), 0);
  const std::optional<playback::FileStamp> touched = playback::fileStamp(path);
  ASSERT_TRUE(touched);
  EXPECT_EQ(touched->size, 5);
  EXPECT_NE(touched->mtime, first->mtime);
  // Two readings of an untouched file must compare equal, or kept places would be forgotten
  // without cause.
  EXPECT_EQ(playback::fileStamp(path), touched);
  EXPECT_EQ(playback::fileStamp(dir.path()), std::nullopt);  // a folder has none
  ::unlink(raw.constData());  // Qt's own removal leaves a name that is not UTF-8 behind
}
