// zarvel-web: the web engine's process. It draws the program's pages in
// windows embedded in the program's views and lives only while the program
// shows pages; it ends when its connection to the program closes, and with
// the program.
// Usage: zarvel-web --server <local socket name>, with the program's token
// in ZARVEL_WEB_TOKEN.

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLocalSocket>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

#include "platform/web/EmbeddedWindow.h"
#include "platform/web/EngineProtocol.h"
#include "platform/web/engine/PageView.h"

namespace {

namespace protocol = web::protocol;

// How long the engine may take to end once the program has gone; the
// program kills a process that takes longer than 1.5 s.
constexpr std::chrono::milliseconds kQuitGrace{1000};

QUrl originOf(const QUrl& url) { return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment); }

class Client : public QObject {
 public:
  explicit Client(const QString& server) {
    connect(&socket_, &QLocalSocket::readyRead, this, &Client::readable);
    connect(&socket_, &QLocalSocket::disconnected, this, &Client::quit);
    socket_.connectToServer(server);
    qApp->installEventFilter(this);
  }
  bool connected() {
    if (!socket_.waitForConnected(10000)) return false;
    protocol::write(&socket_, {protocol::Hello, 0, qgetenv("ZARVEL_WEB_TOKEN")});
    return true;
  }

 protected:
  // A press in a page tells the program, which gives that view the focus.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
    for (const QWidget* w = static_cast<QWidget*>(watched); w; w = w->parentWidget())
      for (auto it = views_.cbegin(); it != views_.cend(); ++it)
        if (it->page == w) {
          send({protocol::Clicked, it.key()});
          return false;
        }
    return false;
  }

 private:
  // What the program set on a view, kept for the view's next page.
  struct View {
    engine::PageView* page = nullptr;
    QWindow* holder = nullptr;  // the program's window the page lives in
    QColor background;
    QList<std::pair<QString, QString>> scripts;
    bool shown = false;
    bool focused = false;
  };

  void send(const QVariantList& message) { protocol::write(&socket_, message); }

  void readable() {
    if (waiting_) return;  // taken by ask, handled once it returns
    QVariantList message;
    while (protocol::read(&socket_, message)) pending_.append(message);
    while (!pending_.isEmpty() && !waiting_) handle(pending_.takeFirst());
  }

  // The program's answer to a navigation, waited for: the engine asks
  // synchronously. Whatever else arrives meanwhile is handled afterwards.
  bool ask(int id, const QUrl& url, bool isMainFrame) {
    const int request = ++lastRequest_;
    send({protocol::Navigate, id, request, url, isMainFrame});
    waiting_ = true;
    bool allowed = false;
    for (bool answered = false; !answered;) {
      QVariantList message;
      while (!answered && protocol::read(&socket_, message)) {
        if (message.value(0).toInt() == protocol::Answer && message.value(2).toInt() == request) {
          allowed = message.value(3).toBool();
          answered = true;
        } else {
          pending_.append(message);
        }
      }
      if (!answered && !socket_.waitForReadyRead(-1)) break;
    }
    waiting_ = false;
    if (!pending_.isEmpty()) QTimer::singleShot(0, this, &Client::readable);
    return allowed;
  }

  // A new page for view in its holder, with what was set on the old one.
  // With one renderer for all pages, a page that moves to another origin
  // is never drawn again, so every origin gets a page of its own.
  void newPage(int id, View& view, int width, int height) {
    auto* page = new engine::PageView(nullptr);
    page->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    page->setAttribute(Qt::WA_ShowWithoutActivating);
    page->setGeometry(0, 0, qMax(width, 1), qMax(height, 1));
    page->winId();
    page->windowHandle()->setParent(view.holder);
    web::embedding::passKeysToParent(page->winId());
    if (view.background.isValid()) page->setPageBackground(view.background);
    for (const auto& [name, source] : view.scripts) page->setDocumentReadyScript(name, source);
    page->acceptNavigation = [this, id](const QUrl& url, bool isMainFrame) { return ask(id, url, isMainFrame); };
    page->linkHovered = [this, id](const QString& link) { send({protocol::Hovered, id, link}); };
    page->loadFinished = [this, id, page](bool ok) { send({protocol::Loaded, id, ok, page->url()}); };
    page->urlChanged = [this, id](const QUrl& url) { send({protocol::UrlChanged, id, url}); };
    page->fullScreenChanged = [this, id](bool on) { send({protocol::FullScreen, id, on}); };
    delete std::exchange(view.page, page);
    send({protocol::Embedded, id, qulonglong(page->winId())});
    if (view.shown) page->show();
    if (view.focused) focus(view);
  }

  void focus(View& view) {
    // An embedded window is activated within this process only, which is
    // what the engine needs to give the page its focus.
    view.page->activateWindow();
    view.page->setFocus(Qt::OtherFocusReason);
  }

  void handle(const QVariantList& m) {
    const int op = m.value(0).toInt();
    const int id = m.value(1).toInt();
    if (op == protocol::Create) {
      View& view = views_[id];
      view.holder = QWindow::fromWinId(m.value(2).toULongLong());
      return newPage(id, view, m.value(3).toInt(), m.value(4).toInt());
    }
    const auto it = views_.find(id);
    if (it == views_.end()) return;
    View& view = *it;
    engine::PageView* page = view.page;
    switch (op) {
      case protocol::Destroy:
        delete view.page;
        delete view.holder;
        views_.erase(it);
        break;
      case protocol::Reparent: {
        QWindow* holder = QWindow::fromWinId(m.value(2).toULongLong());
        page->windowHandle()->setParent(holder);
        delete std::exchange(view.holder, holder);
        break;
      }
      case protocol::Load: {
        const QUrl url = m.value(2).toUrl();
        if (!page->url().isEmpty() && originOf(page->url()) != originOf(url))
          newPage(id, view, page->width(), page->height());
        view.page->load(url);
        break;
      }
      case protocol::Script:
        view.scripts.removeIf([&](const auto& script) { return script.first == m.value(2).toString(); });
        view.scripts.append({m.value(2).toString(), m.value(3).toString()});
        page->setDocumentReadyScript(m.value(2).toString(), m.value(3).toString());
        break;
      case protocol::Background:
        view.background = m.value(2).value<QColor>();
        page->setPageBackground(view.background);
        break;
      case protocol::Resize: page->setGeometry(0, 0, qMax(m.value(2).toInt(), 1), qMax(m.value(3).toInt(), 1)); break;
      case protocol::Visible:
        view.shown = m.value(2).toBool();
        page->setVisible(view.shown);
        break;
      case protocol::Focus:
        view.focused = m.value(2).toBool();
        if (view.focused) focus(view);
        else page->input()->clearFocus();
        break;
      case protocol::Windowed: page->exitFullScreen(); break;
      case protocol::Reach: engine::setReach(m.value(2).toUrl(), m.value(3).toStringList()); break;
      case protocol::Key:
        if (const auto event = protocol::keyEvent(m)) QCoreApplication::sendEvent(page->input(), event.get());
        break;
      default: break;
    }
  }

  // The pages go before the engine, which then ends cleanly; an engine that
  // has not ended in a moment is left at once, as nothing of it is kept.
  void quit() {
    std::thread([] {
      std::this_thread::sleep_for(kQuitGrace);
      std::fprintf(stderr, "zarvel-web: the engine did not end in time; leaving\n");
      std::_Exit(0);
    }).detach();
    for (View& view : views_) {
      delete view.page;
      delete view.holder;
    }
    views_.clear();
    qApp->quit();
  }

  QLocalSocket socket_;
  QHash<int, View> views_;
  QList<QVariantList> pending_;
  bool waiting_ = false;
  int lastRequest_ = 0;
};

// Run as "zarvel-web --renderer": prints the GL renderer's name. Asked in a
// process of its own, because a GL driver once loaded stays loaded, and a
// software one (llvmpipe) holds tens of megabytes for nothing.
int printRenderer(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QOpenGLContext context;
  QOffscreenSurface surface;
  surface.create();
  if (!context.create() || !context.makeCurrent(&surface)) return 1;
  const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  std::printf("%s\n", name ? name : "");
  return 0;
}

bool softwareRendering(const char* self) {
  QProcess probe;
  probe.start(QString::fromLocal8Bit(self), {QStringLiteral("--renderer")});
  if (!probe.waitForFinished(10000) || probe.exitCode() != 0) return true;
  return engine::isSoftwareRenderer(probe.readAllStandardOutput().trimmed().constData());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && qstrcmp(argv[1], "--renderer") == 0) return printRenderer(argc, argv);
#ifdef Q_OS_LINUX
  // Killed when the program ends, however it ends (even killed itself, when
  // it can neither wait for this process nor close its connection). A
  // program gone before this call has closed its end, which is found below.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
  // Rendering in software, the engine needs no GL.
  if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION") && softwareRendering(argv[0]))
    qputenv("QT_XCB_GL_INTEGRATION", "none");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const int at = args.indexOf(QStringLiteral("--server"));
  if (at < 0 || at + 1 >= args.size()) {
    std::fprintf(stderr, "usage: zarvel-web --server <name>\n");
    return 2;
  }
  // Closing the last page is no reason to end: the program says when.
  app.setQuitOnLastWindowClosed(false);
  engine::prepareEngine(/*ownProcess=*/true);
  Client client(args[at + 1]);
  if (!client.connected()) {
    std::fprintf(stderr, "zarvel-web: cannot reach the program\n");
    return 1;
  }
  return app.exec();
}
