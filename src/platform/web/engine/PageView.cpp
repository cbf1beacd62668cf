#include "platform/web/engine/PageView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QVBoxLayout>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include "platform/web/engine/ChromiumSwitches.h"
#include "platform/web/engine/NetworkReach.h"

// Qt's global share context, exported by QtGui without a public header.
// The engine needs it; Qt makes it at start-up only when asked before the
// application exists, which would load the GL driver for every run.
QOpenGLContext* qt_gl_global_share_context();
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace engine {

namespace {

// The engine's profile, off the record, made with the first page and
// deleted when the engine is given back, which ends its processes.
QWebEngineProfile* engineProfile = nullptr;
int livePages = 0;
QHash<QString, QStringList> reach;  // by originKey

// Every request of every page, in the engine's browser process, before it
// goes out: local content reaches no network address (NetworkReach.h).
class Guard : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    const QUrl from = info.initiator().isValid() && !info.initiator().host().isEmpty() ? info.initiator()
                                                                                       : info.firstPartyUrl();
    if (!requestAllowed(reach, from, info.requestUrl())) info.block(true);
  }
};

}  // namespace

bool isSoftwareRenderer(const char* renderer) {
  const QString name = QString::fromLatin1(renderer ? renderer : "").toLower();
  return name.contains(QLatin1String("llvmpipe")) || name.contains(QLatin1String("softpipe")) ||
         name.contains(QLatin1String("software"));
}

// On a software rasteriser (llvmpipe under Xvfb, a machine without a GPU
// driver) the engine's GL compositing leaves the whole window black; the
// software scene graph draws it there.
void prepareEngine(bool ownProcess) {
  static bool chosen = false;
  if (chosen) return;
  chosen = true;
  if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QOpenGLContext* context = qt_gl_global_share_context();
  if (!context) {
    context = new QOpenGLContext(qApp);
    context->create();
    qt_gl_set_global_share_context(context);
  }
  QOffscreenSurface surface;
  surface.create();
  bool software = !context->isValid() || !context->makeCurrent(&surface);
  if (!software) {
    software = isSoftwareRenderer(reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER)));
    context->doneCurrent();
  }
  if (software) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

  const QByteArray given = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  const EngineSetup setup{!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), ownProcess, software};
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", chromiumSwitches(given, setup));
}

class Page : public QWebEnginePage {
 public:
  Page(PageView* owner, QObject* parent) : QWebEnginePage(engineProfile, parent), owner_(owner) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    return !owner_->acceptNavigation || owner_->acceptNavigation(url, isMainFrame);
  }

 private:
  PageView* owner_;
};

PageView::PageView(QWidget* parent) : QWidget(parent) {
  prepareEngine();
  ++livePages;
  if (!engineProfile) {
    engineProfile = new QWebEngineProfile;
    engineProfile->setUrlRequestInterceptor(new Guard(engineProfile));
  }
  view_ = new QWebEngineView(this);
  page_ = new Page(this, view_);
  // No page reads local files by itself: what a page may read is served
  // from its loopback origin. Media start without a user gesture.
  page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  page_->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
  view_->setPage(page_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  setFocusProxy(view_);
  QObject::connect(page_, &QWebEnginePage::linkHovered, this, [this](const QString& link) {
    if (linkHovered) linkHovered(link);
  });
  QObject::connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
    if (loadFinished) loadFinished(ok);
  });
  QObject::connect(page_, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
    if (urlChanged) urlChanged(url);
  });
  // A movie's full-screen button: its element fills the view, and the owner
  // makes the view's window fill the screen.
  page_->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
  QObject::connect(page_, &QWebEnginePage::fullScreenRequested, this,
                   [this](QWebEngineFullScreenRequest request) {
                     request.accept();
                     if (fullScreenChanged) fullScreenChanged(request.toggleOn());
                   });
}

PageView::~PageView() {
  delete view_;  // the page before the count, so that the profile can go
  --livePages;
}

void PageView::load(const QUrl& url) { view_->load(url); }

QUrl PageView::url() const { return view_->url(); }

void PageView::setDocumentReadyScript(const QString& name, const QString& source) {
  for (const QWebEngineScript& old : page_->scripts().find(name)) page_->scripts().remove(old);
  QWebEngineScript script;
  script.setName(name);
  script.setInjectionPoint(QWebEngineScript::DocumentReady);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(true);
  script.setSourceCode(source);
  page_->scripts().insert(script);
}

void PageView::setPageBackground(const QColor& colour) { page_->setBackgroundColor(colour); }

void PageView::exitFullScreen() { page_->triggerAction(QWebEnginePage::ExitFullScreen); }

QWidget* PageView::input() const { return view_->focusProxy() ? view_->focusProxy() : view_; }

void setReach(const QUrl& origin, const QStringList& others) {
  QStringList keys;
  for (const QString& other : others) keys << originKey(QUrl(other));
  if (keys.isEmpty()) reach.remove(originKey(origin));
  else reach.insert(originKey(origin), keys);
}

void releaseProfile() {
  if (livePages > 0 || !engineProfile) return;
  delete engineProfile;
  engineProfile = nullptr;
}

}  // namespace engine
