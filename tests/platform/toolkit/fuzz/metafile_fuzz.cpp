// libFuzzer target over the metafile conversion that the converter process
// runs: the program's own header checks, then libwmf or libemf2svg.
#include <cstddef>
#include <cstdint>

#include "platform/toolkit/MetafileConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  toolkit::metafile::toSvg(data, size);
  return 0;
}
