#pragma once
// What the desktop learns about the player: the MIME types it opens, taken
// from the media mask and the picture classes, for the desktop entry and the
// media controls.

#include <QString>
#include <QStringList>

namespace app {

// The registered MIME types of every extension of the media mask and of the
// picture classes, each once, in the mask's order.
QStringList mediaMimeTypes();

// A desktop entry template with "@MIME_TYPES@" replaced by the list, each
// type ended by ";".
QString fillDesktopEntry(const QString& templateText, const QStringList& mimeTypes);

}  // namespace app
