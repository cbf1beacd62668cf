// Folder listing: a folder of 100,000 files with mixed extensions, listed by
// the file list with the media mask (read, filter, sort, shown and painted),
// against GNU `ls -1` on the same folder. Both are warmed and run several
// times; the medians are compared. Budget: the list takes at most 1.5 times
// as long as `ls -1`.
//
//   bench_folder_listing [--files N] [--runs N] [--dir DIR]
//
// --dir makes (or reuses) the files in DIR instead of a temporary folder.

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "PeerTiming.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/FileListing.h"

extern char** environ;

namespace {

const char* const kMediaMask =
    "*.asf;*.wma;*.wmv;*.wm;*.asx;*.wax;*.wvx;*.avi;*.mpg;*.mpeg;*.m1v;*.mp2;*.mp3;*.mpa;*.mpe;*.mpv2;*.mid;"
    "*.midi;*.rmi;*.aif;*.aifc;*.aiff;*.vob;*.au;*.snd;*.wav;*.cda;*.ivf;*.dat;*.mp4;*.mkv;*.swf;*.jpeg;*."
    "jpg;"
    "*.wmf;*.emf;*.ico;*.divx;*.flv;*.mov";

// About two thirds of the names match the mask, in mixed case; the rest are
// near misses ("mp", "mp3x") and ordinary other files.
const char* const kExtensions[] = {"mp3",  "MP3", "Mp4", "avi", "jpg", "mkv", "wav", "flv",  "mov", "wma",
                                   "JPEG", "mid", "txt", "nfo", "srt", "log", "mp",  "mp3x", "",    "part"};
const char* const kStems[] = {"Track",   "song",  "Clip", "album", "Zebra",
                              "holiday", "Émile", "live", "b-side"};

int makeFiles(const QString& dir, int n) {
  QDir().mkpath(dir);
  auto* rng = QRandomGenerator::global();
  int made = 0;
  for (int i = 0; i < n; ++i) {
    const char* ext = kExtensions[i % std::size(kExtensions)];
    const QString name = QStringLiteral("%1 %2_%3%4%5")
                             .arg(QString::fromUtf8(kStems[rng->bounded(int(std::size(kStems)))]))
                             .arg(rng->bounded(1000000), 6, 10, QLatin1Char('0'))
                             .arg(i)
                             .arg(*ext ? "." : "")
                             .arg(QLatin1String(ext));
    const int fd = ::open(QFile::encodeName(dir + u'/' + name).constData(), O_CREAT | O_WRONLY, 0644);
    if (fd >= 0) {
      ::close(fd);
      ++made;
    }
  }
  return made;
}

double runLs(const QString& dir) {
  const QByteArray path = QFile::encodeName(dir);
  return bench::timeProgram({"ls", "-1", path.constData()});
}

// Counts paints of the list's viewport, so a run ends when the new folder is on screen.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int files = 100000, runs = 7;
  QString dir;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == u"--files")
      files = args[i + 1].toInt();
    else if (args[i] == u"--runs")
      runs = std::max(1, args[i + 1].toInt());
    else if (args[i] == u"--dir")
      dir = args[i + 1];
  }

  QTemporaryDir temp;
  if (dir.isEmpty()) dir = temp.path() + QStringLiteral("/media");
  const QString empty = temp.path() + QStringLiteral("/empty");
  QDir().mkpath(empty);
  if (QDir(dir).isEmpty()) {
    QElapsedTimer t;
    t.start();
    std::printf("making %d files... ", files);
    std::fflush(stdout);
    const int made = makeFiles(dir, files);
    std::printf("%d in %.1f s\n", made, t.elapsed() / 1000.0);
  }

  toolkit::TFileListBox list(nullptr);
  list.setMask(QString::fromLatin1(kMediaMask));
  list.resize(400, 600);
  list.show();
  PaintCounter counter;
  list.viewport()->installEventFilter(&counter);
  QCoreApplication::processEvents();

  const auto timeList = [&] {
    list.setDirectory(empty);
    QCoreApplication::processEvents();
    const int before = counter.paints;
    QElapsedTimer t;
    t.start();
    list.setDirectory(dir);
    while (counter.paints == before) QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
  };

  // Warm the page cache and both code paths, then time.
  for (int i = 0; i < 2; ++i) {
    runLs(dir);
    timeList();
  }
  std::vector<double> ls, shown, read, sorted;
  const toolkit::FileMask mask(QString::fromLatin1(kMediaMask));
  for (int i = 0; i < runs; ++i) {
    ls.push_back(runLs(dir));
    shown.push_back(timeList());
    QElapsedTimer t;
    t.start();
    QStringList names = toolkit::readFolderEntries(dir, toolkit::EntryKind::Files, &mask);
    read.push_back(t.nsecsElapsed() / 1e6);
    t.restart();
    toolkit::sortFileNames(names);
    sorted.push_back(t.nsecsElapsed() / 1e6);
  }

  const double lsMs = bench::median(ls), listMs = bench::median(shown);
  const double ratio = listMs / lsMs;
  std::printf("folder: %lld entries, %d match the media mask\n", qlonglong(QDir(dir).count()) - 2,
              list.count());
  std::printf("GNU ls -1:             %8.1f ms (median of %d; LC_ALL=%s LANG=%s)\n", lsMs, runs,
              qgetenv("LC_ALL").constData(), qgetenv("LANG").constData());
  std::printf("file list, shown:      %8.1f ms (median of %d)\n", listMs, runs);
  std::printf("  of which read+filter %8.1f ms, sort %.1f ms\n", bench::median(read), bench::median(sorted));
  std::printf("ratio: %.2f (budget 1.50) %s\n", ratio, ratio <= 1.5 ? "ok" : "OVER BUDGET");
  return ratio <= 1.5 ? 0 : 1;
}
