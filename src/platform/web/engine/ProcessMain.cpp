// zarvel-web: the web engine's process. It draws the program's pages in
// windows embedded in the program's views and lives only while the program
// shows pages; it ends when its connection to the program closes.
// Usage: zarvel-web --server <local socket name>, with the program's token
// in ZARVEL_WEB_TOKEN.

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLocalSocket>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "platform/web/EmbeddedWindow.h"
#include "platform/web/EngineProtocol.h"
#include "platform/web/engine/PageView.h"

namespace {

namespace protocol = web::protocol;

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
        if (it.value() == w) {
          send({protocol::Clicked, it.key()});
          return false;
        }
    return false;
  }

 private:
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

  void create(int id, quintptr holderWindow, int width, int height) {
    auto* page = new engine::PageView(nullptr);
    page->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    page->setAttribute(Qt::WA_ShowWithoutActivating);
    page->setGeometry(0, 0, qMax(width, 1), qMax(height, 1));
    QWindow* holder = QWindow::fromWinId(holderWindow);  // the program's window it lives in
    page->winId();
    page->windowHandle()->setParent(holder);
    web::embedding::passKeysToParent(page->winId());
    page->acceptNavigation = [this, id](const QUrl& url, bool isMainFrame) { return ask(id, url, isMainFrame); };
    page->linkHovered = [this, id](const QString& link) { send({protocol::Hovered, id, link}); };
    page->loadFinished = [this, id, page](bool ok) { send({protocol::Loaded, id, ok, page->url()}); };
    page->urlChanged = [this, id](const QUrl& url) { send({protocol::UrlChanged, id, url}); };
    views_.insert(id, page);
    holders_.insert(id, holder);
    send({protocol::Embedded, id, qulonglong(page->winId())});
  }

  void destroy(int id) {
    delete views_.take(id);
    delete holders_.take(id);
    if (views_.isEmpty()) engine::releaseProfile();
  }

  void handle(const QVariantList& m) {
    const int op = m.value(0).toInt();
    const int id = m.value(1).toInt();
    if (op == protocol::Create) return create(id, m.value(2).toULongLong(), m.value(3).toInt(), m.value(4).toInt());
    engine::PageView* page = views_.value(id);
    if (!page) return;
    switch (op) {
      case protocol::Destroy: destroy(id); break;
      case protocol::Reparent: {
        QWindow* holder = QWindow::fromWinId(m.value(2).toULongLong());
        page->windowHandle()->setParent(holder);
        delete holders_.take(id);
        holders_.insert(id, holder);
        break;
      }
      case protocol::Load: page->load(m.value(2).toUrl()); break;
      case protocol::Script: page->setDocumentReadyScript(m.value(2).toString(), m.value(3).toString()); break;
      case protocol::Background: page->setPageBackground(m.value(2).value<QColor>()); break;
      case protocol::Resize: page->setGeometry(0, 0, qMax(m.value(2).toInt(), 1), qMax(m.value(3).toInt(), 1)); break;
      case protocol::Visible: page->setVisible(m.value(2).toBool()); break;
      case protocol::Focus:
        // An embedded window is activated within this process only, which
        // is what the engine needs to give the page its focus.
        if (m.value(2).toBool()) {
          page->activateWindow();
          page->setFocus(Qt::OtherFocusReason);
        } else {
          page->input()->clearFocus();
        }
        break;
      case protocol::Key:
        if (const auto event = protocol::keyEvent(m)) QCoreApplication::sendEvent(page->input(), event.get());
        break;
      default: break;
    }
  }

  void quit() {
    for (const int id : views_.keys()) destroy(id);
    qApp->quit();
  }

  QLocalSocket socket_;
  QHash<int, engine::PageView*> views_;
  QHash<int, QWindow*> holders_;
  QList<QVariantList> pending_;
  bool waiting_ = false;
  int lastRequest_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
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
  Client client(args[at + 1]);
  if (!client.connected()) {
    std::fprintf(stderr, "zarvel-web: cannot reach the program\n");
    return 1;
  }
  return app.exec();
}
