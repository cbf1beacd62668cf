#include "app/DesktopSession.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

#include "app/AfterModal.h"
#include "app/MainUnit.h"
#include "app/MediaControls.h"
#include "platform/shell/OneInstance.h"
#include "platform/shell/QuitSignals.h"
#include "platform/shell/StartupNotice.h"
#include "platform/toolkit/Application.h"

namespace app {
namespace {
const QString kOpen = QStringLiteral("open");
const QString kRaise = QStringLiteral("raise");
}  // namespace

DesktopSession::DesktopSession() : instance_(new shell::OneInstance(QStringLiteral("zarvel"), this)) {}

DesktopSession::~DesktopSession() = default;

LaunchTokens launchTokensFromEnvironment() {
  return {qEnvironmentVariable("DESKTOP_STARTUP_ID"), qEnvironmentVariable("XDG_ACTIVATION_TOKEN")};
}

bool DesktopSession::handedToRunningPlayer(const QStringList& files, const LaunchTokens& tokens) {
  // A request: what to do, the two tokens, then the files. The running player
  // has another current folder: the paths go whole.
  QStringList request{files.isEmpty() ? kRaise : kOpen, tokens.startupId, tokens.activationToken};
  for (const QString& file : files) request << QFileInfo(file).absoluteFilePath();
  if (!instance_->claimOrForward(request)) return true;
  connect(instance_, &shell::OneInstance::requested, this, &DesktopSession::handle);
  return false;
}

void DesktopSession::attach(TMainForm* form) {
  form_ = form;
  // The bus is joined once the loop runs, so the window does not wait on it.
  QTimer::singleShot(0, form, [form] { new MediaControls(form); });
  // SIGTERM and SIGINT, and the end of the session, close the window as
  // "Exit" does, so the folder history and the options are written.
  auto* quitSignals = new shell::QuitSignals(this);
  connect(quitSignals, &shell::QuitSignals::received, form, [form] { form->close(); });
  connect(qApp, &QCoreApplication::aboutToQuit, form, [form] { form->close(); });
  // Asked to save before a logout (which may yet be cancelled): the files
  // are written, the player goes on.
  connect(qApp, &QGuiApplication::commitDataRequest, form, [form](QSessionManager&) {
    form->SaveFolderHistory();
    form->SaveOptions();
  });
  for (const QStringList& request : std::exchange(waiting_, {})) handle(request);
}

void DesktopSession::handle(const QStringList& request) {
  if (!form_) {
    waiting_ << request;
    return;
  }
  if (request.size() < 3 || (request.value(0) != kOpen && request.value(0) != kRaise)) return;
  form_->BringToFront();
  shell::activateForLauncher(form_, request.at(1), request.at(2));
  if (request.value(0) == kOpen)
    whenNoModalWindow(form_, [form = form_, paths = request.mid(3)] { form->TakeCommandLineFiles(paths); });
}

}  // namespace app

void TMainForm::BringToFront() {
  // Hidden in the tray: shown as a click on the tray icon shows it.
  if (!isVisible()) {
    TrayIcon1Click();
    return;
  }
  if (isMinimized()) {
    toolkit::Application()->Restore();
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  }
  raise();
  activateWindow();
}
