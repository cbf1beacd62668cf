#pragma once
// What the desktop learns about the player: the MIME types it opens, taken
// from the media mask and the picture classes, for the desktop entry and the
// media controls.

#include <QString>
#include <QStringList>

namespace app {

// The application's identity on the desktop: the desktop entry's and the
// AppStream component's id, the window class, and the name shown.
inline constexpr const char* kApplicationId = "io.github.zarvel.Zarvel";
inline constexpr const char* kDisplayName = "Zarvel";

// The registered MIME types of every extension of the media mask and of the
// picture classes, each once, in the mask's order, then the other types
// desktop media players register.
QStringList mediaMimeTypes();

// A desktop entry template with "@MIME_TYPES@" replaced by the list, each
// type ended by ";".
QString fillDesktopEntry(const QString& templateText, const QStringList& mimeTypes);
// An AppStream metainfo template with the line "@MEDIA_TYPES@" replaced by a
// <mediatype> line for each type.
QString fillMetainfo(const QString& templateText, const QStringList& mimeTypes);

}  // namespace app
