#pragma once
// The FLV player window: it writes temp.html, a page embedding FLVPlayer.swf
// with the current media path in its FlashVars, and shows it in its browser;
// closing writes the blank page over it, which stops the player.

#include "platform/toolkit/Form.h"

namespace web {
class TWebBrowser;
}

class TFLVForm : public toolkit::TForm {
  Q_OBJECT
 public:
  TFLVForm();
  web::TWebBrowser* FLVBrowser;

  void FLVBrowserBeforeNavigate2(const QString& url, bool& cancel);
  void FLVBrowserDocumentComplete(const QString& url);
  // The player's full-screen button: the window fills the screen, or is
  // given back its place and size.
  void FLVBrowserFullScreen(bool on);

 protected:
  void FormShow() override;
  void FormClose() override;
  void FormActivate() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // Loads temp.html if it exists, as the window's own navigation.
  void loadPage();
  void leaveFullScreen();
  bool ownNavigation_ = false;
  bool shownBefore_ = false;
  QRect normalPlace_;  // where the window was before it went full screen
};

extern TFLVForm* FLVForm;
