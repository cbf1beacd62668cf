// The tray icon: hiding to the notification area and back, minimising, the
// mini control window, and the About and home page commands.
#include <QAction>

#include "app/AboutUnit.h"
#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "files/StreamURL.h"
#include "platform/shell/Shell.h"
#include "platform/toolkit/Application.h"
#include "rename/RenameUnit.h"
#include "viewers/FLVUnit.h"
#include "viewers/ImageUnit.h"

void TMainForm::OnApplicationMinimize() {
  if (MinimizeToSystemTray->isChecked()) TrayIcon1Click();
}

void TMainForm::TrayIcon1Click() {
  if (isVisible()) {
    if (FLVForm && FLVForm->isVisible()) FLVForm->close();
    // With "Minimize To System Tray" checked this re-enters through
    // OnApplicationMinimize, and the inner run hides the window.
    toolkit::Application()->Minimize();
    hide();
    ShowHide->setText(QStringLiteral("Show"));
    return;
  }
  // Shown in its last state (a maximised window stays maximised), never
  // iconified: the minimised mark goes before the window is mapped, so the
  // platform has no minimising of its own to report afterwards.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  ShowHide->setText(QStringLiteral("Hide"));
  if (MiniControlForm) MiniControlForm->close();
  toolkit::Application()->Restore();
  raise();
  activateWindow();
  for (toolkit::TForm* f :
       std::initializer_list<toolkit::TForm*>{RenameForm, AboutForm, StreamURLForm, ImageViewerForm, FLVForm})
    if (f && f->isVisible()) f->BringToFront();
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
