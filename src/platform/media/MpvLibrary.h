#pragma once
// libmpv, opened on first use (see MpvLibrary.cpp).

namespace media {

// Opens libmpv now, if it is not open yet; false when it cannot be loaded.
// Safe from any thread: the start-up calls it on a worker thread once the
// main window is painted, so that the first file opens without the wait.
bool loadMpvLibrary();

}  // namespace media
