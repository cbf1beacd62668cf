#pragma once
// Standard MIDI Files, bare (.mid, .midi) or inside a RIFF "RMID" container
// (.rmi): checked whole before the synthesiser sees them, and timed, so that
// the rendered sound has a length known before it is made.
//
// The synthesiser reads the file again with a reader of its own, which goes
// wrong in its own ways on some files (chunks other than tracks, running
// status after a meta event, meta events of the wrong length, SMPTE time):
// such files are refused here, so that what is timed here is what is played.

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace media::detail {

struct MidiTempo {
  uint64_t tick = 0;
  uint32_t microsPerQuarter = 500000;
};

struct MidiSong {
  QByteArray smf;  // the Standard MIDI File itself (taken out of RIFF)
  int tracks = 0;
  int division = 0;               // ticks per quarter note
  std::vector<MidiTempo> tempos;  // in order of tick, each tick once
  uint64_t ticks = 0;             // the last event the synthesiser keeps, of the longest track
  double seconds = 0;             // to that event
};

// Nothing when a chunk, a track's event or a length runs past its end, when
// the header is not a MIDI header, or when the file is one the synthesiser's
// reader would read otherwise.
std::optional<MidiSong> parseMidi(const QByteArray& bytes);

// The time of a tick from the start of the song, and the first tick at or
// after a time, by the song's tempo map.
double secondsAt(const MidiSong& song, uint64_t tick);
uint64_t tickAt(const MidiSong& song, double seconds);

}  // namespace media::detail
