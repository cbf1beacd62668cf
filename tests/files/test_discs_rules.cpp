// The drive walk, the audio CD test, disc names found regardless of case, and
// the track files that stand for an audio CD's tracks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "files/DiscRules.h"
#include "platform/shell/Drives.h"
#include "support/TestSupport.h"

using shell::Drive;
using shell::DriveKind;

// The result is an index into the full list, or -1 when no drive is accepted; the caller's
// predicate decides what counts as a disc.
TEST(DiscDriveWalk, PassesOverFloppyAOnlyAndStopsAtTheFirstDisc) {
  // The first two drives are both floppies and differ in the last flag, so /b being tried shows
  // that the flag decides and not the kind.
  const QList<Drive> drives{{"/a", DriveKind::Floppy, "fd0", true},
                            {"/b", DriveKind::Floppy, "fd1", false},
                            {"/c", DriveKind::Fixed},
                            {"/d", DriveKind::Optical}};
  QStringList tried;
  const auto holds = [&](const QStringList& discs) {
    tried.clear();
    return files::findDiscDrive(drives, [&](const Drive& d) {
      // Noted before the answer is given, so the list holds refused drives as well as the accepted
      // one.
      tried << d.root;
      return discs.contains(d.root);
    });
  };
  // /a would be accepted but is never asked about. It still counts in the numbering, so /b is 1,
  // not 0.
  EXPECT_EQ(holds({"/a", "/b", "/d"}), 1);
  EXPECT_EQ(tried, QStringList({"/b"}));
  EXPECT_EQ(holds({"/c", "/d"}), 2);
  EXPECT_EQ(tried, QStringList({"/b", "/c"}));
  EXPECT_EQ(holds({"/a"}), -1);
  EXPECT_EQ(tried, QStringList({"/b", "/c", "/d"}));
  // The predicate accepts everything, so -1 can only come from the list being empty.
  EXPECT_EQ(files::findDiscDrive({}, [](const Drive&) { return true; }), -1);
}

TEST(AudioCdListing, OnlyTheFirstEntryCountsAndItsCase) {
  const struct {
    QStringList entries;
    bool cd;
  } cases[] = {
      {{}, false},
      {{"Track01.cda", "Track02.cda"}, true},
      {{"live.cda.mp3"}, true},  // anywhere in the name
      {{"Intro.mp3", "Track01.cda"}, false},
      {{"TRACK01.CDA"}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(files::listsAudioCd(c.entries), c.cd) << c.entries.join(',').toStdString();
}

TEST(FindOnDrive, MatchesNamesRegardlessOfCaseButOnlyOfTheKindAsked) {
  QTemporaryDir dir;
  const QString root = dir.path();
  ASSERT_TRUE(testsupport::writeFile(root + "/iso/video_ts/video_ts.vob", "x"));
  ASSERT_TRUE(testsupport::writeFile(root + "/both/mpegav/a.dat", "x"));
  // Two folders that differ only in case, which needs a case-sensitive file system.
  ASSERT_TRUE(QDir().mkpath(root + "/both/MPEGAV"));
  // Plain files bearing folder names, for the checks that a name of the wrong kind is not
  // accepted.
  ASSERT_TRUE(testsupport::writeFile(root + "/files/VCD", "x"));
  ASSERT_TRUE(testsupport::writeFile(root + "/files/VIDEO_TS", "x"));

  // Every part of the path is matched without regard to case, and the result carries the names as
  // they are on disk.
  EXPECT_EQ(shell::findOnDrive(root + "/iso", "VIDEO_TS/VIDEO_TS.VOB", false),
            root + "/iso/video_ts/video_ts.vob");
  // A slash at the end of the root must not be doubled in the result.
  EXPECT_EQ(shell::findOnDrive(root + "/iso/", "VIDEO_TS", true), root + "/iso/video_ts");
  EXPECT_EQ(shell::findOnDrive(root + "/iso", "VIDEO_TS/VIDEO_TS.VOB", true), "");
  EXPECT_EQ(shell::findOnDrive(root + "/both", "MPEGAV", true),
            root + "/both/MPEGAV");  // the exact name wins
  EXPECT_EQ(shell::findOnDrive(root + "/files", "VCD", true), "");
  // VIDEO_TS is a file here, so the search cannot go on below it.
  EXPECT_EQ(shell::findOnDrive(root + "/files", "VIDEO_TS/VIDEO_TS.VOB", false), "");
  EXPECT_EQ(shell::findOnDrive("", "VCD", true), "");  // no medium
  EXPECT_EQ(shell::findOnDrive(root + "/gone", "VCD", true), "");
}

TEST(CdTrackFiles, WrittenInTheWindowsLayoutAndReadBack) {
  QTemporaryDir dir;
  const QString cd = dir.path() + "/cd";
  // A track file left from another disc must go, while a file that is no track stays.
  ASSERT_TRUE(testsupport::writeFile(cd + "/Track11.cda", "old disc"));
  ASSERT_TRUE(testsupport::writeFile(cd + "/notes.txt", "kept"));
  // Each track is its number, first sector and length in sectors. The jump from 2 to 10 shows that
  // file names follow the track number, not the position in the list.
  ASSERT_TRUE(shell::writeCdTrackFiles(cd, {{1, 0, 13500}, {2, 13500, 20000}, {10, 90000, 75}}, 0x1234abcd));
  EXPECT_EQ(QDir(cd).entryList(QDir::Files, QDir::Name),
            QStringList({"Track01.cda", "Track02.cda", "Track10.cda", "notes.txt"}));

  const QByteArray b = testsupport::readFile(cd + "/Track02.cda");
  ASSERT_EQ(b.size(), 44);
  // The length is passed because the zero bytes would otherwise end the string early. 0x24 is 36,
  // the 44 bytes of the file less the 8 that RIFF does not count.
  EXPECT_EQ(b.left(16), QByteArray("RIFF\x24\0\0\0CDDAfmt ", 16));
  EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 22), 2);
  EXPECT_EQ(qFromLittleEndian<quint32>(b.constData() + 24), 0x1234abcdu);
  EXPECT_EQ(qFromLittleEndian<quint32>(b.constData() + 28), 13500u);
  EXPECT_EQ(qFromLittleEndian<quint32>(b.constData() + 32), 20000u);
  // 13500 + 150 sectors of lead-in = 3:02.00; 20000 sectors = 4:26.50.
  EXPECT_EQ(qFromLittleEndian<quint32>(b.constData() + 36), quint32(3 << 16 | 2 << 8 | 0));
  // The length gets no lead-in: at 75 sectors a second, 20000 make 266 seconds with 50 left over.
  // Minutes, seconds and frames are packed with the frames in the lowest byte.
  EXPECT_EQ(qFromLittleEndian<quint32>(b.constData() + 40), quint32(4 << 16 | 26 << 8 | 50));

  const auto track = shell::cdTrackOf(cd + "/Track10.cda");
  ASSERT_TRUE(track.has_value());
  EXPECT_EQ(track->number, 10);
  EXPECT_EQ(track->device, "");  // a folder the drive list did not make
  EXPECT_FALSE(shell::cdTrackOf(cd + "/notes.txt").has_value());
  // The extension and the size are right, so only the contents can give this file away.
  ASSERT_TRUE(testsupport::writeFile(cd + "/fake.cda", QByteArray(44, 'x')));
  EXPECT_FALSE(shell::cdTrackOf(cd + "/fake.cda").has_value());
}

TEST(MachineDrives, SystemVolumeFirstAndTestListsReplaceThem) {
  const QList<Drive> real = shell::drives();
  // Must stop the test here, because first() needs a list that is not empty.
  ASSERT_FALSE(real.isEmpty());
  EXPECT_EQ(real.first().root, QDir::toNativeSeparators(QDir::rootPath()));
  shell::setDrivesForTesting(QList<Drive>{{"/x", DriveKind::Optical}});
  ASSERT_EQ(shell::drives().size(), 1);
  EXPECT_EQ(shell::drives().first().root, "/x");
  // The replacement lasts for the whole process until it is withdrawn, so later tests depend on
  // this call.
  shell::setDrivesForTesting(std::nullopt);
  EXPECT_EQ(shell::drives().size(), real.size());
}
