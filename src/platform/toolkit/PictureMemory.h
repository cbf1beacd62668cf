#pragma once
// How large a decoded picture may be on this machine: big enough for a
// panorama, small enough that a header alone cannot make the program take
// the machine's memory.

#include <QString>
#include <cstdint>

namespace toolkit {

// The text shown for a picture over the ceiling.
QString pictureTooLargeText();

// The most bytes one decoded picture may take, given the memory the system
// has available (bytes; negative when unknown): a quarter of it, at most
// 2 GiB. Unknown, it is the image readers' own limit.
std::int64_t pictureCeiling(std::int64_t memAvailable);
// The same for this machine now (MemAvailable of /proc/meminfo).
std::int64_t pictureCeiling();

// True when a picture of that many pixels, at 4 bytes each, is over the
// ceiling.
bool pictureTooLarge(std::int64_t width, std::int64_t height, std::int64_t ceiling);

}  // namespace toolkit
