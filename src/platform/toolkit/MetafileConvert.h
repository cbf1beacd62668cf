#pragma once
// Converts Windows metafiles to SVG documents in memory: plain metafiles
// (.wmf, with or without the placeable header) through libwmf, enhanced ones
// (.emf) through libemf2svg. These parsers are not safe with hostile input,
// so only the converter process (MetafileChild.cpp) and the fuzzer link
// this; the program itself never does. Kept free of Qt so that libwmf's
// macros never meet Qt's headers.

#include <cstddef>
#include <string>

namespace toolkit::metafile {

// The SVG document for either kind, told apart by the content; empty when the
// bytes are no readable metafile.
std::string toSvg(const unsigned char* data, std::size_t size);

std::string wmfToSvg(const unsigned char* data, std::size_t size);
std::string emfToSvg(const unsigned char* data, std::size_t size);

}  // namespace toolkit::metafile
