#pragma once
// The control's playState, worked out from mpv's file lifecycle: which media
// item the player follows (the playlist entries it asked for, and those a
// playlist among them expanded into), whether the current entry has started,
// and the pause and cache flags. The whole state table lives here; the player
// feeds it mpv's events and its own commands and emits OnStatusChange when it
// changes.

#include <QList>
#include <cstdint>

namespace media::detail {

enum class EndReason { Eof, Stop, Error, Redirect, Other };

class PlayStateTracker {
 public:
  int state() const { return state_; }
  // A media item is open or opening: play() unpauses it rather than opening
  // it again.
  bool open() const { return !entries_.isEmpty() && open_; }

  // Commands the player gave. Each returns true when playState changed.
  // `entries`: the playlist entry ids of the item, in playing order.
  void loadIssued(const QList<int64_t>& entries);
  void stopIssued();
  bool force(int state);

  // mpv's events.
  bool startFile(int64_t entry);
  bool playbackRestart();
  bool pauseChanged(bool paused);
  bool cacheChanged(bool pausedForCache);
  // An entry that fails or ends goes on to the next one of the item; after
  // the last, the item has ended (8), or, when none of it played to its end,
  // failed: *error is set and the state is 10. A redirect (a playlist file)
  // puts its `inserted` entries, from id `firstInserted` on, in its place.
  bool endFile(int64_t entry, EndReason reason, bool* error, int64_t firstInserted = 0, int inserted = 0);
  bool idleChanged(bool idle);

 private:
  bool set(int state);
  bool recompute();

  int state_ = 0;
  QList<int64_t> entries_;  // the item followed; empty after a stop or before any file
  int64_t current_ = -1;    // the entry playing or opening
  bool open_ = false;       // the item has not ended
  bool started_ = false;    // the current entry's start-file has arrived
  bool restarted_ = false;  // its first playback-restart has arrived
  bool played_ = false;     // an entry of the item reached its end
  bool paused_ = false;
  bool pausedForCache_ = false;
  bool stopPending_ = false;  // the next idle means stopped
};

}  // namespace media::detail
