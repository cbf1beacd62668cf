#pragma once
// The texts that put Ruffle into the web engine: the script injected into
// pages with Flash objects, and the page the Flash control shows.

#include <QString>
#include <QUrl>

namespace web {

// The folder holding Ruffle's files, beside the program.
QUrl ruffleFolderUrl();

// The URL a movie is loaded from: an address with a scheme stays as it is,
// anything else is a local path.
QUrl flashMovieUrl(const QString& movie);

// The settings of the Flash control that Ruffle has a counterpart for.
struct RuffleSettings {
  QString backgroundColor = QStringLiteral("#000000");
  QString quality = QStringLiteral("high");
  QString scale = QStringLiteral("showall");
  QString wmode = QStringLiteral("window");
  bool menu = true;
  bool autoplay = true;
};

// Ruffle's configuration with the options every page of the program uses.
QString ruffleConfigScript(const QUrl& ruffleFolder);

// Run once a page's document is ready: loads Ruffle when the page holds a
// Flash object or embed, so that it replaces them.
QString ruffleInjectionScript(const QUrl& ruffleFolder);

// A page that fills the view with one Ruffle player playing movieUrl.
QString rufflePlayerPage(const QUrl& ruffleFolder, const QUrl& movieUrl, const RuffleSettings& settings);

}  // namespace web
