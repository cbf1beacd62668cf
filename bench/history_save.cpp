// Closing with a long History.ini: the main window starts with N recent
// folders (100,000 by default, one in ten a repeat) and is closed as the user
// closes it, which writes History.ini and Options.ini. The figure is the close
// alone; the peer is the earlier save, which looked each folder up in the
// list being built (a quadratic scan), timed on the same lines in the same
// run. Budget: well under 0.2 s at 100,000.
//
//   bench_history_save [--entries N] [--runs N] [--no-peer]

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "PeerTiming.h"
#include "app/MainUnit.h"
#include "app/Startup.h"
#include "platform/shell/Shell.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/TextFile.h"

namespace {

QStringList makeLines(const QString& openFolder, int n) {
  QStringList lines{openFolder};
  for (int i = 1; i < n; ++i)
    lines << (i % 10 == 0 ? lines[i / 2] : QStringLiteral("/home/user/Music/Artist %1/Album %2").arg(i).arg(i % 97));
  return lines;
}

// The earlier save's duplicate test: a scan of the lines kept so far.
double quadraticSaveMs(const QStringList& recent) {
  QElapsedTimer t;
  t.start();
  QStringList kept{recent.first()};
  for (const QString& r : recent)
    if (!kept.contains(r, Qt::CaseSensitive)) kept << r;
  return t.nsecsElapsed() / 1e6 + (kept.isEmpty() ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
  int entries = 100000, runs = 5;
  bool peer = true;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--entries") && i + 1 < argc) entries = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--no-peer")) peer = false;
  }
  app::prepareEnvironment();
  toolkit::TApplication application(argc, argv);
  QTemporaryDir home;
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));

  std::vector<double> closes;
  QStringList lines;
  for (int run = 0; run < runs; ++run) {
    QTemporaryDir base;
    QDir::setCurrent(base.path());
    lines = makeLines(base.path(), entries);
    if (!toolkit::saveLines(base.path() + "/History.ini", lines)) return 1;
    shell::setProgramPathForTesting(base.path() + "/zarvel");
    shell::setCommandLineForTesting({base.path() + "/zarvel"});
    app::Windows windows;
    windows.create();
    if (MainForm->FavDirCombo->count() != entries) {
      std::fprintf(stderr, "only %d entries were loaded\n", MainForm->FavDirCombo->count());
      return 1;
    }
    QElapsedTimer t;
    t.start();
    MainForm->close();
    closes.push_back(t.nsecsElapsed() / 1e6);
    const auto saved = toolkit::loadLines(base.path() + "/History.ini");
    if (!saved || saved->size() != entries - (entries - 1) / 10) {
      std::fprintf(stderr, "History.ini holds %lld lines\n", saved ? (long long)saved->size() : -1LL);
      return 1;
    }
  }
  const auto [mn, mx] = std::minmax_element(closes.begin(), closes.end());
  std::printf("History.ini with %d entries: close %.1f ms (median of %d; min %.1f, max %.1f)\n", entries,
              bench::median(closes), runs, *mn, *mx);
  if (peer) {
    const double old = quadraticSaveMs(lines);
    std::printf("earlier quadratic save of the same lines: %.0f ms; the close takes %.4f of it\n", old,
                bench::median(closes) / old);
  }
  std::printf("budget: well under 200 ms\n");
  return 0;
}
