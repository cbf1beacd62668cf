// Folder listing: folders of 1,000, 100,000 and 1,000,000 files with mixed
// extensions, each opened by the file list with the media mask, against
// `ls -1 -f` (reads the folder, no sort) and `ls -1` (sorted) on the same
// folder. For each it prints the time to the first screen of entries painted,
// the time to the whole list (read, filtered, sorted and painted), and the
// heap bytes each listed entry takes beyond its name's bytes. Both sides are
// warmed, then run by turns; medians, and the ratio's min and max over runs.
// Budgets: first screen 0.15 s, whole list within `ls -1 -f`, 48 bytes.
//
//   bench_folder_listing [--sizes 1000,100000,1000000] [--runs N] [--dir DIR]
//
// --dir makes (or reuses) the folders under DIR instead of a temporary folder.

#include <fcntl.h>
#include <malloc.h>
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
#include "platform/toolkit/FileNameList.h"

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

double runLs(const QString& dir, bool sorted) {
  const QByteArray path = QFile::encodeName(dir);
  return sorted ? bench::timeProgram({"ls", "-1", path.constData()})
                : bench::timeProgram({"ls", "-1", "-f", path.constData()});
}

std::size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// Counts paints of the list's viewport, so a run ends when the folder is on screen.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

struct Times {
  double firstScreen, complete;
};

struct Row {
  int files = 0, listed = 0;
  std::vector<double> lsF, ls, first, complete;
  double bytesPerEntry = 0;
};

// min and max of a[i] / b[i]
std::pair<double, double> ratioRange(const std::vector<double>& a, const std::vector<double>& b) {
  double lo = 1e9, hi = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    lo = std::min(lo, a[i] / b[i]);
    hi = std::max(hi, a[i] / b[i]);
  }
  return {lo, hi};
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QList<int> sizes = {1000, 100000, 1000000};
  int runs = 7;
  QString root;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == u"--sizes") {
      sizes.clear();
      for (const QString& s : args[i + 1].split(u',')) sizes << s.toInt();
    } else if (args[i] == u"--runs") {
      runs = std::max(1, args[i + 1].toInt());
    } else if (args[i] == u"--dir") {
      root = args[i + 1];
    }
  }
  QTemporaryDir temp;
  if (root.isEmpty()) root = temp.path();
  const QString empty = root + QStringLiteral("/empty");
  QDir().mkpath(empty);

  toolkit::TFileListBox list(nullptr);
  list.setMask(QString::fromLatin1(kMediaMask));
  list.setShowGlyphs(true);  // as the program shows it
  list.resize(400, 600);
  list.show();
  PaintCounter counter;
  list.viewport()->installEventFilter(&counter);
  bool loaded = false;
  QObject::connect(&list, &toolkit::TFileListBox::Loaded, [&] { loaded = true; });
  list.setDirectory(empty);
  QCoreApplication::processEvents();

  // From the folder change to its first entries painted, and to the whole
  // list painted.
  const auto timeList = [&](const QString& dir) {
    list.setDirectory(empty);
    QCoreApplication::processEvents();
    loaded = false;
    QElapsedTimer t;
    t.start();
    list.setDirectory(dir);
    const bool longFolder = list.isLoading();
    const int before = counter.paints;
    while (counter.paints == before) QCoreApplication::processEvents();
    Times times{t.nsecsElapsed() / 1e6, 0};
    if (longFolder) {
      while (!loaded) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      const int now = counter.paints;
      while (counter.paints == now) QCoreApplication::processEvents();
    }
    times.complete = t.nsecsElapsed() / 1e6;
    return times;
  };

  std::vector<Row> rows;
  for (const int n : sizes) {
    Row row;
    row.files = n;
    const QString dir = root + QStringLiteral("/files-%1").arg(n);
    if (QDir(dir).isEmpty()) {
      QElapsedTimer t;
      t.start();
      std::printf("making %d files... ", n);
      std::fflush(stdout);
      const int made = makeFiles(dir, n);
      std::printf("%d in %.1f s\n", made, t.elapsed() / 1000.0);
    }
    // The heap an entry takes: the list's whole heap growth over an empty
    // folder, less the names' own bytes.
    list.setDirectory(empty);
    QCoreApplication::processEvents();
    malloc_trim(0);
    const std::size_t heapBefore = heapInUse();
    timeList(dir);
    malloc_trim(0);
    const std::size_t heapAfter = heapInUse();
    row.listed = list.count();
    std::size_t nameBytes = 0;
    {
      const toolkit::FileMask mask(QString::fromLatin1(kMediaMask));
      toolkit::FileNameList names;
      toolkit::FolderReader reader(dir, toolkit::EntryKind::Files, &mask);
      while (!reader.read(names, 1 << 20)) {
      }
      for (qsizetype i = 0; i < names.size(); ++i) nameBytes += std::size_t(names.bytes(i).size());
    }
    row.bytesPerEntry = row.listed ? (double(heapAfter) - double(heapBefore) - double(nameBytes)) / row.listed : 0;

    for (int i = 0; i < 2; ++i) runLs(dir, false), runLs(dir, true), timeList(dir);  // warm
    for (int i = 0; i < runs; ++i) {
      row.lsF.push_back(runLs(dir, false));
      row.ls.push_back(runLs(dir, true));
      const Times t = timeList(dir);
      row.first.push_back(t.firstScreen);
      row.complete.push_back(t.complete);
    }
    rows.push_back(row);
  }

  std::printf("\nfolder listing with the media mask (medians of %d runs; LC_ALL=%s LANG=%s)\n", runs,
              qgetenv("LC_ALL").constData(), qgetenv("LANG").constData());
  std::printf("%9s %8s %10s %10s %12s %10s %22s %22s %9s\n", "files", "listed", "ls -1 -f", "ls -1", "first screen",
              "complete", "complete / ls -1 -f", "complete / ls -1", "B/entry");
  bool ok = true;
  for (const Row& r : rows) {
    const double lsF = bench::median(r.lsF), ls = bench::median(r.ls), first = bench::median(r.first),
                 complete = bench::median(r.complete);
    const auto [fLo, fHi] = ratioRange(r.complete, r.lsF);
    const auto [sLo, sHi] = ratioRange(r.complete, r.ls);
    char f[64], s[64];
    std::snprintf(f, sizeof f, "%.2f (%.2f-%.2f)", complete / lsF, fLo, fHi);
    std::snprintf(s, sizeof s, "%.2f (%.2f-%.2f)", complete / ls, sLo, sHi);
    char b[32] = "-";  // a small folder's figure is the list's fixed cost
    if (r.listed >= 50000) std::snprintf(b, sizeof b, "%.1f", r.bytesPerEntry);
    std::printf("%9d %8d %8.1fms %8.1fms %10.1fms %8.1fms %22s %22s %9s\n", r.files, r.listed, lsF, ls, first,
                complete, f, s, b);
    if (r.files >= 1000000) ok = ok && first <= 150 && complete <= lsF && r.bytesPerEntry <= 48;
    if (r.files == 100000) ok = ok && complete <= 1.5 * ls;
  }
  std::printf("budgets: 1,000,000 files: first screen <= 150 ms, complete <= ls -1 -f, <= 48 bytes per entry;"
              " 100,000 files: complete <= 1.5 x ls -1: %s\n",
              ok ? "ok" : "OVER BUDGET");
  return ok ? 0 : 1;
}
