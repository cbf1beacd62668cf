#pragma once
// Text rules of the Flash viewers: the movie path taken from a games-page
// link, and the two contents of the FLV window's page.

#include <QString>
#include <QStringList>

#include "platform/web/LocalAccess.h"

namespace viewers {

// The movie path a hovered link names: empty unless the text contains
// ".swf"; otherwise the file URL prefix is dropped (keeping the root on hosts
// whose paths start at "/"), "/" becomes the host's separator and the
// percent escapes are decoded once ("%20" a space, "%C3%BC" a "ü").
QString gameMoviePath(const QString& statusText);

// A value as it is written into FlashVars: percent-encoded but for "/" and ":".
QString flashVarsValue(const QString& value);

// A value written inside an HTML attribute: & < > ' " as character references.
QString htmlAttributeText(const QString& value);

// The FLV player page: the player movie at playerUrl, handed mediaUrl as its
// flv variable (percent-encoded), which the movie plays as it is given.
// Both are addresses as the page's origin serves them (a local file's path
// there, encoded) or a web address. Eleven lines, without line ends.
QStringList flvPlayerPage(const QString& playerUrl, const QString& mediaUrl);

// What the FLV page hands its player and lets it read: the player's folder
// and the one video, a local file by its address on the page's origin, or a
// web address the program fetches for it (any other address is handed on as
// typed, and reads nothing).
struct FlvPageSources {
  QString playerUrl;
  QString mediaUrl;
  web::LocalAccess access;
};
FlvPageSources flvPageSources(const QString& playerPath, const QString& mediaPath);

// The page that replaces it when the window closes.
QStringList flvBlankPage();

}  // namespace viewers
