#include "platform/web/RufflePage.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace web {

namespace {

// A JavaScript string literal (JSON's quoting, with "</" broken up so that
// it cannot end the script element).
QString jsString(const QString& s) {
  QString out = QString::fromUtf8(QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact));
  out = out.mid(1, out.size() - 2);
  out.replace(QLatin1String("</"), QLatin1String("<\\/"));
  return out;
}

QString folderText(const QUrl& folder) {
  QString s = folder.toString(QUrl::FullyEncoded);
  if (!s.endsWith(QLatin1Char('/'))) s += QLatin1Char('/');
  return s;
}

}  // namespace

QUrl ruffleFolderUrl() {
  return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/ruffle/"));
}

QUrl flashMovieUrl(const QString& movie) {
  // A scheme of two letters or more; "C:" is a drive, not a scheme.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  if (scheme.match(movie).hasMatch()) return QUrl(movie);
  return QUrl::fromLocalFile(movie);
}

QString ruffleConfigScript(const QUrl& ruffleFolder) {
  return QStringLiteral(
             "window.RufflePlayer = window.RufflePlayer || {};\n"
             "window.RufflePlayer.config = Object.assign(window.RufflePlayer.config || {}, {"
             "publicPath: %1, autoplay: \"on\", unmuteOverlay: \"hidden\", splashScreen: false});\n")
      .arg(jsString(folderText(ruffleFolder)));
}

QString ruffleInjectionScript(const QUrl& ruffleFolder) {
  return QStringLiteral(
             "(function () {\n"
             "  if (window.__ruffleInjected || !document.querySelector(\"object, embed\")) return;\n"
             "  window.__ruffleInjected = true;\n"
             "%1"
             "  var s = document.createElement(\"script\");\n"
             "  s.src = %2;\n"
             "  (document.head || document.documentElement).appendChild(s);\n"
             "})();\n")
      .arg(ruffleConfigScript(ruffleFolder),
           jsString(folderText(ruffleFolder) + QStringLiteral("ruffle.js")));
}

QString rufflePlayerPage(const QUrl& ruffleFolder, const QUrl& movieUrl, const RuffleSettings& settings) {
  QJsonObject options{
      {QStringLiteral("url"), movieUrl.toString(QUrl::FullyEncoded)},
      {QStringLiteral("autoplay"), settings.autoplay ? QStringLiteral("on") : QStringLiteral("off")},
      {QStringLiteral("backgroundColor"), settings.backgroundColor},
      {QStringLiteral("quality"), settings.quality},
      {QStringLiteral("scale"), settings.scale},
      {QStringLiteral("wmode"), settings.wmode},
      {QStringLiteral("letterbox"), QStringLiteral("on")},
      {QStringLiteral("contextMenu"), settings.menu ? QStringLiteral("on") : QStringLiteral("off")},
  };
  const QString json = QString::fromUtf8(QJsonDocument(options).toJson(QJsonDocument::Compact))
                           .replace(QLatin1String("</"), QLatin1String("<\\/"));
  return QStringLiteral(
             "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
             "<style>html, body { margin: 0; width: 100%; height: 100%; overflow: hidden; background: %1; }\n"
             "ruffle-player { display: block; width: 100%; height: 100%; }</style>\n"
             "<script>\n%2</script>\n"
             "<script src=%3></script>\n"
             "</head><body><script>\n"
             "var player = window.RufflePlayer.newest().createPlayer();\n"
             "document.body.appendChild(player);\n"
             "player.load(%4);\n"
             "</script></body></html>\n")
      .arg(settings.backgroundColor, ruffleConfigScript(ruffleFolder),
           jsString(folderText(ruffleFolder) + QStringLiteral("ruffle.js")), json);
}

}  // namespace web
