#include "platform/media/WindowsMediaPlayer.h"

#include <mpv/client.h>
#include <mpv/stream_cb.h>

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstring>
#include <utility>

#include "platform/media/FullScreen.h"
#include "platform/media/MediaSource.h"
#include "platform/media/MidiStream.h"
#include "platform/media/MpvCommands.h"
#include "platform/media/MpvRenderWidget.h"
#include "platform/media/PlayerAccess.h"
#include "platform/media/PlayerImpl.h"
#include "platform/media/VideoOutput.h"

namespace media {
namespace {

QList<QPair<QString, QString>>& extraOptions() {
  static QList<QPair<QString, QString>> options;
  return options;
}

// mpv's own window takes the mouse when it embeds by window id; these
// bindings hand its double and right clicks back to us as client messages,
// with the pointer's place in mpv's window.
constexpr const char kDoubleClickMessage[] = "zarvel-double-click";
constexpr const char kRightClickMessage[] = "zarvel-right-click";
// The wheel over mpv's window, a notch up or down.
constexpr const char kWheelUpMessage[] = "zarvel-wheel-up";
constexpr const char kWheelDownMessage[] = "zarvel-wheel-down";

// reply_userdata of the observed properties.
enum Observed : uint64_t {
  kPause = 1,
  kPausedForCache,
  kIdleActive,
  kCurrentVo,
  kHwdecCurrent,
  kOnLoad,
  kTrackList,
  kTimePos,
  kDuration,
  kBuffering,
  kMetadata,
};
// Options every entry is loaded with: they hold for that file only (mpv puts
// back the values from before at the file's end), so each file starts with
// no subtitle delay, the normal subtitle size and its own track choice.
constexpr const char kPerFileOptions[] = "sub-delay=0,sub-scale=1,aid=auto,sid=auto";

// A playlist entry that may not be opened is sent here, a stream that never
// opens: mpv reports the entry as failed and goes on to the next.
constexpr const char kRefused[] = "zarvel-refused";

int eventButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

int eventShift(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

detail::EndReason endReason(int r) {
  switch (r) {
    case MPV_END_FILE_REASON_EOF:
      return detail::EndReason::Eof;
    case MPV_END_FILE_REASON_STOP:
      return detail::EndReason::Stop;
    case MPV_END_FILE_REASON_ERROR:
      return detail::EndReason::Error;
    case MPV_END_FILE_REASON_REDIRECT:
      return detail::EndReason::Redirect;
    default:
      return detail::EndReason::Other;
  }
}

}  // namespace

// mpv is made on first use, not with the control, so that start-up does not
// wait for it.
bool TWindowsMediaPlayer::Impl::ensure() {
  if (mpv) return true;
  if (mpvFailed) return false;
  // mpv refuses to start under a numeric locale other than C (the
  // application object set the user's).
  std::setlocale(LC_NUMERIC, "C");
  mpv = mpv_create();
  if (!mpv) {
    mpvFailed = true;
    return false;
  }
  auto opt = [this](const char* name, const QByteArray& value) {
    mpv_set_option_string(mpv, name, value.constData());
  };
  opt("config", "no");
  opt("ytdl", "no");
  opt("audio-fallback-to-null", "yes");
  opt("input-default-bindings", "no");
  opt("input-vo-keyboard", "no");
  opt("osc", "no");
  opt("osd-level", "0");
  opt("load-stats-overlay", "no");
  opt("load-osd-console", "no");
  opt("load-auto-profiles", "no");
  opt("keep-open", "no");
  opt("idle", "yes");
  opt("hwdec", "auto-safe");
  // The media is the file the user opened, with the tracks it holds: no
  // subtitle or cover picture is taken from the files beside it. Looking for
  // them reads the whole folder at every open, about a second in a folder of
  // a million files.
  opt("sub-auto", "no");
  opt("cover-art-auto", "no");
  opt("cursor-autohide", "no");
  opt("speed", QByteArray::number(speed));
  opt("audio-pitch-correction", "yes");
  opt("vo", detail::mpvVideoOutputs(output));
  if (output == VideoOutput::WindowId) {
    // OpenGL only. Where no GPU renderer takes, mpv goes on to its Vulkan
    // contexts, and the failing VK_KHR_display one closes descriptor 0, which
    // by then may be an X connection (Qt's or mpv's): it broke.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) opt("gpu-api", "opengl");
    int64_t wid = static_cast<int64_t>(surface->winId());
    mpv_set_option(mpv, "wid", MPV_FORMAT_INT64, &wid);
  }
  opt("video-unscaled", stretch ? "no" : "yes");
  opt("volume", QByteArray::number(volume));
  opt("mute", mute ? "yes" : "no");
  for (const auto& [name, value] : extraOptions()) opt(name.toUtf8().constData(), value.toUtf8());
  if (mpv_initialize(mpv) < 0) {
    mpv_terminate_destroy(mpv);
    mpv = nullptr;
    mpvFailed = true;
    return false;
  }
  mpv_observe_property(mpv, kPause, "pause", MPV_FORMAT_FLAG);
  mpv_observe_property(mpv, kPausedForCache, "paused-for-cache", MPV_FORMAT_FLAG);
  mpv_observe_property(mpv, kIdleActive, "idle-active", MPV_FORMAT_FLAG);
  if (output == VideoOutput::WindowId) mpv_observe_property(mpv, kCurrentVo, "current-vo", MPV_FORMAT_STRING);
  mpv_observe_property(mpv, kHwdecCurrent, "hwdec-current", MPV_FORMAT_STRING);
  mpv_observe_property(mpv, kTrackList, "track-list", MPV_FORMAT_NODE);
  mpv_observe_property(mpv, kTimePos, "time-pos", MPV_FORMAT_DOUBLE);
  mpv_observe_property(mpv, kDuration, "duration", MPV_FORMAT_DOUBLE);
  mpv_observe_property(mpv, kBuffering, "cache-buffering-state", MPV_FORMAT_INT64);
  mpv_observe_property(mpv, kMetadata, "metadata", MPV_FORMAT_NODE);
  detail::addMidiProtocol(mpv);
  mpv_stream_cb_add_ro(mpv, kRefused, nullptr,
                       [](void*, char*, mpv_stream_cb_info*) { return int(MPV_ERROR_LOADING_FAILED); });
  mpv_hook_add(mpv, kOnLoad, "on_load", 0);
  for (const auto& [key, message] :
       {std::pair{"MBTN_LEFT_DBL", kDoubleClickMessage}, {"MBTN_RIGHT", kRightClickMessage},
        {"WHEEL_UP", kWheelUpMessage}, {"WHEEL_DOWN", kWheelDownMessage}}) {
    // "${=mouse-pos}": the pointer's place as mpv's raw text, {"x":..,"y":..}.
    const QByteArray bind = QByteArray("script-message ") + message + " ${=mouse-pos}";
    const char* keybind[] = {"keybind", key, bind.constData(), nullptr};
    mpv_command(mpv, keybind);
  }
  // mpv's events are drained on the user-interface thread: the callback (on
  // one of mpv's threads) posts one queued drain at a time.
  mpv_set_wakeup_callback(
      mpv,
      [](void* p) {
        auto* d = static_cast<Impl*>(p);
        if (!d->wakeupPending.exchange(true))
          QMetaObject::invokeMethod(
              d->q, [d] { d->drain(); }, Qt::QueuedConnection);
      },
      this);
  if (render) render->attach(mpv);
  wakeupPending = true;
  QMetaObject::invokeMethod(
      q, [this] { drain(); }, Qt::QueuedConnection);
  return true;
}

void TWindowsMediaPlayer::Impl::drain() {
  wakeupPending = false;
  // A handler that runs a nested event loop (a message box) must not see a
  // second drain start under it; the outer one goes on when it returns.
  if (draining || !mpv) return;
  draining = true;
  QPointer<TWindowsMediaPlayer> alive(q);
  while (true) {
    const mpv_event* e = mpv_wait_event(mpv, 0);
    if (e->event_id == MPV_EVENT_NONE) {
      if (!restartPending) break;
      flushRestart();  // then look again: its handlers may have given mpv commands
    } else {
      // (The event stays valid: only the next mpv_wait_event ends it.)
      if (restartPending && e->event_id != MPV_EVENT_PROPERTY_CHANGE) {
        flushRestart();
        if (!alive) return;
      }
      handle(*e);
    }
    if (!alive) return;  // a handler deleted the player
  }
  draining = false;
}

// mpv hands out the properties' changes after the events queued before them,
// so the position and length of a file that has just started come after its
// playback-restart. Its playing state is worked out once they are in: after
// the property changes that follow it, before the next event.
void TWindowsMediaPlayer::Impl::flushRestart() {
  if (!restartPending) return;
  restartPending = false;
  changed(tracker.playbackRestart());
}

void TWindowsMediaPlayer::Impl::handle(const mpv_event& e) {
  switch (e.event_id) {
    case MPV_EVENT_START_FILE:
      startedEntry = static_cast<mpv_event_start_file*>(e.data)->playlist_entry_id;
      noteEntry(startedEntry);
      playingItem = itemEntries.contains(startedEntry);
      forgetFileValues();  // mpv reports the new file's once it has them
      changed(tracker.startFile(startedEntry));
      break;
    case MPV_EVENT_FILE_LOADED:
      // The item's subtitle files go into its first entry that opens.
      if (playingItem && !subtitlesIssued && tracker.open()) addItemSubtitles();
      break;
    case MPV_EVENT_PLAYBACK_RESTART:
      restartPending = true;
      break;
    case MPV_EVENT_END_FILE: {
      const auto* f = static_cast<mpv_event_end_file*>(e.data);
      forgetFileValues();
      noteEntry(f->playlist_entry_id);
      if (f->playlist_insert_num_entries > 0)
        noteEntry(f->playlist_insert_id + f->playlist_insert_num_entries - 1);
      if (f->reason == MPV_END_FILE_REASON_REDIRECT && itemEntries.contains(f->playlist_entry_id))
        for (int i = 0; i < f->playlist_insert_num_entries; ++i) itemEntries << f->playlist_insert_id + i;
      bool error = false;
      changed(tracker.endFile(f->playlist_entry_id, endReason(f->reason), &error, f->playlist_insert_id,
                              f->playlist_insert_num_entries));
      if (error) emit q->OnMediaError(url);
      break;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
      const auto* p = static_cast<mpv_event_property*>(e.data);
      if (e.reply_userdata == kCurrentVo) {
        if (p->format == MPV_FORMAT_STRING)
          chosenVo = *static_cast<char**>(p->data);
        else
          pinVideoOutput();  // the output has just closed
        break;
      }
      if (e.reply_userdata == kTimePos || e.reply_userdata == kDuration) {
        const double v = p->format == MPV_FORMAT_DOUBLE ? *static_cast<double*>(p->data) : 0;
        (e.reply_userdata == kTimePos ? position : length) = v;
        break;
      }
      if (e.reply_userdata == kBuffering) {
        buffering = p->format == MPV_FORMAT_INT64
                        ? int(std::clamp<int64_t>(*static_cast<int64_t*>(p->data), 0, 100))
                        : 100;
        break;
      }
      if (e.reply_userdata == kMetadata) {
        const QVariantMap now = p->format == MPV_FORMAT_NODE
                                    ? detail::nodeToVariant(*static_cast<mpv_node*>(p->data)).toMap()
                                    : QVariantMap();
        if (now != tags) {
          tags = now;
          emit q->OnTagsChange();
        }
        break;
      }
      if (e.reply_userdata == kTrackList) {
        tracksListed(
            p->format == MPV_FORMAT_NODE
                ? detail::parseTrackList(detail::nodeToVariant(*static_cast<mpv_node*>(p->data)).toList())
                : detail::TrackList());
        break;
      }
      if (e.reply_userdata == kHwdecCurrent) {
        if (p->format == MPV_FORMAT_STRING)
          noteHardwareDecoder(*static_cast<char**>(p->data));
        else
          pinHardwareDecoder();  // the decoder has just closed
        break;
      }
      const bool on = p->format == MPV_FORMAT_FLAG && *static_cast<int*>(p->data);
      if (e.reply_userdata == kPause)
        changed(tracker.pauseChanged(on));
      else if (e.reply_userdata == kPausedForCache)
        changed(tracker.cacheChanged(on));
      else if (e.reply_userdata == kIdleActive)
        changed(tracker.idleChanged(on));
      break;
    }
    case MPV_EVENT_HOOK:
      checkEntry(static_cast<mpv_event_hook*>(e.data)->id);
      break;
    case MPV_EVENT_COMMAND_REPLY:
      commandReplied(e);
      break;
    case MPV_EVENT_CLIENT_MESSAGE: {
      const auto* m = static_cast<mpv_event_client_message*>(e.data);
      if (m->num_args < 1) break;
      if (std::strcmp(m->args[0], kDoubleClickMessage) == 0) {
        const QPoint at = messagePoint(*m);
        doubleClick(1, 0, at.x(), at.y());
      } else if (std::strcmp(m->args[0], kRightClickMessage) == 0) {
        const QPoint at = messagePoint(*m);
        emit q->OnRightClick(at.x(), at.y());
      } else if (std::strcmp(m->args[0], kWheelUpMessage) == 0) {
        emit q->OnWheel(1);
      } else if (std::strcmp(m->args[0], kWheelDownMessage) == 0) {
        emit q->OnWheel(-1);
      }
      break;
    }
    default:
      break;
  }
}

// Each new video output goes through the list again, and on software GL that
// means setting up and refusing the GPU renderer for every file (about 0.1 s).
// So the output mpv chose for the first video stands for the rest of the
// session; it is set once that output has closed, so nothing is re-created.
void TWindowsMediaPlayer::Impl::pinVideoOutput() {
  if (voPinned || chosenVo.isEmpty()) return;
  voPinned = true;
  setAsync("vo", chosenVo);
}

// Likewise each new video decoder probes the hardware decoders again. The
// first answer that tells stands for the rest: a hardware decoder found, or
// none for a format every hardware decoder takes (then the machine has none).
void TWindowsMediaPlayer::Impl::noteHardwareDecoder(const QByteArray& current) {
  if (hwdecPinned) return;  // the answer is in; no more asking mpv on this thread
  if (current != "no") {
    chosenHwdec = current;
    return;
  }
  char* format = mpv_get_property_string(mpv, "video-format");
  if (format && (qstrcmp(format, "h264") == 0 || qstrcmp(format, "hevc") == 0)) chosenHwdec = current;
  mpv_free(format);
}

void TWindowsMediaPlayer::Impl::pinHardwareDecoder() {
  if (hwdecPinned || chosenHwdec.isEmpty()) return;
  hwdecPinned = true;
  setAsync("hwdec", chosenHwdec);
}

// Each entry, before mpv opens it: an entry that a local file's playlist
// brought in opens no network address (of any scheme, whatever stream mpv
// would use for it).
void TWindowsMediaPlayer::Impl::checkEntry(uint64_t hook) {
  if (!network && !issued.contains(startedEntry)) {
    char* name = mpv_get_property_string(mpv, "stream-open-filename");
    if (name && detail::isNetworkAddress(QString::fromUtf8(name))) {
      const QByteArray refused = QByteArray(kRefused) + "://";
      mpv_set_property_string(mpv, "stream-open-filename", refused.constData());
    }
    mpv_free(name);
  }
  mpv_hook_continue(mpv, hook);
}

void TWindowsMediaPlayer::Impl::load() {
  // A paused player plays the new item. Only then: setting pause, even to
  // its own value, has mpv draw the current frame again.
  // Nothing here waits for mpv: its core may be busy (at a file's end it
  // plays out the audio output's buffer), and mpv runs the commands in the
  // order given.
  if (paused) setPause(false);
  const detail::LoadPlan plan = detail::planLoad(url);
  // A local file reaches no network, whatever playlist or reference it holds.
  // (Set only on a change: each change is passed to all of mpv's parts.)
  if (lavfNetwork != int(plan.network)) detail::allowNetwork(mpv, plan.network);
  lavfNetwork = plan.network;
  // The item's start position (its first opening only), unless the item
  // has a start of its own (a disc's track).
  QByteArray firstOptions = plan.options;
  if (startPending && extras.startSeconds > 0 && !firstOptions.contains("start=")) {
    if (!firstOptions.isEmpty()) firstOptions += ',';
    firstOptions += "start=" + QByteArray::number(extras.startSeconds, 'f', 3);
  }
  startPending = false;
  ++loads;
  // The entries' ids are known before mpv's replies: it numbers them on from
  // the last it gave. A reply that says otherwise (an id given meanwhile)
  // puts it right.
  QList<int64_t> entries;
  for (qsizetype i = 0; !plan.failed && i < plan.entries.size(); ++i) {
    const QByteArray own = i == 0 ? firstOptions : QByteArray();
    const QByteArray options = own.isEmpty() ? QByteArray(kPerFileOptions) : own + ',' + kPerFileOptions;
    const uint64_t reply = nextReply++;
    if (detail::loadFileAsync(mpv, reply, plan.entries[i], i == 0 ? "replace" : "append", options) < 0) break;
    replies.insert(reply, {loads, i, {}});
    entries << ++lastEntry;
  }
  itemEntries = entries;
  issued = entries;
  playingItem = false;
  subtitlesIssued = false;
  subDelay = 0;
  subScale = 1;
  pendingAudio = pendingSubtitle = -1;
  setTracks({});
  if (plan.failed || entries.size() != plan.entries.size()) {
    // Whatever was playing goes: the control holds the failed item now.
    if (tracker.open() || !entries.isEmpty()) command({"stop"});
    issued.clear();
    itemEntries.clear();
    tracker.loadIssued({});
    changed(tracker.force(psReady));
    emit q->OnMediaError(url);
    return;
  }
  network = plan.network;
  tracker.loadIssued(entries);
}

void TWindowsMediaPlayer::Impl::stop() {
  tracker.stopIssued();
  command({"stop"});
}

void TWindowsMediaPlayer::Impl::doubleClick(int button, int shift, int x, int y) {
  // Leaving full screen is the player's own business, not reported.
  if (fullScreen->active())
    q->setFullScreen(false);
  else
    emit q->OnDoubleClick(button, shift, x, y);
}

// The click's place, which the binding put in the message (in mpv's window,
// which fills the control, in device pixels).
QPoint TWindowsMediaPlayer::Impl::messagePoint(const mpv_event_client_message& m) const {
  if (m.num_args < 2) return {};
  const QJsonObject pos = QJsonDocument::fromJson(m.args[1]).object();
  const qreal dpr = surface->devicePixelRatioF();
  return QPoint(qRound(pos.value("x").toDouble() / dpr), qRound(pos.value("y").toDouble() / dpr));
}

void TWindowsMediaPlayer::Impl::commandReplied(const mpv_event& e) {
  const auto it = replies.constFind(e.reply_userdata);
  if (it == replies.cend()) return;
  const Reply r = *it;
  replies.erase(it);
  // A reply for an item that has gone (another file, a stop) says nothing
  // of the one open now.
  if (r.load != loads) return;
  if (r.entry >= 0) {
    if (e.error < 0)
      loadFailed();
    else
      loaded(r.entry, detail::loadedEntry(static_cast<mpv_event_command*>(e.data)->result));
  } else if (e.error < 0 && tracker.open()) {
    emit q->OnSubtitleError(r.subtitle);
  }
}

void TWindowsMediaPlayer::Impl::loaded(qsizetype index, int64_t entry) {
  noteEntry(entry);
  if (index >= issued.size() || entry == 0 || issued[index] == entry) return;
  const int64_t expected = issued[index];
  issued[index] = entry;
  if (const qsizetype at = itemEntries.indexOf(expected); at >= 0) itemEntries[at] = entry;
  // The reply comes before the entry starts; the item has not begun yet.
  if (!playingItem) tracker.loadIssued(issued);
}

// mpv refused an entry of the item (the others may be playing): the control
// holds the failed item now.
void TWindowsMediaPlayer::Impl::loadFailed() {
  if (issued.isEmpty()) return;  // told once
  issued.clear();
  itemEntries.clear();
  command({"stop"});
  tracker.loadIssued({});
  changed(tracker.force(psReady));
  emit q->OnMediaError(url);
}

TWindowsMediaPlayer::TWindowsMediaPlayer(QWidget* parent) : QWidget(parent), d_(new Impl(this)) {
  if (d_->output == VideoOutput::RenderApi) {
    d_->render = new detail::MpvRenderWidget(this);
    d_->surface = d_->render;
    // Video opened while the widget had no GL context yet found no output;
    // select it again now that there is one.
    d_->render->onReady = [d = d_] {
      if (d->tracker.open()) d->setAsync("vid", "auto");
    };
  } else {
    d_->surface = new detail::VideoSurface(this, d_->output == VideoOutput::WindowId);
  }
  d_->surface->setGeometry(rect());
  d_->fullScreen = new detail::FullScreenHost(this);
  d_->fullScreen->onLeave = [this] { setFullScreen(false); };
}

TWindowsMediaPlayer::~TWindowsMediaPlayer() {
  d_->fullScreen->leave();
  if (d_->mpv) {
    mpv_set_wakeup_callback(d_->mpv, nullptr, nullptr);
    if (d_->render) d_->render->detach();
    mpv_terminate_destroy(d_->mpv);
  }
  delete d_;
}

void TWindowsMediaPlayer::resizeEvent(QResizeEvent*) { d_->surface->setGeometry(rect()); }

void TWindowsMediaPlayer::contextMenuEvent(QContextMenuEvent* e) {
  // Over a video mpv's window takes the mouse (its binding reports the
  // click); this is the rest, and the keyboard's menu key.
  emit OnRightClick(e->pos().x(), e->pos().y());
}

void TWindowsMediaPlayer::mouseDoubleClickEvent(QMouseEvent* e) {
  // Over a video mpv's window takes the mouse; this is the rest: audio, or
  // no media at all.
  const QPoint p = e->position().toPoint();
  d_->doubleClick(eventButton(e->button()), eventShift(e->modifiers()), p.x(), p.y());
}

QString TWindowsMediaPlayer::URL() const { return d_->url; }

void TWindowsMediaPlayer::setURL(const QString& url) {
  d_->url = url;
  d_->extras = std::exchange(d_->nextExtras, OpenExtras());
  d_->startPending = true;
  if (url.isEmpty()) {
    if (d_->tracker.open()) d_->stop();
    return;
  }
  if (d_->autoStart) {
    if (d_->ensure()) d_->load();
  } else if (d_->tracker.open()) {
    d_->stop();
  }
}

bool TWindowsMediaPlayer::stretchToFit() const { return d_->stretch; }

void TWindowsMediaPlayer::setStretchToFit(bool on) {
  // On: the video is scaled to the window, keeping its aspect. Off: it is
  // shown at its own size, centred. Set only on a change: each setting has
  // mpv lay out and draw the video again.
  if (on == d_->stretch) return;
  d_->stretch = on;
  d_->setAsync("video-unscaled", on ? "no" : "yes");
}

int TWindowsMediaPlayer::playState() const { return d_->tracker.state(); }

bool TWindowsMediaPlayer::fullScreen() const { return d_->fullScreen->active(); }

void TWindowsMediaPlayer::setFullScreen(bool on) {
  if (on == d_->fullScreen->active()) return;
  if (on)
    d_->fullScreen->enter();
  else
    d_->fullScreen->leave();
  d_->setAsync("cursor-autohide", on ? "1000" : "no");
}

void TWindowsMediaPlayer::close() {
  d_->url.clear();
  if (d_->tracker.open()) d_->stop();
}

VideoOutput TWindowsMediaPlayer::videoOutput() const { return d_->output; }

void TWindowsMediaPlayer::setExtraOptions(const QList<QPair<QString, QString>>& options) {
  extraOptions() = options;
}

bool TWindowsMediaPlayer::Settings::autoStart() const { return p_->d_->autoStart; }
void TWindowsMediaPlayer::Settings::setAutoStart(bool on) { p_->d_->autoStart = on; }

// The values last set: mpv holds the same (nothing else changes them), and
// reading them back from it would wait on its core from the UI thread.
bool TWindowsMediaPlayer::Settings::mute() const { return p_->d_->mute; }

void TWindowsMediaPlayer::Settings::setMute(bool on) {
  p_->d_->mute = on;
  p_->d_->setAsync("mute", on ? "yes" : "no");
}

int TWindowsMediaPlayer::Settings::volume() const { return p_->d_->volume; }

void TWindowsMediaPlayer::Settings::setVolume(int v) {
  p_->d_->volume = qBound(0, v, 100);
  p_->d_->setAsync("volume", QByteArray::number(p_->d_->volume));
}

void TWindowsMediaPlayer::Controls::play() {
  Impl* d = p_->d_;
  if (d->url.isEmpty() || !d->ensure()) return;
  // A paused or opening file goes on; after the end or a stop the media
  // opens again from its start.
  if (d->tracker.open())
    d->setPause(false);
  else
    d->load();
}

void TWindowsMediaPlayer::Controls::stop() {
  Impl* d = p_->d_;
  if (d->tracker.open())
    d->stop();  // stopped once mpv is idle
  else if (d->tracker.state() != psUndefined)
    d->changed(d->tracker.force(psStopped));
}

void TWindowsMediaPlayer::Controls::pause() {
  Impl* d = p_->d_;
  if (d->tracker.open()) d->setPause(true);
}

double TWindowsMediaPlayer::Controls::currentPosition() const { return qMax(0.0, p_->d_->position); }

void TWindowsMediaPlayer::Controls::setCurrentPosition(double seconds) {
  Impl* d = p_->d_;
  if (!d->tracker.open()) return;
  const QByteArray to = QByteArray::number(qMax(0.0, seconds), 'f', 3);
  d->command({"seek", to.constData(), "absolute"});
}

double TWindowsMediaPlayer::CurrentMedia::duration() const { return qMax(0.0, p_->d_->length); }

int TWindowsMediaPlayer::Network::bufferingProgress() const { return p_->d_->buffering; }

namespace detail {

bool PlayerAccess::hasEngine(const TWindowsMediaPlayer& p) { return p.d_->mpv != nullptr; }

QString PlayerAccess::property(const TWindowsMediaPlayer& p, const char* name) {
  if (!p.d_->mpv) return {};
  char* s = mpv_get_property_string(p.d_->mpv, name);
  if (!s) return {};
  const QString v = QString::fromUtf8(s);
  mpv_free(s);
  return v;
}

bool PlayerAccess::command(const TWindowsMediaPlayer& p, const QStringList& args) {
  if (!p.d_->mpv) return false;
  QList<QByteArray> bytes;
  for (const QString& a : args) bytes << a.toUtf8();
  QList<const char*> argv;
  for (const QByteArray& b : bytes) argv << b.constData();
  argv << nullptr;
  return mpv_command(p.d_->mpv, argv.data()) >= 0;
}

QWidget* PlayerAccess::surface(const TWindowsMediaPlayer& p) { return p.d_->surface; }

}  // namespace detail
}  // namespace media
