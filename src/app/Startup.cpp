#include "app/Startup.h"

#include <QEvent>
#include <QTimer>
#include <QtGlobal>
#include <mutex>
#include <thread>

#include "app/AboutUnit.h"
#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "app/Translations.h"
#include "files/StreamURL.h"
#include "platform/media/MpvLibrary.h"
#include "platform/toolkit/FitText.h"
#include "platform/toolkit/TrayIcon.h"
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

// Runs a task once, right after a widget's first paint.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget* widget, void (*task)()) : QObject(widget), task_(task) {
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && task_) {
      // After the paint itself has been handled and flushed.
      QTimer::singleShot(0, parent(), task_);
      task_ = nullptr;
      deleteLater();
    }
    return false;
  }

 private:
  void (*task_)();
};

// What the window does not need in order to appear: the tray icon's
// registration with the tray host, and opening the media engine's library
// (about two hundred shared libraries), which a worker thread does while the
// user looks at the window, so that the first file opens without that wait.
void afterMainWindowShown() {
  if (MainForm) MainForm->TrayIcon1->Show();
  static std::once_flag started;
  std::call_once(started, [] { std::thread([] { media::loadMpvLibrary(); }).detach(); });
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
  new AfterFirstPaint(main_.get(), afterMainWindowShown);
  make(streamUrl_, StreamURLForm);
  make(about_, AboutForm);
  make(rename_, RenameForm);
  make(shockScreen_, ShockScreenForm);
  make(imageViewer_, ImageViewerForm);
  make(miniControl_, MiniControlForm);
  make(flv_, FLVForm);
  // The dialogs laid out at fixed places give their captions the room they
  // need (a translated one may be longer); the main window's panels are
  // sized by its layout.
  for (QWidget* w : std::initializer_list<QWidget*>{StreamURLForm, AboutForm, RenameForm, MiniControlForm})
    toolkit::fitCaptions(w, translationActive());
}

}  // namespace app
