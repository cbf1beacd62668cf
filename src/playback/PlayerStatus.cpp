/*
 * Turns the player's numbers into texts and bounded values, holding nothing between calls. List
 * steps wrap at the ends, while volume and seek steps stop there.
 */
#include "playback/PlayerStatus.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <cmath>

namespace playback {

std::optional<QString> statusText(int playState) {
  switch (playState) {
    case 0:
      return QCoreApplication::translate("playback", "Please Wait..");
    case 1:
      return QCoreApplication::translate("playback", "Media Stopped..");
    case 2:
      return QCoreApplication::translate("playback", "Media Paused..");
    case 3:
      return QCoreApplication::translate("playback", "Media Playing..");
    case 6:
      return QCoreApplication::translate("playback", "Buffering..");
    case 7:
      return QCoreApplication::translate("playback", "Waiting..");
    case 8:
      return QCoreApplication::translate("playback", "Media Ended..");
    case 9:
      return QCoreApplication::translate("playback", "Preparing..");
    case 10:
      return QCoreApplication::translate("playback", "Ready..");
    case 11:
      return QCoreApplication::translate("playback", "Reconnecting..");
    default:
      return std::nullopt;
  }
}

// With nothing selected (-1) this gives the last entry and nextIndex the first; an empty list
// gives -1 here and 0 there.
int previousIndex(int selected, int count) {
  const int i = selected - 1;
  return i < 0 ? count - 1 : i;
}

int nextIndex(int selected, int count) {
  const int i = selected + 1;
  return i >= count ? 0 : i;
}

QString clockText(qint64 t) {
  auto part = [](qint64 v) {
    // A negative time gives parts below zero, shown as 00.
    v = qMax<qint64>(v, 0);
    return v < 10 ? QStringLiteral("0%1").arg(v) : QString::number(v);
  };
  // Hours do not wrap at a day: 90061 seconds read 25:01:01.
  return part(t / 3600) + QLatin1Char(':') + part((t / 60) % 60) + QLatin1Char(':') + part(t % 60);
}

QString timeText(qint64 position, qint64 length) {
  return clockText(position) + QStringLiteral(" | ") + clockText(length);
}

// Tested by exclusion, so the scanning states 4 and 5 count as holding media too.
bool holdsMedia(int playState) {
  // The player's state numbers: 0 undefined, 1 stopped, 8 media ended, 10 ready.
  return playState != 0 && playState != 1 && playState != 8 && playState != 10;
}

qint64 wholeSeconds(double seconds) {
  // Converting NaN or an infinity to an integer is undefined, so these become 0 first.
  if (!std::isfinite(seconds)) return 0;
  return qint64(std::trunc(seconds));
}

int volumeForX(int x) { return qBound(0, 4 * x, 100); }

int steppedVolume(int volume, int steps) { return qBound(0, volume + steps * kVolumeStep, 100); }

int seekTarget(int position, int seconds, int maximum) {
  // qBound needs its lower limit not above the upper, so a negative maximum counts as 0.
  return qBound(0, position + seconds, qMax(0, maximum));
}

}  // namespace playback
