#include "platform/media/FullScreen.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace media::detail {

// Sees every key press of the application while full screen: Escape leaves,
// wherever the focus is in the window.
class FullScreenHost::EscapeWatcher : public QObject {
 public:
  explicit EscapeWatcher(FullScreenHost* host) : QObject(host), host_(host) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
      return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != host_->top_ || !host_->onLeave) return false;
    host_->onLeave();
    return true;
  }

 private:
  FullScreenHost* host_;
};

FullScreenHost::FullScreenHost(QWidget* player)
    : QObject(player), player_(player), escape_(new EscapeWatcher(this)) {}

FullScreenHost::~FullScreenHost() {
  if (active_) leave();
}

void FullScreenHost::enter() {
  if (active_) return;
  top_ = player_->window();
  chain_.clear();
  hidden_.clear();
  for (QWidget* w = player_; w && w != top_; w = w->parentWidget()) chain_.append({w, w->geometry()});
  // Everything beside the chain goes, at every level: the other controls of
  // the player's parent, the rest of the window's panels, menus and bars.
  for (const Link& link : chain_) {
    for (QObject* o : link.widget->parentWidget()->children()) {
      auto* s = qobject_cast<QWidget*>(o);
      if (!s || s == link.widget || s->isWindow() || s->isHidden()) continue;
      s->hide();
      hidden_.append(s);
    }
  }
  active_ = true;
  previousState_ = top_->windowState();
  previousGeometry_ = top_->geometry();
  placedByHand_ = false;
  watch(true);
  top_->setWindowState((previousState_ & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
  QTimer::singleShot(250, this, &FullScreenHost::fillScreenIfNobodyDid);
  if (top_ == player_) return;
  cover();
  for (const Link& link : chain_) link.widget->raise();
}

void FullScreenHost::leave() {
  if (!active_) return;
  active_ = false;
  watch(false);
  if (top_) {
    top_->setWindowState(previousState_);
    if (placedByHand_) top_->setGeometry(previousGeometry_);
  }
  for (const QPointer<QWidget>& s : hidden_)
    if (s) s->show();
  hidden_.clear();
  // Children placed by hand get their rectangles back; layouts then place
  // the rest, from the top down.
  for (const Link& link : chain_)
    if (link.widget) link.widget->setGeometry(link.geometry);
  for (qsizetype i = chain_.size() - 1; i >= 0; --i) {
    QWidget* w = chain_[i].widget;
    if (!w || !w->parentWidget()) continue;
    if (QLayout* l = w->parentWidget()->layout()) {
      l->invalidate();
      l->activate();
    }
  }
  chain_.clear();
}

// Full screen is the window manager's to grant; with none (a bare X server)
// the window is placed over the screen by hand.
void FullScreenHost::fillScreenIfNobodyDid() {
  if (!active_ || !top_ || !top_->screen()) return;
  const QRect screen = top_->screen()->geometry();
  if (top_->frameGeometry() == screen) return;
  placedByHand_ = true;
  top_->setGeometry(screen);
}

void FullScreenHost::cover() {
  if (covering_ || !active_) return;
  covering_ = true;
  for (qsizetype i = chain_.size() - 1; i >= 0; --i) {
    QWidget* w = chain_[i].widget;
    if (!w) continue;
    const QRect full = w->parentWidget()->rect();
    if (w->geometry() != full) w->setGeometry(full);
  }
  covering_ = false;
}

void FullScreenHost::watch(bool on) {
  auto apply = [&](QObject* o) {
    if (!o) return;
    if (on)
      o->installEventFilter(this);
    else
      o->removeEventFilter(this);
  };
  if (on)
    qApp->installEventFilter(escape_);
  else
    qApp->removeEventFilter(escape_);
  apply(top_);
  for (const Link& link : chain_) apply(link.widget);
  for (const Link& link : chain_)
    if (link.widget) apply(link.widget->parentWidget());
}

bool FullScreenHost::eventFilter(QObject* watched, QEvent* event) {
  if (!active_) return false;
  switch (event->type()) {
    case QEvent::WindowStateChange:
      if (watched == top_) {
        auto* e = static_cast<QWindowStateChangeEvent*>(event);
        const bool was = e->oldState() & Qt::WindowFullScreen;
        if (was && !(top_->windowState() & Qt::WindowFullScreen) && onLeave) onLeave();
      }
      break;
    // A parent's layout has just placed its children (layouts see these
    // events before filters do): put the chain back over the whole window.
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::LayoutRequest:
      cover();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace media::detail
