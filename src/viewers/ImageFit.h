#pragma once
// The image viewer's rules: which names are pictures, the size a picture is
// shown at full screen, and decoding a picture at that size.

#include <QSize>
#include <QString>
#include <memory>

namespace toolkit {
class TBitmap;
}

namespace viewers {

// True when the lower-cased name contains ".jpeg", ".jpg", ".wmf", ".emf",
// ".ico", ".bmp" or ".gif" anywhere (not only at its end).
bool isPictureName(const QString& name);

// A picture larger than the screen in either direction is shrunk to the
// screen's height, then, if still too wide, to its width, with truncating
// integer arithmetic: 3000 x 2000 on 1024 x 768 gives 1024 x 682. A picture
// that fits is shown at its own size, never enlarged.
QSize fitToScreen(const QSize& picture, const QSize& screen);

// Decodes a picture for the full-screen view, fitted to the screen. Every
// decoder whose extension text occurs in the lower-cased path runs, in the
// order JPEG, icon, metafile, bitmap, GIF; the last decides the picture, and
// one that cannot read the file raises toolkit::EInvalidGraphic. JPEGs are
// decoded straight at the reduced size.
std::unique_ptr<toolkit::TBitmap> loadFittedPicture(const QString& path, const QSize& screen);

}  // namespace viewers
