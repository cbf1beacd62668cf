// The main window as a whole: creation, sizing, large text, the exit path and
// errors that escape a handler.
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <stdexcept>

#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/Timer.h"
#include "support/ProgramFixture.h"

using testsupport::ProgramFixture;

// The step lies between 800 and 801: a screen up to 800 wide gets the small window, a wider one
// the large. 1920 shows that the size does not go on growing with the screen.
TEST(MainWindowSize, FollowsScreenWidth) {
  EXPECT_EQ(TMainForm::windowSizeForScreen(800), QSize(640, 480));
  EXPECT_EQ(TMainForm::windowSizeForScreen(801), QSize(800, 560));
  EXPECT_EQ(TMainForm::windowSizeForScreen(1920), QSize(800, 560));
}

// Takes the base fixture as it is. Each test calls start() itself and then works on the global
// MainForm.
class MainFormTest : public ProgramFixture {};

TEST_F(MainFormTest, CreationLeavesTheDesignedState) {
  start();
  EXPECT_EQ(MainForm->windowTitle(), "Zarvel v8.0");
  EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->ScreenTab);
  EXPECT_EQ(MainForm->MediaTimeLabel->text(), "");
  EXPECT_EQ(MainForm->MediaStatusLabel->Caption(), "Ready..");
  EXPECT_EQ(MainForm->FileListBox1->Mask(), MainForm->MediaMask);
  // section() counts from 0, so this is the fortieth pattern. It fails when a pattern is added or
  // taken out ahead of it, or the order changes.
  EXPECT_EQ(MainForm->MediaMask.section(';', 39, 39), "*.mov");
  // BaseFolder ends in a slash, which base() does not.
  EXPECT_EQ(MainForm->BaseFolder, base() + "/");
  // Timers as designed: only the buffering timer runs at start.
  EXPECT_TRUE(MainForm->BufferTimer->enabled());
  // No file has been opened yet, so nothing may be waiting to seek, to load or to update the
  // position.
  for (auto* t : {MainForm->ScrollPosTimer, MainForm->ScrollMovTimer, MainForm->FileDelayTimer,
                  MainForm->PreparingTimer, MainForm->LoadUpTimer})
    EXPECT_FALSE(t->enabled());
  EXPECT_EQ(MainForm->ScrollPosTimer->interval(), 500);
  EXPECT_EQ(MainForm->PreparingTimer->interval(), 750);
  // Design-time options: the play-all button pressed, the playlist hidden.
  EXPECT_TRUE(MainForm->PlayAllButton->showsDown());
  // isHidden() asks for the widget's own state. A check with isVisible() would pass for any panel
  // as long as the main window itself is not shown.
  EXPECT_TRUE(MainForm->PlayListPanel->isHidden());
  EXPECT_TRUE(MainForm->FileListPanelTop->isHidden());
}

// The command exists as two actions, one in each menu. Triggering either must flip the mark of
// both and change the list's font: 11 points when on, 9 when off.
TEST_F(MainFormTest, LargeTextFromEitherMenuMovesBothMarks) {
  start();
  auto pointSize = [] { return MainForm->FileListBox1->font().pointSize(); };
  MainForm->UseLargeText1->trigger();
  EXPECT_TRUE(MainForm->UseLargeText->isChecked());
  EXPECT_TRUE(MainForm->UseLargeText1->isChecked());
  EXPECT_EQ(pointSize(), 11);
  MainForm->UseLargeText->trigger();
  EXPECT_FALSE(MainForm->UseLargeText->isChecked());
  EXPECT_FALSE(MainForm->UseLargeText1->isChecked());
  EXPECT_EQ(pointSize(), 9);
  MainForm->UseLargeText->trigger();
  EXPECT_TRUE(MainForm->UseLargeText1->isChecked());
}

TEST_F(MainFormTest, AnErrorInAHandlerShowsTheErrorBoxAndTheProgramGoesOn) {
  start();
  // Stands ready before the error comes, so that the box is caught instead of waiting for someone
  // to press its button.
  testsupport::MessageCatcher boxes;
  bool later = false;
  // Thrown from the event loop, as from a real handler, and not from the test's body, where it
  // would end the test.
  QTimer::singleShot(0, MainForm, [] { throw std::runtime_error("List index out of bounds (3)"); });
  // Runs after the error. The flag is set only if the event loop outlived the exception.
  QTimer::singleShot(30, MainForm, [&] { later = true; });
  ASSERT_TRUE(testsupport::waitUntil([&] { return later; }, 3000));
  ASSERT_EQ(boxes.texts.size(), 1);
  // The box puts a full stop after the exception's text.
  EXPECT_EQ(boxes.texts[0], "List index out of bounds (3).");
  EXPECT_TRUE(MainForm != nullptr);
}

TEST_F(MainFormTest, ControlsCarryAccessibleNames) {
  start();
  auto name = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
  EXPECT_EQ(name(MainForm->PlayButton), "Play");
  EXPECT_EQ(name(MainForm->PrevButton), "Previous File");
  // Panels are read by what they show, their hint describes them.
  auto description = [](QObject* o) {
    return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description);
  };
  EXPECT_EQ(name(MainForm->FileCountPanel), MainForm->FileCountPanel->Caption());
  EXPECT_EQ(description(MainForm->FileCountPanel), "File Selected/Count");
  EXPECT_EQ(name(MainForm->MediaStatusLabel), "Ready..");
  EXPECT_EQ(description(MainForm->MediaStatusLabel), "Media Status");
  // The name must follow a caption that changes at run time, while the description, taken from the
  // hint, stays "File".
  MainForm->StatusPanel->setCaption(QStringLiteral("clip.mp4"));
  EXPECT_EQ(name(MainForm->StatusPanel), "clip.mp4");
  EXPECT_EQ(description(MainForm->StatusPanel), "File");
  EXPECT_EQ(description(MainForm->MediaTimeLabel), "Time");
  EXPECT_EQ(name(MainForm->ClosePlayList), "Close PlayList");
  EXPECT_EQ(name(MainForm->DesktopDirPanel), "Desktop");
  // The two buttons that stay pressed are toggles, checked while pressed.
  auto* play = QAccessible::queryAccessibleInterface(MainForm->PlayAllButton);
  auto* mute = QAccessible::queryAccessibleInterface(MainForm->MuteButton);
  EXPECT_EQ(play->role(), QAccessible::Button);
  EXPECT_TRUE(play->state().checkable);
  EXPECT_TRUE(play->state().checked);
  // The play-all button is pressed from the start, so a click releases it; the mute button starts
  // released and goes the other way.
  MainForm->PlayAllButtonClick();
  EXPECT_FALSE(play->state().checked);
  EXPECT_TRUE(mute->state().checkable);
  EXPECT_FALSE(mute->state().checked);
  MainForm->MuteButtonClick();
  EXPECT_TRUE(mute->state().checked);
}

TEST_F(MainFormTest, ExitClosesTheWindowAndWritesTheSettings) {
  start();
  MainForm->ExitF41->trigger();
  // Checked right after the trigger with no wait, so both files have to be written while the
  // window closes.
  EXPECT_TRUE(QFile::exists(baseFile("Options.ini")));
  EXPECT_TRUE(QFile::exists(baseFile("History.ini")));
}
