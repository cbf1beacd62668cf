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

namespace {
// Each secondary window is owned here and reached through its global pointer.
template <typename Form>
void make(std::unique_ptr<Form>& owner, Form*& global) {
  owner = std::make_unique<Form>();
  global = owner.get();
}

template <typename Form>
void release(std::unique_ptr<Form>& owner, Form*& global) {
  owner.reset();
  global = nullptr;
}
}  // namespace

Windows::~Windows() {
  // The secondary windows go before the main window they refer to.
  release(flv_, FLVForm);
  release(miniControl_, MiniControlForm);
  release(imageViewer_, ImageViewerForm);
  release(shockScreen_, ShockScreenForm);
  release(rename_, RenameForm);
  release(about_, AboutForm);
  release(streamUrl_, StreamURLForm);
  main_.reset();  // clears MainForm itself
}

void Windows::create() {
  main_ = std::make_unique<TMainForm>();  // sets MainForm itself
  main_->FormCreate();
  make(streamUrl_, StreamURLForm);
  make(about_, AboutForm);
  make(rename_, RenameForm);
  make(shockScreen_, ShockScreenForm);
  make(imageViewer_, ImageViewerForm);
  make(miniControl_, MiniControlForm);
  make(flv_, FLVForm);
}

}  // namespace app
