#pragma once
// The limits the metafile converter process runs under, shared by the player
// that starts it and the converter itself.

#include <cstddef>

namespace toolkit::metafile {

constexpr std::size_t kMaxInputBytes = std::size_t(64) << 20;  // a metafile
constexpr std::size_t kMaxSvgBytes = std::size_t(128) << 20;   // what it converts to
constexpr int kTimeLimitMs = 3000;                              // wall clock, and CPU seconds rounded up
constexpr unsigned long long kMemoryLimitBytes = 1ull << 30;    // address space

}  // namespace toolkit::metafile
