#pragma once
// MIDI for libmpv, which cannot decode it: a stream protocol of our own that
// mpv opens like any file. Its bytes are a WAV whose sound FluidSynth renders
// with a General MIDI sound font, on a thread of its own, a little ahead of
// what mpv reads; so duration, position, seeking and the end of the media
// are mpv's own, as for any audio file. Only a window of some seconds around
// mpv's reading is held; a seek outside it starts the synthesiser again at
// the seek's tick.

#include <QByteArray>
#include <QString>
#include <functional>

struct mpv_handle;

namespace media::detail {

// Files played through the synthesiser: ".mid", ".midi", ".rmi", ".kar".
bool isMidiFile(const QString& path);

// Registers the protocol on mpv (once per handle, before any load).
void addMidiProtocol(mpv_handle* mpv);

// The address under which mpv plays a MIDI file through the protocol.
QByteArray midiAddress(const QString& path);

// For tests: a function the rendering thread runs at the start of each block
// (within its time limit); empty for none.
void setRenderHook(std::function<void()> hook);

}  // namespace media::detail
