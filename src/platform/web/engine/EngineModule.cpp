// The web engine module: Qt WebEngine behind the program's EngineView.
// Loaded on first use only (see EngineView.h).

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "platform/web/EngineView.h"
#include "platform/web/engine/FileServer.h"

// Qt's global share context, exported by QtGui without a public header.
// The engine needs it; Qt makes it at start-up only when asked before the
// application exists, which would load the GL driver for every run.
QOpenGLContext* qt_gl_global_share_context();
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// Picked once, before the first view. On a software rasteriser (llvmpipe
// under Xvfb, a machine without a GPU driver) the engine's GL compositing
// leaves the whole window black; the software scene graph draws it there.
void chooseRenderer() {
  static bool chosen = false;
  if (chosen) return;
  chosen = true;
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
    const auto* renderer = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
    const QString name = QString::fromLatin1(renderer ? renderer : "").toLower();
    software = name.contains(QLatin1String("llvmpipe")) || name.contains(QLatin1String("softpipe")) ||
               name.contains(QLatin1String("software"));
    context->doneCurrent();
  }
  if (software) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

  // No process outliving the pages: sound in this process rather than an
  // audio service, and without the sandbox no zygotes. (One renderer for all
  // pages, --renderer-process-limit=1, leaves a page shown again black.)
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  flags += " --disable-features=AudioServiceOutOfProcess";
  if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) flags += " --no-zygote";
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

// The engine's profile, off the record, made with the first view and
// deleted when the engine is given back, which ends its processes.
QWebEngineProfile* engineProfile = nullptr;
int liveViews = 0;

class Page : public QWebEnginePage {
 public:
  Page(web::EngineView* owner, QObject* parent) : QWebEnginePage(engineProfile, parent), owner_(owner) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    return !owner_->acceptNavigation || owner_->acceptNavigation(url, isMainFrame);
  }

 private:
  web::EngineView* owner_;
};

class View : public web::EngineView {
 public:
  explicit View(QWidget* parent) : EngineView(parent) {
    ++liveViews;
    if (!engineProfile) engineProfile = new QWebEngineProfile;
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
  }

  ~View() override {
    if (!origin_.isEmpty()) engine::FileServer::instance().closeOrigin(origin_);
    delete view_;  // the page before the count, so that the profile can go
    --liveViews;
  }

  void load(const QUrl& url) override { view_->load(url); }
  QUrl url() const override { return view_->url(); }
  QUrl serve(const web::LocalAccess& access, const QString& page) override {
    engine::FileServer& server = engine::FileServer::instance();
    if (!origin_.isEmpty()) server.closeOrigin(origin_);
    origin_ = server.openOrigin(access, page);
    return origin_;
  }
  void setDocumentReadyScript(const QString& name, const QString& source) override {
    for (const QWebEngineScript& old : page_->scripts().find(name)) page_->scripts().remove(old);
    QWebEngineScript script;
    script.setName(name);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(source);
    page_->scripts().insert(script);
  }
  void setPageBackground(const QColor& colour) override { page_->setBackgroundColor(colour); }

 private:
  QWebEngineView* view_;
  Page* page_;
  QUrl origin_;
};

}  // namespace

extern "C" Q_DECL_EXPORT web::EngineView* zarvelCreateEngineView(QWidget* parent) {
  chooseRenderer();
  return new View(parent);
}

extern "C" Q_DECL_EXPORT void zarvelReleaseEngine() {
  if (liveViews > 0 || !engineProfile) return;
  delete engineProfile;
  engineProfile = nullptr;
}
