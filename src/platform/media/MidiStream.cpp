#include "platform/media/MidiStream.h"

#include <fluidsynth.h>
#include <mpv/client.h>
#include <mpv/stream_cb.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/media/FluidSynthLibrary.h"
#include "platform/media/MediaSource.h"
#include "platform/media/MidiFile.h"

namespace media::detail {
namespace {

constexpr char kProtocol[] = "zarvel-midi";
constexpr int kRate = 44100;
constexpr int kBlockFrames = 4096;
constexpr int64_t kAheadFrames = 10 * kRate;  // rendered ahead of mpv's reading
constexpr double kTailSeconds = 0.5;          // for the last notes' release
constexpr double kLongestSeconds = 6 * 3600;  // a WAV's 32-bit size holds 6.7 hours
constexpr qint64 kLargestFile = 16 * 1024 * 1024;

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

// One open MIDI stream: the WAV header, the sound rendered so far, and the
// thread rendering the rest.
class Render {
 public:
  Render(const MidiSong& song, const QString& font)
      : smf_(song.smf),
        font_(QFile::encodeName(font)),
        total_(int64_t(std::ceil((song.seconds + kTailSeconds) * kRate))),
        header_(wavHeader(total_)) {
    pcm_.reserve(size_t(std::min<int64_t>(total_, 60 * kRate)) * 2);
    worker_ = std::thread([this] { run(); });
  }
  ~Render() {
    {
      std::lock_guard l(m_);
      stopping_ = true;
    }
    cv_.notify_all();
    worker_.join();
  }

  int64_t size() const { return header_.size() + total_ * 4; }

  int64_t read(char* buf, uint64_t n) {
    std::unique_lock l(m_);
    if (pos_ >= size() || n == 0) return 0;
    if (pos_ < header_.size()) {
      const int64_t k = std::min<int64_t>(int64_t(n), header_.size() - pos_);
      std::memcpy(buf, header_.constData() + pos_, size_t(k));
      pos_ += k;
      return k;
    }
    const int64_t at = pos_ - header_.size();  // byte in the sound
    wanted_ = at / 4;
    cv_.notify_all();
    cv_.wait(l, [&] { return cancelled_ || failed_ || rendered_ * 4 > at; });
    if (cancelled_ || failed_) return -1;
    const int64_t k = std::min<int64_t>(int64_t(n), rendered_ * 4 - at);
    std::memcpy(buf, reinterpret_cast<const char*>(pcm_.data()) + at, size_t(k));
    pos_ += k;
    return k;
  }

  int64_t seek(int64_t to) {
    std::lock_guard l(m_);
    if (to < 0 || to > size()) return MPV_ERROR_GENERIC;
    pos_ = to;
    return to;
  }

  void cancel() {
    {
      std::lock_guard l(m_);
      cancelled_ = true;
    }
    cv_.notify_all();
  }

 private:
  void run() {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    // The player's clock is the sound rendered, not the wall clock.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = nullptr;
    bool ok = synth && fluid_synth_sfload(synth, font_.constData(), 1) != FLUID_FAILED;
    if (ok) {
      player = new_fluid_player(synth);
      ok = player && fluid_player_add_mem(player, smf_.constData(), size_t(smf_.size())) == FLUID_OK &&
           fluid_player_play(player) == FLUID_OK;
    }
    if (!ok) {
      std::lock_guard l(m_);
      failed_ = true;
    }
    std::vector<int16_t> block(kBlockFrames * 2);
    while (ok) {
      int64_t done;
      {
        std::unique_lock l(m_);
        cv_.wait(l, [&] { return stopping_ || rendered_ < std::min(total_, wanted_ + kAheadFrames); });
        if (stopping_) break;
        done = rendered_;
      }
      const int n = int(std::min<int64_t>(kBlockFrames, total_ - done));
      fluid_synth_write_s16(synth, n, block.data(), 0, 2, block.data(), 1, 2);
      {
        std::lock_guard l(m_);
        pcm_.insert(pcm_.end(), block.begin(), block.begin() + n * 2);
        rendered_ += n;
      }
      cv_.notify_all();
      if (done + n >= total_) break;
    }
    cv_.notify_all();
    if (player) {
      fluid_player_stop(player);
      delete_fluid_player(player);
    }
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
  }

  const QByteArray smf_;
  const QByteArray font_;
  const int64_t total_;  // frames
  const QByteArray header_;

  std::mutex m_;
  std::condition_variable cv_;
  std::vector<int16_t> pcm_;  // interleaved stereo, rendered_ frames
  int64_t rendered_ = 0;
  int64_t wanted_ = 0;  // the frame mpv reads at
  int64_t pos_ = 0;     // mpv's read position, in bytes of the WAV
  bool failed_ = false;
  bool cancelled_ = false;
  bool stopping_ = false;
  std::thread worker_;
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

  info->cookie = new Render(*song, font);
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

QString soundFontFile() {
  // Debian's General MIDI fonts, through the alternatives link first.
  for (const char* f : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                        "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2"})
    if (QFileInfo(QString::fromLatin1(f)).isFile()) return QString::fromLatin1(f);
  return {};
}

}  // namespace media::detail
