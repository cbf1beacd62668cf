// The web engine module: pages of Qt WebEngine inside the program's own
// windows, for the platforms where the engine cannot run in a process of its
// own (see EngineView.h). Loaded on first use only.

#include <QVBoxLayout>

#include "platform/web/EngineView.h"
#include "platform/web/FileServer.h"
#include "platform/web/engine/PageView.h"

namespace {

// Adapts a PageView to the EngineView interface and keeps the loopback origin its local page is
// served from.
class View : public web::EngineView {
 public:
  explicit View(QWidget* parent) : EngineView(parent), page_(new engine::PageView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
    setFocusProxy(page_);
    // The outer callbacks are looked up at each call, since the owner sets them only after
    // construction; with no acceptNavigation set, navigations go ahead.
    page_->acceptNavigation = [this](const QUrl& url, bool isMainFrame) {
      return !acceptNavigation || acceptNavigation(url, isMainFrame);
    };
    page_->linkHovered = [this](const QString& link) {
      if (linkHovered) linkHovered(link);
    };
    page_->loadFinished = [this](bool ok) {
      if (loadFinished) loadFinished(ok);
    };
    page_->fullScreenChanged = [this](bool on) {
      if (fullScreenChanged) fullScreenChanged(on);
    };
  }

  ~View() override {
    if (!origin_.isEmpty()) web::FileServer::instance().closeOrigin(origin_);
    // Deleted here, not by QWidget's child cleanup, which runs once the callbacks these lambdas
    // reach through this are gone.
    delete page_;
  }

  void load(const QUrl& url) override { page_->load(url); }
  QUrl url() const override { return page_->url(); }
  QUrl serve(const web::LocalAccess& access, const QString& page) override {
    web::FileServer& server = web::FileServer::instance();
    // A view holds one origin at a time: the previous one is closed and its reach entry dropped
    // before another opens.
    if (!origin_.isEmpty()) {
      server.closeOrigin(origin_);
      engine::setReach(origin_, {});
    }
    origin_ = server.openOrigin(access, page);
    // Without a web address no entry is made, which holds the page to its own origin.
    if (web::isWebAddress(access.webAddress)) engine::setReach(origin_, {access.webAddress});
    return origin_;
  }
  void setDocumentReadyScript(const QString& name, const QString& source) override {
    page_->setDocumentReadyScript(name, source);
  }
  void setPageBackground(const QColor& colour) override { page_->setPageBackground(colour); }
  void exitFullScreen() override { page_->exitFullScreen(); }

 private:
  engine::PageView* page_;
  QUrl origin_;
};

}  // namespace

// C linkage keeps the name unmangled, so the loaded module can be searched for it.
extern "C" Q_DECL_EXPORT web::EngineView* zarvelCreateEngineView(QWidget* parent) { return new View(parent); }

// Has no effect while a PageView is alive, so the views must be deleted first.
extern "C" Q_DECL_EXPORT void zarvelReleaseEngine() { engine::releaseProfile(); }
