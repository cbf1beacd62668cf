#include "platform/media/WindowsMediaPlayer.h"

#include <mpv/client.h>
#include <mpv/stream_cb.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstring>

#include "platform/media/FullScreen.h"
#include "platform/media/MediaSource.h"
#include "platform/media/MidiStream.h"
#include "platform/media/MpvCommands.h"
#include "platform/media/MpvRenderWidget.h"
#include "platform/media/PlayState.h"
#include "platform/media/PlayerAccess.h"
#include "platform/media/VideoOutput.h"

namespace media {
namespace {

QList<QPair<QString, QString>>& extraOptions() {
  static QList<QPair<QString, QString>> options;
  return options;
}

// mpv's own window takes the mouse when it embeds by window id; this binding
// hands its double clicks back to us as a client message.
constexpr const char kDoubleClickMessage[] = "zarvel-double-click";

// reply_userdata of the observed properties.
enum Observed : uint64_t { kPause = 1, kPausedForCache, kIdleActive, kCurrentVo, kHwdecCurrent, kOnLoad };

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
  void load();
  void stop();
  void changed(bool stateChanged) {
    if (stateChanged) emit q->OnStatusChange();
  }
  void doubleClick(int button, int shift, int x, int y);
  void mpvDoubleClick();

  double getDouble(const char* name) const {
    double v = 0;
    if (!mpv || mpv_get_property(mpv, name, MPV_FORMAT_DOUBLE, &v) < 0) return 0;
    return v;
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
  detail::addMidiProtocol(mpv);
  mpv_stream_cb_add_ro(mpv, kRefused, nullptr,
                       [](void*, char*, mpv_stream_cb_info*) { return int(MPV_ERROR_LOADING_FAILED); });
  mpv_hook_add(mpv, kOnLoad, "on_load", 0);
  const QByteArray bind = QByteArray("script-message ") + kDoubleClickMessage;
  const char* keybind[] = {"keybind", "MBTN_LEFT_DBL", bind.constData(), nullptr};
  mpv_command(mpv, keybind);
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
    if (e->event_id == MPV_EVENT_NONE) break;
    handle(*e);
    if (!alive) return;  // a handler deleted the player
  }
  draining = false;
}

void TWindowsMediaPlayer::Impl::handle(const mpv_event& e) {
  switch (e.event_id) {
    case MPV_EVENT_START_FILE:
      startedEntry = static_cast<mpv_event_start_file*>(e.data)->playlist_entry_id;
      changed(tracker.startFile(startedEntry));
      break;
    case MPV_EVENT_PLAYBACK_RESTART:
      changed(tracker.playbackRestart());
      break;
    case MPV_EVENT_END_FILE: {
      const auto* f = static_cast<mpv_event_end_file*>(e.data);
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
    case MPV_EVENT_CLIENT_MESSAGE: {
      const auto* m = static_cast<mpv_event_client_message*>(e.data);
      if (m->num_args >= 1 && std::strcmp(m->args[0], kDoubleClickMessage) == 0) mpvDoubleClick();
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
  if (paused) {
    int no = 0;
    mpv_set_property(mpv, "pause", MPV_FORMAT_FLAG, &no);
    paused = false;
  }
  const detail::LoadPlan plan = detail::planLoad(url);
  // A local file reaches no network, whatever playlist or reference it holds.
  // (Set only on a change: each change is passed to all of mpv's parts.)
  if (lavfNetwork != int(plan.network)) detail::allowNetwork(mpv, plan.network);
  lavfNetwork = plan.network;
  QList<int64_t> entries;
  for (qsizetype i = 0; !plan.failed && i < plan.entries.size(); ++i) {
    int64_t entry = 0;
    if (detail::loadFile(mpv, plan.entries[i], i == 0 ? "replace" : "append",
                         i == 0 ? plan.options : QByteArray(), &entry) < 0)
      break;
    entries << entry;
  }
  if (plan.failed || entries.size() != plan.entries.size()) {
    // Whatever was playing goes: the control holds the failed item now.
    if (tracker.open() || !entries.isEmpty()) command({"stop"});
    tracker.loadIssued({});
    changed(tracker.force(psReady));
    emit q->OnMediaError(url);
    return;
  }
  issued = entries;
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

void TWindowsMediaPlayer::Impl::mpvDoubleClick() {
  int x = 0, y = 0;
  mpv_node pos;
  if (mpv_get_property(mpv, "mouse-pos", MPV_FORMAT_NODE, &pos) >= 0) {
    if (pos.format == MPV_FORMAT_NODE_MAP) {
      const qreal dpr = surface->devicePixelRatioF();
      for (int i = 0; i < pos.u.list->num; ++i) {
        const mpv_node& v = pos.u.list->values[i];
        if (v.format != MPV_FORMAT_INT64) continue;
        if (std::strcmp(pos.u.list->keys[i], "x") == 0) x = qRound(v.u.int64 / dpr);
        if (std::strcmp(pos.u.list->keys[i], "y") == 0) y = qRound(v.u.int64 / dpr);
      }
    }
    mpv_free_node_contents(&pos);
  }
  doubleClick(1, 0, x, y);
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

void TWindowsMediaPlayer::mouseDoubleClickEvent(QMouseEvent* e) {
  // Over a video mpv's window takes the mouse; this is the rest: audio, or
  // no media at all.
  const QPoint p = e->position().toPoint();
  d_->doubleClick(eventButton(e->button()), eventShift(e->modifiers()), p.x(), p.y());
}

QString TWindowsMediaPlayer::URL() const { return d_->url; }

void TWindowsMediaPlayer::setURL(const QString& url) {
  d_->url = url;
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

double TWindowsMediaPlayer::Controls::currentPosition() const {
  return qMax(0.0, p_->d_->getDouble("time-pos"));
}

void TWindowsMediaPlayer::Controls::setCurrentPosition(double seconds) {
  Impl* d = p_->d_;
  if (!d->tracker.open()) return;
  const QByteArray to = QByteArray::number(qMax(0.0, seconds), 'f', 3);
  d->command({"seek", to.constData(), "absolute"});
}

double TWindowsMediaPlayer::CurrentMedia::duration() const {
  return qMax(0.0, p_->d_->getDouble("duration"));
}

int TWindowsMediaPlayer::Network::bufferingProgress() const {
  Impl* d = p_->d_;
  int64_t v = 100;
  if (!d->mpv || mpv_get_property(d->mpv, "cache-buffering-state", MPV_FORMAT_INT64, &v) < 0) return 100;
  return static_cast<int>(std::clamp<int64_t>(v, 0, 100));
}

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

QWidget* PlayerAccess::surface(const TWindowsMediaPlayer& p) { return p.d_->surface; }

}  // namespace detail
}  // namespace media
