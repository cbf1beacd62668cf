// Opening files one after the other in the whole program, as a user does with
// the Next button: each click goes through the file list, the status bar, the
// mini window and the player, and the next click comes the given time after
// the file before plays. Printed: the CPU the process spends from the first
// file playing until the last of the given number of further opens is
// playing, and the size of the video area (the peer's window is given the
// same). The peer is mpv's playlist-next over the same files (file_opens.sh).
// Usage: bench_file_opens <opens> <folder of media files> [milliseconds]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "EventWait.h"
#include "app/MainUnit.h"
#include "app/Startup.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/shell/Shell.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/toolkit/FileCtrl.h"

namespace {

void sendMouse(QWidget* w, QEvent::Type type, QPoint at) {
  QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A click on the Next button, as the pointer gives it.
void clickNext() {
  QWidget* next = MainForm->NextButton;
  const QPoint at = next->rect().center();
  sendMouse(next, QEvent::MouseButtonPress, at);
  sendMouse(next, QEvent::MouseButtonRelease, at);
}

}  // namespace

int main(int argc, char** argv) {
  app::prepareEnvironment();
  toolkit::TApplication application(argc, argv);
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s <opens> <folder> [milliseconds]\n", argv[0]);
    return 2;
  }
  const int opens = std::atoi(argv[1]);
  const int dwellMs = argc == 4 ? std::atoi(argv[3]) : 0;
  const QString folder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
  media::TWindowsMediaPlayer::setExtraOptions({{"ao", "null"}});

  // The program's data files in a folder of their own; its file list opens on
  // the media folder.
  QTemporaryDir base;
  shell::setProgramPathForTesting(base.path() + QStringLiteral("/zarvel"));
  QFile history(base.path() + QStringLiteral("/History.ini"));
  if (!history.open(QIODevice::WriteOnly)) return 2;
  history.write(folder.toUtf8() + "\r\n");
  history.close();
  shell::setCommandLineForTesting({base.path() + QStringLiteral("/zarvel")});
  app::Windows windows;
  windows.create();
  MainForm->show();
  if (!bench::waitFor([] { return MainForm->FileListBox1->count() > 0; }, 10000)) {
    std::fprintf(stderr, "the file list never showed the media in %s\n", qPrintable(folder));
    return 2;
  }

  media::TWindowsMediaPlayer* player = MainForm->WindowsMediaPlayer1;
  int opened = -1;  // the first file warms up: mpv, the output, the decoders
  std::clock_t start = 0;
  QElapsedTimer wall;
  QObject::connect(player, &media::TWindowsMediaPlayer::OnStatusChange, [&] {
    // The media closed before the window goes, then the program closes.
    if (opened == opens && player->playState() == media::psStopped)
      QTimer::singleShot(0, MainForm, &QWidget::close);
    if (player->playState() != media::psPlaying || opened == opens) return;
    if (opened == -1) {
      start = std::clock();
      wall.start();
    }
    if (++opened == opens) {
      std::printf("opens=%d cpu_s=%.3f wall_s=%.3f video=%dx%d\n", opens,
                  double(std::clock() - start) / CLOCKS_PER_SEC, wall.elapsed() / 1000.0, player->width(),
                  player->height());
      std::fflush(stdout);
      player->close();
      return;
    }
    // The click comes from the event loop, as the user's does.
    QTimer::singleShot(dwellMs, clickNext);
  });
  // A file that does not play ends the run at the program's error box.
  toolkit::setMessageHook([](toolkit::MessageKind, const QString&, const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::_Exit(1);
    return false;
  });
  QTimer::singleShot(300, clickNext);
  return application.exec();
}
