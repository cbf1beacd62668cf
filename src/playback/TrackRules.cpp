/*
 * Computes the next speed, the next track and the time under a point from the values passed in,
 * keeping no playback state of its own.
 */
#include "playback/TrackRules.h"

#include <QCoreApplication>
#include <QtMath>

namespace playback {

const QList<double>& speedSteps() {
  static const QList<double> steps{0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
  return steps;
}

bool sameSpeed(double a, double b) { return qAbs(a - b) < 0.001; }

QString speedCaption(double speed) {
  if (sameSpeed(speed, 1.0)) return QCoreApplication::translate("playback", "Normal");
  return QString::number(speed, 'g', 3) + QChar(0x00D7);
}

// The margin keeps a rounded speed from returning its own step: 1.0 goes up to 1.25. Both searches
// need the steps in ascending order.
double steppedSpeed(double speed, int direction) {
  const QList<double>& steps = speedSteps();
  if (direction > 0) {
    for (double s : steps)
      if (s > speed + 0.001) return s;
    return steps.last();
  }
  for (auto it = steps.rbegin(); it != steps.rend(); ++it)
    if (*it < speed - 0.001) return *it;
  return steps.first();
}

int64_t nextTrackId(const QList<int64_t>& ids, int64_t current, bool withNone) {
  if (ids.isEmpty()) return 0;
  const qsizetype i = ids.indexOf(current);
  if (i < 0) return ids.first();
  if (i + 1 < ids.size()) return ids[i + 1];
  return withNone ? 0 : ids.first();
}

int seekSecondAt(int x, int grooveLeft, int grooveWidth, int handleWidth, int maximum) {
  if (maximum <= 0) return 0;
  const int span = grooveWidth - handleWidth;
  if (span <= 0) return 0;
  // With a groove from 16 of width 200, a handle of 40 and a maximum of 80, x = 116 gives (116 -
  // 16 - 20) / 160 = 0.5, second 40.
  const double at = double(x - grooveLeft - handleWidth / 2.0) / span;
  return qBound(0, int(qFloor(at * maximum + 0.5)), maximum);
}

}  // namespace playback
