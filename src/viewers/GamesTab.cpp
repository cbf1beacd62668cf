/*
 * Turns the games page into a launcher: hovering leaves a movie path in the form, and a later
 * navigation request counts as a click on that link. GamesNavigation separates the two phases:
 * requests pass until a document completes, then each is refused and an existing movie opens
 * modally instead.
 */
#include "viewers/GamesTab.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/MainUnit.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/web/WebBrowser.h"
#include "viewers/FlashPages.h"
#include "viewers/ShockScreen.h"

namespace viewers {

namespace {
const char* const kBound = "zarvelGamesBound";
}

void bindGameBrowser(TMainForm* form) {
  web::TWebBrowser* browser = form->GameBrowser;
  // Qt cannot recognise a repeated lambda connection, so without this mark each opening of the tab
  // would add another set of handlers.
  if (browser->property(kBound).toBool()) return;
  browser->setProperty(kBound, true);
  QObject::connect(browser, &web::TWebBrowser::OnStatusTextChange, form,
                   [form](const QString& text) { GameBrowserStatusTextChange(form, text); });
  // The handler answers through the cancel reference, so it must run before the signal returns.
  QObject::connect(
      browser, &web::TWebBrowser::OnBeforeNavigate2, form,
      [form](const QString&, bool& cancel) { GameBrowserBeforeNavigate2(form, cancel); },
      Qt::DirectConnection);
  QObject::connect(browser, &web::TWebBrowser::OnDocumentComplete, form,
                   [form](const QString&) { GameBrowserDocumentComplete(form); });
}

void openGamesPage(TMainForm* form) {
  bindGameBrowser(form);
  const QString page =
      form->BaseFolder + QStringLiteral("Games") + QDir::separator() + QStringLiteral("Games.html");
  if (!QFileInfo::exists(page)) {
    toolkit::ShowMessage(QCoreApplication::translate("viewers", "Unable to Find Games Page"));
    return;
  }
  form->GameBrowser->Navigate(page);
}

void GameBrowserStatusTextChange(TMainForm* form, const QString& text) {
  // Text without ".swf" empties the path, so a stale movie cannot open from another link.
  form->FlashMoviePath = gameMoviePath(text);
}

void GameBrowserBeforeNavigate2(TMainForm* form, bool& cancel) {
  if (!form->GamesNavigation) {
    cancel = false;  // the page itself is loading
    return;
  }
  cancel = true;
  if (form->FlashMoviePath.isEmpty()) return;
  if (QFileInfo::exists(form->FlashMoviePath))
    ShockScreenForm->ShowModal();
  else
    toolkit::ShowMessage(
        QCoreApplication::translate("viewers", "Game is Not Available, Try Reinstalling Zarvel"));
}

void GameBrowserDocumentComplete(TMainForm* form) { form->GamesNavigation = true; }

}  // namespace viewers
