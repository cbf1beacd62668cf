#include "platform/web/EngineView.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QVBoxLayout>
#include <cstdio>

namespace web {

EngineView* createEngineView(QWidget* parent) {
  static CreateEngineViewFn create = [] {
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/zarvel_web"));
    auto fn = reinterpret_cast<CreateEngineViewFn>(module.resolve("zarvelCreateEngineView"));
    if (!fn) std::fprintf(stderr, "web engine: %s\n", qPrintable(module.errorString()));
    return fn;
  }();
  EngineView* view = create ? create(parent) : nullptr;
  if (view) {
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
  }
  return view;
}

}  // namespace web
