#pragma once
// Rules of the Screen tab's track and speed commands: the speed steps and
// their captions, a step up or down, the next track in a cycle, and the time
// under a point of the seek bar.

#include <QList>
#include <QString>
#include <cstdint>

namespace playback {

// The Speed menu's steps, slowest first, and their captions ("0.5×", "Normal").
const QList<double>& speedSteps();
QString speedCaption(double speed);
// The step `direction` (+1 faster, -1 slower) from `speed`: the next step of
// the menu beyond it, or the end step when there is none beyond.
double steppedSpeed(double speed, int direction);
// Whether a speed is the step shown by a menu item (within rounding).
bool sameSpeed(double a, double b);

// The track after `current` among `ids` (in their order), for a key that
// cycles them. With `withNone`, 0 (no track) comes after the last and before
// the first; without, the cycle wraps from the last to the first. A current
// id not among them goes to the first.
int64_t nextTrackId(const QList<int64_t>& ids, int64_t current, bool withNone);

// The whole second of a bar of `maximum` seconds under x, for a groove from
// `grooveLeft` of `grooveWidth` pixels whose handle is `handleWidth` wide (as
// the style places the handle's centre).
int seekSecondAt(int x, int grooveLeft, int grooveWidth, int handleWidth, int maximum);

}  // namespace playback
