// What accessibility clients read of the toolkit's controls, and pressing
// image buttons and button panels from the keyboard.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>

#include "platform/toolkit/Accessibility.h"
#include "platform/toolkit/ImageButton.h"
#include "platform/toolkit/Panel.h"
#include "support/TestSupport.h"

namespace {

QAccessibleInterface* iface(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

void key(QWidget* w, QEvent::Type type, int k, bool repeat = false) {
  QKeyEvent e(type, k, Qt::NoModifier, QString(), repeat);
  QCoreApplication::sendEvent(w, &e);
}

// Counts the press signals of an image button.
struct Presses {
  explicit Presses(toolkit::TImageButton* b) {
    QObject::connect(b, &toolkit::TImageButton::MouseDown, b, [this] { ++downs; });
    QObject::connect(b, &toolkit::TImageButton::MouseUp, b, [this] { ++ups; });
    QObject::connect(b, &toolkit::TImageButton::Click, b, [this] { ++clicks; });
  }
  int downs = 0, ups = 0, clicks = 0;
};

}  // namespace

TEST(Accessibility, APanelIsReadByWhatItShowsWithItsHintAsDescription) {
  toolkit::TPanel status(nullptr, QStringLiteral("Ready.."));
  status.setHint(QStringLiteral("Media Status"));
  QAccessibleInterface* a = iface(&status);
  EXPECT_EQ(a->role(), QAccessible::StaticText);
  EXPECT_EQ(a->text(QAccessible::Name), "Ready..");
  EXPECT_EQ(a->text(QAccessible::Description), "Media Status");
  status.setCaption(QStringLiteral("Media Paused.."));
  EXPECT_EQ(a->text(QAccessible::Name), "Media Paused..");
  // An empty panel says nothing rather than its hint.
  status.setCaption(QString());
  EXPECT_EQ(a->text(QAccessible::Name), "");
}

TEST(Accessibility, APanelUsedAsAButtonIsPressedByItsAction) {
  toolkit::TPanel close(nullptr, QStringLiteral("  Close"));
  close.setActsAsButton(true);
  int clicks = 0;
  QObject::connect(&close, &toolkit::TPanel::Click, [&] { ++clicks; });
  QAccessibleInterface* a = iface(&close);
  EXPECT_EQ(a->role(), QAccessible::Button);
  EXPECT_EQ(a->text(QAccessible::Name), "Close");
  a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks, 1);
}

TEST(Accessibility, AControlWithARangeReportsAndTakesItsValue) {
  toolkit::TImageButton volume(nullptr, QStringLiteral("Volume"));
  int asked = -1;
  toolkit::setAccessibleRange(&volume, 0, 100, 4, [&](int v) { asked = v; });
  toolkit::setAccessibleValue(&volume, 96);
  QAccessibleInterface* a = iface(&volume);
  EXPECT_EQ(a->role(), QAccessible::Slider);
  EXPECT_EQ(a->text(QAccessible::Name), "Volume");
  QAccessibleValueInterface* v = a->valueInterface();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->currentValue().toInt(), 96);
  EXPECT_EQ(v->minimumValue().toInt(), 0);
  EXPECT_EQ(v->maximumValue().toInt(), 100);
  EXPECT_EQ(v->minimumStepSize().toInt(), 4);
  v->setCurrentValue(150);
  EXPECT_EQ(asked, 100);
  // A plain image button has no value.
  toolkit::TImageButton play(nullptr, QStringLiteral("Play"));
  EXPECT_EQ(iface(&play)->valueInterface(), nullptr);
}

TEST(Accessibility, AnOpenPopupIsAmongTheApplicationsChildren) {
  QWidget window;
  QMenu popup(&window);
  popup.addAction(QStringLiteral("Copy Path to Clipboard"));
  window.show();
  QAccessibleInterface* app = iface(qApp);
  const int closed = app->childCount();
  popup.popup(QPoint(10, 10));
  ASSERT_TRUE(testsupport::waitUntil([&] { return popup.isVisible(); }));
  ASSERT_EQ(app->childCount(), closed + 1);
  QAccessibleInterface* menu = app->child(closed);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->object(), &popup);
  EXPECT_EQ(app->indexOfChild(menu), closed);
  EXPECT_EQ(menu->parent(), app);
  EXPECT_EQ(menu->child(0)->text(QAccessible::Name), "Copy Path to Clipboard");
  popup.hide();
  EXPECT_EQ(app->childCount(), closed);
}

TEST(KeyPress, SpacePressesWhileHeldAndClicksOnRelease) {
  toolkit::TImageButton rewind(nullptr, QStringLiteral("Rewind"));
  Presses p(&rewind);
  key(&rewind, QEvent::KeyPress, Qt::Key_Space);
  key(&rewind, QEvent::KeyPress, Qt::Key_Space, true);  // held: no second press
  EXPECT_EQ(p.downs, 1);
  EXPECT_EQ(p.clicks, 0);
  key(&rewind, QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_EQ(p.ups, 1);
  EXPECT_EQ(p.clicks, 1);
  // Enter presses and clicks at once, the pressed look shown a moment.
  key(&rewind, QEvent::KeyPress, Qt::Key_Return);
  EXPECT_EQ(p.downs, 2);
  EXPECT_TRUE(testsupport::waitUntil([&] { return p.clicks == 2; }, 1000));
  EXPECT_EQ(p.ups, 2);
  // The focus leaving while Space is held ends the press without a click.
  key(&rewind, QEvent::KeyPress, Qt::Key_Space);
  QFocusEvent out(QEvent::FocusOut);
  QCoreApplication::sendEvent(&rewind, &out);
  key(&rewind, QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_EQ(p.ups, 3);
  EXPECT_EQ(p.clicks, 2);
}

TEST(KeyPress, AButtonThatIsNoCommandAndAPlainPanelIgnoreTheKeys) {
  toolkit::TImageButton volume(nullptr, QStringLiteral("Volume"));
  volume.setPressedByKeys(false);
  Presses p(&volume);
  key(&volume, QEvent::KeyPress, Qt::Key_Space);
  key(&volume, QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_EQ(p.downs + p.clicks, 0);
  EXPECT_EQ(volume.focusPolicy(), Qt::TabFocus);

  toolkit::TPanel panel(nullptr, QStringLiteral("Desktop"));
  int clicks = 0;
  QObject::connect(&panel, &toolkit::TPanel::Click, [&] { ++clicks; });
  key(&panel, QEvent::KeyPress, Qt::Key_Space);
  key(&panel, QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(panel.focusPolicy(), Qt::NoFocus);
  panel.setActsAsButton(true);
  key(&panel, QEvent::KeyPress, Qt::Key_Space);
  key(&panel, QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(panel.focusPolicy(), Qt::TabFocus);
}

// A button that stays pressed is a checkable button, checked while it shows
// its pressed look (pressed would mean held down); a button whose pressed
// look shows while held, or the player's state, is pressed then. (How a
// change reaches a screen reader is checked over the accessibility bus,
// tests/e2e.)
TEST(Accessibility, AToggleImageButtonReportsItsPressedLookAsChecked) {
  const toolkit::TButtonLook up{QPixmap(8, 8), false}, down{QPixmap(8, 8), true};
  toolkit::TImageButton mute(nullptr, QStringLiteral("Mute")), next(nullptr, QStringLiteral("Next File"));
  mute.setToggle(true);
  for (toolkit::TImageButton* b : {&mute, &next}) {
    SCOPED_TRACE(b->accessibleName().toStdString());
    const bool toggle = b == &mute;
    b->assign(up);
    QAccessibleInterface* a = iface(b);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->state().checkable, toggle);
    EXPECT_FALSE(a->state().checked);
    EXPECT_FALSE(a->state().pressed);
    b->assign(down);
    EXPECT_EQ(a->state().checked, toggle);
    EXPECT_EQ(a->state().pressed, !toggle);
    b->assign(up);
    EXPECT_FALSE(a->state().checked);
    EXPECT_FALSE(a->state().pressed);
  }
}
