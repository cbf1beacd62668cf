#include "platform/toolkit/TrayIcon.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace toolkit {
namespace {
// The object name Qt gives the window of an XEmbed tray icon.
const char* const kIconWindowName = "QSystemTrayIconSys";
const char* const kNotifierWatcher = "org.kde.StatusNotifierWatcher";

std::function<bool()>& availabilityProbe() {
  static std::function<bool()> probe;
  return probe;
}
}  // namespace

bool TTrayIcon::available() {
  if (availabilityProbe()) return availabilityProbe()();
  return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::setAvailabilityForTesting(std::function<bool()> probe) { availabilityProbe() = std::move(probe); }

TTrayIcon::TTrayIcon(QObject* parent) : QObject(parent) {
  // A StatusNotifier host draws the icon in its own process: its coming and
  // going is its service's name on the session bus.
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (bus.isConnected()) {
    auto* host = new QDBusServiceWatcher(kNotifierWatcher, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(host, &QDBusServiceWatcher::serviceOwnerChanged, this, &TTrayIcon::OnHostChange);
  }
}

void TTrayIcon::lookForIconWindow(bool on) {
  if (on == looking_) return;
  looking_ = on;
  if (on)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
}

void TTrayIcon::setIcon(const QIcon& icon) {
  picture_ = icon;
  if (icon_) icon_->setIcon(icon);
}

void TTrayIcon::setTip(const QString& tip) {
  tip_ = tip;
  if (icon_) icon_->setToolTip(tip);
}

void TTrayIcon::setPopupMenu(QMenu* menu) {
  menu_ = menu;
  if (icon_) icon_->setContextMenu(menu);
}

void TTrayIcon::Show() {
  if (!icon_) {
    icon_ = new QSystemTrayIcon(picture_, this);
    icon_->setToolTip(tip_);
    if (menu_) icon_->setContextMenu(menu_);
    // Each press of the left or middle button is a click; the second press
    // of a double click arrives as DoubleClick. The right button opens the
    // popup menu, which Qt does by itself.
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
      if (r == QSystemTrayIcon::Trigger || r == QSystemTrayIcon::MiddleClick ||
          r == QSystemTrayIcon::DoubleClick)
        emit OnClick();
    });
    // The icon's window passes its tooltip requests to the icon: a window
    // made after Show (a tray host that started later) is found that way.
    icon_->installEventFilter(this);
  }
  visible_ = true;
  // Shown even with no tray host yet: Qt puts the icon in once one appears.
  icon_->show();
  watchIconWindow();
}

void TTrayIcon::Hide() {
  visible_ = false;
  lookForIconWindow(false);
  if (icon_) icon_->hide();
}

void TTrayIcon::watchIconWindow() {
  if (iconWindow_) return;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(kIconWindowName)) {
      lookForIconWindow(false);
      iconWindow_ = w;
      w->setMouseTracking(true);
      w->installEventFilter(this);
      // Qt makes the window anew when the tray host changes; the new one is
      // there once the event loop runs again.
      connect(w, &QObject::destroyed, this,
              [this] { QTimer::singleShot(0, this, [this] { watchIconWindow(); }); });
      return;
    }
  if (visible_) lookForIconWindow(true);
}

bool TTrayIcon::eventFilter(QObject* watched, QEvent* e) {
  // Qt shows the icon's window once a tray host has taken it.
  if (looking_ && e->type() == QEvent::Show && watched->isWidgetType() &&
      watched->objectName() == QLatin1String(kIconWindowName)) {
    watchIconWindow();
    emit OnHostChange();
    return false;
  }
  // Qt hides the icon's window (and lets its native window go) when the tray
  // host has gone.
  if (watched == iconWindow_ && (e->type() == QEvent::Hide || e->type() == QEvent::Show))
    QTimer::singleShot(0, this, &TTrayIcon::OnHostChange);
  if (watched == icon_ && e->type() == QEvent::ToolTip && !iconWindow_) {
    watchIconWindow();
    if (visible_) emit OnMouseMove();
  } else if (watched == iconWindow_ && (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) &&
             visible_) {
    emit OnMouseMove();
  }
  return QObject::eventFilter(watched, e);
}

}  // namespace toolkit
