#pragma once
// The Games tab: its browser shows the local games page, whose links never
// navigate once it has loaded; a hovered ".swf" link names the Flash movie
// and a click on it opens the game screen.

#include <QString>

class TMainForm;

namespace viewers {

// Connects the games browser's events to the handlers below (once).
void bindGameBrowser(TMainForm* form);

// The Games tab became active: loads the games page anew.
void openGamesPage(TMainForm* form);

void GameBrowserStatusTextChange(TMainForm* form, const QString& text);
void GameBrowserBeforeNavigate2(TMainForm* form, bool& cancel);
void GameBrowserDocumentComplete(TMainForm* form);

}  // namespace viewers
