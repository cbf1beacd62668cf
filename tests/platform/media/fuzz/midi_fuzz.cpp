// libFuzzer target over the MIDI reader and FluidSynth behind it, as the
// player runs them: what parseMidi accepts goes to the synthesiser with the
// player's settings, from the song's start and from its last tick (which
// plays every event but the notes at once). Findings: a step of the
// synthesiser that overruns its time limit, a synthesiser that reads the file
// otherwise than parseMidi (a song of another length, or none), and memory
// errors or undefined behaviour in the reader.
#include <fluidsynth.h>

#include <QFile>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/media/MidiFile.h"
#include "platform/media/MidiSynth.h"

namespace {

using media::detail::MidiSynth;

// Half the player's limit for a block: a finding is left well before that.
constexpr auto kDeadline = std::chrono::seconds(1);
constexpr int kBlockFrames = 1024;
constexpr double kLongestSeconds = 6 * 3600;

MidiSynth* synth = nullptr;

template <class F>
void withinDeadline(const char* what, F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  const auto took = std::chrono::steady_clock::now() - start;
  if (took > kDeadline) {
    std::fprintf(stderr, "%s took %lld ms\n", what,
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
  const QString font = media::detail::soundFontFile();
  if (font.isEmpty()) {
    std::fprintf(stderr, "no General MIDI sound font\n");
    std::exit(1);
  }
  synth = new MidiSynth(QFile::encodeName(font));
  if (!synth->ok()) {
    std::fprintf(stderr, "the sound font does not load\n");
    std::exit(1);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto song = media::detail::parseMidi(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  if (!song || song->seconds > kLongestSeconds) return 0;
  std::vector<int16_t> block(kBlockFrames * 2);

  // The player reads the file at its first step. A song with an event after
  // tick 0 is still playing after it.
  withinDeadline("reading the file", [&] {
    synth->start(*song, 0);
    synth->render(MidiSynth::kStepFrames, block.data());
  });
  if (synth->totalTicks() != int(song->ticks) || (song->ticks > 0 && !synth->playing())) {
    std::fprintf(stderr, "the synthesiser reads %d ticks (%s), the reader %llu\n", synth->totalTicks(),
                 synth->playing() ? "playing" : "not playing", static_cast<unsigned long long>(song->ticks));
    std::abort();
  }
  const int frames = int(std::min(song->seconds + 0.5, 0.5) * MidiSynth::kRate);
  for (int done = 0; done < frames; done += kBlockFrames)
    withinDeadline("a block", [&] { synth->render(kBlockFrames, block.data()); });

  withinDeadline("a start at the last tick", [&] {
    synth->start(*song, song->ticks);
    synth->render(kBlockFrames, block.data());
  });
  return 0;
}
