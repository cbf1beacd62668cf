// Opening files one after the other in the player, as the play-all chain and
// Next do: the CPU the process spends from the first file playing until the
// last of the given number of further opens is playing (each open waits for
// the one before to play). The peer is mpv's playlist-next over the same
// files (file_opens.sh). Usage: bench_file_opens <opens> <file>...
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "platform/media/WindowsMediaPlayer.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <opens> <file>...\n", argv[0]);
    return 2;
  }
  const int opens = std::atoi(argv[1]);
  QStringList files;
  for (int i = 2; i < argc; ++i) files << QString::fromLocal8Bit(argv[i]);

  media::TWindowsMediaPlayer::setExtraOptions({{"ao", "null"}});
  QWidget window;
  window.resize(800, 560);
  auto* player = new media::TWindowsMediaPlayer(&window);
  player->resize(window.size());
  window.show();

  int opened = -1;  // the first file warms up: mpv, the output, the decoders
  std::clock_t start = 0;
  QObject::connect(player, &media::TWindowsMediaPlayer::OnStatusChange, [&] {
    // Closed as the program closes it at exit, before the window goes.
    if (opened == opens && player->playState() == media::psStopped) QCoreApplication::quit();
    if (player->playState() != media::psPlaying || opened == opens) return;
    if (opened == -1) start = std::clock();
    if (++opened == opens) {
      std::printf("opens=%d cpu_s=%.3f\n", opens, double(std::clock() - start) / CLOCKS_PER_SEC);
      player->close();
      return;
    }
    player->setURL(files[(opened + 1) % files.size()]);
  });
  QObject::connect(player, &media::TWindowsMediaPlayer::OnMediaError, [&](const QString& item) {
    std::fprintf(stderr, "cannot play %s\n", qPrintable(item));
    QCoreApplication::exit(1);
  });
  QTimer::singleShot(300, [&] { player->setURL(files[0]); });
  return app.exec();
}
