// The time under the pointer over the seek bar: a tooltip in the time text's
// own format that follows the pointer and goes when it leaves.
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

#include "app/MainUnit.h"
#include "playback/PlayerStatus.h"
#include "playback/TrackRules.h"

namespace {

class SeekTip : public QObject {
 public:
  SeekTip(QScrollBar* bar, TMainForm* form) : QObject(bar), form_(form) {
    bar->setMouseTracking(true);
    bar->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseMove)
      form_->ScrollBar1MouseMove(static_cast<QMouseEvent*>(e)->position().toPoint());
    else if (e->type() == QEvent::Leave || e->type() == QEvent::Hide)
      QToolTip::hideText();
    // Qt's own tooltip (the bar has none) would hide ours.
    return e->type() == QEvent::ToolTip;
  }

 private:
  TMainForm* form_;
};

}  // namespace

void TMainForm::connectSeekTip() { new SeekTip(ScrollBar1, this); }

void TMainForm::ScrollBar1MouseMove(const QPoint& pos) {
  QScrollBar* bar = ScrollBar1;
  if (bar->maximum() <= 0) {
    QToolTip::hideText();
    return;
  }
  QStyleOptionSlider opt;
  opt.initFrom(bar);
  opt.orientation = bar->orientation();
  opt.minimum = bar->minimum();
  opt.maximum = bar->maximum();
  opt.sliderPosition = bar->sliderPosition();
  opt.sliderValue = bar->value();
  opt.singleStep = bar->singleStep();
  opt.pageStep = bar->pageStep();
  opt.subControls = QStyle::SC_All;
  const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove, bar);
  const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
  const int second = playback::seekSecondAt(pos.x(), groove.left(), groove.width(), handle.width(), bar->maximum());
  QToolTip::showText(bar->mapToGlobal(QPoint(pos.x(), 0)) - QPoint(0, 24), playback::clockText(second), bar);
}
