#include "viewers/FLVUnit.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

#include "app/MainUnit.h"
#include "platform/toolkit/AlignLayout.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/toolkit/TextFile.h"
#include "platform/web/WebBrowser.h"
#include "viewers/FlashPages.h"

TFLVForm* FLVForm = nullptr;

// A fixed single border with the system menu only: no minimise or maximise
// box, and the window manager cannot resize it.
TFLVForm::TFLVForm()
    : TForm(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(tr("Zarvel FLV Player"));
  FLVBrowser = new web::TWebBrowser(this);
  toolkit::alignLayout(this)->add(FLVBrowser, toolkit::Align::Client);
  connect(FLVBrowser, &web::TWebBrowser::OnBeforeNavigate2, this, &TFLVForm::FLVBrowserBeforeNavigate2,
          Qt::DirectConnection);
  connect(FLVBrowser, &web::TWebBrowser::OnDocumentComplete, this, &TFLVForm::FLVBrowserDocumentComplete);
  connect(FLVBrowser, &web::TWebBrowser::OnFullScreen, this, &TFLVForm::FLVBrowserFullScreen);
  // Escape leaves full screen first, then closes the window.
  onEscape([this] {
    if (isFullScreen())
      leaveFullScreen();
    else
      close();
  });
}

void TFLVForm::FormShow() {
  const QString player = MainForm->programFile(QStringLiteral("FLVPlayer.swf"));
  if (!QFileInfo::exists(player)) {
    toolkit::ShowMessage(
        tr("Unable to Find FLVPlayer Pluggin, re-install Zarvel to Fix problem.."));
    Close();
    return;
  }
  setFixedSize(660, 540);
  if (!shownBefore_) centreOnScreen();  // later showings keep their place
  shownBefore_ = true;
  raise();  // a window shown again comes to the front, as a new one does
  const viewers::FlvPageSources sources = viewers::flvPageSources(player, MainForm->CurrentMediaPath);
  toolkit::saveLines(MainForm->runtimeFile(QStringLiteral("temp.html")),
                     viewers::flvPlayerPage(sources.playerUrl, sources.mediaUrl));
  FLVBrowser->setLocalAccess(sources.access);
  loadPage();
}

void TFLVForm::FormClose() {
  leaveFullScreen();
  FLVBrowser->setLocalAccess(web::LocalAccess());
  toolkit::saveLines(MainForm->runtimeFile(QStringLiteral("temp.html")), viewers::flvBlankPage());
  loadPage();
}

// The window hides without giving up its native windows, which a closed
// window loses: the page window the engine's process embeds in the browser
// stays in place, hidden, so a page it starts while the window goes (the
// blank one) or the next showing's page is never drawn into a window that
// no longer exists.
void TFLVForm::closeEvent(QCloseEvent* e) {
  TForm::closeEvent(e);
  e->ignore();
  hide();
}

void TFLVForm::loadPage() {
  const QString page = MainForm->runtimeFile(QStringLiteral("temp.html"));
  if (!QFileInfo::exists(page)) return;
  ownNavigation_ = true;
  FLVBrowser->Navigate(QDir::cleanPath(page));
}

void TFLVForm::FLVBrowserBeforeNavigate2(const QString&, bool& cancel) { cancel = !ownNavigation_; }

void TFLVForm::FLVBrowserDocumentComplete(const QString&) { ownNavigation_ = false; }

// The page is told, and the window leaves at once, whether or not the page
// answers (its engine may be gone).
void TFLVForm::leaveFullScreen() {
  if (!isFullScreen()) return;
  FLVBrowser->ExitFullScreen();
  FLVBrowserFullScreen(false);
}

void TFLVForm::FLVBrowserFullScreen(bool on) {
  if (on == isFullScreen() || (on && !isVisible())) return;
  if (on) {
    normalPlace_ = geometry();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
  } else {
    showNormal();
    setFixedSize(660, 540);
    setGeometry(normalPlace_);
  }
}

void TFLVForm::FormActivate() {
  // Nothing to hide: the main window carries the program's taskbar button.
}
