#include "app/DesktopEntry.h"

#include <QMimeDatabase>

#include "playback/MediaRules.h"

namespace app {

QStringList mediaMimeTypes() {
  QStringList extensions;
  for (const QString& pattern : playback::mediaMask().split(QLatin1Char(';'), Qt::SkipEmptyParts))
    extensions << pattern.mid(pattern.indexOf(QLatin1Char('.')));
  extensions += playback::classExtensions(playback::MediaClass::Picture);
  const QMimeDatabase db;
  QStringList types;
  for (const QString& ext : extensions)
    for (const QMimeType& type : db.mimeTypesForFileName(QStringLiteral("media") + ext))
      if (!types.contains(type.name())) types << type.name();
  return types;
}

QString fillDesktopEntry(const QString& templateText, const QStringList& mimeTypes) {
  QString list;
  for (const QString& type : mimeTypes) list += type + QLatin1Char(';');
  QString text = templateText;
  return text.replace(QStringLiteral("@MIME_TYPES@"), list);
}

}  // namespace app
