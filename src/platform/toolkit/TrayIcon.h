#pragma once
// The notification-area icon: Icon, Tip, PopupMenu, OnClick (left or middle
// button), OnMouseMove where the tray host reports pointer movement, Show, Hide.
//
// Qt's tray icon reports clicks only. On X11 with an XEmbed tray host the icon
// is a small window of the program's own, so pointer movement over it is seen
// by filtering that window's enter and move events. Where the icon is drawn by
// another process (a StatusNotifier host over D-Bus, the Windows shell),
// nothing reports movement and OnMouseMove never fires.

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <functional>

class QMenu;
class QSystemTrayIcon;
class QWidget;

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
  // Whether a tray host is there to show the icon right now (asked anew each
  // time: a tray may come and go while the program runs).
  static bool available();
  // Tests put their own answer in its place (an empty function undoes it).
  static void setAvailabilityForTesting(std::function<bool()> probe);

 signals:
  void OnClick();
  void OnMouseMove();
  // A tray host may have come or gone: available() may answer otherwise now.
  // Told by the events of the icon's window and of the desktop's
  // StatusNotifier service, so nothing has to look every so often.
  void OnHostChange();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // Finds the icon's own window, when there is one, and watches it.
  void watchIconWindow();

  QSystemTrayIcon* icon_ = nullptr;  // created on first Show
  QPointer<QWidget> iconWindow_;
  // While there is no icon window, the application's windows are watched
  // for the one Qt makes when a tray host starts after the program.
  void lookForIconWindow(bool on);
  bool looking_ = false;
  QIcon picture_;
  QString tip_;
  QMenu* menu_ = nullptr;
  bool visible_ = false;
};

}  // namespace toolkit
