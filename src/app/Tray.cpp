// The tray icon: hiding to the notification area and back, minimising, the
// mini control window, and the About and home page commands.
#include <QAction>
#include <QApplication>
#include <utility>

#include "app/AboutUnit.h"
#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "files/StreamURL.h"
#include "platform/shell/Shell.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/TrayIcon.h"
#include "rename/RenameUnit.h"
#include "viewers/FLVUnit.h"
#include "viewers/ImageUnit.h"

// The window hides to the tray only while a tray is there to bring it back
// from; without one it minimises as any window does and keeps its taskbar
// button.
void TMainForm::OnApplicationMinimize() {
  if (MinimizeToSystemTray->isChecked() && toolkit::TTrayIcon::available()) TrayIcon1Click();
}

void TMainForm::TrayIcon1Click() {
  if (isVisible()) {
    if (!toolkit::TTrayIcon::available()) return;
    // Kept once per hiding: the minimising below comes back through here.
    if (!trayPlace_.isValid()) trayPlace_ = QRect(pos(), size());
    if (FLVForm && FLVForm->isVisible()) FLVForm->close();
    // With "Minimize To System Tray" checked this re-enters through
    // OnApplicationMinimize, and the inner run hides the window.
    //
    // The application is minimised (its handler runs), but the main window,
    // hidden the next moment, is not iconified first. Asked to iconify a
    // window and then to let it go, the window manager may be midway when the
    // toolkit reads the window's state back; the toolkit then takes it for
    // normal while the window keeps its hint to start iconic, so it would come
    // back iconified, and that minimising would send it straight back to the
    // tray. Another of the program's windows in front is minimised as before.
    if (QApplication::activeWindow() && QApplication::activeWindow() != this)
      toolkit::Application()->Minimize();
    else
      toolkit::Application()->noteMinimized(true);
    hide();
    ShowHide->setText(tr("Show"));
    watchTrayWhileHidden();
    return;
  }
  // Shown in its last state (a maximised window stays maximised), never
  // iconified: the minimised mark goes before the window is mapped, so the
  // platform has no minimising of its own to report afterwards. It comes back
  // at the place and size it left, whatever the window manager would choose.
  const QRect place = std::exchange(trayPlace_, QRect());
  if (place.isValid() && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    move(place.topLeft());  // the frame's corner, as pos() gave it
    resize(place.size());
  }
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  ShowHide->setText(tr("Hide"));
  if (MiniControlForm) MiniControlForm->close();
  toolkit::Application()->Restore();
  raise();
  activateWindow();
  for (toolkit::TForm* f :
       std::initializer_list<toolkit::TForm*>{RenameForm, AboutForm, StreamURLForm, ImageViewerForm, FLVForm})
    if (f && f->isVisible()) f->BringToFront();
}

// A tray that goes away (its panel ended or crashed) would leave the window
// out of reach, so while hidden the window comes back when the tray icon
// tells that its host has gone.
void TMainForm::watchTrayWhileHidden() {
  if (trayWatched_) return;
  trayWatched_ = true;
  connect(TrayIcon1, &toolkit::TTrayIcon::OnHostChange, this, [this] {
    if (!isVisible() && trayPlace_.isValid() && !toolkit::TTrayIcon::available()) TrayIcon1Click();
  });
}

void TMainForm::TrayPopupPopup() {
  for (toolkit::TForm* f : std::initializer_list<toolkit::TForm*>{RenameForm, AboutForm, StreamURLForm})
    if (f && f->isVisible()) f->BringToFront();
}

void TMainForm::TrayIcon1MouseMove() {
  if (!isVisible() && ShowMiniControls->isChecked() && MiniControlForm) {
    if (MiniControlForm->isVisible())
      MiniControlForm->BringToFront();
    else
      MiniControlForm->show();
  }
}

void TMainForm::MinimizeToSystemTrayClick() {
  MinimizeToSystemTray->setChecked(!MinimizeToSystemTray->isChecked());
}

void TMainForm::ShowMiniControlsClick() { ShowMiniControls->setChecked(!ShowMiniControls->isChecked()); }

void TMainForm::ZarvelHomePage1Click() { HomepageClick(); }

void TMainForm::About1Click() {
  if (AboutForm->isVisible())
    AboutForm->BringToFront();
  else {
    AboutForm->centreOnScreen();
    AboutForm->show();
  }
}

void TMainForm::HomepageClick() { shell::openAddress(homepageAddress()); }
