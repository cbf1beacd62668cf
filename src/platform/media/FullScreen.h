#pragma once
// Full screen for a widget that holds a native child window. Re-parenting such
// a widget to a top-level window of its own would make Qt re-create the native
// window under mpv, so the window that holds the player goes full screen
// instead: everything else in it is hidden and the player and each of its
// ancestors are made to fill their parents, whatever their layouts say, until
// the player leaves full screen; then all of it is put back.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

namespace media::detail {

class FullScreenHost : public QObject {
 public:
  explicit FullScreenHost(QWidget* player);
  ~FullScreenHost() override;

  bool active() const { return active_; }
  void enter();
  void leave();

  // Escape was pressed in the window, or the window left full screen by
  // other means (the window manager): the player should leave.
  std::function<void()> onLeave;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void cover();
  void fillScreenIfNobodyDid();
  void watch(bool on);

  class EscapeWatcher;

  QWidget* player_;
  EscapeWatcher* escape_;
  QPointer<QWidget> top_;
  struct Link {
    QPointer<QWidget> widget;
    QRect geometry;  // before full screen
  };
  QList<Link> chain_;  // the player, its parent, ... up to the top window's child
  QList<QPointer<QWidget>> hidden_;
  Qt::WindowStates previousState_;
  QRect previousGeometry_;
  bool placedByHand_ = false;  // no window manager did it
  bool active_ = false;
  bool covering_ = false;
};

}  // namespace media::detail
