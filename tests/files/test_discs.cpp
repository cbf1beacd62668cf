// The File menu's disc commands against fake drives whose roots are
// temporary folders laid out like discs, with real playback of the first
// track.
#include <QFile>
#include <QLabel>
#include <QTabWidget>

#include "FilesFixture.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/shell/Drives.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"

using shell::DriveKind;
using testsupport::MessageCatcher;
using testsupport::waitUntil;

namespace {

// A drive of a test: its kind and the files of its medium, by path from the
// root. "=audio" or "=video" after a path makes the file a real, playable one;
// others are tiny placeholders.
struct FakeDrive {
  // A default-constructed drive is an optical one with a medium and no files. The helpers below
  // and the brace lists in the tests fill the fields by position, so their order matters.
  DriveKind kind = DriveKind::Optical;
  QStringList files;
  bool noMedium = false;
  bool firstFloppy = false;
};

// No medium means that present() gives the drive an empty root and makes no folder for it.
FakeDrive emptyTray() { return {DriveKind::Optical, {}, true}; }
// The last flag, not the floppy kind, marks the drive that the walk passes over.
FakeDrive floppyA(QStringList files) { return {DriveKind::Floppy, std::move(files), false, true}; }

}  // namespace

// Each test hands its fake drives to present() before the program starts, then triggers a menu
// command and looks at the list, the player and the messages. The playable samples are shared by a
// whole suite, while the drive folders belong to one test.
class DiscsTest : public FilesFixture {
 protected:
  // Runs once for each suite built on this fixture, so DiscsTest and NoDiscTest each make samples
  // and delete them again. The outcome is kept in madeSamples_ for SetUp to check in every test.
  static void SetUpTestSuite() {
    samples_ = new QTemporaryDir;
    // MPEG program streams, as DVDs and video CDs carry them.
    madeSamples_ = testsupport::makeAudio(samples_->path() + "/tone.wav", 1) &&
                   testsupport::makeVideo(samples_->path() + "/clip.mpg", 1);
  }
  static void TearDownTestSuite() {
    delete samples_;
    samples_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(madeSamples_);
    FilesFixture::SetUp();
    // NoDiscTest counts on exactly these two entries to tell that the list is showing the media
    // folder.
    addFiles({"song.mp3", "video.mp4"});
  }
  void TearDown() override {
    // The replaced drive list is global to the process; nullopt brings back the machine's own
    // drives, so no fake drive reaches a later test.
    shell::setDrivesForTesting(std::nullopt);
    FilesFixture::TearDown();
  }

  // Presents the drives, in order; returns their roots (empty for no medium).
  QStringList present(const QList<FakeDrive>& fakes) {
    QList<shell::Drive> list;
    QStringList roots;
    for (qsizetype i = 0; i < fakes.size(); ++i) {
      const FakeDrive& f = fakes[i];
      // The folder is numbered by the drive's place in the list, so roots[i] always belongs to
      // fakes[i], even after a drive without a medium.
      const QString root = f.noMedium ? QString() : drives_.path() + "/drive" + QString::number(i);
      if (!root.isEmpty()) QDir().mkpath(root);
      for (const QString& entry : f.files) {
        // Splits at the first "=": "VIDEO_TS/VIDEO_TS.VOB=video" on drive 1 gives the path
        // /drive1/VIDEO_TS/VIDEO_TS.VOB and the kind "video". The file keeps the disc's name
        // whatever the sample's own extension is.
        const QString path = root + "/" + entry.section('=', 0, 0);
        const QString kind = entry.section('=', 1);
        // QFile::copy does not create missing folders, so the parent must exist first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // EXPECT is used because ASSERT returns without a value and would not compile in a
        // function that returns the roots. Any kind other than "audio" gets the video clip.
        if (kind.isEmpty())
          EXPECT_TRUE(testsupport::writeFile(path, "x"));
        else
          EXPECT_TRUE(QFile::copy(samples_->path() + (kind == "audio" ? "/tone.wav" : "/clip.mpg"), path));
      }
      list << shell::Drive{root, f.kind, "/dev/fake" + QString::number(i), f.firstFloppy};
      roots << root;
    }
    shell::setDrivesForTesting(list);
    return roots;
  }
  // Records every folder the Files tab moves to.
  QStringList* recordMoves() {
    // Call this after startShown(), so that opening at the media folder is not among the moves.
    // The fixture owns the list, and MainForm as the context object ends the connection when the
    // form is destroyed.
    auto* moves = new QStringList;
    moved_.reset(moves);
    QObject::connect(MainForm->DirectoryListBox1, &toolkit::TDirectoryListBox::Change, MainForm,
                     [moves] { moves->append(MainForm->DirectoryListBox1->Directory()); });
    return moves;
  }
  media::TWindowsMediaPlayer* player() { return MainForm->WindowsMediaPlayer1; }
  bool playing() { return player()->playState() == media::psPlaying; }

  static QTemporaryDir* samples_;
  static bool madeSamples_;
  // gtest builds a new fixture object for each test, so every test starts with an empty drive
  // folder.
  QTemporaryDir drives_;
  std::unique_ptr<QStringList> moved_;
};

QTemporaryDir* DiscsTest::samples_ = nullptr;
bool DiscsTest::madeSamples_ = false;

// The drives before the right one each fail differently: no medium, no track file, and a first
// floppy that does hold a track. The fifth drive would also do, and shows that the walk stops at
// the fourth.
TEST_F(DiscsTest, AudioCdInTheFirstDriveThatHoldsOnePlaysItsFirstTrack) {
  const QStringList roots = present({emptyTray(),
                                     {DriveKind::Fixed, {"notes.mp3"}},
                                     floppyA({"Track01.cda=audio"}),
                                     {DriveKind::Optical, {"Track01.cda=audio", "Track02.cda"}},
                                     {DriveKind::Optical, {"Track01.cda=audio"}}});
  startShown();
  MessageCatcher boxes;
  QStringList* moves = recordMoves();
  MainForm->LoadCD1->trigger();

  EXPECT_EQ(boxes.texts, QStringList());
  // Every drive tried is shown in turn; the walk ends at the first CD.
  EXPECT_EQ(*moves, QStringList({roots[1], roots[3]}));
  EXPECT_EQ(MainForm->FileListBox1->Directory(), roots[3]);
  EXPECT_EQ(MainForm->FileListBox1->ItemIndex(), 0);
  EXPECT_EQ(MainForm->CurrentMediaPath, roots[3] + "/Track01.cda");
  EXPECT_EQ(player()->URL(), roots[3] + "/Track01.cda");
  // The first of the two track files on the disc; the second is a placeholder that is never played
  // here.
  EXPECT_EQ(MainForm->FileCountPanel->Caption(), "1/2 File/s");
  EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->FilesTab);  // audio leaves the tab
  EXPECT_FALSE(MainForm->BackImage->isHidden());
  EXPECT_TRUE(waitUntil([&] { return playing(); }));
}

// The first drive has a VIDEO_TS folder but no VIDEO_TS.VOB in it, so the folder alone must not be
// enough.
TEST_F(DiscsTest, DvdOpensItsFirstVideoObjectWithoutVisitingOtherDrives) {
  const QStringList roots =
      present({{DriveKind::Fixed, {"VIDEO_TS/VTS_01_1.VOB"}},
               {DriveKind::Optical,
                {"VIDEO_TS/VIDEO_TS.VOB=video", "VIDEO_TS/VTS_01_1.VOB", "VIDEO_TS/VIDEO_TS.IFO"}},
               {DriveKind::Optical, {"VIDEO_TS/VIDEO_TS.VOB=video"}}});
  startShown();
  MessageCatcher boxes;
  QStringList* moves = recordMoves();
  MainForm->LoadDVD1->trigger();

  const QString start = roots[1] + "/VIDEO_TS/VIDEO_TS.VOB";
  EXPECT_EQ(boxes.texts, QStringList());
  // A single move, straight into the video folder: unlike the audio CD command, this one does not
  // show the drives it rejects.
  EXPECT_EQ(*moves, QStringList({roots[1] + "/VIDEO_TS"}));
  EXPECT_EQ(MainForm->CurrentMediaPath, start);
  EXPECT_EQ(player()->URL(), start);
  EXPECT_EQ(MainForm->FileListBox1->FileName(), start);
  EXPECT_EQ(MainForm->FileCountPanel->Caption(), "1/2 File/s");
  EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->ScreenTab);
  EXPECT_TRUE(waitUntil([&] { return playing(); }));
}

// The first drive has the track folder but no VCD folder, so it must be refused although it is the
// optical one.
TEST_F(DiscsTest, VideoCdPlaysTheFirstTrackFileOfItsTrackFolder) {
  // The drive's kind is not looked at: a memory stick holding a video CD's
  // folders counts as one.
  const QStringList roots =
      present({{DriveKind::Optical, {"MPEGAV/AVSEQ01.DAT"}},
               {DriveKind::Removable, {"MPEGAV/AVSEQ02.DAT", "MPEGAV/AVSEQ01.DAT=video", "VCD/INFO.VCD"}}});
  startShown();
  MessageCatcher boxes;
  MainForm->LoadVCD1->trigger();

  EXPECT_EQ(boxes.texts, QStringList());
  EXPECT_EQ(MainForm->FileListBox1->Directory(), roots[1] + "/MPEGAV");
  // AVSEQ02.DAT is written first and is not playable, so finding AVSEQ01.DAT at index 0 shows that
  // the order of creation does not decide.
  EXPECT_EQ(MainForm->FileListBox1->ItemIndex(), 0);
  EXPECT_EQ(MainForm->CurrentMediaPath, roots[1] + "/MPEGAV/AVSEQ01.DAT");
  EXPECT_EQ(player()->URL(), roots[1] + "/MPEGAV/AVSEQ01.DAT");
  EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->ScreenTab);
  EXPECT_TRUE(waitUntil([&] { return playing(); }));
}

// No drive qualifies: the command's message, nothing plays, and the Files tab
// ends where it was (the audio CD command has walked the drives and comes
// back; the others never moved).
struct NoDiscCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // A pointer to member, because the cases are built when gtest registers the tests, before any
  // test has started the program; the test applies it to the live MainForm.
  QAction* TMainForm::*command;
  QList<FakeDrive> drives;
  QString message;
};
// gtest finds this overload by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const NoDiscCase& c, std::ostream* os) { *os << c.name; }

class NoDiscTest : public DiscsTest, public ::testing::WithParamInterface<NoDiscCase> {};

TEST_P(NoDiscTest, ShowsTheMessageAndPlaysNothing) {
  present(GetParam().drives);
  startShown();
  MessageCatcher boxes;
  (MainForm->*GetParam().command)->trigger();
  // Comparing the whole list also catches a second message box.
  EXPECT_EQ(boxes.texts, QStringList({GetParam().message}));
  // For the audio CD command this proves the way back, since it may have shown other drives before
  // giving up.
  EXPECT_EQ(MainForm->FileListBox1->Directory(), media());
  EXPECT_EQ(MainForm->FileListBox1->count(), 2);
  EXPECT_EQ(MainForm->CurrentMediaPath, "");
  EXPECT_EQ(player()->URL(), "");
}

const QString kNoCd = "No CD 'Compact Disc' Found..";
const QString kNoDvd = "No DVD 'Digital Video Disc' Found..";
const QString kNoVcd = "No VCD 'Video Compact Disc' Found..";

INSTANTIATE_TEST_SUITE_P(
    Discs, NoDiscTest,
    ::testing::Values(
        NoDiscCase{"CdNoDrives", &TMainForm::LoadCD1, {}, kNoCd},
        NoDiscCase{"CdEmptyTrayAndAPlainVolume",
                   &TMainForm::LoadCD1,
                   {emptyTray(), {DriveKind::Fixed, {"a.mp3", "b.wav"}}},
                   kNoCd},
        NoDiscCase{"CdFirstListedFileIsNoTrack",
                   &TMainForm::LoadCD1,
                   {{DriveKind::Optical, {"Intro.mp3", "Track01.cda", "Track02.cda"}}},
                   kNoCd},
        NoDiscCase{"CdOnlyInFloppyA", &TMainForm::LoadCD1, {floppyA({"Track01.cda"})}, kNoCd},
        NoDiscCase{"DvdNoDrives", &TMainForm::LoadDVD1, {}, kNoDvd},
        NoDiscCase{"DvdEmptyTray", &TMainForm::LoadDVD1, {emptyTray()}, kNoDvd},
        NoDiscCase{"DvdWithoutTheFirstVideoObject",
                   &TMainForm::LoadDVD1,
                   {{DriveKind::Optical, {"VIDEO_TS/VTS_01_1.VOB", "VIDEO_TS/VIDEO_TS.IFO"}}},
                   kNoDvd},
        NoDiscCase{"DvdVideoObjectAtTheRoot",
                   &TMainForm::LoadDVD1,
                   {{DriveKind::Optical, {"VIDEO_TS.VOB"}}},
                   kNoDvd},
        NoDiscCase{"DvdOnlyInFloppyA", &TMainForm::LoadDVD1, {floppyA({"VIDEO_TS/VIDEO_TS.VOB"})}, kNoDvd},
        NoDiscCase{"VcdEmptyTray", &TMainForm::LoadVCD1, {emptyTray()}, kNoVcd},
        NoDiscCase{"VcdTrackFolderWithoutVcdFolder",
                   &TMainForm::LoadVCD1,
                   {{DriveKind::Optical, {"MPEGAV/AVSEQ01.DAT"}}},
                   kNoVcd},
        NoDiscCase{"VcdVcdFolderWithoutTrackFolder",
                   &TMainForm::LoadVCD1,
                   {{DriveKind::Optical, {"VCD/INFO.VCD", "MPEG2/AVSEQ01.MPG"}}},
                   kNoVcd},
        NoDiscCase{"VcdOnlyInFloppyA",
                   &TMainForm::LoadVCD1,
                   {floppyA({"MPEGAV/AVSEQ01.DAT", "VCD/INFO.VCD"})},
                   kNoVcd}),
    [](const auto& info) { return std::string(info.param.name); });
