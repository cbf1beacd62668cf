#pragma once
// The image viewer's rules: which names are pictures, the size a picture is
// shown at full screen, and decoding a picture at that size.

#include <QSize>
#include <QString>
#include <memory>

namespace toolkit {
class TGraphic;
}

namespace viewers {

// True when the name's own extension is ".jpeg", ".jpg", ".wmf", ".emf",
// ".ico", ".bmp" or ".gif", in any case.
bool isPictureName(const QString& name);

// A picture larger than the screen in either direction is shrunk to the
// screen's height, then, if still too wide, to its width, with truncating
// integer arithmetic: 3000 x 2000 on 1024 x 768 gives 1024 x 682. A picture
// that fits is shown at its own size, never enlarged.
QSize fitToScreen(const QSize& picture, const QSize& screen);

// Decodes a picture for the full-screen view, fitted to the screen, with the
// decoder of the file's own extension; one that cannot read the file raises
// toolkit::EInvalidGraphic. JPEGs and GIFs are decoded straight at the
// reduced size; a GIF stays a GIF, its frames played at that size, and like
// every other picture drawn onto white where it is transparent.
std::unique_ptr<toolkit::TGraphic> loadFittedPicture(const QString& path, const QSize& screen);

}  // namespace viewers
