#pragma once
// The web browser control. The web engine behind it is created on the first
// navigation, never at start-up, so a program that never shows a page pays
// nothing for it. A local page is served from a loopback origin of its own
// that reads only its folder (and what setLocalAccess adds); the browser's
// events still speak of it by its file URL.

#include <QPointer>

#include "platform/web/EngineView.h"
#include <QString>
#include <QUrl>
#include <QWidget>

#include "platform/web/LocalAccess.h"

namespace web {

class TWebBrowser : public QWidget {
  Q_OBJECT
 public:
  explicit TWebBrowser(QWidget* parent);
  // Loads a plain file path or an address.
  void Navigate(const QString& url);
  QString LocationURL() const { return url_; }
  // Whether the engine has been created (the first navigation does it).
  bool hasEngine() const { return view_ != nullptr; }
  // What the next local pages may read besides their own folder and Ruffle's.
  void setLocalAccess(const LocalAccess& access) { extra_ = access; }
  // Takes the page out of the full screen it asked for (OnFullScreen).
  void ExitFullScreen();

 signals:
  // Raised before every navigation, the browser's own and the page's;
  // setting cancel stops it.
  void OnBeforeNavigate2(const QString& url, bool& cancel);
  // The address of the link under the pointer, encoded; empty off a link.
  void OnStatusTextChange(const QString& text);
  void OnDocumentComplete(const QString& url);
  // The page asks to fill the screen (a movie's full-screen button), or to
  // leave it: the browser fills with it, its window is the owner's affair.
  void OnFullScreen(bool on);

 private:
  void createEngine();
  // Between the origin's addresses and the file URLs the events report.
  QUrl outward(const QUrl& url) const;
  QUrl inward(const QUrl& url) const;

  QString url_;
  // Asks the handlers about a navigation the page started.
  bool pageNavigation(const QUrl& url, bool isMainFrame);

  QPointer<EngineView> view_;
  QUrl approved_;  // a navigation the handlers already allowed
  QUrl origin_;    // where the current local page is served
  LocalAccess extra_;
};

// The URL a path or address names: an address with a scheme stays as it
// is, anything else is a local path.
QString navigationUrl(const QString& pathOrAddress);

}  // namespace web
