#include "viewers/FlashPages.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/web/RufflePage.h"

namespace viewers {

QString gameMoviePath(const QString& statusText) {
  if (!statusText.contains(QLatin1String(".swf"))) return QString();
  QString path = statusText;
#ifdef Q_OS_WIN
  path.replace(QLatin1String("file:///"), QString());
#else
  // file:///home/x names /home/x: the third slash is the root.
  path.replace(QLatin1String("file:///"), QLatin1String("/"));
#endif
  path.replace(QLatin1Char('/'), QDir::separator());
  // Every escape is decoded, once, as UTF-8: "%20" is a space as before, and
  // letters outside ASCII in the game's name or folder come back.
  return QUrl::fromPercentEncoding(path.toUtf8());
}

QString flashVarsValue(const QString& value) {
  // FlashVars are form-encoded: "&", "=", "+" and "%" must not stand for themselves.
  return QString::fromLatin1(QUrl::toPercentEncoding(value, "/:"));
}

QString htmlAttributeText(const QString& value) {
  // The page quotes its attributes with apostrophes, which Qt's escaping leaves.
  return value.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

QStringList flvPlayerPage(const QString& playerUrl, const QString& mediaUrl) {
  const QString p = htmlAttributeText(playerUrl);
  const QString m = htmlAttributeText(flashVarsValue(mediaUrl));
  return {
      QStringLiteral("<HTML>"),
      QStringLiteral("<BODY BGCOLOR='#000000' LEFTMARGIN='0' TOPMARGIN='0' MARGINWIDTH='0' MARGINHEIGHT='0' "
                     "oncontextmenu='return false' scroll='no'>"),
      QStringLiteral("<TABLE WIDTH='100%' HEIGHT='100%' BORDER='0' CELLSPACING='0' CELLPADDING='0'>"),
      QStringLiteral("<TR><TD VALIGN='MIDDLE' ALIGN='CENTER' WIDTH='100%' HEIGHT='100%'>"),
      QStringLiteral("<object type='application/x-shockwave-flash' data='") + p +
          QStringLiteral("' width='640' height='480'>"),
      QStringLiteral("<param name='movie' value='") + p + QStringLiteral("' />"),
      QStringLiteral("<param name='allowFullScreen' value='true' />"),
      QStringLiteral("<param name='FlashVars' value='flv=") + m +
          QStringLiteral(
              "&amp;autoplay=1&amp;margin=0&amp;bgcolor1=ffffff&amp;bgcolor2=ffffff&amp;showplayer="
              "always&amp;showloading=never&amp;showfullscreen=1&amp;showtime=1' /> "),
      QStringLiteral("</object>"),
      QStringLiteral("</TD></TR></TABLE>"),
      QStringLiteral("</BODY></HTML>"),
  };
}

FlvPageSources flvPageSources(const QString& playerPath, const QString& mediaPath) {
  FlvPageSources s;
  s.playerUrl = web::originPath(playerPath);
  s.mediaUrl = mediaPath;
  s.access.folders << QFileInfo(playerPath).absolutePath();
  if (web::isWebAddress(mediaPath)) {
    s.access.webAddress = mediaPath;
  } else if (const QString local = web::flashLocalPath(mediaPath); !local.isEmpty()) {
    // The movie plays the address it is given, so an address that no URL
    // parser reads otherwise brings every name to the server as it is.
    // Joined as text: a trip through the file system's encoding would lose
    // the bytes of a name that is not UTF-8.
    const QString path = QDir::isAbsolutePath(local) ? local : QDir::currentPath() + QLatin1Char('/') + local;
    s.access.files << path;
    s.mediaUrl = web::originPath(path);
  }
  return s;
}

QStringList flvBlankPage() { return {QStringLiteral("<HTML>"), QStringLiteral("</HTML>")}; }

}  // namespace viewers
