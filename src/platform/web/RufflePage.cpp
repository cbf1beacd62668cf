#include "platform/web/RufflePage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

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

QString folderPath(const QString& folder) {
  QString s = originPath(folder);
  if (!s.endsWith(QLatin1Char('/'))) s += QLatin1Char('/');
  return s;
}

}  // namespace

QString ruffleFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/ruffle/"); }

QString flashLocalPath(const QString& movie) {
  // A scheme of two letters or more; "C:" is a drive, not a scheme.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  if (!scheme.match(movie).hasMatch()) return movie;
  const QUrl url(movie);
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

QString ruffleConfigScript(const RuffleSetup& setup) {
  // The web address is matched in the form the page's URL parser gives it,
  // which is the form Ruffle asks for.
  const QString rewrite =
      setup.webAddress.isEmpty()
          ? QString()
          : QStringLiteral(", urlRewriteRules: [[new RegExp(\"^\" + new URL(%1).href.replace("
                           "/[.*+?^${}()|[\\]\\\\\\/]/g, \"\\\\$&\") + \"$\"), "
                           "new URL(\"/?web\", location.href).href]]")
                .arg(jsString(setup.webAddress));
  // A local movie opens no address and reaches no script of the page (the
  // engine also holds its requests to its own origin); a movie from the web
  // uses the network as Flash let it.
  const QString network = setup.webAddress.isEmpty()
                              ? QStringLiteral(", allowNetworking: \"internal\", openUrlMode: \"deny\", "
                                               "allowScriptAccess: false")
                              : QString();
  return QStringLiteral(
             "window.RufflePlayer = window.RufflePlayer || {};\n"
             "window.RufflePlayer.config = Object.assign(window.RufflePlayer.config || {}, {"
             "publicPath: %1, autoplay: \"on\", unmuteOverlay: \"hidden\", splashScreen: false%2%3});\n")
      .arg(jsString(folderPath(setup.folder)), rewrite, network);
}

QString ruffleInjectionScript(const RuffleSetup& setup) {
  return QStringLiteral(
             "(function () {\n"
             "  if (window.__ruffleInjected || !document.querySelector(\"object, embed\")) return;\n"
             "  window.__ruffleInjected = true;\n"
             "%1"
             // Keys reach the movie without a click: its player takes the
             // page's focus once its movie has loaded, and again whenever the
             // view regains it. Ruffle tells of the load before it is ready
             // to hear of a focus, so the focus waits for its handler to end.
             "  function focusPlayer() {\n"
             "    var p = document.querySelector(\"ruffle-object, ruffle-embed\");\n"
             "    if (!p || p.readyState !== 2 /* loaded */) return;\n"
             "    p.blur();\n"
             "    p.focus();\n"
             "  }\n"
             "  document.addEventListener(\"loadeddata\", function () { setTimeout(focusPlayer, 0); }, true);\n"
             "  window.addEventListener(\"focus\", focusPlayer);\n"
             "  var s = document.createElement(\"script\");\n"
             "  s.src = %2;\n"
             "  (document.head || document.documentElement).appendChild(s);\n"
             "})();\n")
      .arg(ruffleConfigScript(setup), jsString(folderPath(setup.folder) + QStringLiteral("ruffle.js")));
}

QString rufflePlayerPage(const RuffleSetup& setup, const QString& movie, const RuffleSettings& settings) {
  const QString local = flashLocalPath(movie);
  // Relative addresses in the movie name files beside it, as when a movie is
  // opened by itself (not beside the page, as for a movie inside a page).
  const QString base = local.isEmpty() ? QUrl(movie).resolved(QUrl(QStringLiteral("."))).toString()
                                       : folderPath(QFileInfo(local).absolutePath());
  QJsonObject options{
      {QStringLiteral("url"), local.isEmpty() ? movie : originPath(local)},
      {QStringLiteral("base"), base},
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
             // Keys reach the movie without a click: the player takes the
             // page's focus once it runs, and again whenever the view regains it.
             "function focusPlayer() { player.focus(); }\n"
             "window.addEventListener(\"focus\", focusPlayer);\n"
             "Promise.resolve(player.load(%4)).then(focusPlayer);\n"
             "</script></body></html>\n")
      .arg(settings.backgroundColor, ruffleConfigScript(setup),
           jsString(folderPath(setup.folder) + QStringLiteral("ruffle.js")), json);
}

}  // namespace web
