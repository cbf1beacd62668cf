// Every window stays readable: each text a window shows, drawn in its
// colour, stands out from what lies behind it by a contrast ratio of at least
// 3 (the figure for large text and controls), whatever the desktop's palette
// (a dark theme's included) and in the colours the mouse lights.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/AboutUnit.h"
#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "files/StreamURL.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "rename/RenameUnit.h"
#include "support/ProgramFixture.h"
#include "viewers/ImageUnit.h"
#include "viewers/ShockScreen.h"

namespace {

// A dark desktop theme's palette: light text on dark grounds.
QPalette darkPalette() {
  QPalette p;
  const QColor text(0xe8, 0xe8, 0xe8), dim(0x80, 0x80, 0x80);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(g, QPalette::WindowText, text);
    p.setColor(g, QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(g, QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
    p.setColor(g, QPalette::Text, text);
    p.setColor(g, QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(g, QPalette::ButtonText, text);
    p.setColor(g, QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
    p.setColor(g, QPalette::ToolTipText, text);
    p.setColor(g, QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    p.setColor(g, QPalette::HighlightedText, Qt::white);
    p.setColor(g, QPalette::PlaceholderText, dim);
    p.setColor(g, QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(g, QPalette::Midlight, QColor(0x40, 0x40, 0x40));
    p.setColor(g, QPalette::Mid, QColor(0x30, 0x30, 0x30));
    p.setColor(g, QPalette::Dark, QColor(0x18, 0x18, 0x18));
    p.setColor(g, QPalette::Shadow, Qt::black);
  }
  for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, r, dim);
  return p;
}

// The relative luminance and contrast ratio of the web's accessibility rules.
double luminance(const QColor& c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The middle colour, channel by channel, of a part of a picture: what most
// of the part shows, a check mark's box or a picture's edge aside.
QColor medianColour(const QImage& image, const QRect& part) {
  std::vector<int> r, g, b;
  const QRect area = part.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      r.push_back(c.red());
      g.push_back(c.green());
      b.push_back(c.blue());
    }
  if (r.empty()) return {};
  auto mid = [](std::vector<int>& v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  return QColor(mid(r), mid(g), mid(b));
}

bool showsText(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return !l->text().trimmed().isEmpty();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return !b->text().trimmed().isEmpty();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return !g->title().isEmpty();
  return false;
}

// Each text of the window that cannot be read: "what (text): ratio". Texts
// drawn on the window's own grounds (labels, check boxes, group titles) are
// measured against what the window paints behind them, found by painting it
// with those texts in a clear colour; fields and buttons against the ground
// their palette gives them.
QStringList unreadableTexts(QWidget* window) {
  QStringList found;
  auto report = [&](QWidget* w, const QString& text, const QColor& fg, const QColor& bg) {
    const double ratio = contrast(fg, bg);
    if (ratio < 3.0)
      found << QStringLiteral("%1 \"%2\": %3 on %4, %5")
                   .arg(QString::fromLatin1(w->metaObject()->className()), text.left(40), fg.name(),
                        bg.name())
                   .arg(ratio, 0, 'f', 2);
  };
  struct OnGround {
    QWidget* widget;
    QString text;
    QColor colour;
    QPalette palette;
  };
  std::vector<OnGround> onGround;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || !w->isEnabled()) continue;
    const QPalette::ColorGroup group = w->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      report(w, edit->text(), edit->palette().color(group, QPalette::Text),
             edit->palette().color(group, QPalette::Base));
    } else if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
      const QPalette& p = area->viewport()->palette();
      report(w, w->accessibleName(), p.color(group, QPalette::Text), p.color(group, QPalette::Base));
    } else if (auto* push = qobject_cast<QPushButton*>(w)) {
      if (!push->text().isEmpty())
        report(w, push->text(), push->palette().color(group, QPalette::ButtonText),
               push->palette().color(group, QPalette::Button));
    } else if (showsText(w)) {
      const QPalette::ColorRole role = qobject_cast<QLabel*>(w) ? w->foregroundRole() : QPalette::WindowText;
      QString text;
      if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
      if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
      if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
      onGround.push_back({w, text, w->palette().color(group, role), w->palette()});
    }
  }
  for (const OnGround& t : onGround) {
    QPalette clear = t.palette;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
      clear.setColor(g, QPalette::WindowText, Qt::transparent);
    t.widget->setPalette(clear);
  }
  const QImage ground = window->grab().toImage();
  for (auto it = onGround.rbegin(); it != onGround.rend(); ++it) it->widget->setPalette(it->palette);
  for (const OnGround& t : onGround) {
    const QRect place(t.widget->mapTo(window, QPoint(0, 0)), t.widget->size());
    report(t.widget, t.text, t.colour, medianColour(ground, place));
  }
  return found;
}

}  // namespace

// Reads a window shown: one line for each text that cannot be read.
std::string unreadableShown(QWidget* w) {
  w->show();
  testsupport::pump(30);
  const QStringList found = unreadableTexts(w);
  w->hide();
  return found.join('\n').toStdString();
}

class ContrastTest : public testsupport::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    before_ = QApplication::palette();
  }
  void TearDown() override {
    ProgramFixture::TearDown();
    QApplication::setPalette(before_);
  }

 private:
  QPalette before_;
};

// Under a dark theme's palette and under the style's own light one.
TEST_F(ContrastTest, EveryWindowsTextsStandOutFromTheirGround) {
  ASSERT_TRUE(testsupport::writeFile(media() + "/a.mp3", "x"));
  const struct {
    const char* name;
    QPalette palette;
  } palettes[] = {{"dark", darkPalette()}, {"light", QApplication::style()->standardPalette()}};
  for (const auto& p : palettes) {
    SCOPED_TRACE(p.name);
    QApplication::setPalette(p.palette);
    start();
    testsupport::MessageCatcher boxes;  // the image viewer shown with no picture reports it
    MainForm->FileListBox1->setFileName(media());
    EXPECT_EQ(unreadableShown(AboutForm), "");
    EXPECT_EQ(unreadableShown(StreamURLForm), "");
    EXPECT_EQ(unreadableShown(RenameForm), "");
    EXPECT_EQ(unreadableShown(ImageViewerForm), "");
    MiniControlForm->setAudioLabelsVisible(true);
    EXPECT_EQ(unreadableShown(MiniControlForm), "");
    // The game screen is read unshown: showing it starts the web engine.
    EXPECT_EQ(unreadableTexts(ShockScreenForm).join('\n').toStdString(), "");
    // The main window's pages with controls of their own (the Games page is
    // a web page), with the texts a playing file gives the time and the
    // status bar.
    MainForm->MediaTimeLabel->setText("00:01:05 | 01:02:05");
    MainForm->StatusPanel->setCaption("  clip.mp4");
    MainForm->FileSizePanel->setCaption("12 Kb");
    MainForm->ShowPlayList->setChecked(true);
    MainForm->PlayListPanel->show();
    MainForm->FileListPanelTop->show();
    for (QWidget* page : {MainForm->ScreenTab, MainForm->FilesTab}) {
      MainForm->PageControl1->setCurrentWidget(page);
      SCOPED_TRACE(MainForm->PageControl1->tabText(MainForm->PageControl1->currentIndex()).toStdString());
      EXPECT_EQ(unreadableShown(MainForm), "");
    }
    stop();
  }
}

// The transport label under the mouse turns white, and stays readable on the
// band behind it; the others read in black on the same band.
TEST_F(ContrastTest, TheMiniWindowsLabelUnderTheMouseStandsOutFromItsBand) {
  start();
  TMiniControlForm* mini = MiniControlForm;
  mini->setAudioLabelsVisible(true);
  mini->show();
  testsupport::pump(30);
  auto moveOver = [](QWidget* w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
  };
  for (QLabel* l : {mini->PlayLabel, mini->StopLabel, mini->PauseLabel, mini->RewindLabel,
                    mini->PreviousLabel, mini->NextLabel}) {
    SCOPED_TRACE(l->text().toStdString());
    moveOver(mini->Image1);
    moveOver(l);
    ASSERT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(unreadableTexts(mini).join('\n').toStdString(), "");
  }
}
