// The program's entry: the application object, the eight windows in their
// order, then the message loop until the main window closes.
#include <exception>

#include "app/AboutUnit.h"
#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "app/Startup.h"
#include "files/StreamURL.h"
#include "platform/toolkit/Application.h"
#include "rename/RenameUnit.h"
#include "viewers/FLVUnit.h"
#include "viewers/ImageUnit.h"
#include "viewers/ShockScreen.h"

int main(int argc, char** argv) {
  app::prepareEnvironment();
  toolkit::TApplication application(argc, argv);
  try {
    app::Windows windows;
    windows.create();
    MainForm->show();
    return application.exec();
  } catch (const std::exception& e) {
    application.ShowException(QString::fromLocal8Bit(e.what()));
  }
  return 0;
}
