#include "platform/web/EngineView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibrary>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "platform/web/EngineProcess.h"
#include "platform/web/RemoteView.h"

namespace web {

namespace {

// How long no view may be shown before the engine is given back; the
// whole-program checks shorten it (ZARVEL_WEB_IDLE_MS) to see it happen.
int idleMs() {
  bool ok = false;
  const int ms = qEnvironmentVariableIntValue("ZARVEL_WEB_IDLE_MS", &ok);
  return ok && ms > 0 ? ms : 30000;
}

struct Module {
  CreateEngineViewFn create = nullptr;
  ReleaseEngineFn release = nullptr;
};

const Module& module() {
  static const Module m = [] {
    QLibrary lib(QCoreApplication::applicationDirPath() + QStringLiteral("/zarvel_web"));
    Module found;
    found.create = reinterpret_cast<CreateEngineViewFn>(lib.resolve("zarvelCreateEngineView"));
    found.release = reinterpret_cast<ReleaseEngineFn>(lib.resolve("zarvelReleaseEngine"));
    if (!found.create) std::fprintf(stderr, "web engine: %s\n", qPrintable(lib.errorString()));
    return found;
  }();
  return m;
}

// Gives the engine back once no view has been shown for 30 s: the views go
// (their owners make new ones on their next page), then the engine's
// profile or its process, so that the engine's processes end.
class Keeper : public QObject {
 public:
  Keeper() : QObject(qApp) {
    idle_.setSingleShot(true);
    idle_.setInterval(idleMs());
    connect(&idle_, &QTimer::timeout, this, &Keeper::release);
  }
  void watch(EngineView* view) {
    views_.append(view);
    view->installEventFilter(this);
    connect(view, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &Keeper::check); });
    check();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) check();
    return false;
  }

 private:
  void check() {
    views_.removeAll(nullptr);
    for (const auto& view : views_)
      if (view->isVisible()) return idle_.stop();
    if (!idle_.isActive()) idle_.start();
  }
  void release() {
    const auto views = views_;
    views_.clear();
    for (const auto& view : views) delete view.data();
    if (EngineProcess::available()) EngineProcess::instance().stop();
    else if (module().release) module().release();
  }

  QTimer idle_;
  QList<QPointer<EngineView>> views_;
};

}  // namespace

EngineView* createEngineView(QWidget* parent) {
  static Keeper* keeper = new Keeper;
  EngineView* view = EngineProcess::available() ? new RemoteView(parent)
                     : module().create            ? module().create(parent)
                                                  : nullptr;
  if (view) {
    QLayout* layout = parent->layout();
    if (!layout) {
      layout = new QVBoxLayout(parent);
      layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(view);
    keeper->watch(view);
  }
  return view;
}

}  // namespace web
