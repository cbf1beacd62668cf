#include "platform/media/MidiFile.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace media::detail {
namespace {

// A bounded reader: every read checks the bytes left.
struct Reader {
  const unsigned char* p;
  qsizetype left;
  bool ok = true;

  bool take(qsizetype n) {
    if (!ok || n < 0 || n > left) return ok = false;
    p += n;
    left -= n;
    return true;
  }
  uint32_t byte() {
    if (!ok || left < 1) {
      ok = false;
      return 0;
    }
    --left;
    return *p++;
  }
  uint32_t be(int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | byte();
    return v;
  }
  uint32_t le32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= byte() << (8 * i);
    return v;
  }
  // A variable-length quantity: at most four bytes.
  uint32_t vlq() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const uint32_t b = byte();
      v = v << 7 | (b & 0x7f);
      if (!(b & 0x80)) return v;
    }
    ok = false;
    return 0;
  }
  bool is(const char* id) const { return ok && left >= 4 && std::equal(id, id + 4, p); }
};

// Walks one track's events; false when any of them runs past the track.
// Records tempo changes and the tick of the last event.
bool walkTrack(Reader r, std::map<uint64_t, uint32_t>& tempos, uint64_t* endTick) {
  uint64_t tick = 0;
  uint32_t running = 0;
  while (r.ok && r.left > 0) {
    tick += r.vlq();
    uint32_t status = r.byte();
    if (!r.ok) return false;
    if (status < 0x80) {  // running status: this byte is the first data byte
      if (!running) return false;
      status = running;
      r.p--, r.left++;
    }
    if (status == 0xff) {
      const uint32_t type = r.byte();
      const uint32_t len = r.vlq();
      if (!r.ok || len > uint32_t(r.left)) return false;
      if (type == 0x51 && len == 3) tempos[tick] = (uint32_t(r.p[0]) << 16) | (uint32_t(r.p[1]) << 8) | r.p[2];
      r.take(len);
      if (type == 0x2f) break;  // end of track
    } else if (status == 0xf0 || status == 0xf7) {
      if (!r.take(r.vlq())) return false;
    } else if (status >= 0xf0) {
      return false;  // real-time and common messages have no place in a file
    } else {
      running = status;
      const int type = status >> 4;
      if (!r.take(type == 0xc || type == 0xd ? 1 : 2)) return false;
    }
  }
  *endTick = tick;
  return r.ok;
}

std::optional<QByteArray> smfOfRiff(const QByteArray& bytes) {
  Reader r{reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size()};
  r.take(4);
  const uint32_t size = r.le32();
  if (!r.ok || size > uint32_t(r.left) || !r.is("RMID")) return std::nullopt;
  r.left = size;
  r.take(4);
  while (r.ok && r.left >= 8) {
    const bool data = r.is("data");
    r.take(4);
    const uint32_t len = r.le32();
    if (!r.ok || len > uint32_t(r.left)) return std::nullopt;
    if (data) return QByteArray(reinterpret_cast<const char*>(r.p), len);
    r.take(len + (len & 1));  // chunks are padded to even lengths
  }
  return std::nullopt;
}

}  // namespace

std::optional<MidiSong> parseMidi(const QByteArray& bytes) {
  MidiSong song;
  if (bytes.startsWith("RIFF")) {
    const auto smf = smfOfRiff(bytes);
    if (!smf) return std::nullopt;
    song.smf = *smf;
  } else {
    song.smf = bytes;
  }
  Reader r{reinterpret_cast<const unsigned char*>(song.smf.constData()), song.smf.size()};
  if (!r.is("MThd")) return std::nullopt;
  r.take(4);
  const uint32_t headerLength = r.be(4);
  if (!r.ok || headerLength < 6 || headerLength > uint32_t(r.left)) return std::nullopt;
  Reader header{r.p, 6};
  r.take(headerLength);
  header.be(2);  // format: 0, 1 and 2 are all played track by track at once
  const uint32_t declared = header.be(2);
  const uint32_t division = header.be(2);
  if (declared == 0 || division == 0) return std::nullopt;

  std::map<uint64_t, uint32_t> tempos;  // tick -> microseconds per quarter note
  uint64_t endTick = 0;
  // The declared tracks are read; what follows them (often padding) is not.
  while (uint32_t(song.tracks) < declared && r.left > 0) {
    if (r.left < 8) return std::nullopt;
    const bool track = r.is("MTrk");
    r.take(4);
    const uint32_t len = r.be(4);
    if (!r.ok || len > uint32_t(r.left)) return std::nullopt;
    if (track) {
      uint64_t end = 0;
      if (!walkTrack(Reader{r.p, qsizetype(len)}, tempos, &end)) return std::nullopt;
      endTick = std::max(endTick, end);
      ++song.tracks;
    }
    r.take(len);
  }
  if (song.tracks == 0) return std::nullopt;

  if (division & 0x8000) {
    // SMPTE time: frames per second (29 means 29.97) and ticks per frame.
    const int fps = -int(int8_t(division >> 8));
    const int perFrame = division & 0xff;
    if (fps <= 0 || perFrame == 0) return std::nullopt;
    song.seconds = double(endTick) / ((fps == 29 ? 29.97 : fps) * perFrame);
    return song;
  }
  double seconds = 0;
  uint64_t at = 0;
  uint32_t tempo = 500000;  // 120 beats a minute until told otherwise
  for (const auto& [tick, value] : tempos) {
    if (tick >= endTick) break;
    seconds += double(tick - at) * tempo / division / 1e6;
    at = tick;
    tempo = value;
  }
  seconds += double(endTick - at) * tempo / division / 1e6;
  song.seconds = seconds;
  return song;
}

}  // namespace media::detail
