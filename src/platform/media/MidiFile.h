#pragma once
// Standard MIDI Files, bare (.mid, .midi) or inside a RIFF "RMID" container
// (.rmi): checked whole before the synthesiser sees them, and timed, so that
// the rendered sound has a length known before it is made.

#include <QByteArray>
#include <optional>

namespace media::detail {

struct MidiSong {
  QByteArray smf;  // the Standard MIDI File itself (taken out of RIFF)
  int tracks = 0;
  double seconds = 0;  // to the last event of the longest track
};

// Nothing when a chunk, a track's event or a length runs past its end, when
// the header is not a MIDI header, or when the file holds no track.
std::optional<MidiSong> parseMidi(const QByteArray& bytes);

}  // namespace media::detail
