#pragma once
// A web view of the engine, seen from the program. Where the window system
// embeds other processes' windows (X11), the engine runs in a process of its
// own, zarvel-web beside the executable (EngineProcess.h), which ends when
// the engine is given back; elsewhere it lives in a module, zarvel_web, loaded
// on the first call of createEngineView. Either way a program that never
// shows a page does not even map the engine's libraries.

#include <QPointer>
#include <QString>
#include <QUrl>

#include "platform/web/LocalAccess.h"
#include <QWidget>
#include <functional>

namespace web {

class EngineView : public QWidget {
 public:
  using QWidget::QWidget;
  // Asked before every navigation; false stops it.
  std::function<bool(const QUrl& url, bool isMainFrame)> acceptNavigation;
  // The address of the link under the pointer, empty off a link.
  std::function<void(const QString& link)> linkHovered;
  std::function<void(bool ok)> loadFinished;
  // The page puts an element in full screen (a movie's full-screen button),
  // or takes it out: it fills the view, whose window should fill the screen.
  std::function<void(bool on)> fullScreenChanged;

  virtual void load(const QUrl& url) = 0;
  virtual QUrl url() const = 0;
  // Starts a new loopback origin for this view's pages, serving page (if not
  // empty) at "/" and what access allows; returns it. The view's earlier
  // origin stops answering.
  virtual QUrl serve(const LocalAccess& access, const QString& page) = 0;
  // A script run in the main world of every document once it is ready; a
  // script of the same name is replaced.
  virtual void setDocumentReadyScript(const QString& name, const QString& source) = 0;
  virtual void setPageBackground(const QColor& colour) = 0;
  // Takes the page's element out of full screen.
  virtual void exitFullScreen() = 0;
};

// A new view filling parent, or null when the engine module cannot be loaded
// (the message goes to standard error). Once no view has been shown for
// 30 s every view is deleted and the engine released; owners hold their view
// through a QPointer and make a new one when they need it again. A view may
// also go when the engine's process ends by itself.
EngineView* createEngineView(QWidget* parent);

// The entries the module exports: a new view, and giving the engine back
// once no view is left (the next view starts it again).
using CreateEngineViewFn = EngineView* (*)(QWidget* parent);
using ReleaseEngineFn = void (*)();

}  // namespace web
