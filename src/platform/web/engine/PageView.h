#pragma once
// One page of the web engine in a widget of its own, shared by the engine
// module (pages inside the program's windows) and the engine process (pages
// in windows the program embeds). The engine's profile is made with the
// first page and given back with releaseProfile once none is left.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>

class QWebEngineView;

namespace engine {

class Page;

// Picks the renderer and the engine's switches (ChromiumSwitches.h); once,
// before the first page. The engine's own process says so before its first
// page; elsewhere the first page calls it.
void prepareEngine(bool ownProcess = false);

// Whether a GL renderer's name (GL_RENDERER) is one that rasterises in
// software, where the engine's GL compositing leaves the window black.
bool isSoftwareRenderer(const char* name);

class PageView : public QWidget {
 public:
  explicit PageView(QWidget* parent);
  ~PageView() override;

  // Asked before every navigation; false stops it.
  std::function<bool(const QUrl& url, bool isMainFrame)> acceptNavigation;
  std::function<void(const QString& link)> linkHovered;
  std::function<void(bool ok)> loadFinished;
  std::function<void(const QUrl& url)> urlChanged;
  // An element of the page goes full screen (it fills the view), or leaves it.
  std::function<void(bool on)> fullScreenChanged;

  void load(const QUrl& url);
  QUrl url() const;
  // A script run in the main world of every document once it is ready; a
  // script of the same name is replaced.
  void setDocumentReadyScript(const QString& name, const QString& source);
  void setPageBackground(const QColor& colour);
  void exitFullScreen();
  // The widget the engine takes its keys and focus on.
  QWidget* input() const;

 private:
  QWebEngineView* view_;
  Page* page_;
};

// Lets pages of the program's loopback origin reach the further origins
// given (NetworkReach.h); none, the default, holds them to their own.
void setReach(const QUrl& origin, const QStringList& others);

// Deletes the profile once no page is left, which ends the engine's processes.
void releaseProfile();

}  // namespace engine
