#include "platform/media/PlayState.h"

#include "platform/media/WindowsMediaPlayer.h"

namespace media::detail {

bool PlayStateTracker::set(int state) {
  if (state == state_) return false;
  state_ = state;
  return true;
}

bool PlayStateTracker::recompute() {
  if (!open() || !started_ || !restarted_) return false;
  if (pausedForCache_) return set(psBuffering);
  return set(paused_ ? psPaused : psPlaying);
}

void PlayStateTracker::loadIssued(int64_t entry) {
  // The state stays as it is until mpv starts the new file; events of the
  // file it replaces carry lower entry ids and are ignored.
  current_ = entry;
  open_ = true;
  started_ = false;
  restarted_ = false;
  stopPending_ = false;
}

void PlayStateTracker::stopIssued() {
  current_ = -1;
  open_ = false;
  started_ = false;
  restarted_ = false;
  stopPending_ = true;
}

bool PlayStateTracker::force(int state) { return set(state); }

bool PlayStateTracker::startFile(int64_t entry) {
  // Later entries than the one asked for come from a playlist or redirect
  // that the asked-for file expanded into.
  if (current_ < 0 || entry < current_) return false;
  current_ = entry;
  open_ = true;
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

bool PlayStateTracker::endFile(int64_t entry, EndReason reason, bool* error) {
  *error = false;
  if (entry != current_ || !open_) return false;
  switch (reason) {
    case EndReason::Eof:
      open_ = false;
      return set(psMediaEnded);
    case EndReason::Error:
      open_ = false;
      *error = true;
      return set(psReady);
    case EndReason::Stop:
      open_ = false;
      stopPending_ = true;
      return false;
    case EndReason::Other:  // a redirect: its entries follow
      return false;
  }
  return false;
}

bool PlayStateTracker::idleChanged(bool idle) {
  if (!idle || !stopPending_) return false;
  stopPending_ = false;
  return set(psStopped);
}

}  // namespace media::detail
