#pragma once
// One song played through FluidSynth: its synthesiser with a General MIDI
// sound font, and its player over the song's bytes, started at the song's
// beginning or at any tick. The caller renders the sound block by block and
// may give each block a time limit: a block runs the player's events due in
// it, and the player reads the file in the first one.

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/media/MidiFile.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace media::detail {

// The General MIDI sound font the synthesiser uses; empty when none is
// installed.
QString soundFontFile();

class MidiSynth {
 public:
  static constexpr int kRate = 44100;
  // The frames the player's clock moves by: it acts once per such step.
  static constexpr int kStepFrames = 64;

  // Loads the sound font; ok() tells whether that worked. The FluidSynth
  // library must be open.
  explicit MidiSynth(const QByteArray& soundFont);
  ~MidiSynth();
  MidiSynth(const MidiSynth&) = delete;
  MidiSynth& operator=(const MidiSynth&) = delete;

  bool ok() const { return synth_ != nullptr; }

  // Plays the song anew from `tick` (0: from its start), all sound of
  // before cut off. From a later tick the player reads the file here, and
  // what the song sets up to that tick (programs, controllers, tempo) is
  // played silently, its notes left out.
  bool start(const MidiSong& song, uint64_t tick);

  // The next `frames` of sound, 16-bit stereo interleaved.
  void render(int frames, int16_t* out);

  // The player's view of the song once it has read it (after start() at a
  // later tick, or the first render() from the start): the tick of its last
  // event, and whether it still plays.
  int totalTicks() const;
  bool playing() const;

 private:
  void stopPlayer();

  _fluid_hashtable_t* settings_ = nullptr;
  _fluid_synth_t* synth_ = nullptr;
  _fluid_player_t* player_ = nullptr;
};

}  // namespace media::detail
