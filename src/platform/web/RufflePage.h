#pragma once
// The texts that put Ruffle into the web engine: the script injected into
// pages with Flash objects, and the page the Flash control shows. Pages are
// served from a loopback origin whose paths are local paths (LocalAccess.h),
// so every address here is a path on the page's own origin.

#include <QString>

#include "platform/web/LocalAccess.h"

namespace web {

// The folder holding Ruffle's files, beside the program, with its trailing separator.
QString ruffleFolder();

// The local file a movie names: a file URL's path or a plain path; empty
// for an address of another scheme.
QString flashLocalPath(const QString& movie);

// The settings of the Flash control that Ruffle has a counterpart for.
struct RuffleSettings {
  QString backgroundColor = QStringLiteral("#000000");
  QString quality = QStringLiteral("high");
  QString scale = QStringLiteral("showall");
  QString wmode = QStringLiteral("window");
  bool menu = true;
  bool autoplay = true;
};

// How Ruffle is set up on a page: its folder, and the one web address the
// program fetches for the page (Ruffle's requests for it go to "/?web").
struct RuffleSetup {
  QString folder = ruffleFolder();
  QString webAddress;
};

// Ruffle's configuration with the options every page of the program uses.
QString ruffleConfigScript(const RuffleSetup& setup);

// Run once a page's document is ready: loads Ruffle when the page holds a
// Flash object or embed, so that it replaces them.
QString ruffleInjectionScript(const RuffleSetup& setup);

// A page that fills the view with one Ruffle player playing movie (a local
// path, or the setup's web address).
QString rufflePlayerPage(const RuffleSetup& setup, const QString& movie, const RuffleSettings& settings);

}  // namespace web
