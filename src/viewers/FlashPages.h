#pragma once
// Text rules of the Flash viewers: the movie path taken from a games-page
// link, and the two contents of the FLV window's page.

#include <QString>
#include <QStringList>

namespace viewers {

// The movie path a hovered link names: empty unless the text contains
// ".swf"; otherwise "%20" becomes a space, the file URL prefix is dropped
// (keeping the root on hosts whose paths start at "/") and "/" becomes the
// host's separator. Nothing else is decoded.
QString gameMoviePath(const QString& statusText);

// A value written inside an HTML attribute: & < > ' " as character references.
QString htmlAttributeText(const QString& value);

// The FLV player page: the player movie at playerPath, handed mediaPath as
// its flv variable. Eleven lines, without line ends.
QStringList flvPlayerPage(const QString& playerPath, const QString& mediaPath);

// The page that replaces it when the window closes.
QStringList flvBlankPage();

}  // namespace viewers
