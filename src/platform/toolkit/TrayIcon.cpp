#include "platform/toolkit/TrayIcon.h"

#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>

namespace toolkit {

TTrayIcon::TTrayIcon(QObject* parent) : QObject(parent) {}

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
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
      if (r == QSystemTrayIcon::Trigger || r == QSystemTrayIcon::MiddleClick) emit OnClick();
    });
  }
  visible_ = true;
  if (QSystemTrayIcon::isSystemTrayAvailable()) icon_->show();
}

void TTrayIcon::Hide() {
  visible_ = false;
  if (icon_) icon_->hide();
}

}  // namespace toolkit
