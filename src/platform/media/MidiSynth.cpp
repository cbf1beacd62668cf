/*
 * Plays a MIDI song held in memory through a FluidSynth synthesiser and hands out the sound in
 * blocks as the caller asks for them. The constructor sets up the synthesiser and its font once;
 * start() then replaces the player for a new run, and render() moves the player's clock on as it
 * fills a block. A failed font load leaves no synthesiser, so start() refuses and render() gives
 * silence.
 */
#include "platform/media/MidiSynth.h"

#include <fluidsynth.h>

#include <QFileInfo>
#include <algorithm>
#include <array>

namespace media::detail {

QString soundFontFile() {
  // Debian's General MIDI fonts, through the alternatives link first.
  for (const char* f : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                        "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2"})
    if (QFileInfo(QString::fromLatin1(f)).isFile()) return QString::fromLatin1(f);
  return {};
}

MidiSynth::MidiSynth(const QByteArray& soundFont) {
  settings_ = new_fluid_settings();
  if (!settings_) return;
  fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
  fluid_settings_setnum(settings_, "synth.gain", 0.5);
  fluid_settings_setint(settings_, "synth.cpu-cores", 1);
  // The player's clock is the sound rendered, not the wall clock.
  fluid_settings_setstr(settings_, "player.timing-source", "sample");
  synth_ = new_fluid_synth(settings_);
  // Dropping the synthesiser here is what makes ok() false; the settings stay for the destructor.
  if (synth_ && fluid_synth_sfload(synth_, soundFont.constData(), 1) == FLUID_FAILED) {
    delete_fluid_synth(synth_);
    synth_ = nullptr;
  }
}

// The player uses the synthesiser, which uses the settings, so they go in that order.
MidiSynth::~MidiSynth() {
  stopPlayer();
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

void MidiSynth::stopPlayer() {
  if (!player_) return;
  fluid_player_stop(player_);
  delete_fluid_player(player_);
  player_ = nullptr;
}

bool MidiSynth::start(const MidiSong& song, uint64_t tick) {
  if (!synth_) return false;
  stopPlayer();
  fluid_synth_all_sounds_off(synth_, -1);
  fluid_synth_system_reset(synth_);
  player_ = new_fluid_player(synth_);
  if (!player_ || fluid_player_add_mem(player_, song.smf.constData(), size_t(song.smf.size())) != FLUID_OK ||
      fluid_player_play(player_) != FLUID_OK) {
    stopPlayer();
    return false;
  }
  if (tick == 0) return true;
  // The player reads the file at its first step and plays what is due then,
  // silenced and cut off; the seek takes effect at the next step.
  const float gain = fluid_synth_get_gain(synth_);
  fluid_synth_set_gain(synth_, 0);
  std::array<int16_t, kStepFrames * 2> scratch;
  render(kStepFrames, scratch.data());
  fluid_synth_all_sounds_off(synth_, -1);
  fluid_synth_set_gain(synth_, gain);
  // The total is known only after the step above has read the file. A tick past it is cut to it:
  // 5000 in a song of 4800 ticks seeks to 4800.
  if (fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING)
    fluid_player_seek(player_, int(std::min<uint64_t>(tick, uint64_t(std::max(0, totalTicks())))));
  return true;
}

void MidiSynth::render(int frames, int16_t* out) {
  if (synth_)
    fluid_synth_write_s16(synth_, frames, out, 0, 2, out, 1, 2);
  else
    std::fill(out, out + 2 * frames, int16_t(0));
}

int MidiSynth::totalTicks() const { return player_ ? fluid_player_get_total_ticks(player_) : 0; }

bool MidiSynth::playing() const {
  return player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
}

}  // namespace media::detail
