#pragma once
// A window brought to the front for a launcher: the launcher's startup
// notification ended (X11) and its token used to take the focus (X11's
// startup ID, Wayland's activation token), so that the busy cursor stops and
// the window is raised rather than only flashing.

#include <QByteArray>
#include <QString>

class QWidget;

namespace shell {

// Does nothing for empty tokens or on a window system without them.
void activateForLauncher(QWidget* window, const QString& startupId, const QString& activationToken);

// The X11 message that ends a startup notification: `remove: ID="<id>"`,
// with `"` and `\` escaped, NUL-ended (sent in 20-byte pieces).
QByteArray startupRemoveMessage(const QString& startupId);
// The user time a startup ID carries ("..._TIME<n>"), 0 when none.
quint32 startupIdTime(const QString& startupId);

}  // namespace shell
