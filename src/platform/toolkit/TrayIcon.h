#pragma once
// The notification-area icon: Icon, Tip, PopupMenu, OnClick (left or middle
// button), OnMouseMove where the tray host reports pointer movement, Show, Hide.

#include <QIcon>
#include <QObject>

class QMenu;
class QSystemTrayIcon;

namespace toolkit {

class TTrayIcon : public QObject {
  Q_OBJECT
 public:
  explicit TTrayIcon(QObject* parent);
  void setIcon(const QIcon& icon);
  void setTip(const QString& tip);
  QString Tip() const { return tip_; }
  void setPopupMenu(QMenu* menu);
  void Show();
  void Hide();
  bool visible() const { return visible_; }

 signals:
  void OnClick();
  void OnMouseMove();

 private:
  QSystemTrayIcon* icon_ = nullptr;  // created on first Show
  QIcon picture_;
  QString tip_;
  QMenu* menu_ = nullptr;
  bool visible_ = false;
};

}  // namespace toolkit
