#pragma once
// The height of the taskbar, so that a window can sit directly above it.

#include <optional>

namespace shell {

// Height in pixels of the taskbar along the bottom of the primary screen; 0
// when there is none. On Windows it is the shell's taskbar window; elsewhere
// the part of the screen the window manager keeps for panels at the bottom
// (its work area), or, with no window manager to say so, the dock windows
// along the bottom edge.
int taskbarHeight();

// Tests may put a fixed height in its place (std::nullopt undoes it).
void setTaskbarHeightForTesting(std::optional<int> height);

}  // namespace shell
