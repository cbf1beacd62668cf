#pragma once
// The control's playState, worked out from mpv's file lifecycle: which file
// the player follows (by playlist entry id), whether it has started, and the
// pause and cache flags. The whole state table lives here; the player feeds it
// mpv's events and its own commands and emits OnStatusChange when it changes.

#include <cstdint>

namespace media::detail {

enum class EndReason { Eof, Stop, Error, Other };

class PlayStateTracker {
 public:
  int state() const { return state_; }
  // A file is open or opening: play() unpauses it rather than opening again.
  bool open() const { return current_ >= 0 && open_; }

  // Commands the player gave. Each returns true when playState changed.
  void loadIssued(int64_t entry);
  void stopIssued();
  bool force(int state);

  // mpv's events.
  bool startFile(int64_t entry);
  bool playbackRestart();
  bool pauseChanged(bool paused);
  bool cacheChanged(bool pausedForCache);
  // Sets *error when the file the player follows failed.
  bool endFile(int64_t entry, EndReason reason, bool* error);
  bool idleChanged(bool idle);

 private:
  bool set(int state);
  bool recompute();

  int state_ = 0;
  int64_t current_ = -1;    // entry followed; -1 after a stop or before any file
  bool open_ = false;       // current entry has not ended
  bool started_ = false;    // its start-file has arrived
  bool restarted_ = false;  // its first playback-restart has arrived
  bool paused_ = false;
  bool pausedForCache_ = false;
  bool stopPending_ = false;  // the next idle means stopped
};

}  // namespace media::detail
