/*
 * Decides by the name of Qt's running platform plugin, so the application object must exist first.
 */
#include "platform/web/WebEngine.h"

#include <QGuiApplication>

namespace web {

bool engineAvailable() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace web
