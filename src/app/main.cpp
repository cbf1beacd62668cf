// The program's entry: the command line, the application object, the one
// running player, the interface's language, the eight windows in their
// order, then the message loop until the main window closes.
#include <exception>

#include "app/CommandLine.h"
#include "app/DesktopEntry.h"
#include "app/DesktopSession.h"
#include "app/MainUnit.h"
#include "app/Startup.h"
#include "app/Translations.h"
#include "platform/shell/WindowClass.h"
#include "platform/toolkit/Application.h"

int main(int argc, char** argv) {
  const app::CommandLine line = app::parseCommandLine(app::rawArguments(argc, argv));
  if (line.action != app::CommandLine::Action::Run) return app::answerCommandLine(line);
  app::prepareEnvironment();
  const app::LaunchTokens tokens = app::launchTokensFromEnvironment();
  toolkit::TApplication application(argc, argv);
  // The desktop's language, before any window or message shows a text.
  app::installTranslations(app::desktopLanguage());
  // One identity on the desktop: the name screen readers and the session
  // show, the desktop entry (the Wayland app_id) and the X11 window class.
  QGuiApplication::setApplicationName(QString::fromLatin1(app::kDisplayName));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(app::kApplicationId));
  shell::keepWindowClass("zarvel", app::kApplicationId);
  app::DesktopSession session;
  if (session.handedToRunningPlayer(line.files, tokens)) return 0;
  try {
    app::Windows windows;
    windows.create();
    session.attach(MainForm);
    MainForm->show();
    return application.exec();
  } catch (const std::exception& e) {
    application.ShowException(QString::fromLocal8Bit(e.what()));
  }
  return 0;
}
