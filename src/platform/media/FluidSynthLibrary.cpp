// FluidSynth is opened when the first MIDI file plays rather than linked to
// the program: it brings some sixty libraries (sound servers, SDL, GLib) that
// start-up would otherwise map. The functions the MIDI stream uses are
// defined here with their own names and forward to the library's.
#include "platform/media/FluidSynthLibrary.h"

#include <fluidsynth.h>

#include "platform/media/LazyLibrary.h"

namespace {

// The static handle is set once, on the first call, and C++ makes other threads wait for that. A
// failure is kept as well: after a null the names are not tried again while the program runs.
// Nothing here closes the library, so the function addresses taken from it stay usable.
void* library() {
#ifdef _WIN32
  static void* const handle = media::detail::openLibrary({"libfluidsynth-3.dll", "fluidsynth.dll"});
#else
  // Tried in order, so the name with the major version wins when both exist.
  static void* const handle = media::detail::openLibrary({"libfluidsynth.so.3", "libfluidsynth.so"});
#endif
  return handle;
}

// Self makes a separate instance of forward for each function, and with it a separate cached
// address. The types alone would not do: fluid_player_play and fluid_player_stop have the same
// signature and would share whichever address was looked up first. The name is read only at that
// first lookup, so it must match Self exactly.
template <auto Self, typename... A>
auto call(const char* name, A... args) {
  return media::detail::forward<library, Self>(name, args...);
}

}  // namespace

namespace media {

// Lets a caller learn whether the library opened, which the forwarded results do not show clearly.
bool loadFluidSynthLibrary() { return library() != nullptr; }

}  // namespace media

extern "C" {
// These definitions carry the C names declared in fluidsynth.h, so the program's calls link to
// them. The lookup goes through the library's own handle, so it finds the library's function and
// not this one. Whichever is called first opens the library.
fluid_settings_t* new_fluid_settings(void) { return call<&new_fluid_settings>("new_fluid_settings"); }
void delete_fluid_settings(fluid_settings_t* s) { return call<&delete_fluid_settings>("delete_fluid_settings", s); }
int fluid_settings_setnum(fluid_settings_t* s, const char* name, double v) {
  // Without the library this returns 0, which is also FluidSynth's success code, so a zero here
  // does not prove that the setting was taken.
  return call<&fluid_settings_setnum>("fluid_settings_setnum", s, name, v);
}
int fluid_settings_setint(fluid_settings_t* s, const char* name, int v) {
  return call<&fluid_settings_setint>("fluid_settings_setint", s, name, v);
}
int fluid_settings_setstr(fluid_settings_t* s, const char* name, const char* v) {
  return call<&fluid_settings_setstr>("fluid_settings_setstr", s, name, v);
}
fluid_synth_t* new_fluid_synth(fluid_settings_t* s) { return call<&new_fluid_synth>("new_fluid_synth", s); }
// For a void function forward has no value to make up; without the library the call simply does
// nothing.
void delete_fluid_synth(fluid_synth_t* synth) { return call<&delete_fluid_synth>("delete_fluid_synth", synth); }
int fluid_synth_sfload(fluid_synth_t* synth, const char* file, int reset) {
  return call<&fluid_synth_sfload>("fluid_synth_sfload", synth, file, reset);
}
int fluid_synth_write_s16(fluid_synth_t* synth, int len, void* lout, int loff, int lincr, void* rout, int roff,
                          int rincr) {
  // Without the library the result is 0 and neither buffer is written, so they hold whatever the
  // caller put there.
  return call<&fluid_synth_write_s16>("fluid_synth_write_s16", synth, len, lout, loff, lincr, rout, roff, rincr);
}
int fluid_synth_system_reset(fluid_synth_t* synth) {
  return call<&fluid_synth_system_reset>("fluid_synth_system_reset", synth);
}
int fluid_synth_all_sounds_off(fluid_synth_t* synth, int chan) {
  return call<&fluid_synth_all_sounds_off>("fluid_synth_all_sounds_off", synth, chan);
}
void fluid_synth_set_gain(fluid_synth_t* synth, float gain) {
  return call<&fluid_synth_set_gain>("fluid_synth_set_gain", synth, gain);
}
float fluid_synth_get_gain(fluid_synth_t* synth) { return call<&fluid_synth_get_gain>("fluid_synth_get_gain", synth); }
fluid_player_t* new_fluid_player(fluid_synth_t* synth) { return call<&new_fluid_player>("new_fluid_player", synth); }
void delete_fluid_player(fluid_player_t* player) { return call<&delete_fluid_player>("delete_fluid_player", player); }
int fluid_player_add_mem(fluid_player_t* player, const void* buffer, size_t len) {
  return call<&fluid_player_add_mem>("fluid_player_add_mem", player, buffer, len);
}
int fluid_player_play(fluid_player_t* player) { return call<&fluid_player_play>("fluid_player_play", player); }
int fluid_player_stop(fluid_player_t* player) { return call<&fluid_player_stop>("fluid_player_stop", player); }
int fluid_player_seek(fluid_player_t* player, int ticks) {
  return call<&fluid_player_seek>("fluid_player_seek", player, ticks);
}
int fluid_player_get_status(fluid_player_t* player) {
  return call<&fluid_player_get_status>("fluid_player_get_status", player);
}
int fluid_player_get_total_ticks(fluid_player_t* player) {
  return call<&fluid_player_get_total_ticks>("fluid_player_get_total_ticks", player);
}
fluid_log_function_t fluid_set_log_function(int level, fluid_log_function_t fun, void* data) {
  // The handler goes to the opened library, so installing one early also loads it.
  return call<&fluid_set_log_function>("fluid_set_log_function", level, fun, data);
}
}
