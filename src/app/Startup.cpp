#include "app/Startup.h"

#include <QtGlobal>

#include "app/AboutUnit.h"
#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "files/StreamURL.h"
#include "rename/RenameUnit.h"
#include "viewers/FLVUnit.h"
#include "viewers/ImageUnit.h"
#include "viewers/ShockScreen.h"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace app {

void prepareEnvironment() {
#ifndef Q_OS_WIN
  // The web engine's sandbox cannot run as root; only then is it switched off.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

Windows::Windows() = default;

Windows::~Windows() {
  // The secondary windows go before the main window they refer to.
  flv_.reset();
  FLVForm = nullptr;
  miniControl_.reset();
  MiniControlForm = nullptr;
  imageViewer_.reset();
  ImageViewerForm = nullptr;
  shockScreen_.reset();
  ShockScreenForm = nullptr;
  rename_.reset();
  RenameForm = nullptr;
  about_.reset();
  AboutForm = nullptr;
  streamUrl_.reset();
  StreamURLForm = nullptr;
  main_.reset();
}

void Windows::create() {
  main_ = std::make_unique<TMainForm>();
  main_->FormCreate();
  StreamURLForm = (streamUrl_ = std::make_unique<TStreamURLForm>()).get();
  AboutForm = (about_ = std::make_unique<TAboutForm>()).get();
  RenameForm = (rename_ = std::make_unique<TRenameForm>()).get();
  ShockScreenForm = (shockScreen_ = std::make_unique<TShockScreenForm>()).get();
  ImageViewerForm = (imageViewer_ = std::make_unique<TImageViewerForm>()).get();
  MiniControlForm = (miniControl_ = std::make_unique<TMiniControlForm>()).get();
  FLVForm = (flv_ = std::make_unique<TFLVForm>()).get();
}

}  // namespace app
