#include "app/MiniUnit.h"

#include <QLabel>

#include "platform/toolkit/ImageButton.h"
#include "platform/toolkit/Timer.h"

TMiniControlForm* MiniControlForm = nullptr;

namespace {
QLabel* label(QWidget* parent, const QString& caption, const QRect& r, int px, bool bold, const QColor& colour) {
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

TMiniControlForm::TMiniControlForm()
    : TForm(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("Mini Control"));
  setFixedSize(332, 80);
  Image1 = new QLabel(this);
  Image1->setGeometry(0, 0, 332, 80);
  Image1->setScaledContents(true);
  Image1->setPixmap(toolkit::loadPicture(QStringLiteral("mini_back"), QSize(332, 80)));
  PlayLabel = label(this, QStringLiteral("Play"), {80, 8, 24, 15}, 12, true, Qt::black);
  StopLabel = label(this, QStringLiteral("Stop"), {112, 8, 26, 15}, 12, true, Qt::black);
  PauseLabel = label(this, QStringLiteral("Pause"), {144, 8, 36, 15}, 12, true, Qt::black);
  RewindLabel = label(this, QStringLiteral("Rewind"), {184, 8, 42, 15}, 12, true, Qt::black);
  PreviousLabel = label(this, QStringLiteral("Previous"), {232, 8, 50, 15}, 12, true, Qt::black);
  NextLabel = label(this, QStringLiteral("Next"), {288, 8, 26, 15}, 12, true, Qt::black);
  CloseTimer = new toolkit::TTimer(this, 4000, false);
  ZRLabel1 = label(this, QStringLiteral("ZARVEL"), {8, 16, 57, 18}, 15, true, Qt::white);
  FileLabel = label(this, QStringLiteral("..."), {80, 56, 240, 15}, 12, false, Qt::white);
  MiniPosLabel = label(this, QStringLiteral("Ready..."), {80, 32, 240, 15}, 12, true, Qt::black);
  ZRLabel2 = label(this, QStringLiteral("Mini Control"), {9, 32, 70, 14}, 11, false, Qt::black);
  for (QLabel* l : {PlayLabel, StopLabel, PauseLabel, RewindLabel, MiniPosLabel}) l->hide();
  connect(CloseTimer, &QTimer::timeout, this, [this] {
    CloseTimer->setEnabled(false);
    close();
  });
}

void TMiniControlForm::setAudioLabelsVisible(bool on) {
  for (QLabel* l : {PlayLabel, StopLabel, PauseLabel, RewindLabel, MiniPosLabel}) l->setVisible(on);
}

void TMiniControlForm::FormShow() { CloseTimer->setEnabled(true); }
