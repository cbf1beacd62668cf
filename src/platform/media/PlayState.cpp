/*
 * Turns the player's commands and mpv's events into a single play state, each step returning
 * whether that state changed. A load records the entry ids to follow, a start event picks the
 * current one, and the first playback restart after it lets the pause and cache flags decide the
 * state. End events either leave the item open for its next entry or close it. A stop is reported
 * when mpv goes idle, not when it is asked for.
 */
#include "platform/media/PlayState.h"

#include "platform/media/WindowsMediaPlayer.h"

namespace media::detail {

bool PlayStateTracker::set(int state) {
  if (state == state_) return false;
  state_ = state;
  return true;
}

bool PlayStateTracker::recompute() {
  // Pause and cache changes before the first restart are only remembered, so they don't cut the
  // transitioning state short.
  if (!open() || !started_ || !restarted_) return false;
  // Waiting for the cache outranks pause: with both flags set the state is buffering.
  if (pausedForCache_) return set(psBuffering);
  return set(paused_ ? psPaused : psPlaying);
}

void PlayStateTracker::loadIssued(const QList<int64_t>& entries) {
  // The state stays as it is until mpv starts the new item; events of the
  // item it replaces carry other entry ids and are ignored.
  entries_ = entries;
  current_ = -1;
  open_ = true;
  started_ = false;
  restarted_ = false;
  played_ = false;
  stopPending_ = false;
}

void PlayStateTracker::stopIssued() {
  entries_.clear();
  current_ = -1;
  open_ = false;
  started_ = false;
  restarted_ = false;
  stopPending_ = true;
}

bool PlayStateTracker::force(int state) { return set(state); }

bool PlayStateTracker::startFile(int64_t entry) {
  if (!open_ || !entries_.contains(entry)) return false;
  current_ = entry;
  started_ = true;
  restarted_ = false;
  stopPending_ = false;
  return set(psTransitioning);
}

bool PlayStateTracker::playbackRestart() {
  if (!open() || !started_) return false;
  restarted_ = true;
  return recompute();
}

bool PlayStateTracker::pauseChanged(bool paused) {
  paused_ = paused;
  return recompute();
}

bool PlayStateTracker::cacheChanged(bool pausedForCache) {
  pausedForCache_ = pausedForCache;
  return recompute();
}

bool PlayStateTracker::endFile(int64_t entry, EndReason reason, bool* error, int64_t firstInserted, int inserted) {
  *error = false;
  // After loadIssued() current_ is -1, so the end of the replaced item's entry stops here.
  if (!open() || entry != current_) return false;
  const bool last = entries_.last() == entry;
  switch (reason) {
    case EndReason::Eof:
    case EndReason::Error:
      if (reason == EndReason::Eof) played_ = true;
      started_ = false;
      if (!last) return false;  // mpv goes on to the next entry
      open_ = false;
      // One entry played to its end is enough: if the first ends normally and the last fails, the
      // item still counts as ended, without an error.
      if (played_) return set(psMediaEnded);
      *error = true;
      return set(psReady);
    case EndReason::Stop:
      open_ = false;
      stopPending_ = true;
      return false;
    case EndReason::Redirect: {
      const qsizetype at = entries_.indexOf(entry);
      entries_.removeAt(at);
      // The new ids take the old one's place in order: with entries 4 and 5, redirecting 4 to two
      // entries from id 6 gives 6, 7, 5.
      for (int i = 0; i < inserted; ++i) entries_.insert(at + i, firstInserted + i);
      if (entries_.isEmpty()) {  // an empty playlist
        open_ = false;
        *error = true;
        return set(psReady);
      }
      return false;
    }
    case EndReason::Other:
      return false;
  }
  return false;
}

bool PlayStateTracker::idleChanged(bool idle) {
  // Idle counts once per stop; startFile() clears the flag, so a new item that starts first isn't
  // reported as stopped.
  if (!idle || !stopPending_) return false;
  stopPending_ = false;
  return set(psStopped);
}

}  // namespace media::detail
