// Folder listing in the whole program: its main window on the X display it is
// given, its folder list clicked into folders of 1,000 to 1,000,000 files with
// mixed extensions, against `ls -1 -f` (reads the folder, no sort) on the same
// folder. The clicks are real pointer events (XTest) and "painted" is what the
// X server sees: the window's damage events. For each folder size and run the
// program is started afresh in the folders' parent, and
//   - first listing: the click into the folder to its last paint (the list
//     complete, the count shown); the time to its first paint beside it;
//   - repeat: the same after going back to the parent;
//   - bytes per entry: the program's RSS growth over the parent, less the
//     listed names' own bytes, per listed entry (first and repeat);
//   - after leaving: the RSS back in the parent, against before the listing.
// `ls` and the program run by turns; ratios as median (min-max) over runs.
// Budgets: complete <= 1.0 x ls -1 -f; <= 48 bytes per entry from 100,000
// entries; after leaving <= 10 MiB over before.
//
//   bench_folder_listing --program PATH [--sizes 1000,10000,...] [--runs N] [--dir DIR]
//
// PATH is a copy of the program whose folder may be written (History.ini
// there names the start folder). --dir makes (or reuses) the folders under
// DIR instead of a temporary folder.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "PeerTiming.h"
#include "platform/toolkit/FileListing.h"
#include "platform/toolkit/FileMask.h"
#include "platform/toolkit/FileNameList.h"
#include "playback/MediaRules.h"

// After Qt's headers, whose names its macros would change.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

extern char** environ;

namespace {

// About two thirds of the names match the media mask, in mixed case; the
// rest are near misses ("mp", "mp3x") and ordinary other files.
const char* const kExtensions[] = {"mp3",  "MP3", "Mp4", "avi", "jpg", "mkv", "wav", "flv",  "mov", "wma",
                                   "JPEG", "mid", "txt", "nfo", "srt", "log", "mp",  "mp3x", "",    "part"};
const char* const kStems[] = {"Track", "song", "Clip", "album", "Zebra", "holiday", "Émile", "live", "b-side"};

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

double nowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double residentBytes(pid_t pid) {
  QFile f(QStringLiteral("/proc/%1/statm").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = f.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

// The program's main window, its damage and the pointer.
class XSession {
 public:
  bool open() {
    dpy_ = XOpenDisplay(nullptr);
    int error, major, minor;
    return dpy_ && XDamageQueryExtension(dpy_, &damageEvent_, &error) &&
           XTestQueryExtension(dpy_, &error, &error, &major, &minor);
  }
  ~XSession() {
    if (dpy_) XCloseDisplay(dpy_);
  }

  // Waits for a top-level window of that title and watches its damage.
  bool watchWindow(const char* title, int ms) {
    const double until = nowMs() + ms;
    while (nowMs() < until) {
      if (const Window w = findWindow(title)) {
        XWindowAttributes a;
        if (XGetWindowAttributes(dpy_, w, &a) && a.map_state == IsViewable) {
          win_ = w;
          Window child;
          XTranslateCoordinates(dpy_, w, DefaultRootWindow(dpy_), 0, 0, &x_, &y_, &child);
          damage_ = XDamageCreate(dpy_, w, XDamageReportNonEmpty);
          XSync(dpy_, False);
          return true;
        }
      }
      usleep(20000);
    }
    return false;
  }
  // After the window is gone (its damage went with it).
  void forgetWindow() {
    damage_ = 0;
    win_ = 0;
    XSync(dpy_, False);
    drain(0);
  }

  void moveTo(int x, int y) {
    XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), x_ + x, y_ + y, CurrentTime);
    XFlush(dpy_);
  }
  // Presses and releases the left button where the pointer is; the time
  // just before the press reaches the server.
  double click() {
    XSync(dpy_, False);
    drain(0);
    const double t = nowMs();
    XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
    XFlush(dpy_);
    return t;
  }

  // Reads damage until none came for quietMs; the times of the first and
  // last damage seen (-1 when none).
  std::pair<double, double> paintsUntilQuiet(double quietMs, double limitMs = 60000) {
    double first = -1, last = -1;
    const double start = nowMs();
    double lastEvent = start;
    while (nowMs() - lastEvent < quietMs && nowMs() - start < limitMs) {
      const double t = drain(int(quietMs - (nowMs() - lastEvent)) + 1);
      if (t >= 0) {
        if (first < 0) first = t;
        last = lastEvent = t;
      }
    }
    return {first, last};
  }

 private:
  Window findWindow(const char* title) {
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (!XQueryTree(dpy_, DefaultRootWindow(dpy_), &root, &parent, &children, &n)) return 0;
    for (unsigned i = 0; i < n && !found; ++i) {
      char* name = nullptr;
      if (XFetchName(dpy_, children[i], &name) && name) {
        if (std::strcmp(name, title) == 0) found = children[i];
        XFree(name);
      }
    }
    if (children) XFree(children);
    return found;
  }
  // Handles the events waiting (waiting up to ms for one); the time of the
  // last damage among them, -1 when none.
  double drain(int ms) {
    double damaged = -1;
    if (!XPending(dpy_) && ms > 0) {
      pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
      poll(&p, 1, ms);
    }
    while (XPending(dpy_)) {
      XEvent ev;
      XNextEvent(dpy_, &ev);
      if (ev.type == damageEvent_ + XDamageNotify) {
        damaged = nowMs();
        XDamageSubtract(dpy_, reinterpret_cast<XDamageNotifyEvent*>(&ev)->damage, None, None);
        XFlush(dpy_);
      }
    }
    return damaged;
  }

  Display* dpy_ = nullptr;
  int damageEvent_ = 0;
  Window win_ = 0;
  Damage damage_ = 0;
  int x_ = 0, y_ = 0;
};

pid_t startProgram(const QString& program) {
  const QByteArray path = QFile::encodeName(program);
  const QByteArray dir = QFile::encodeName(QFileInfo(program).absolutePath());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, dir.constData());
  char* args[] = {const_cast<char*>(path.constData()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, path.constData(), &actions, nullptr, args, environ) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

void stopProgram(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  for (int i = 0; i < 50 && waitpid(pid, &status, WNOHANG) == 0; ++i) usleep(100000);
  if (waitpid(pid, &status, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
}

// Places on the main window, from its layout (as the whole-program checks
// use them): the Files tab, and the folder list's rows.
constexpr int kFilesTabX = 100, kFilesTabY = 40;
constexpr int kFolderX = 80, kFolderRow1Y = 140, kFolderRowH = 18;
int folderRowY(int row) { return kFolderRow1Y + (row - 1) * kFolderRowH; }

struct Listing {
  double firstPaint = -1, complete = -1, bytesPerEntry = 0;
};

struct Row {
  int files = 0, listed = 0;
  std::vector<double> lsFirst, lsRepeat, firstPaint, first, repeat, bytesFirst, bytesRepeat, leftFirst, leftRepeat;
};

std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> r;
  for (std::size_t i = 0; i < a.size(); ++i) r.push_back(a[i] / b[i]);
  return r;
}

QByteArray spread(const std::vector<double>& v, const char* format) {
  const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  char median[32], min[32], max[32];
  std::snprintf(median, sizeof median, format, bench::median(v));
  std::snprintf(min, sizeof min, format, *lo);
  std::snprintf(max, sizeof max, format, *hi);
  return QByteArray(median) + " (" + min + "-" + max + ")";
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QList<int> sizes = {1000, 10000, 100000, 1000000};
  int runs = 5;
  QString root, program;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == u"--sizes") {
      sizes.clear();
      for (const QString& s : args[i + 1].split(u',')) sizes << s.toInt();
    } else if (args[i] == u"--runs") {
      runs = std::max(1, args[i + 1].toInt());
    } else if (args[i] == u"--dir") {
      root = args[i + 1];
    } else if (args[i] == u"--program") {
      program = QFileInfo(args[i + 1]).absoluteFilePath();
    }
  }
  if (program.isEmpty()) {
    std::fprintf(stderr, "usage: bench_folder_listing --program PATH [--sizes N,...] [--runs N] [--dir DIR]\n");
    return 2;
  }
  XSession screen;
  if (!screen.open()) {
    std::fprintf(stderr, "no X display with the DAMAGE and XTEST extensions\n");
    return 2;
  }
  QTemporaryDir temp;
  if (root.isEmpty()) root = temp.path();
  const QString media = toolkit::cleanFolderPath(root + QStringLiteral("/media"));
  QDir().mkpath(media);
  for (const int n : sizes) {
    const QString dir = media + QStringLiteral("/files-%1").arg(n);
    if (!QDir(dir).isEmpty()) continue;
    QElapsedTimer t;
    t.start();
    std::printf("making %d files... ", n);
    std::fflush(stdout);
    const int made = makeFiles(dir, n);
    std::printf("%d in %.1f s\n", made, t.elapsed() / 1000.0);
  }
  // The program starts in the parent: History.ini beside it names it.
  {
    QFile history(QFileInfo(program).absolutePath() + QStringLiteral("/History.ini"));
    if (!history.open(QIODevice::WriteOnly)) return 2;
    history.write(QFile::encodeName(media) + "\r\n");
  }
  // The folder list shows the chain from the root down to the parent, then
  // the parent's subfolders in name order.
  const int parentRow = int(media.split(u'/', Qt::SkipEmptyParts).size()) + 1;
  QStringList subfolders = toolkit::readFolderEntries(media, toolkit::EntryKind::Folders);
  toolkit::sortFileNames(subfolders);

  const toolkit::FileMask mask(playback::mediaMask());
  std::vector<Row> rows;
  for (const int n : sizes) {
    Row row;
    row.files = n;
    rows.push_back(row);
  }
  for (int run = -1; run < runs; ++run) {  // run -1 warms the caches
    for (Row& row : rows) {
      const QString name = QStringLiteral("files-%1").arg(row.files);
      const QString dir = media + u'/' + name;
      const int folderRow = parentRow + 1 + int(subfolders.indexOf(name));
      double nameBytes = 0;
      {
        toolkit::FileNameList names;
        toolkit::FolderReader reader(dir, toolkit::EntryKind::Files, &mask);
        while (!reader.read(names, 1 << 20)) {
        }
        for (qsizetype i = 0; i < names.size(); ++i) nameBytes += double(names.bytes(i).size());
        row.listed = int(names.size());
      }
      const QByteArray path = QFile::encodeName(dir);
      const auto runLs = [&] { return bench::timeProgram({"ls", "-1", "-f", path.constData()}); };

      const pid_t pid = startProgram(program);
      if (!pid || !screen.watchWindow("Zarvel v8.0", 20000)) {
        std::fprintf(stderr, "the program's main window did not appear\n");
        if (pid) stopProgram(pid);
        return 2;
      }
      screen.moveTo(kFilesTabX, kFilesTabY);
      screen.paintsUntilQuiet(300);
      screen.click();
      screen.paintsUntilQuiet(1000);

      // One listing from the parent, and back: the times and the memory.
      const auto listOnce = [&](double lsMs, double* leftBytes) {
        screen.moveTo(kFolderX, folderRowY(folderRow));
        screen.paintsUntilQuiet(300);
        const double before = residentBytes(pid);
        const double clicked = screen.click();
        // No paint for three times what ls takes (and 300 ms) means the
        // list is complete: a long folder's rest comes well within that.
        const auto [firstPaint, lastPaint] = screen.paintsUntilQuiet(300 + 3 * lsMs);
        Listing l;
        l.firstPaint = firstPaint - clicked;
        l.complete = lastPaint - clicked;
        l.bytesPerEntry = row.listed ? (residentBytes(pid) - before - nameBytes) / row.listed : 0;
        screen.moveTo(kFolderX, folderRowY(parentRow));
        screen.paintsUntilQuiet(200);
        screen.click();
        screen.paintsUntilQuiet(500);
        *leftBytes = residentBytes(pid) - before;
        return l;
      };
      double left1 = 0, left2 = 0;
      const double ls1 = runLs();
      const Listing first = listOnce(ls1, &left1);
      const double ls2 = runLs();
      const Listing repeat = listOnce(ls2, &left2);
      stopProgram(pid);
      screen.forgetWindow();
      if (first.complete < 0 || repeat.complete < 0 || ls1 < 0 || ls2 < 0) {
        std::fprintf(stderr, "%s: no paint after the click, or ls failed\n", qPrintable(name));
        return 2;
      }
      if (run < 0) continue;
      row.lsFirst.push_back(ls1);
      row.lsRepeat.push_back(ls2);
      row.firstPaint.push_back(first.firstPaint);
      row.first.push_back(first.complete);
      row.repeat.push_back(repeat.complete);
      row.bytesFirst.push_back(first.bytesPerEntry);
      row.bytesRepeat.push_back(repeat.bytesPerEntry);
      row.leftFirst.push_back(left1 / 1048576.0);
      row.leftRepeat.push_back(left2 / 1048576.0);
    }
  }

  std::printf("\nfolder listing in the program's window, click to painted (X damage), with the media mask;\n"
              "median (min-max) of %d runs; LC_ALL=%s LANG=%s\n",
              runs, qgetenv("LC_ALL").constData(), qgetenv("LANG").constData());
  std::printf("%8s %8s %10s %12s %22s %22s %24s %24s\n", "files", "listed", "ls -1 -f", "first paint",
              "first / ls -1 -f", "repeat / ls -1 -f", "B/entry first, repeat", "MiB after leaving");
  bool ok = true;
  for (const Row& r : rows) {
    const std::vector<double> first = ratios(r.first, r.lsFirst), repeat = ratios(r.repeat, r.lsRepeat);
    char ls[32], paint[32];
    std::snprintf(ls, sizeof ls, "%.1fms", bench::median(r.lsFirst));
    std::snprintf(paint, sizeof paint, "%.1fms", bench::median(r.firstPaint));
    const QByteArray bytes = spread(r.bytesFirst, "%.0f") + ", " + spread(r.bytesRepeat, "%.0f");
    const QByteArray left = spread(r.leftFirst, "%+.1f") + ", " + spread(r.leftRepeat, "%+.1f");
    std::printf("%8d %8d %10s %12s %22s %22s %24s %24s\n", r.files, r.listed, ls, paint,
                spread(first, "%.2f").constData(), spread(repeat, "%.2f").constData(),
                r.listed >= 50000 ? bytes.constData() : "-", left.constData());
    ok = ok && bench::median(first) <= 1.0 && bench::median(repeat) <= 1.0;
    ok = ok && bench::median(r.leftFirst) <= 10 && bench::median(r.leftRepeat) <= 10;
    if (r.listed >= 50000) ok = ok && bench::median(r.bytesFirst) <= 48 && bench::median(r.bytesRepeat) <= 48;
  }
  std::printf("budgets: complete <= 1.0 x ls -1 -f, first and repeat; <= 48 bytes per entry from 50,000"
              " listed; <= 10 MiB after leaving: %s\n",
              ok ? "ok" : "OVER BUDGET");
  return ok ? 0 : 1;
}
