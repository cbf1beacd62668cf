// Options.ini across restarts, and the player's start settings.
#include <QAction>
#include <QFile>

#include "app/MainUnit.h"
#include "app/OptionsFile.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "support/ProgramFixture.h"

using testsupport::ProgramFixture;

namespace {
// The captions of the checked options, in the order in which Options.ini lists them. A test can so
// compare the marks with the lines of the file.
QStringList checkedCaptions() {
  QStringList on;
  for (QAction* a : {MainForm->MinimizeToSystemTray, MainForm->PlayAllFiles1, MainForm->ConfirmDelete,
                     MainForm->ShowMiniControls, MainForm->UseLargeText, MainForm->ShowPlayList})
    if (a->isChecked()) on << a->text();
  return on;
}
}  // namespace

// The first line differs in case and the second by a space at its end, so both stay off; only the
// exact third one counts. Saving writes the captions of the checked items alone and keeps their
// order.
TEST(OptionsLines, OnlyExactWholeLinesCheckAnItem) {
  const QStringList captions{"Play All Files", "Use Large Text", "Show PlayList"};
  EXPECT_EQ(options::marksFromLines(captions, {"play all files", "Use Large Text ", "Show PlayList"}),
            QList<bool>({false, false, true}));
  EXPECT_EQ(options::linesToSave({{"A", true}, {"B", false}, {"C", true}}), QStringList({"A", "C"}));
}

// The program reads its settings in start() and writes them in stop(), so a test puts its files in
// place before start(), and a second start() stands for a restart.
class OptionsTest : public ProgramFixture {};

TEST_F(OptionsTest, MissingFileKeepsTheDesignMarksAndCloseWritesThemInMenuOrder) {
  start();
  EXPECT_EQ(checkedCaptions(), QStringList({"Minimize To System Tray", "Play All Files", "Confirm Delete Files",
                                            "Show Mini Controls"}));
  stop();
  // Every line ends in CR LF, the last one too.
  EXPECT_EQ(testsupport::readFile(baseFile("Options.ini")),
            "Minimize To System Tray\r\nPlay All Files\r\nConfirm Delete Files\r\nShow Mini Controls\r\n");
}

TEST_F(OptionsTest, UncheckedPlayAllSurvivesARestart) {
  start();
  MainForm->PlayAllFiles1->trigger();
  EXPECT_FALSE(MainForm->PlayAllButton->showsDown());
  stop();
  // An option that is off has no line at all, which is how the next start knows it.
  EXPECT_FALSE(testsupport::readFile(baseFile("Options.ini")).contains("Play All Files"));
  start();
  EXPECT_FALSE(MainForm->PlayAllFiles1->isChecked());
  EXPECT_FALSE(MainForm->PlayAllButton->showsDown());
  EXPECT_TRUE(MainForm->ConfirmDelete->isChecked());
}

TEST_F(OptionsTest, EmptyFileTurnsEverythingOffAndNearMissesTurnNothingOn) {
  // An empty file is not a missing one: a missing file keeps the design marks, an empty one turns
  // all of them off.
  ASSERT_TRUE(testsupport::writeFile(baseFile("Options.ini"), ""));
  start();
  EXPECT_TRUE(checkedCaptions().isEmpty());
  stop();
  EXPECT_EQ(testsupport::readFile(baseFile("Options.ini")), "");

  // Two near misses and two exact lines. The last one has no line end and must still count.
  ASSERT_TRUE(testsupport::writeFile(baseFile("Options.ini"),
                                     "play all files\r\nShow PlayList \r\nUse Large Text\r\nShow PlayList"));
  start();
  EXPECT_EQ(checkedCaptions(), QStringList({"Use Large Text", "Show PlayList"}));
  // The marks read must also take effect: the playlist shown, the second menu's mark set and the
  // larger font in use.
  EXPECT_FALSE(MainForm->PlayListPanel->isHidden());
  EXPECT_TRUE(MainForm->UseLargeText1->isChecked());
  EXPECT_EQ(MainForm->FileListBox1->font().pointSize(), 11);
}

TEST_F(OptionsTest, PlayerStartsUnmutedAtFullVolume) {
  start();
  EXPECT_FALSE(MainForm->WindowsMediaPlayer1->settings.mute());
  EXPECT_EQ(MainForm->WindowsMediaPlayer1->settings.volume(), 100);
}

TEST_F(OptionsTest, DesktopAndDocumentsComeFromTheLastExistingCandidate) {
  // Documents: both the home folder's and the XDG one exist, the latter wins;
  // Desktop: only the home folder's exists.
  ASSERT_TRUE(QDir().mkpath(home() + "/Desktop") && QDir().mkpath(home() + "/Documents") &&
              QDir().mkpath(home() + "/Papers"));
  // $HOME has to be replaced by the test's own home folder. The Desktop entry names a folder that
  // does not exist, so the earlier candidate stays.
  ASSERT_TRUE(testsupport::writeFile(home() + "/.config/user-dirs.dirs",
                                     "XDG_DESKTOP_DIR=\"$HOME/Gone\"\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n"));
  start();
  EXPECT_EQ(MainForm->DesktopFolder, home() + "/Desktop");
  EXPECT_EQ(MainForm->DocumentsFolder, home() + "/Papers");
}

// Nothing is created in the home folder here, so no candidate exists.
TEST_F(OptionsTest, NoCandidateLeavesTheFolderEmpty) {
  start();
  EXPECT_EQ(MainForm->DesktopFolder, "");
  EXPECT_EQ(MainForm->DocumentsFolder, "");
}
