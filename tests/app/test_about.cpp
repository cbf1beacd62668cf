// The About window: the home page link and commands, and the licence text
// that can be scrolled but not edited.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "app/AboutUnit.h"
#include "app/MainUnit.h"
#include "platform/shell/Shell.h"
#include "support/ProgramFixture.h"

using testsupport::ProgramFixture;

// Collects the addresses the program asks to open in a list, through the shell's test hook, so the
// tests can check them in order.
class AboutTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    shell::setOpenAddressHookForTesting([this](const QString& a) { opened << a; });
  }
  // The hook captures this fixture, so it is removed before the fixture goes. The home page
  // address outlives a test, so the one changed by the link test is put back for the next.
  void TearDown() override {
    shell::setOpenAddressHookForTesting({});
    setHomepageAddress(kHomepageAddress);
    ProgramFixture::TearDown();
  }
  QStringList opened;
};

TEST_F(AboutTest, TheLinkClosesTheWindowTheMenusLeaveItOpen) {
  start();
  MainForm->show();
  MainForm->About1->trigger();
  ASSERT_TRUE(AboutForm->isVisible());
  EXPECT_FALSE(AboutForm->isModal());
  EXPECT_EQ(AboutForm->URLLabel->text(), kHomepageAddress);

  MainForm->Homepage->trigger();
  MainForm->ZarvelHomePage1->trigger();
  EXPECT_EQ(opened, QStringList({kHomepageAddress, kHomepageAddress}));
  EXPECT_TRUE(AboutForm->isVisible());

  // The address is one setting: the link shows it and every command opens it.
  setHomepageAddress("https://other.example/zarvel/");
  EXPECT_EQ(AboutForm->URLLabel->text(), "https://other.example/zarvel/");
  const QPointF p(4, 4);
  // The click is a press and a release sent straight to the label. sendEvent returns once each is
  // handled, so the results can be checked at once. The release reports no buttons held, as the
  // left one is already up.
  QMouseEvent press(QEvent::MouseButtonPress, p, AboutForm->URLLabel->mapToGlobal(p), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, p, AboutForm->URLLabel->mapToGlobal(p), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(AboutForm->URLLabel, &press);
  QCoreApplication::sendEvent(AboutForm->URLLabel, &release);
  EXPECT_EQ(opened.size(), 3);
  // value(2) gives an empty string when fewer than three addresses were recorded, so a missing one
  // fails the comparison instead of indexing past the end.
  EXPECT_EQ(opened.value(2), "https://other.example/zarvel/");
  EXPECT_FALSE(AboutForm->isVisible());

  // The link has closed the window, so it is opened again to check that Button1 closes it too.
  MainForm->About1Click();
  AboutForm->Button1->click();
  EXPECT_FALSE(AboutForm->isVisible());
}

TEST_F(AboutTest, TheLicenceScrollsButCannotBeEdited) {
  start();
  MainForm->About1Click();
  QPlainTextEdit* memo = AboutForm->Memo1;
  memo->setFocus();
  testsupport::pump(50);
  const QString text = memo->toPlainText();
  // Fatal, because the PageDown check at the end means nothing unless there is something to
  // scroll.
  ASSERT_GT(memo->verticalScrollBar()->maximum(), 0) << "the licence fits without scrolling";

  // Gives Ctrl+V something to paste; with an empty clipboard the text would stay the same even in
  // an editable field.
  QApplication::clipboard()->setText("pasted");
  auto key = [&](int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& t = {}) {
    QKeyEvent press(QEvent::KeyPress, k, mods, t);
    QKeyEvent release(QEvent::KeyRelease, k, mods, t);
    QCoreApplication::sendEvent(memo, &press);
    QCoreApplication::sendEvent(memo, &release);
  };
  key(Qt::Key_X, Qt::NoModifier, "x");
  key(Qt::Key_Backspace);
  key(Qt::Key_Delete);
  key(Qt::Key_Return, Qt::NoModifier, "\r");
  key(Qt::Key_V, Qt::ControlModifier);
  key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(memo->toPlainText(), text);

  // Goes through the same helper as the editing keys, so the scroll also shows that keys sent this
  // way reach the memo.
  key(Qt::Key_PageDown);
  EXPECT_GT(memo->verticalScrollBar()->value(), 0);
}
