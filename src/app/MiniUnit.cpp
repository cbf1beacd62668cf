#include "app/MiniUnit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "app/MainUnit.h"
#include "platform/shell/Taskbar.h"
#include "platform/toolkit/ImageButton.h"
#include "platform/toolkit/Timer.h"

TMiniControlForm* MiniControlForm = nullptr;

namespace {
QLabel* label(QWidget* parent, const QString& caption, const QRect& r, int px, bool bold,
              const QColor& colour) {
  auto* l = new QLabel(caption, parent);
  l->setGeometry(r);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(px);
  f.setBold(bold);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, colour);
  l->setPalette(p);
  l->setAttribute(Qt::WA_TranslucentBackground);
  return l;
}
}  // namespace

// A tool window: no taskbar button of its own, and it is lifted above other
// windows when shown without being kept above them.
TMiniControlForm::TMiniControlForm() : TForm(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
  setWindowTitle(tr("Mini Control"));
  // Closing it while the main window is in the tray must not end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(332, 80);
  Image1 = new QLabel(this);
  Image1->setGeometry(0, 0, 332, 80);
  Image1->setScaledContents(true);
  Image1->setPixmap(toolkit::loadPicture(QStringLiteral("mini_back"), QSize(332, 80)));
  PlayLabel = label(this, tr("Play"), {80, 8, 24, 15}, 12, true, Qt::black);
  StopLabel = label(this, tr("Stop"), {112, 8, 26, 15}, 12, true, Qt::black);
  PauseLabel = label(this, tr("Pause"), {144, 8, 36, 15}, 12, true, Qt::black);
  RewindLabel = label(this, tr("Rewind"), {184, 8, 42, 15}, 12, true, Qt::black);
  PreviousLabel = label(this, tr("Previous"), {232, 8, 50, 15}, 12, true, Qt::black);
  NextLabel = label(this, tr("Next"), {288, 8, 26, 15}, 12, true, Qt::black);
  CloseTimer = new toolkit::TTimer(this, 4000, false);
  CloseTimer->setTimerType(Qt::PreciseTimer);  // a full 4 seconds, not 5% less
  ZRLabel1 = label(this, QStringLiteral("ZARVEL"), {8, 16, 57, 18}, 15, true, Qt::white);
  // The name and position texts grow to the window's right edge.
  FileLabel = label(this, QStringLiteral("..."), {80, 56, 244, 15}, 12, false, Qt::white);
  MiniPosLabel = label(this, tr("Ready..."), {80, 32, 244, 15}, 12, true, Qt::black);
  ZRLabel2 = label(this, tr("Mini Control"), {9, 32, 70, 14}, 11, false, Qt::black);
  // Read by what they show, like the main window's panels they mirror.
  FileLabel->setAccessibleDescription(tr("File"));
  MiniPosLabel->setAccessibleDescription(tr("Time"));
  for (QLabel* l : {PlayLabel, StopLabel, PauseLabel, RewindLabel, MiniPosLabel}) l->hide();
  // Only the picture and the six transport labels answer the mouse; moving
  // over the other labels does nothing.
  for (QLabel* l : {Image1, PlayLabel, StopLabel, PauseLabel, RewindLabel, PreviousLabel, NextLabel}) {
    l->setMouseTracking(true);
    l->installEventFilter(this);
  }
  for (QLabel* l : {PlayLabel, StopLabel, PauseLabel, RewindLabel, PreviousLabel, NextLabel})
    l->setCursor(Qt::PointingHandCursor);
  connect(CloseTimer, &QTimer::timeout, this, &TMiniControlForm::CloseTimerTimer);
}

void TMiniControlForm::setAudioLabelsVisible(bool on) {
  for (QLabel* l : {PlayLabel, StopLabel, PauseLabel, RewindLabel, MiniPosLabel}) l->setVisible(on);
}

void TMiniControlForm::FormShow() {
  // The bottom right corner of the primary screen, directly above a taskbar
  // along the bottom.
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect g = s->geometry();
    move(g.x() + g.width() - width(), g.y() + g.height() - height() - shell::taskbarHeight());
  }
  CloseTimer->setEnabled(true);
  // Lifted above the other windows, without staying above them.
  raise();
  activateWindow();
}

void TMiniControlForm::FormActivate() {
  // The program has no separate taskbar window to hide, and as a tool window
  // this one has no taskbar button of its own.
}

void TMiniControlForm::FormClose() {
  // However it was closed, the next showing counts its 4 seconds afresh.
  CloseTimer->setEnabled(false);
}

void TMiniControlForm::CloseTimerTimer() {
  CloseTimer->setEnabled(false);
  close();
}

void TMiniControlForm::restartCountdown() {
  CloseTimer->setEnabled(false);
  CloseTimer->setEnabled(true);
}

void TMiniControlForm::setTextColour(QLabel* label, const QColor& colour) {
  if (label->palette().color(QPalette::WindowText) == colour) return;
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

void TMiniControlForm::Image1MouseMove() {
  restartCountdown();
  for (QLabel* l : findChildren<QLabel*>()) setTextColour(l, Qt::black);
  setTextColour(ZRLabel1, Qt::white);
  setTextColour(FileLabel, Qt::white);
}

void TMiniControlForm::LabelMove(QLabel* label) {
  restartCountdown();
  setTextColour(label, Qt::white);
}

void TMiniControlForm::PlayLabelClick() { MainForm->PlayButtonClick(); }
void TMiniControlForm::StopLabelClick() { MainForm->StopButtonClick(); }
void TMiniControlForm::PauseLabelClick() { MainForm->PauseButtonClick(); }
void TMiniControlForm::RewindLabelClick() { MainForm->RewindButtonClick(); }
void TMiniControlForm::PreviousLabelClick() { MainForm->PrevButtonClick(); }
void TMiniControlForm::NextLabelClick() { MainForm->NextButtonClick(); }

bool TMiniControlForm::eventFilter(QObject* watched, QEvent* e) {
  auto* l = qobject_cast<QLabel*>(watched);
  if (!l) return TForm::eventFilter(watched, e);
  if (e->type() == QEvent::MouseMove) {
    if (l == Image1)
      Image1MouseMove();
    else
      LabelMove(l);
  } else if (e->type() == QEvent::MouseButtonRelease && l != Image1) {
    // A click: the left button released over the label it was pressed on.
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::LeftButton && l->rect().contains(m->position().toPoint())) {
      if (l == PlayLabel)
        PlayLabelClick();
      else if (l == StopLabel)
        StopLabelClick();
      else if (l == PauseLabel)
        PauseLabelClick();
      else if (l == RewindLabel)
        RewindLabelClick();
      else if (l == PreviousLabel)
        PreviousLabelClick();
      else if (l == NextLabel)
        NextLabelClick();
      return true;
    }
  }
  return TForm::eventFilter(watched, e);
}
