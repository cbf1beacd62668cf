// The image viewer in the whole program: opened from the file list, paging
// through the list's pictures, full screen and back, and unreadable pictures.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include "PictureFiles.h"
#include "app/MainUnit.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/PictureAnimation.h"
#include "platform/toolkit/PictureView.h"
#include "support/ProgramFixture.h"
#include "viewers/ImageFit.h"
#include "viewers/ImageUnit.h"

using testsupport::ProgramFixture;
using testsupport::waitUntil;

// Runs the whole program on a folder of small test pictures and checks what the image viewer shows
// after opening, paging, going full screen, failing to decode and closing. SetUp only writes the
// files; each test calls start() itself and so can add files of its own first. Pictures are opened
// through the main form, by open() or by setting CurrentMediaPath and calling PlayFile, and the
// outcome is read back from the viewer's caption, status bar and Image1. The viewer takes its
// PictureList on opening and drops it on closing, and paging moves through that list, so the steps
// within a test depend on their order.
class ImageViewerTest : public ProgramFixture {
 protected:
  // The base class goes first, since the lines below write into its media() and base() folders.
  // The pictures that reach the list are a.jpg, b.ico, c.wmf and e.jpeg, positions 1 to 4 in the
  // captions the tests expect. A picture added here would shift those numbers.
  void SetUp() override {
    ProgramFixture::SetUp();
    ASSERT_TRUE(viewertest::makePicture(media() + "/a.jpg", {300, 200}));
    ASSERT_TRUE(viewertest::makePicture(media() + "/b.ico", {32, 32}));
    ASSERT_TRUE(testsupport::writeFile(media() + "/c.wmf", viewertest::wmfRectangle({200, 100})));
    ASSERT_TRUE(viewertest::makePicture(media() + "/e.jpeg", {1600, 900}));
    ASSERT_TRUE(viewertest::makePicture(media() + "/f.bmp", {20, 20}));  // not admitted by the list's mask
    // Listed but not a picture, so the two lists part here: e.jpeg is the fifth file of the list
    // box and the fourth picture of the viewer.
    ASSERT_TRUE(testsupport::writeFile(media() + "/clip.avi", "not a picture"));
    // Names the media folder, so that the program comes up with its files already listed.
    ASSERT_TRUE(testsupport::writeFile(base() + "/History.ini", (media() + "\r\n").toUtf8()));
  }

  TImageViewerForm* viewer() { return ImageViewerForm; }
  // Opens a file of the list as a double click does.
  void open(const QString& name) {
    // indexOf gives -1 for a name the list lacks. The assertion then leaves only open(), not the
    // test that called it, which goes on to its own checks.
    const int i = int(MainForm->FileListBox1->items().indexOf(name));
    ASSERT_GE(i, 0) << name.toStdString();
    // The handler takes no argument and works from the selection, so this has to come first.
    MainForm->FileListBox1->setItemIndex(i);
    MainForm->FileListBox1DblClick();
  }
  // The size of the loaded picture, not of the Image1 widget. The two differ in full screen, where
  // the widget fills the viewport and the picture keeps its fitted size.
  QSize shown() { return {viewer()->Image1->Picture().Width(), viewer()->Image1->Picture().Height()}; }
  QString status() { return viewer()->StatusBar1->currentMessage(); }
  QString caption() { return viewer()->windowTitle(); }
  // Where CenterImage puts a picture of this size in the scroll box.
  QPoint centred(QSize s) {
    // Each half is rounded down before the subtraction, which matters for odd sizes: in a box 762
    // wide, a picture 33 wide goes to 381 - 16 = 365, while (762 - 33) / 2 would give 364. A side
    // as large as the box or larger starts at 0, so that scrolling can reach all of it.
    const QSize box = viewer()->ScrollBox1->size();
    return {s.width() < box.width() ? box.width() / 2 - s.width() / 2 : 0,
            s.height() < box.height() ? box.height() / 2 - s.height() / 2 : 0};
  }
  // Returns once the widget has handled the event, so callers can check the result without
  // waiting. No release follows: paging has to happen on the press alone. Qt reports the second
  // press of a double click as MouseButtonDblClick in place of MouseButtonPress, hence the choice
  // of type.
  static void press(QWidget* w, Qt::MouseButton button, QEvent::Type type = QEvent::MouseButtonPress) {
    const QPointF local(5, 5);
    QMouseEvent e(type, local, w->mapToGlobal(local), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  // The full area of the screen the viewer is on, which is what a full-screen window covers;
  // availableGeometry() would leave out docks and panels.
  QSize screenSize() { return viewer()->screen()->geometry().size(); }
};

TEST_F(ImageViewerTest, OpeningAPictureShowsItWithItsPlaceInTheListsPictures) {
  start();
  ASSERT_EQ(MainForm->FileListBox1->items(), QStringList({"a.jpg", "b.ico", "c.wmf", "clip.avi", "e.jpeg"}));
  open("c.wmf");
  ASSERT_TRUE(viewer()->isVisible());
  // Taken from the list box in its order, without clip.avi. The caption below counts from 1, so
  // index 2 reads as 3/4.
  EXPECT_EQ(viewer()->PictureList, QStringList({"a.jpg", "b.ico", "c.wmf", "e.jpeg"}));
  EXPECT_EQ(caption(), "Zarvel - Image Viewer :3/4");
  EXPECT_EQ(status(), media() + "/c.wmf | 200x100");
  EXPECT_EQ(shown(), QSize(200, 100));
  EXPECT_EQ(viewer()->Image1->size(), QSize(200, 100));
  // With the 762x400 box checked below, this is 381 - 100 = 281 across and 200 - 50 = 150 down.
  EXPECT_EQ(viewer()->Image1->pos(), centred({200, 100}));
  EXPECT_EQ(viewer()->ScrollBox1->size(), QSize(762, 486 - 25 - 5 - 37 - 19));
}

TEST_F(ImageViewerTest, PagingWrapsAroundThePicturesByButtonsAndMouse) {
  start();
  // Starts at position 2. The steps then run through 3, 4, 1, 4, 3, 3, 2 and 3, each one counting
  // on where the last one ended.
  open("b.ico");
  struct Step {
    std::function<void()> act;
    const char* name;
    int position;
    QSize size;
  } steps[] = {
      {[&] { viewer()->RightButton->click(); }, "c.wmf", 3, {200, 100}},
      {[&] { press(viewer()->Image1, Qt::RightButton); }, "e.jpeg", 4, {1600, 900}},
      {[&] { viewer()->RightButton->click(); }, "a.jpg", 1, {300, 200}},   // past the last: the first
      {[&] { viewer()->LeftButton->click(); }, "e.jpeg", 4, {1600, 900}},  // before the first: the last
      {[&] { press(viewer()->ScrollBox1->viewport(), Qt::LeftButton); }, "c.wmf", 3, {200, 100}},
      {[&] { press(viewer()->Image1, Qt::MiddleButton); }, "c.wmf", 3, {200, 100}},  // not a paging button
      // The second press of a double click pages too.
      {[&] { press(viewer()->ScrollBox1->viewport(), Qt::LeftButton, QEvent::MouseButtonDblClick); },
       "b.ico",
       2,
       {32, 32}},
      {[&] { press(viewer()->Image1, Qt::RightButton, QEvent::MouseButtonDblClick); },
       "c.wmf",
       3,
       {200, 100}},
  };
  // The place name goes with every check because the loop keeps going after a failure, and one
  // wrong step puts the following ones out as well.
  for (const Step& s : steps) {
    s.act();
    const QString where = QStringLiteral("at %1").arg(QLatin1String(s.name));
    EXPECT_EQ(caption(), QStringLiteral("Zarvel - Image Viewer :%1/4").arg(s.position))
        << where.toStdString();
    EXPECT_EQ(status(), QStringLiteral("%1/%2 | %3x%4")
                            .arg(media(), QLatin1String(s.name))
                            .arg(s.size.width())
                            .arg(s.size.height()))
        << where.toStdString();
    EXPECT_EQ(viewer()->Image1->size(), s.size) << where.toStdString();
    EXPECT_EQ(viewer()->Image1->pos(), centred(s.size)) << where.toStdString();
  }
}

TEST_F(ImageViewerTest, OpeningAnotherPictureReopensTheViewerOnAFreshList) {
  start();
  open("a.jpg");
  viewer()->RightButton->click();
  ASSERT_EQ(caption(), "Zarvel - Image Viewer :2/4");
  // Added while the viewer is open. It has to be in the list box before the next open(), because
  // the fresh PictureList is built from there; it then pushes e.jpeg from 4 to 5.
  ASSERT_TRUE(viewertest::makePicture(media() + "/d.jpg", {40, 30}));
  MainForm->RefreshList1Click();
  open("e.jpeg");
  EXPECT_TRUE(viewer()->isVisible());
  EXPECT_EQ(viewer()->PictureList, QStringList({"a.jpg", "b.ico", "c.wmf", "d.jpg", "e.jpeg"}));
  EXPECT_EQ(caption(), "Zarvel - Image Viewer :5/5");
  EXPECT_EQ(shown(), QSize(1600, 900));
  EXPECT_EQ(viewer()->Image1->pos(), QPoint(0, 0));  // larger than the box: from the top left

  viewer()->close();
  EXPECT_FALSE(viewer()->isVisible());
  // No list at all, which is not the same as an empty one: with the viewer open on a folder
  // without pictures, PictureList has a value and isEmpty() is true.
  EXPECT_FALSE(viewer()->PictureList.has_value());
  EXPECT_EQ(viewer()->Image1->Picture().Graphic(), nullptr);
}

TEST_F(ImageViewerTest, APictureFromElsewhereIsShownWhileTheListStartsAtItsFirstEntry) {
  ASSERT_TRUE(viewertest::makePicture(media() + "/other/z.bmp", {50, 40}));
  start();
  // Goes round the list box, so the picture opened is not among the entries the viewer pages
  // through.
  MainForm->CurrentMediaPath = media() + "/other/z.bmp";
  MainForm->PlayFile();
  ASSERT_TRUE(viewer()->isVisible());
  EXPECT_EQ(caption(), "Zarvel - Image Viewer :1/4");
  // The name comes from the list entry and the size from the picture on show, so a.jpg stands
  // beside the 50x40 of z.bmp. The next step leaves entry 1 for entry 2, and from there name and
  // size belong together.
  EXPECT_EQ(status(), media() + "/a.jpg | 50x40");
  EXPECT_EQ(shown(), QSize(50, 40));
  viewer()->RightButton->click();
  EXPECT_EQ(status(), media() + "/b.ico | 32x32");
}

TEST_F(ImageViewerTest, FullScreenFitsPicturesToTheScreenAndLeavingRestoresTheWindow) {
  start();
  open("e.jpeg");
  ASSERT_TRUE(waitUntil([&] { return viewer()->isVisible(); }));
  // Taken before going full screen, as the place the window must come back to.
  const QRect windowed = viewer()->geometry();
  viewer()->HintPanelClick();  // in windowed mode: nothing
  EXPECT_EQ(viewer()->HintPanel->Caption(), "Use Left/Right Mouse Buttons for Next/Prev Image..");

  viewer()->FullScreenButton->click();
  const QSize fitted = viewers::fitToScreen({1600, 900}, screenSize());
  // Makes sure that the screen is too small for 1600x900. On a larger one the fitted and the
  // natural size would be equal, and the checks below could not tell them apart. A 1024x768 screen
  // gives 1024x576.
  ASSERT_LT(fitted.width(), 1600);
  EXPECT_EQ(viewer()->BorderStyle(), TBorderStyle::bsNone);
  EXPECT_TRUE(viewer()->isFullScreen());
  EXPECT_EQ(viewer()->HintPanel->Caption(), "Close   ");
  EXPECT_EQ(viewer()->HintPanel->Color(), QColor(Qt::black));
  // isHidden() tells whether the widget itself was hidden, whatever the state of its window, so
  // this does not depend on when the window appears.
  EXPECT_TRUE(viewer()->StatusBar1->isHidden() && viewer()->Panel1->isHidden() &&
              viewer()->Panel2->isHidden());
  EXPECT_EQ(viewer()->ScrollBox1->Color(), QColor(Qt::black));
  EXPECT_EQ(shown(), fitted);
  // The layout follows the window's new size only as events are handled, so this has to wait,
  // while the picture's own size above is right at once.
  EXPECT_TRUE(
      waitUntil([&] { return viewer()->Image1->geometry() == viewer()->ScrollBox1->viewport()->rect(); }));

  // Paging in full screen loads each picture fitted; small ones stay as they are.
  press(viewer()->Image1, Qt::RightButton);
  EXPECT_EQ(status(), media() + "/a.jpg | 300x200");
  press(viewer()->Image1, Qt::LeftButton);
  // The status bar gives the size after fitting, not the size in the file.
  EXPECT_EQ(status(),
            QStringLiteral("%1/e.jpeg | %2x%3").arg(media()).arg(fitted.width()).arg(fitted.height()));

  // The same handler that did nothing in windowed mode now leaves full screen.
  viewer()->HintPanelClick();
  EXPECT_EQ(viewer()->BorderStyle(), TBorderStyle::bsSizeable);
  // The window system may restore the size later, so the old geometry is waited for before the
  // window state is checked.
  EXPECT_TRUE(waitUntil([&] { return viewer()->geometry() == windowed; }));
  EXPECT_FALSE(viewer()->isFullScreen());
  EXPECT_EQ(viewer()->HintPanel->Caption(), "Use Left/Right Mouse Buttons for Next/Prev Image..");
  EXPECT_EQ(viewer()->HintPanel->Color(), QColor(Qt::lightGray));
  EXPECT_FALSE(viewer()->StatusBar1->isHidden() || viewer()->Panel1->isHidden() ||
               viewer()->Panel2->isHidden());
  EXPECT_EQ(viewer()->ScrollBox1->Color(), toolkit::btnFaceColor());
  EXPECT_EQ(viewer()->ScrollBox1->size(), QSize(762, 486 - 25 - 5 - 37 - 19));
  // The screen-fitted picture stays, at its own size, until the next step.
  EXPECT_EQ(shown(), fitted);
  EXPECT_EQ(viewer()->Image1->size(), fitted);
  EXPECT_EQ(viewer()->Image1->pos(), centred(fitted));
  // From e.jpeg the step wraps to a.jpg, which is loaded afresh at its natural size.
  viewer()->RightButton->click();
  EXPECT_EQ(shown(), QSize(300, 200));
}

TEST_F(ImageViewerTest, ClosingInFullScreenReopensWindowed) {
  start();
  open("a.jpg");
  const QRect windowed = viewer()->geometry();
  viewer()->FullScreenButton->click();
  ASSERT_TRUE(viewer()->isFullScreen());
  // Closed straight from full screen, without HintPanelClick, so closing or reopening has to bring
  // back the border, the hint text and the old geometry.
  viewer()->close();
  open("b.ico");
  EXPECT_EQ(viewer()->BorderStyle(), TBorderStyle::bsSizeable);
  EXPECT_FALSE(viewer()->isFullScreen());
  EXPECT_EQ(viewer()->HintPanel->Caption(), "Use Left/Right Mouse Buttons for Next/Prev Image..");
  EXPECT_TRUE(waitUntil([&] { return viewer()->geometry() == windowed; }));
  EXPECT_EQ(viewer()->Image1->size(), QSize(32, 32));
}

TEST_F(ImageViewerTest, FullScreenWithNoListShowsThePictureOpenedWhateverOpensMeanwhile) {
  QDir().mkpath(media() + "/empty");
  start();
  // Empties the list box before the picture is opened, so that the viewer has no entry to take a
  // path from.
  MainForm->DirectoryListBox1->setDirectory(media() + "/empty");
  MainForm->CurrentMediaPath = media() + "/a.jpg";
  MainForm->PlayFile();
  ASSERT_TRUE(viewer()->isVisible());
  ASSERT_TRUE(viewer()->PictureList->isEmpty());
  // The chain (or Next) names a file that is gone: PlayFile leaves the viewer.
  MainForm->CurrentMediaPath = media() + "/gone.mp3";
  MainForm->PlayFile();
  viewer()->FullScreenButton->click();
  // CurrentMediaPath now names gone.mp3. Full screen loads its picture again, so the viewer must
  // go by the path it kept from its own opening.
  EXPECT_EQ(viewer()->FullScreenPicturePath, media() + "/a.jpg");
  EXPECT_EQ(shown(), QSize(300, 200));
  viewer()->close();
}

TEST_F(ImageViewerTest, UnreadablePicturesShowTheErrorAndTheWindowGoesOn) {
  // Sorts between b.ico and c.wmf and makes five pictures: broken.jpg is 3, c.wmf 4 and e.jpeg 5.
  ASSERT_TRUE(testsupport::writeFile(media() + "/broken.jpg", QByteArray(500, 'x')));
  ASSERT_TRUE(testsupport::writeFile(media() + "/x.jpg.avi", "a video by its extension"));
  start();
  testsupport::MessageCatcher boxes;
  open("broken.jpg");
  ASSERT_TRUE(waitUntil([&] { return !boxes.texts.isEmpty(); }));
  // The box shows the message with a full stop added; the exception's own text has none.
  EXPECT_EQ(boxes.texts, QStringList({"JPEG image is not valid."}));
  EXPECT_TRUE(viewer()->isVisible());
  EXPECT_EQ(caption(), "Zarvel - Image Viewer");  // the step ended before the caption
  EXPECT_EQ(viewer()->PictureList->size(), 5);    // x.jpg.avi is a video

  // Reaching 4 shows that the failed opening had already set the position to 3, though the caption
  // never said so.
  viewer()->RightButton->click();  // the list built before the failure pages on
  EXPECT_EQ(caption(), "Zarvel - Image Viewer :4/5");
  EXPECT_EQ(status(), media() + "/c.wmf | 200x100");

  viewer()->LeftButton->click();  // back onto the broken one: cleared, nothing else changes
  // Checked without waiting: a failure while paging is reported before click() returns.
  EXPECT_EQ(boxes.texts.size(), 2);
  EXPECT_EQ(viewer()->Image1->Picture().Graphic(), nullptr);
  EXPECT_EQ(viewer()->Image1->size(), QSize(100, 100));
  EXPECT_EQ(caption(), "Zarvel - Image Viewer :4/5");

  // The failed step did move the position to 3, so three steps back go to 2, 1 and 5. Counted from
  // the 4 still in the caption they would end at 1.
  viewer()->LeftButton->click();
  viewer()->LeftButton->click();
  viewer()->LeftButton->click();  // wraps onto the last picture
  EXPECT_EQ(caption(), "Zarvel - Image Viewer :5/5");

  // In full screen a failed decode leaves the placeholder shown.
  viewer()->RightButton->click();
  viewer()->FullScreenButton->click();
  viewer()->RightButton->click();
  viewer()->RightButton->click();
  EXPECT_EQ(boxes.texts.last(), "JPEG image is not valid.");
  EXPECT_EQ(shown(), QSize(95, 35));
}

TEST_F(ImageViewerTest, AnUnreadablePictureIsReportedOverTheViewerWithNoOtherPicturesTexts) {
  ASSERT_TRUE(testsupport::writeFile(media() + "/broken.jpg", QByteArray(500, 'x')));
  start();
  // Leaves a caption with a position and a status text behind, so that the check below can tell
  // whether they linger into the next opening.
  open("c.wmf");
  ASSERT_EQ(caption(), "Zarvel - Image Viewer :4/5");
  viewer()->close();
  QStringList seen;  // the box's text, and what the viewer shows meanwhile
  // The hook runs at the moment of the report, the only time at which the state behind the box can
  // be read. It adds four entries for each message, so a second message would also fail the
  // comparison.
  const toolkit::MessageHook previous =
      toolkit::setMessageHook([&](toolkit::MessageKind, const QString&, const QString& text) {
        // A widget has no window handle until its native window is made, so null counts as not on
        // screen.
        const QWindow* window = viewer()->windowHandle();
        seen << text << (window && window->isVisible() ? "on screen" : "not on screen") << caption()
             << status();
        return true;
      });
  open("broken.jpg");
  EXPECT_TRUE(waitUntil([&] { return !seen.isEmpty(); }));
  // The hook refers to locals of this test, so the previous one is put back before they go.
  toolkit::setMessageHook(previous);
  EXPECT_EQ(seen, QStringList({"JPEG image is not valid.", "on screen", "Zarvel - Image Viewer", ""}));
  EXPECT_TRUE(viewer()->isVisible());
  viewer()->RightButton->click();  // the list built before the failure pages on
  EXPECT_EQ(caption(), "Zarvel - Image Viewer :4/5");
}

TEST_F(ImageViewerTest, EscapeClosesTheViewerLeavingFullScreenFirst) {
  start();
  open("a.jpg");
  const QRect windowed = viewer()->geometry();
  viewer()->FullScreenButton->click();
  ASSERT_TRUE(viewer()->isFullScreen());
  // A window's shortcuts answer only while it is active, so the key is sent after activation is
  // confirmed.
  viewer()->activateWindow();
  ASSERT_TRUE(waitUntil([&] { return viewer()->isActiveWindow(); }));
  // Through the shortcut map, as a key from the window system goes.
  QTest::keyClick(viewer(), Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return !viewer()->isVisible(); }));
  // One Escape does both: the viewer is closed and its full-screen state undone, ready for the
  // next opening.
  EXPECT_EQ(viewer()->BorderStyle(), TBorderStyle::bsSizeable);
  EXPECT_EQ(viewer()->HintPanel->Caption(), "Use Left/Right Mouse Buttons for Next/Prev Image..");
  open("b.ico");
  EXPECT_FALSE(viewer()->isFullScreen());
  EXPECT_TRUE(waitUntil([&] { return viewer()->geometry() == windowed; }));
}

TEST_F(ImageViewerTest, KeysPageAsTheButtonsDoAndGoFullScreen) {
  start();
  open("b.ico");
  viewer()->activateWindow();
  ASSERT_TRUE(waitUntil([&] { return viewer()->isActiveWindow(); }));
  // In the order of PictureList, so position - 1 indexes both arrays.
  const char* names[] = {"a.jpg", "b.ico", "c.wmf", "e.jpeg"};
  const QSize sizes[] = {{300, 200}, {32, 32}, {200, 100}, {1600, 900}};
  struct Step {
    Qt::Key key;
    int position;  // 1-based, as the caption reads
  } steps[] = {
      {Qt::Key_Right, 3},  {Qt::Key_PageDown, 4},  {Qt::Key_Space, 1},  // past the last: the first
      {Qt::Key_Left, 4},                                                // before the first: the last
      {Qt::Key_PageUp, 3}, {Qt::Key_Backspace, 2}, {Qt::Key_Home, 1},  {Qt::Key_Home, 1},
      {Qt::Key_End, 4},    {Qt::Key_End, 4},       {Qt::Key_Home, 1},
  };
  // Starts from b.ico at 2. Home and End are each pressed twice in a row to show that they stay
  // put at the ends instead of wrapping.
  for (const Step& s : steps) {
    // Through the shortcut map, as a key from the window system goes.
    QTest::keyClick(viewer(), s.key);
    const int i = s.position - 1;
    const std::string where = QKeySequence(s.key).toString().toStdString();
    EXPECT_EQ(caption(), QStringLiteral("Zarvel - Image Viewer :%1/4").arg(s.position)) << where;
    EXPECT_EQ(status(), QStringLiteral("%1/%2 | %3x%4")
                            .arg(media(), QLatin1String(names[i]))
                            .arg(sizes[i].width())
                            .arg(sizes[i].height()))
        << where;
    EXPECT_EQ(viewer()->Image1->pos(), centred(sizes[i])) << where;
  }

  // A button with the focus does not take Space for a press of its own.
  for (QPushButton* b : {viewer()->LeftButton, viewer()->FullScreenButton}) {
    // The loop above ended at 1, so Space pages to 2 and then 3. Had the focused FullScreenButton
    // taken the key, the border style would be bsNone.
    b->setFocus();
    const QString before = caption();
    QTest::keyClick(viewer(), Qt::Key_Space);
    EXPECT_NE(caption(), before) << b->accessibleName().toStdString();
    EXPECT_EQ(viewer()->BorderStyle(), TBorderStyle::bsSizeable) << b->accessibleName().toStdString();
  }

  // F and F11 go full screen and back; the arrows page fitted pictures there.
  const QRect windowed = viewer()->geometry();
  // Goes to e.jpeg, the one picture here larger than the viewer's box, so that full screen has
  // something to fit.
  QTest::keyClick(viewer(), Qt::Key_End);
  QTest::keyClick(viewer(), Qt::Key_F);
  EXPECT_EQ(viewer()->BorderStyle(), TBorderStyle::bsNone);
  EXPECT_EQ(viewer()->HintPanel->Caption(), "Close   ");
  EXPECT_EQ(shown(), viewers::fitToScreen({1600, 900}, screenSize()));
  QTest::keyClick(viewer(), Qt::Key_Right);
  EXPECT_EQ(status(), media() + "/a.jpg | 300x200");
  QTest::keyClick(viewer(), Qt::Key_F11);
  EXPECT_EQ(viewer()->BorderStyle(), TBorderStyle::bsSizeable);
  EXPECT_EQ(viewer()->HintPanel->Caption(), "Use Left/Right Mouse Buttons for Next/Prev Image..");
  EXPECT_TRUE(waitUntil([&] { return viewer()->geometry() == windowed; }));
  QTest::keyClick(viewer(), Qt::Key_F11);
  EXPECT_EQ(viewer()->BorderStyle(), TBorderStyle::bsNone);
  // Pressed in full screen, Escape closes the viewer altogether, where F and F11 only go back to
  // the window.
  QTest::keyClick(viewer(), Qt::Key_Escape);
  EXPECT_TRUE(waitUntil([&] { return !viewer()->isVisible(); }));
}

TEST_F(ImageViewerTest, AnAnimatedGifPlaysInBothModesAndStopsWhenTheViewerCloses) {
  ASSERT_TRUE(
      viewertest::makeAnimatedGif(media() + "/other/anim.gif", {60, 40}, {Qt::red, Qt::blue}, {10, 10}));
  start();
  // The list's mask shows no GIF: with no other picture there, full screen
  // shows the GIF opened.
  MainForm->DirectoryListBox1->setDirectory(media() + "/other");
  MainForm->CurrentMediaPath = media() + "/other/anim.gif";
  MainForm->PlayFile();
  ASSERT_TRUE(viewer()->isVisible());
  ASSERT_TRUE(viewer()->PictureList->isEmpty());
  EXPECT_EQ(shown(), QSize(60, 40));
  // What the viewer paints at the picture's middle, turn by turn.
  const auto seesBoth = [&] {
    // New for each call, so colours seen in the window do not count for full screen.
    QSet<QRgb> seen;
    return waitUntil(
        [&] {
          // Paints the widget as it is now, so the check covers what is drawn and not just the
          // animation's current frame.
          const QImage painted = viewer()->Image1->grab().toImage();
          seen << painted.pixel(painted.width() / 2, painted.height() / 2);
          return seen.contains(QColor(Qt::red).rgb()) && seen.contains(QColor(Qt::blue).rgb());
        },
        5000);
  };
  EXPECT_TRUE(seesBoth()) << "windowed";
  viewer()->FullScreenButton->click();
  EXPECT_EQ(shown(), QSize(60, 40));
  EXPECT_TRUE(seesBoth()) << "full screen";

  // A QPointer turns null when its object is destroyed, so it can be asked after closing, when a
  // plain pointer would dangle.
  const QPointer<const toolkit::PictureAnimation> playing = viewer()->Image1->Animation();
  // Without this a viewer that never played anything would pass the check after close().
  ASSERT_FALSE(playing.isNull());
  viewer()->close();
  EXPECT_TRUE(playing.isNull());
  EXPECT_EQ(viewer()->Image1->Animation(), nullptr);
}
