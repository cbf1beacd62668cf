#pragma once
// FluidSynth, opened on first use (see FluidSynthLibrary.cpp).

namespace media {

// Opens FluidSynth now, if it is not open yet; false when it cannot be
// loaded. Safe from any thread.
bool loadFluidSynthLibrary();

}  // namespace media
