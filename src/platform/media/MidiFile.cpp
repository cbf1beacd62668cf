#include "platform/media/MidiFile.h"

#include <algorithm>
#include <cmath>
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

// Ticks are counted in ints by the synthesiser.
constexpr uint64_t kMaxTicks = (uint64_t(1) << 30) - 1;

// Walks one track's events as the synthesiser's reader does; false when any
// of them runs past the track, or is one that reader reads otherwise or
// refuses. Records tempo changes and the tick of the last event that reader
// keeps (channel messages, system exclusive data, text, lyrics, tempo and the
// end of the track; the other meta events it reads and drops).
bool walkTrack(Reader r, std::map<uint64_t, uint32_t>& tempos, uint64_t* lastKept) {
  uint64_t tick = 0;
  uint64_t kept = 0;
  // The status a data byte in its place repeats: that of the last event,
  // which for that reader may be a meta or system exclusive event too; here
  // only a channel message of this track stands for it.
  uint32_t running = 0;
  while (r.ok && r.left > 0) {
    tick += r.vlq();
    if (tick > kMaxTicks) return false;
    uint32_t status = r.byte();
    if (!r.ok) return false;
    if (status < 0x80) {  // running status: this byte is the first data byte
      if (!running) return false;
      status = running;
      r.p--, r.left++;
    }
    if (status == 0xff) {
      running = 0;
      const uint32_t type = r.byte();
      const uint32_t len = r.vlq();
      if (!r.ok || len > uint32_t(r.left)) return false;
      const unsigned char* data = r.p;
      r.take(len);
      switch (type) {
        case 0x01:  // text
        case 0x05:  // lyrics
          kept = tick;
          break;
        case 0x2f:  // end of track: the rest of the chunk is not read
          if (len != 0) return false;
          *lastKept = tick;
          return true;
        case 0x51: {  // tempo
          if (len != 3) return false;
          const uint32_t tempo = (uint32_t(data[0]) << 16) | (uint32_t(data[1]) << 8) | data[2];
          if (tempo == 0) return false;  // no time for a tick
          tempos[tick] = tempo;
          kept = tick;
          break;
        }
        // Events of a fixed length, which the reader refuses at any other.
        case 0x54:  // SMPTE offset
          if (len != 5) return false;
          break;
        case 0x58:  // time signature
          if (len != 4) return false;
          break;
        case 0x59:  // key signature
          if (len != 2) return false;
          break;
        default:
          break;
      }
    } else if (status == 0xf0) {
      running = 0;
      const uint32_t len = r.vlq();
      if (!r.take(len)) return false;
      if (len > 0) kept = tick;
    } else if (status >= 0xf0) {
      return false;  // escapes, real-time and common messages: that reader stops at them
    } else {
      running = status;
      const int type = status >> 4;
      if (!r.take(type == 0xc || type == 0xd ? 1 : 2)) return false;
      kept = tick;
    }
  }
  *lastKept = kept;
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
  // The synthesiser's reader takes a header of six bytes whatever its length
  // says, reads the track count's low byte as a signed number and holds 128
  // tracks at most, and plays no SMPTE time.
  const uint32_t headerLength = r.be(4);
  const uint32_t format = r.be(2);
  const uint32_t declared = r.be(2);
  const uint32_t division = r.be(2);
  if (!r.ok || headerLength != 6 || format > 2) return std::nullopt;
  if (declared == 0 || declared > 127 || division == 0 || (division & 0x8000)) return std::nullopt;
  song.division = int(division);

  std::map<uint64_t, uint32_t> tempos;  // tick -> microseconds per quarter note
  // Format 0, 1 and 2 are all played track by track at once. The declared
  // tracks must come first, one after another: that reader cannot step over
  // a chunk of another kind. What follows them (often padding) is not read.
  while (uint32_t(song.tracks) < declared) {
    if (!r.is("MTrk")) return std::nullopt;
    r.take(4);
    const uint32_t len = r.be(4);
    if (!r.ok || len > uint32_t(r.left)) return std::nullopt;
    uint64_t end = 0;
    if (!walkTrack(Reader{r.p, qsizetype(len)}, tempos, &end)) return std::nullopt;
    song.ticks = std::max(song.ticks, end);
    ++song.tracks;
    r.take(len);
  }
  for (const auto& [tick, value] : tempos) song.tempos.push_back({tick, value});
  song.seconds = secondsAt(song, song.ticks);
  return song;
}

double secondsAt(const MidiSong& song, uint64_t tick) {
  if (song.division <= 0) return 0;
  double seconds = 0;
  uint64_t at = 0;
  uint32_t tempo = 500000;  // 120 beats a minute until told otherwise
  for (const MidiTempo& t : song.tempos) {
    if (t.tick >= tick) break;
    seconds += double(t.tick - at) * tempo / song.division / 1e6;
    at = t.tick;
    tempo = t.microsPerQuarter;
  }
  return seconds + double(tick - at) * tempo / song.division / 1e6;
}

uint64_t tickAt(const MidiSong& song, double seconds) {
  if (song.division <= 0 || !(seconds > 0)) return 0;
  double elapsed = 0;
  uint64_t at = 0;
  uint32_t tempo = 500000;
  for (const MidiTempo& t : song.tempos) {
    const double next = elapsed + double(t.tick - at) * tempo / song.division / 1e6;
    if (next >= seconds) break;
    elapsed = next;
    at = t.tick;
    tempo = t.microsPerQuarter;
  }
  const double ticks = std::ceil((seconds - elapsed) * 1e6 * song.division / tempo - 1e-9);
  return at + uint64_t(std::clamp(ticks, 0.0, double(kMaxTicks)));
}

}  // namespace media::detail
