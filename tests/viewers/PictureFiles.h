#pragma once
// Pictures made at test time: raster files written by Qt (GIF by ImageMagick,
// as Qt cannot write it) and tiny metafiles built record by record.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

namespace viewertest {

// A picture of one colour; the format follows the file's suffix (jpg, jpeg,
// bmp, ico, gif). Returns false if it could not be written.
bool makePicture(const QString& path, QSize size, QColor colour = Qt::red);

// An animated GIF by ImageMagick, one colour a frame, each shown for its
// delay in hundredths of a second; played for ever, or once (no loop block).
bool makeAnimatedGif(const QString& path, QSize size, const QList<QColor>& colours, const QList<int>& delays,
                     bool forEver = true);

// A plain metafile with a placeable header (96 units an inch, so its size is
// size pixels) that fills a rectangle inset by 10 units with the colour.
QByteArray wmfRectangle(QSize size, QColor colour = Qt::red);
// An enhanced metafile of the same drawing.
QByteArray emfRectangle(QSize size, QColor colour = Qt::red);

}  // namespace viewertest
