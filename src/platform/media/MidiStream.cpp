#include "platform/media/MidiStream.h"

#include <fluidsynth.h>
#include <mpv/client.h>
#include <mpv/stream_cb.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "platform/media/FluidSynthLibrary.h"
#include "platform/media/MediaSource.h"
#include "platform/media/MidiFile.h"
#include "platform/media/MidiSynth.h"

namespace media::detail {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kProtocol[] = "zarvel-midi";
constexpr int kRate = MidiSynth::kRate;
// The work between two looks at the stop flag: 23 ms of sound, which takes
// the synthesiser well under a millisecond.
constexpr int kBlockFrames = 1024;
// A block (the first reads the file too) that takes longer has gone wrong:
// the song is a media error.
constexpr auto kBlockDeadline = std::chrono::seconds(2);
constexpr int64_t kAheadFrames = 10 * kRate;   // rendered ahead of mpv's reading
constexpr int64_t kBehindFrames = 10 * kRate;  // kept behind it, for mpv's small steps back
constexpr double kTailSeconds = 0.5;           // for the last notes' release
constexpr double kLongestSeconds = 6 * 3600;   // a WAV's 32-bit size holds 6.7 hours
constexpr qint64 kLargestFile = 16 * 1024 * 1024;

std::mutex hookMutex;
std::function<void()>& hookSlot() {
  static std::function<void()> hook;
  return hook;
}
std::function<void()> currentHook() {
  std::lock_guard l(hookMutex);
  return hookSlot();
}

QByteArray wavHeader(int64_t frames) {
  QByteArray h;
  auto u32 = [&h](uint32_t v) {
    for (int i = 0; i < 4; ++i) h.append(char(v >> (8 * i)));
  };
  auto u16 = [&h](uint16_t v) { h.append(char(v)).append(char(v >> 8)); };
  const uint32_t data = uint32_t(frames * 4);
  h.append("RIFF");
  u32(36 + data);
  h.append("WAVEfmt ");
  u32(16);
  u16(1);  // PCM
  u16(2);  // stereo
  u32(kRate);
  u32(kRate * 4);
  u16(4);
  u16(16);
  h.append("data");
  u32(data);
  return h;
}

// What the stream (on mpv's threads) and its rendering thread share. The
// thread holds it too, so that the stream never waits for the thread to end:
// a synthesiser stuck in one block keeps only the thread and this.
struct RenderState {
  RenderState(MidiSong s, QByteArray f)
      : song(std::move(s)),
        font(std::move(f)),
        total(int64_t(std::ceil((song.seconds + kTailSeconds) * kRate))),
        windowFrames(std::max<int64_t>(1, std::min(total, kAheadFrames + kBehindFrames))),
        window(size_t(windowFrames) * 2) {}

  // The frames held: the last windowFrames of the current run.
  bool holds(int64_t frame) const {
    return restartAt < 0 && frame < rendered && frame >= std::max(base, rendered - windowFrames);
  }
  bool overran() const { return inBlock && Clock::now() - blockStart > kBlockDeadline; }

  const MidiSong song;
  const QByteArray font;
  const int64_t total;  // frames
  const int64_t windowFrames;

  std::mutex m;
  std::condition_variable cv;
  std::vector<int16_t> window;  // interleaved stereo; frame f at f % windowFrames
  int64_t base = 0;             // the frame the current run of the synthesiser began at
  int64_t rendered = 0;         // the frame it has rendered up to
  int64_t wanted = 0;           // the frame mpv reads at
  int64_t restartAt = 0;        // a run to begin at this frame; -1 for none
  bool inBlock = false;
  Clock::time_point blockStart;
  bool failed = false;
  bool cancelled = false;
  bool stopping = false;
  bool ended = false;  // the thread is done with everything
  long thread = 0;     // its id in the system
};

void renderSong(const std::shared_ptr<RenderState>& s) {
  {
    std::lock_guard l(s->m);
#ifdef __linux__
    s->thread = long(syscall(SYS_gettid));
    pthread_setname_np(pthread_self(), "midi-render");
#endif
  }
  auto synth = std::make_unique<MidiSynth>(s->font);
  std::vector<int16_t> block(kBlockFrames * 2);
  bool ok = synth->ok();
  while (ok) {
    int64_t from = 0;
    bool restart = false;
    {
      std::unique_lock l(s->m);
      s->cv.wait(l, [&] {
        return s->stopping || s->failed || s->restartAt >= 0 ||
               s->rendered < std::min(s->total, s->wanted + kAheadFrames);
      });
      if (s->stopping || s->failed) break;
      if (s->restartAt >= 0) {
        s->base = s->rendered = s->restartAt;
        s->restartAt = -1;
        restart = true;
      }
      from = s->rendered;
      s->inBlock = true;
      s->blockStart = Clock::now();
    }
    if (const auto hook = currentHook()) hook();
    const int n = restart ? 0 : int(std::min<int64_t>(kBlockFrames, s->total - from));
    if (restart)
      ok = synth->start(s->song, tickAt(s->song, double(from) / kRate));
    else
      synth->render(n, block.data());
    {
      std::lock_guard l(s->m);
      s->inBlock = false;
      if (s->stopping) break;
      if (Clock::now() - s->blockStart > kBlockDeadline) ok = false;
      if (s->restartAt < 0 && ok) {
        for (int done = 0; done < n;) {
          const int64_t at = (from + done) % s->windowFrames;
          const int k = int(std::min<int64_t>(n - done, s->windowFrames - at));
          std::memcpy(&s->window[size_t(at) * 2], &block[size_t(done) * 2], size_t(k) * 4);
          done += k;
        }
        s->rendered = from + n;
      }
    }
    s->cv.notify_all();
  }
  synth.reset();
  {
    std::lock_guard l(s->m);
    if (!ok) s->failed = true;
    s->inBlock = false;
    s->ended = true;
  }
  s->cv.notify_all();
}

// One open MIDI stream: the WAV header, then the sound, served from the
// window its thread renders into.
class Render {
 public:
  Render(const MidiSong& song, const QString& font)
      : s_(std::make_shared<RenderState>(song, QFile::encodeName(font))), header_(wavHeader(s_->total)) {
    std::thread([s = s_] { renderSong(s); }).detach();
  }
  // Never waits for the thread, which may be stuck in the synthesiser: it
  // ends by itself at its next look at the flag.
  ~Render() {
    {
      std::lock_guard l(s_->m);
      s_->stopping = true;
    }
    s_->cv.notify_all();
  }

  int64_t size() const { return header_.size() + s_->total * 4; }

  int64_t read(char* buf, uint64_t n) {
    RenderState& s = *s_;
    std::unique_lock l(s.m);
    if (pos_ >= size() || n == 0) return 0;
    if (pos_ < header_.size()) {
      const int64_t k = std::min<int64_t>(int64_t(n), header_.size() - pos_);
      std::memcpy(buf, header_.constData() + pos_, size_t(k));
      pos_ += k;
      return k;
    }
    const int64_t at = pos_ - header_.size();  // byte in the sound
    const int64_t frame = at / 4;
    s.wanted = frame;
    // Behind the window, or further ahead than the thread renders by
    // itself: the synthesiser starts again there.
    const bool comingUp = s.restartAt < 0 && frame >= s.rendered && frame < s.rendered + kAheadFrames;
    if (!s.holds(frame) && !comingUp) s.restartAt = frame;
    s.cv.notify_all();
    while (!s.cancelled && !s.failed && !s.holds(frame)) {
      if (s.overran()) {
        s.failed = true;
        giveUp(s);
        break;
      }
      s.cv.wait_for(l, std::chrono::milliseconds(50));
    }
    if (s.cancelled || s.failed) return -1;
    const int64_t ringBytes = s.windowFrames * 4;
    const int64_t k = std::min<int64_t>(int64_t(n), (s.rendered - frame) * 4 - at % 4);
    const char* ring = reinterpret_cast<const char*>(s.window.data());
    for (int64_t done = 0; done < k;) {
      const int64_t from = (at + done) % ringBytes;
      const int64_t c = std::min(k - done, ringBytes - from);
      std::memcpy(buf + done, ring + from, size_t(c));
      done += c;
    }
    pos_ += k;
    return k;
  }

  int64_t seek(int64_t to) {
    std::lock_guard l(s_->m);
    if (to < 0 || to > size()) return MPV_ERROR_GENERIC;
    pos_ = to;
    return to;
  }

  void cancel() {
    {
      std::lock_guard l(s_->m);
      s_->cancelled = true;
    }
    s_->cv.notify_all();
  }

 private:
  // A thread stuck in the synthesiser gets the processor only when nothing
  // else wants it, until it returns (if ever) and sees the failure.
  static void giveUp(RenderState& s) {
#ifdef __linux__
    if (!s.ended && s.thread > 0) {
      sched_param p{};
      sched_setscheduler(pid_t(s.thread), SCHED_IDLE, &p);
    }
#endif
    s.cv.notify_all();
  }

  const std::shared_ptr<RenderState> s_;
  const QByteArray header_;
  int64_t pos_ = 0;  // mpv's read position, in bytes of the WAV
};

// Runs on one of mpv's threads: reading and checking the file costs the user
// interface nothing. A file that does not parse fails the load, which mpv
// reports as an error of the file.
int openStream(void*, char* uri, mpv_stream_cb_info* info) {
  const QByteArray prefix = QByteArray(kProtocol) + "://";
  const QByteArray address(uri);
  if (!address.startsWith(prefix)) return MPV_ERROR_LOADING_FAILED;
  const QString path = QFile::decodeName(QByteArray::fromPercentEncoding(address.mid(prefix.size())));
  const QFileInfo fileInfo(path);
  if (!fileInfo.isFile() || fileInfo.size() > kLargestFile) return MPV_ERROR_LOADING_FAILED;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return MPV_ERROR_LOADING_FAILED;
  const auto song = parseMidi(file.read(kLargestFile));
  const QString font = soundFontFile();
  if (!song || song->seconds > kLongestSeconds || font.isEmpty() || !loadFluidSynthLibrary())
    return MPV_ERROR_LOADING_FAILED;
  static std::once_flag quiet;
  std::call_once(quiet, [] {
    // The synthesiser's notes about the sound font are not the user's concern.
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
  });

  try {
    info->cookie = new Render(*song, font);
  } catch (const std::exception&) {  // no thread to be had
    return MPV_ERROR_LOADING_FAILED;
  }
  info->read_fn = [](void* c, char* buf, uint64_t n) { return static_cast<Render*>(c)->read(buf, n); };
  info->seek_fn = [](void* c, int64_t to) { return static_cast<Render*>(c)->seek(to); };
  info->size_fn = [](void* c) { return static_cast<Render*>(c)->size(); };
  info->close_fn = [](void* c) { delete static_cast<Render*>(c); };
  info->cancel_fn = [](void* c) { static_cast<Render*>(c)->cancel(); };
  return 0;
}

}  // namespace

bool isMidiFile(const QString& path) {
  const QString ext = extensionOf(path);
  return ext == QLatin1String(".mid") || ext == QLatin1String(".midi") || ext == QLatin1String(".rmi") ||
         ext == QLatin1String(".kar");
}

void addMidiProtocol(mpv_handle* mpv) {
  mpv_stream_cb_add_ro(mpv, kProtocol, nullptr, openStream);
}

QByteArray midiAddress(const QString& path) {
  return QByteArray(kProtocol) + "://" + QUrl::toPercentEncoding(QFile::encodeName(path));
}

void setRenderHook(std::function<void()> hook) {
  std::lock_guard l(hookMutex);
  hookSlot() = std::move(hook);
}

}  // namespace media::detail
