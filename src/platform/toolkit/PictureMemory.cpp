#include "platform/toolkit/PictureMemory.h"

#include <QCoreApplication>
#include <QImageReader>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace toolkit {

QString pictureTooLargeText() {
  return QCoreApplication::translate("toolkit", "Picture is too large for this computer's memory.");
}

std::int64_t pictureCeiling(std::int64_t memAvailable) {
  constexpr std::int64_t kMost = std::int64_t(2) << 30;
  if (memAvailable < 0) return std::int64_t(QImageReader::allocationLimit()) << 20;
  return std::min(memAvailable / 4, kMost);
}

namespace {
// MemAvailable in bytes, or -1 where the system does not tell.
std::int64_t memAvailable() {
  std::FILE* f = std::fopen("/proc/meminfo", "re");
  if (!f) return -1;
  char line[128];
  long long kb = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "MemAvailable: %lld kB", &kb) == 1) break;
  std::fclose(f);
  return kb < 0 ? -1 : std::int64_t(kb) * 1024;
}
}  // namespace

std::int64_t pictureCeiling() { return pictureCeiling(memAvailable()); }

bool pictureTooLarge(std::int64_t width, std::int64_t height, std::int64_t ceiling) {
  // Each side is at most 65535 in the formats read here; the product fits.
  return width > 0 && height > 0 && double(width) * double(height) * 4 > double(ceiling);
}

}  // namespace toolkit
