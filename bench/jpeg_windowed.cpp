// Windowed JPEG: the whole program (its eight windows, on the display it is
// given) opens a 6000 x 4000 photograph from its file list by a double click,
// and the time is taken from the double click reaching the list to the
// picture painted in the image viewer. The peer is libjpeg-turbo's `djpeg`
// decoding the same file in full to /dev/null; runs are interleaved and the
// ratio is reported as the median with min and max. Budget: 1.2. Opens after
// 10 s of idle (for both) are timed on their own: the first open after a
// pause is what a user meets most. The memory the viewer adds is reported
// too, against one full-size copy of the picture (width x height x 4 bytes).
//
//   bench_jpeg_windowed --picture FILE [--runs N] [--idle-runs N]

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "PeerTiming.h"
#include "EventWait.h"
#include "app/MainUnit.h"
#include "app/Startup.h"
#include "platform/shell/Shell.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/PictureView.h"
#include "viewers/ImageUnit.h"


namespace {

double runDjpeg(const QString& picture) {
  const QByteArray path = QFile::encodeName(picture);
  return bench::timeProgram({"djpeg", "-outfile", "/dev/null", path.constData()});
}

// Resident memory of this process, in bytes.
double residentBytes() {
  QFile f(QStringLiteral("/proc/self/statm"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = f.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toDouble() * 4096 : 0;
}

// Notes the first paint of the viewer's picture at its full size.
struct PaintWatch : QObject {
  QSize size;
  bool painted = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && ImageViewerForm->Image1->Picture().Width() == size.width()) painted = true;
    return false;
  }
};

void sendMouse(QWidget* w, QEvent::Type type, QPoint at) {
  QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

int main(int argc, char** argv) {
  app::prepareEnvironment();
  toolkit::TApplication application(argc, argv);
  QString picture;
  int runs = 7;
  int idleRuns = 0;
  const QStringList args = application.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == u"--picture") picture = QFileInfo(args[i + 1]).absoluteFilePath();
    if (args[i] == u"--runs") runs = std::max(1, args[i + 1].toInt());
    if (args[i] == u"--idle-runs") idleRuns = std::max(0, args[i + 1].toInt());
  }
  const QSize natural = QImageReader(picture).size();
  if (picture.isEmpty() || !natural.isValid()) {
    std::fprintf(stderr, "usage: bench_jpeg_windowed --picture FILE.jpg [--runs N]\n");
    return 2;
  }

  // The program's data files in a folder of their own; its file list opens on
  // the picture's folder.
  QTemporaryDir base;
  shell::setProgramPathForTesting(base.path() + QStringLiteral("/zarvel"));
  QFile history(base.path() + QStringLiteral("/History.ini"));
  if (!history.open(QIODevice::WriteOnly)) return 2;
  history.write(QFileInfo(picture).absolutePath().toUtf8() + "\r\n");
  history.close();
  shell::setCommandLineForTesting({base.path() + QStringLiteral("/zarvel")});
  app::Windows windows;
  windows.create();
  MainForm->show();
  toolkit::TFileListBox* list = MainForm->FileListBox1;
  const QString name = QFileInfo(picture).fileName();
  if (!bench::waitFor([&] { return list->items().contains(name); }, 10000)) {
    std::fprintf(stderr, "the file list never showed %s\n", qPrintable(name));
    return 2;
  }

  PaintWatch watch;
  watch.size = natural;
  ImageViewerForm->Image1->installEventFilter(&watch);
  const auto timeViewer = [&](double* addedBytes) {
    if (ImageViewerForm->isVisible()) ImageViewerForm->close();
    bench::waitFor([] { return false; }, 100);  // the closed viewer's memory is given back
    const int row = int(list->items().indexOf(name));
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QWidget* viewport = list->viewport();
    sendMouse(viewport, QEvent::MouseButtonPress, at);
    sendMouse(viewport, QEvent::MouseButtonRelease, at);
    const double before = residentBytes();
    watch.painted = false;
    QElapsedTimer t;
    t.start();
    sendMouse(viewport, QEvent::MouseButtonDblClick, at);
    if (!bench::waitFor([&] { return watch.painted; }, 20000)) return -1.0;
    const double ms = t.nsecsElapsed() / 1e6;
    sendMouse(viewport, QEvent::MouseButtonRelease, at);
    if (addedBytes) *addedBytes = residentBytes() - before;
    return ms;
  };

  // Warm the page cache and both paths, then time them in turn.
  for (int i = 0; i < 2; ++i) {
    if (runDjpeg(picture) < 0) {
      std::fprintf(stderr, "djpeg failed (is libjpeg-turbo-progs installed?)\n");
      return 2;
    }
    if (timeViewer(nullptr) < 0) {
      std::fprintf(stderr, "the viewer never painted the picture\n");
      return 2;
    }
  }
  std::vector<double> djpeg, viewer, ratios, added;
  for (int i = 0; i < runs; ++i) {
    double bytes = 0;
    djpeg.push_back(runDjpeg(picture));
    viewer.push_back(timeViewer(&bytes));
    added.push_back(bytes);
    ratios.push_back(viewer.back() / djpeg.back());
  }
  // First opens after a pause: 10 s of idle before each of the two.
  std::vector<double> idleDjpeg, idleViewer, idleRatios;
  const auto idle = [] { bench::waitFor([] { return false; }, 10000); };
  for (int i = 0; i < idleRuns; ++i) {
    if (ImageViewerForm->isVisible()) ImageViewerForm->close();
    idle();
    idleDjpeg.push_back(runDjpeg(picture));
    idle();
    idleViewer.push_back(timeViewer(nullptr));
    idleRatios.push_back(idleViewer.back() / idleDjpeg.back());
  }
  ImageViewerForm->close();

  const double copy = double(natural.width()) * natural.height() * 4;
  const double ratio = bench::median(viewer) / bench::median(djpeg);
  std::printf("picture: %d x %d JPEG, %.1f MB, in the windowed viewer\n", natural.width(), natural.height(),
              QFile(picture).size() / 1e6);
  std::printf("djpeg, full decode:                 %8.1f ms (median of %d)\n", bench::median(djpeg), runs);
  std::printf("viewer, double click to painted:    %8.1f ms (median of %d)\n", bench::median(viewer), runs);
  std::printf("ratio: %.2f (min %.2f, max %.2f; budget 1.2) %s\n", ratio,
              *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()),
              ratio <= 1.2 ? "ok" : "OVER BUDGET");
  bool idleOk = true;
  if (idleRuns > 0) {
    const double idleRatio = bench::median(idleViewer) / bench::median(idleDjpeg);
    idleOk = idleRatio <= 1.2;
    std::printf("after 10 s idle: djpeg %.1f ms, viewer %.1f ms (medians of %d)\n", bench::median(idleDjpeg),
                bench::median(idleViewer), idleRuns);
    std::printf("first open after idle, ratio: %.2f (min %.2f, max %.2f; budget 1.2) %s\n", idleRatio,
                *std::min_element(idleRatios.begin(), idleRatios.end()),
                *std::max_element(idleRatios.begin(), idleRatios.end()), idleOk ? "ok" : "OVER BUDGET");
  }
  const double mb = bench::median(added);
  std::printf("memory added by the shown picture: %.1f MB = %.2f full-size copies (budget 1)\n", mb / 1e6,
              mb / copy);
  return ratio <= 1.2 && idleOk ? 0 : 1;
}
