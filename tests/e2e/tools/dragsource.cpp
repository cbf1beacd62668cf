// A stand-in file manager for whole-program tests: a small window that starts
// a drag of the files named on its command line when the mouse is pressed on it.
// With --move first, the drag offers a move or a copy and proposes the move;
// it prints the action the drop took ("move", "copy", "link" or "none") and,
// as a file manager does, deletes the files after a move.
#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <cstdio>

class Source : public QLabel {
 public:
  Source(QList<QUrl> urls, bool move)
      : QLabel(QStringLiteral("drag me")), urls_(std::move(urls)), move_(move) {
    setWindowTitle(QStringLiteral("dragsource"));
    setFixedSize(120, 80);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setUrls(urls_);
    drag->setMimeData(mime);
    if (!move_) {
      drag->exec(Qt::CopyAction);
      return;
    }
    const Qt::DropAction done = drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    const char* said = done == Qt::MoveAction   ? "move"
                       : done == Qt::CopyAction ? "copy"
                       : done == Qt::LinkAction ? "link"
                                                : "none";
    printf("%s\n", said);
    fflush(stdout);
    if (done == Qt::MoveAction)
      for (const QUrl& u : urls_) QFile::remove(u.toLocalFile());
  }

 private:
  QList<QUrl> urls_;
  bool move_;
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QList<QUrl> urls;
  const bool move = argc > 1 && qstrcmp(argv[1], "--move") == 0;
  for (int i = move ? 2 : 1; i < argc; ++i) urls << QUrl::fromLocalFile(QString::fromLocal8Bit(argv[i]));
  Source w(urls, move);
  w.move(0, 0);
  w.show();
  return app.exec();
}
