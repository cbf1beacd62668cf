#pragma once
// Converts Windows metafiles to SVG documents in memory: plain metafiles
// (.wmf, with or without the placeable header) through libwmf, enhanced ones
// (.emf) through libemf2svg. Kept free of Qt so that libwmf's macros never
// meet Qt's headers.

#include <cstddef>
#include <string>

namespace toolkit::metafile {

// True when the bytes start with an enhanced metafile's header record.
bool isEnhanced(const unsigned char* data, std::size_t size);

// The SVG document; empty when the bytes are no readable metafile.
std::string wmfToSvg(const unsigned char* data, std::size_t size);
std::string emfToSvg(const unsigned char* data, std::size_t size);

}  // namespace toolkit::metafile
