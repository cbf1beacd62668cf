#pragma once
// Full-size JPEG decoding straight into the picture's own pixels: libjpeg
// writes each row in the 32-bit layout the picture is drawn from, so there is
// no conversion pass and no second copy of the picture.

#include <QImage>

class QFile;

namespace toolkit {

// The picture at its own size, or a null image when the file is no JPEG this
// decoder reads (the caller then reports it, or asks Qt's reader). A picture
// whose header claims more than the ceiling (toolkit::pictureCeiling) is
// refused before any memory is taken for it, with tooLarge set.
QImage decodeJpegFullSize(QFile& file, bool* tooLarge = nullptr);

}  // namespace toolkit
