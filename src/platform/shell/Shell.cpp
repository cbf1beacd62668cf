#include "platform/shell/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace shell {
namespace {
QString& programPathOverride() {
  static QString p;
  return p;
}

// The end of the folder part: the last separator, or on Windows also the
// drive's ":" ("C:clip.avi"). Elsewhere ":" is an ordinary name character.
int lastSeparator(const QString& path) {
  int i = path.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
  i = qMax(i, path.lastIndexOf(QLatin1Char('\\')));
  i = qMax(i, path.lastIndexOf(QLatin1Char(':')));
#endif
  return i;
}

// The program only reads a dropped file, so the drop is taken as a copy (or
// a link), never as a move: a source that proposes a move would otherwise
// delete its file once the drop is done. A source that offers nothing else
// is refused.
bool takeAsCopy(QDropEvent* d) {
  const Qt::DropActions offered = d->possibleActions();
  if (offered & Qt::CopyAction)
    d->setDropAction(Qt::CopyAction);
  else if (offered & Qt::LinkAction)
    d->setDropAction(Qt::LinkAction);
  else
    return false;
  d->accept();
  return true;
}

class DropFilter : public QObject {
 public:
  DropFilter(QWidget* w, std::function<void(const TDropMessage&)> h) : QObject(w), handler_(std::move(h)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
      auto* d = static_cast<QDropEvent*>(e);
      if (!localFiles(d->mimeData()).isEmpty()) {
        if (!takeAsCopy(d)) d->ignore();
        return true;
      }
    } else if (e->type() == QEvent::Drop) {
      auto* d = static_cast<QDropEvent*>(e);
      TDropMessage msg{localFiles(d->mimeData())};
      if (!msg.files.isEmpty()) {
        if (takeAsCopy(d))
          handler_(msg);
        else
          d->ignore();
        return true;
      }
    }
    return false;
  }

 private:
  static QStringList localFiles(const QMimeData* m) {
    QStringList files;
    if (!m || !m->hasUrls()) return files;
    for (const QUrl& u : m->urls())
      if (u.isLocalFile()) files << QDir::toNativeSeparators(u.toLocalFile());
    return files;
  }
  std::function<void(const TDropMessage&)> handler_;
};

QStringList& commandLineOverride() {
  static QStringList a;
  return a;
}
}  // namespace

QStringList commandLine() {
  return commandLineOverride().isEmpty() ? QCoreApplication::arguments() : commandLineOverride();
}

void setCommandLineForTesting(const QStringList& args) { commandLineOverride() = args; }

QString programPath() {
  if (!programPathOverride().isEmpty()) return programPathOverride();
  return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

void setProgramPathForTesting(const QString& path) { programPathOverride() = path; }

QString folderPart(const QString& path) { return path.left(lastSeparator(path) + 1); }

QString namePart(const QString& path) { return path.mid(lastSeparator(path) + 1); }

QString separator() { return QString(QDir::separator()); }

void acceptDroppedFiles(QWidget* window, std::function<void(const TDropMessage&)> handler) {
  window->setAcceptDrops(true);
  window->installEventFilter(new DropFilter(window, std::move(handler)));
}

namespace {
std::function<void(const QString&)>& openAddressHook() {
  static std::function<void(const QString&)> hook;
  return hook;
}
}  // namespace

void setOpenAddressHookForTesting(std::function<void(const QString&)> hook) {
  openAddressHook() = std::move(hook);
}

void openAddress(const QString& address) {
  if (openAddressHook()) {
    openAddressHook()(address);
    return;
  }
  const QUrl url = QUrl::fromUserInput(address);
  QDesktopServices::openUrl(url);
}

}  // namespace shell
