/*
 * Writes one-colour pictures and animated GIFs to disk, and builds two kinds of metafile in memory
 * from raw little-endian fields. Both metafile builders write their drawing records first, because
 * the header in front must state the total length, and join the parts at the end. Lengths count
 * 16-bit words in the plain metafile but bytes in the enhanced one.
 */
#include "PictureFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QtEndian>

namespace viewertest {

namespace {

// Little-endian record writer.
struct Bytes {
  QByteArray data;
  Bytes& u16(int v) {
    char b[2];
    qToLittleEndian<quint16>(quint16(v), b);
    data.append(b, 2);
    return *this;
  }
  // Takes 64 bits so that values above the int range, such as 0x9AC6CDD7, and byte counts pass
  // unchanged.
  Bytes& u32(qint64 v) {
    char b[4];
    qToLittleEndian<quint32>(quint32(v), b);
    data.append(b, 4);
    return *this;
  }
};

// Red goes in the lowest byte: the colour (1, 2, 3) becomes 0x00030201.
quint32 colorRef(QColor c) { return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16; }

}  // namespace

bool makePicture(const QString& path, QSize size, QColor colour) {
  QDir().mkpath(QFileInfo(path).path());
  if (path.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
    const QString geometry = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    return QProcess::execute(QStringLiteral("convert"), {QStringLiteral("-size"), geometry,
                                                         QStringLiteral("xc:") + colour.name(), path}) == 0;
  }
  QImage img(size, QImage::Format_RGB32);
  img.fill(colour);
  const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
  return img.save(path, format.constData());
}

bool makeAnimatedGif(const QString& path, QSize size, const QList<QColor>& colours, const QList<int>& delays,
                     bool forEver) {
  QDir().mkpath(QFileInfo(path).path());
  QStringList args{QStringLiteral("-size"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height())};
  // A delay applies to the images after it, so it precedes its frame; a missing one falls back to
  // 10.
  for (qsizetype i = 0; i < colours.size(); ++i)
    args << QStringLiteral("-delay") << QString::number(delays.value(i, 10))
         << QStringLiteral("xc:") + colours[i].name();
  // ImageMagick writes no loop block for a loop count of 1: the frames play once.
  args << QStringLiteral("-loop") << (forEver ? QStringLiteral("0") : QStringLiteral("1")) << path;
  return QProcess::execute(QStringLiteral("convert"), args) == 0;
}

QByteArray wmfRectangle(QSize size, QColor colour) {
  Bytes records;
  // Each record opens with its own length in words: here 2 for the length, 1 for the function and
  // 4 for the brush make 7.
  records.u32(7).u16(0x02FC).u16(0).u32(colorRef(colour)).u16(0);  // CREATEBRUSHINDIRECT, solid
  records.u32(4).u16(0x012D).u16(0);                               // SELECTOBJECT 0
  records.u32(7).u16(0x041B);                                      // RECTANGLE bottom, right, top, left
  records.u16(size.height() - 10).u16(size.width() - 10).u16(10).u16(10);
  records.u32(3).u16(0);  // EOF

  Bytes placeable;
  placeable.u32(0x9AC6CDD7).u16(0).u16(0).u16(0).u16(size.width()).u16(size.height()).u16(96).u32(0);
  quint16 checksum = 0;
  // The checksum is the XOR of the ten words before it, so it must be taken once they are all
  // written.
  for (int i = 0; i < 20; i += 2) checksum ^= qFromLittleEndian<quint16>(placeable.data.constData() + i);
  placeable.u16(checksum);

  Bytes header;
  // The length is 9 header words plus 21 of records, 30 in all, without the placeable part; 7 is
  // the longest record, and one object is used.
  header.u16(1).u16(9).u16(0x0300).u32(9 + records.data.size() / 2).u16(1).u32(7).u16(0);
  return placeable.data + header.data + records.data;
}

QByteArray emfRectangle(QSize size, QColor colour) {
  const int w = size.width(), h = size.height();
  Bytes records;
  // Handle 0 stands for the metafile itself, so the brush takes 1 and the header counts 2 handles.
  records.u32(39).u32(24).u32(1).u32(0).u32(colorRef(colour)).u32(0);  // CREATEBRUSHINDIRECT 1, solid
  records.u32(37).u32(12).u32(1);                                      // SELECTOBJECT 1
  records.u32(43).u32(24).u32(10).u32(10).u32(w - 10).u32(h - 10);     // RECTANGLE
  records.u32(14).u32(20).u32(0).u32(16).u32(20);                      // EOF

  // A reference device of 1920 x 1080 pixels on 508 x 286 mm; the frame is
  // in hundredths of a millimetre.
  // The converter takes the picture's size as the bounds' right minus left.
  Bytes header;
  header.u32(1).u32(88);
  header.u32(0).u32(0).u32(w).u32(h);
  // A width of 192 pixels gives 192 * 50800 / 1920 = 5080, or 50.8 mm; the 64-bit product cannot
  // overflow.
  header.u32(0).u32(0).u32(qint64(w) * 50800 / 1920).u32(qint64(h) * 28600 / 1080);
  // The records take 24 + 12 + 24 + 20 = 80 bytes, so the file has 168; the 5 counts the header as
  // a record too.
  header.u32(0x464D4520).u32(0x10000).u32(88 + records.data.size()).u32(5).u16(2).u16(0);
  header.u32(0).u32(0).u32(0);
  header.u32(1920).u32(1080).u32(508).u32(286);
  return header.data + records.data;
}

}  // namespace viewertest
