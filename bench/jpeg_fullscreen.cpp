// Full-screen JPEG: a 6000 x 4000 photograph decoded and fitted to a
// 1280 x 800 screen the way the image viewer's full-screen view does it,
// against libjpeg-turbo's `djpeg` decoding the same file in full to
// /dev/null. Both are warmed and run several times; the medians are
// compared. Budget: the viewer takes no longer than djpeg.
//
//   bench_jpeg_fullscreen --picture FILE [--runs N] [--screen WxH]


#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "PeerTiming.h"
#include "platform/toolkit/Picture.h"
#include "viewers/ImageFit.h"

extern char** environ;

namespace {

double runDjpeg(const QString& picture) {
  const QByteArray path = QFile::encodeName(picture);
  return bench::timeProgram({"djpeg", "-outfile", "/dev/null", path.constData()});
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString picture;
  int runs = 7;
  QSize screen(1280, 800);
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == u"--picture") {
      picture = args[i + 1];
    } else if (args[i] == u"--runs") {
      runs = std::max(1, args[i + 1].toInt());
    } else if (args[i] == u"--screen") {
      const QStringList wh = args[i + 1].split(u'x');
      if (wh.size() == 2) screen = QSize(wh[0].toInt(), wh[1].toInt());
    }
  }
  const QSize natural = QImageReader(picture).size();
  if (picture.isEmpty() || !natural.isValid()) {
    std::fprintf(stderr, "usage: bench_jpeg_fullscreen --picture FILE.jpg [--runs N] [--screen WxH]\n");
    return 2;
  }

  const auto timeViewer = [&] {
    QElapsedTimer t;
    t.start();
    const auto shown = viewers::loadFittedPicture(picture, screen);
    const double ms = t.nsecsElapsed() / 1e6;
    return shown->Empty() ? -1 : ms;
  };
  // For reference: the same file decoded in full by the same decoder.
  const auto timeFullDecode = [&] {
    QElapsedTimer t;
    t.start();
    toolkit::TJPEGImage jpeg;
    jpeg.LoadFromFile(picture);
    return t.nsecsElapsed() / 1e6;
  };

  // Warm the page cache and both paths, then time.
  for (int i = 0; i < 2; ++i) {
    if (runDjpeg(picture) < 0) {
      std::fprintf(stderr, "djpeg failed (is libjpeg-turbo-progs installed?)\n");
      return 2;
    }
    timeViewer();
  }
  std::vector<double> djpeg, viewer, full;
  for (int i = 0; i < runs; ++i) {
    djpeg.push_back(runDjpeg(picture));
    viewer.push_back(timeViewer());
    full.push_back(timeFullDecode());
  }

  const QSize fitted = viewers::fitToScreen(natural, screen);
  const double djpegMs = bench::median(djpeg), viewerMs = bench::median(viewer);
  const double ratio = viewerMs / djpegMs;
  std::printf("picture: %d x %d JPEG, %.1f MB; screen %d x %d, shown at %d x %d\n", natural.width(),
              natural.height(), QFile(picture).size() / 1e6, screen.width(), screen.height(), fitted.width(),
              fitted.height());
  std::printf("djpeg, full decode:          %8.1f ms (median of %d)\n", djpegMs, runs);
  std::printf("viewer, decoded and fitted:  %8.1f ms (median of %d)\n", viewerMs, runs);
  std::printf("  for reference, full decode %8.1f ms\n", bench::median(full));
  std::printf("ratio: %.2f (budget 1.00) %s\n", ratio, ratio <= 1.0 ? "ok" : "OVER BUDGET");
  return ratio <= 1.0 ? 0 : 1;
}
