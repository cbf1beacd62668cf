#pragma once
// The media player's inner state, shared by its source files: mpv's handle
// and event loop, the item being played and what mpv last reported of it.
// Only the player's own files include this.

#include <mpv/client.h>

#include <QHash>
#include <QList>
#include <QPoint>
#include <atomic>
#include <initializer_list>

#include "platform/media/PlayState.h"
#include "platform/media/Tracks.h"
#include "platform/media/VideoOutput.h"
#include "platform/media/WindowsMediaPlayer.h"

namespace media {
namespace detail {
class FullScreenHost;
class MpvRenderWidget;
}  // namespace detail

struct TWindowsMediaPlayer::Impl {
  explicit Impl(TWindowsMediaPlayer* player) : q(player), output(detail::chooseVideoOutput()) {}

  TWindowsMediaPlayer* q;
  VideoOutput output;
  QWidget* surface = nullptr;
  detail::MpvRenderWidget* render = nullptr;  // the surface, for the render API
  detail::FullScreenHost* fullScreen = nullptr;

  mpv_handle* mpv = nullptr;
  bool mpvFailed = false;
  std::atomic<bool> wakeupPending{false};
  bool draining = false;
  detail::PlayStateTracker tracker;

  QByteArray chosenVo;  // the output mpv settled on for the first video
  bool voPinned = false;
  void pinVideoOutput();
  // The item being played: the entries the player asked for (others come from
  // a playlist among them) and whether it may reach the network.
  QList<int64_t> issued;
  bool network = false;
  int lavfNetwork = -1;  // what libavformat's protocols were last set to
  int64_t startedEntry = -1;
  void checkEntry(uint64_t hook);

  QByteArray chosenHwdec;  // the decoder mpv settled on for the first video
  bool hwdecPinned = false;
  void noteHardwareDecoder(const QByteArray& current);
  void pinHardwareDecoder();

  QString url;
  bool autoStart = true;
  // What setOpenExtras gave, until setURL takes it; then the item's own, kept
  // for a play() that opens the item again (its start only for the first
  // opening).
  OpenExtras nextExtras;
  OpenExtras extras;
  bool startPending = false;
  // The item's entries, with those a playlist among them brought in, and
  // whether the current entry is one of them.
  QList<int64_t> itemEntries;
  bool playingItem = false;
  bool subtitlesIssued = true;  // the item's subtitle files went to mpv
  uint64_t loads = 0;           // counts the items opened: replies of one gone are dropped
  // The commands whose replies are awaited: the item's loadfile commands
  // (the entry's index) and its subtitle files (the file).
  struct Reply {
    uint64_t load;
    qsizetype entry = -1;
    QString subtitle;
  };
  QHash<uint64_t, Reply> replies;
  uint64_t nextReply = 1000;  // the replies read are told apart from the rest (0)
  void addSubtitle(const QString& path, bool select);
  void addItemSubtitles();
  void commandReplied(const mpv_event& e);
  void loaded(qsizetype index, int64_t entry);
  void loadFailed();
  // The highest playlist entry id mpv has given: it numbers new entries on
  // from it, one by one.
  int64_t lastEntry = 0;
  void noteEntry(int64_t entry) { lastEntry = qMax(lastEntry, entry); }

  detail::TrackList trackList;  // as mpv last listed it
  void setTracks(const detail::TrackList& list);
  // A choice of track asked of mpv and not yet in its list (-1: none asked;
  // 0: no track): the list shows it meanwhile, so that a key cycling the
  // tracks goes on from it even when a list made before it arrives late.
  int64_t pendingAudio = -1, pendingSubtitle = -1;
  void tracksListed(detail::TrackList list);

  double speed = 1;
  double subDelay = 0;
  double subScale = 1;
  // What mpv's pause was last set to; nothing else changes it (mpv's own
  // bindings are off).
  bool paused = false;
  void setPause(bool on) {
    paused = on;
    setAsync("pause", on ? "yes" : "no");
  }
  bool stretch = true;
  bool mute = false;
  int volume = 100;

  bool ensure();
  void drain();
  void handle(const mpv_event& e);
  bool restartPending = false;  // a playback-restart waits for the values after it
  void flushRestart();
  void load();
  void stop();
  void changed(bool stateChanged) {
    if (stateChanged) emit q->OnStatusChange();
  }
  void doubleClick(int button, int shift, int x, int y);
  QPoint messagePoint(const mpv_event_client_message& m) const;

  // Position, length and buffering as mpv last reported them: reading them
  // from mpv would wait on its core, which at a file's end is busy playing
  // out the audio output's buffer for up to half a second.
  double position = 0;
  double length = 0;
  int buffering = 100;
  QVariantMap tags;  // the open file's tags as mpv read them
  void forgetFileValues() {
    position = 0;
    length = 0;
    buffering = 100;
  }
  void setAsync(const char* name, const QByteArray& value) {
    const char* v = value.constData();
    if (mpv) mpv_set_property_async(mpv, 0, name, MPV_FORMAT_STRING, &v);
  }
  void command(std::initializer_list<const char*> args) {
    if (!mpv) return;
    QList<const char*> a(args);
    a.append(nullptr);
    mpv_command_async(mpv, 0, a.data());
  }
};

}  // namespace media
