#pragma once
// Rules of the transport and the time display: the status text of a player
// state, the previous and next entries of the file list, the time text, and
// the volume from a point on the volume image.

#include <QString>
#include <optional>

namespace playback {

// The status panel's text for a player state; nothing for the scanning states
// 4 and 5, which leave the text as it is.
std::optional<QString> statusText(int playState);

// The entry before / after `selected` (-1: nothing selected) in a list of
// `count` entries, wrapping at either end.
int previousIndex(int selected, int count);
int nextIndex(int selected, int count);

// "hh:mm:ss | hh:mm:ss" for a position and a length in whole seconds.
QString timeText(qint64 position, qint64 length);
QString clockText(qint64 seconds);

// Whether a player state holds media that commands can act on: opening,
// playing, paused, buffering (not undefined, stopped, ended or ready).
bool holdsMedia(int playState);

// Whole seconds of a player value, truncated toward zero.
qint64 wholeSeconds(double seconds);

// The volume for a point x on the volume image: 4 times x, within 0 to 100.
int volumeForX(int x);
// The level bar's width for a volume.
inline int levelBarWidth(int volume) { return volume / 4; }
// One step of the volume: one pixel of the level bar.
inline constexpr int kVolumeStep = 4;
// The volume `steps` steps above (below, when negative) `volume`, within 0 to 100.
int steppedVolume(int volume, int steps);
// The seek bar position `seconds` after (before) `position`, within the bar.
int seekTarget(int position, int seconds, int maximum);

}  // namespace playback
