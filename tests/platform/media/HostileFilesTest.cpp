// The hostile corpus: zero-byte, truncated and random files under every
// extension the program opens, the metafile fixtures, and decompression
// bombs, each opened the way the program opens its kind: pictures through the
// picture classes (windowed and fitted to the screen), media, MIDI and ASX
// through the player on libmpv, data files through the data-file reader.
// Every file must end in a picture, a playing or ended state, or the kind's
// error, within its time, with the event loop running throughout; the
// sanitizer build runs the same test. Every media file is also searched for
// an embedded cover, as the media controls do, beside files whose pictures
// lie about their sizes. The table of outcomes is printed.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "MediaCorpus.h"
#include "app/CoverArtFile.h"
#include "files/PlaylistFile.h"
#include "platform/media/PlayState.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/toolkit/Picture.h"
#include "platform/toolkit/TextFile.h"
#include "playback/MediaRules.h"
#include "support/CoverFixtures.h"
#include "support/TestSupport.h"
#include "viewers/ImageFit.h"

namespace {

enum class Kind { Picture, Media, DataFile };

struct Hostile {
  QString path;
  QString what;  // zero-byte, truncated, random, fixture, bomb
  Kind kind;
};

const char* const kPictureExtensions[] = {".jpg", ".jpeg", ".bmp", ".gif", ".ico", ".wmf", ".emf"};

// The extensions the program hands to the player: the media mask's, but for
// the pictures and the two it hands to Ruffle (.swf, .flv), whose bytes only
// the sandboxed web engine reads.
QStringList mediaExtensions() {
  QStringList out;
  for (QString mask : playback::mediaMask().split(u';')) {
    const QString ext = mask.remove(0, 1);
    bool picture = false;
    for (const char* p : kPictureExtensions) picture = picture || ext == QLatin1String(p);
    if (!picture && ext != u".swf" && ext != u".flv") out << ext;
  }
  return out;
}

bool write(const QString& path, const QByteArray& bytes) { return testsupport::writeFile(path, bytes); }

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray randomBytes(QRandomGenerator& random, int size) {
  QByteArray b(size, '\0');
  for (char& c : b) c = char(random.bounded(256));
  return b;
}

// A valid picture of each kind, for its truncated copy and its bombs.
QByteArray samplePicture(const QString& ext, const QString& dir) {
  if (ext == u".wmf") return readAll(QStringLiteral(ZARVEL_TEST_FIXTURES "/metafiles/inkscape-shapes.wmf"));
  if (ext == u".emf") return readAll(QStringLiteral(ZARVEL_TEST_FIXTURES "/metafiles/inkscape-shapes.emf"));
  const QString path = dir + "/sample" + ext;
  if (ext == u".gif") {
    QProcess::execute("convert", {"-size", "64x48", "plasma:fractal", path});
  } else {
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    img.save(path, ext == u".ico" ? "ico" : ext == u".bmp" ? "bmp" : "jpeg");
  }
  return readAll(path);
}

// PNG's chunk checksum.
quint32 crc32(const QByteArray& bytes) {
  quint32 c = 0xffffffffu;
  for (char ch : bytes) {
    c ^= quint8(ch);
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// Headers claiming enormous pictures over little or no data.
QList<QPair<QString, QByteArray>> bombs(const QString& dir) {
  QList<QPair<QString, QByteArray>> out;
  auto le16 = [](QByteArray& b, int at, int v) { b[at] = char(v & 0xff), b[at + 1] = char((v >> 8) & 0xff); };
  auto le32 = [&](QByteArray& b, int at, qint64 v) { le16(b, at, int(v & 0xffff)), le16(b, at + 2, int(v >> 16)); };
  // JPEG: the frame header says 65000 x 65000.
  QByteArray jpeg = samplePicture(".jpg", dir);
  const int sof = int(jpeg.indexOf("\xff\xc0"));
  jpeg[sof + 5] = char(0xfd), jpeg[sof + 6] = char(0xe8), jpeg[sof + 7] = char(0xfd), jpeg[sof + 8] = char(0xe8);
  out.append({"bomb.jpg", jpeg});
  // GIF: a 65535 x 65535 screen and image.
  QByteArray gif = samplePicture(".gif", dir);
  le16(gif, 6, 0xffff), le16(gif, 8, 0xffff);
  out.append({"bomb.gif", gif});
  // BMP: 40000 x 40000 at 32 bits (6.4 GB) in a 100-byte file.
  QByteArray bmp = samplePicture(".bmp", dir).left(100);
  le32(bmp, 18, 40000), le32(bmp, 22, 40000), le16(bmp, 28, 32);
  out.append({"bomb.bmp", bmp});
  // ICO: an entry holding a PNG whose header says 50000 x 50000.
  QImage small(8, 8, QImage::Format_ARGB32);
  small.fill(Qt::red);
  QByteArray png;
  QBuffer pngBuffer(&png);
  pngBuffer.open(QIODevice::WriteOnly);
  small.save(&pngBuffer, "png");
  for (int at : {16, 20}) png[at] = 0, png[at + 1] = 0, png[at + 2] = char(0xc3), png[at + 3] = 0x50;
  const quint32 crc = crc32(png.mid(12, 17));  // the header chunk's type and data
  for (int i = 0; i < 4; ++i) png[29 + i] = char(crc >> (24 - 8 * i));
  QByteArray ico(22, '\0');
  le16(ico, 2, 1), le16(ico, 4, 1), le32(ico, 14, png.size()), le32(ico, 18, 22);
  out.append({"bomb.ico", ico + png});
  // WMF and EMF: a natural size of a million pixels a side.
  QByteArray wmf = samplePicture(".wmf", dir);
  le16(wmf, 10, 0x7fff), le16(wmf, 12, 0x7fff), le16(wmf, 14, 1);
  out.append({"bomb.wmf", wmf});
  QByteArray emf = samplePicture(".emf", dir);
  le32(emf, 32, 0x7fffffff), le32(emf, 36, 0x7fffffff);
  out.append({"bomb.emf", emf});
  // ASX: nested entities that expand to gigabytes.
  QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE asx [\n<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n";
  for (int i = 1; i < 10; ++i)
    laughs += QStringLiteral("<!ENTITY %1 \"&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;\">\n")
                  .arg(QChar('a' + i))
                  .arg(QChar('a' + i - 1))
                  .toLatin1();
  laughs += "]>\n<asx version=\"3.0\"><entry><ref href=\"&j;.mp3\"/></entry></asx>\n";
  out.append({"bomb.asx", laughs});
  // MIDI: a track claiming 2 GB.
  QByteArray midi = mediatest::midiFile(4);
  const int track = int(midi.indexOf("MTrk"));
  midi[track + 4] = 0x7f, midi[track + 5] = char(0xff), midi[track + 6] = char(0xff), midi[track + 7] = char(0xff);
  out.append({"bomb.mid", midi});
  // A playlist of 20 MB, beyond the data-file reader's limit.
  out.append({"PlayList.zrpl", QByteArray(20 << 20, 'a')});
  return out;
}

}  // namespace

TEST(HostileFilesTest, EveryFileEndsInItsKindsResultWithinItsTime) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QRandomGenerator random(20261230);
  QList<Hostile> corpus;
  auto add = [&](const QString& name, const QByteArray& bytes, const char* what, Kind kind) {
    const QString sub = dir.path() + "/" + QString::number(corpus.size());
    QDir().mkpath(sub);
    ASSERT_TRUE(write(sub + "/" + name, bytes)) << name.toStdString();
    corpus.append({sub + "/" + name, what, kind});
  };

  for (const char* ext : kPictureExtensions) {
    const QString e = QLatin1String(ext);
    const QByteArray sample = samplePicture(e, dir.path());
    ASSERT_FALSE(sample.isEmpty()) << ext;
    add("zero" + e, {}, "zero-byte", Kind::Picture);
    add("half" + e, sample.left(sample.size() / 2), "truncated", Kind::Picture);
    add("header" + e, sample.left(std::min(40, int(sample.size()))), "truncated", Kind::Picture);
    for (int size : {64, 1000, 5000}) add("random" + e, randomBytes(random, size), "random", Kind::Picture);
    // The sample's own header with random data after it.
    add("noise" + e, sample.left(std::min(100, int(sample.size()))) + randomBytes(random, 2000), "random",
        Kind::Picture);
  }
  for (const char* name : {"pattern-brush-hang.wmf", "description-overread.emf"})
    add(name, readAll(QStringLiteral(ZARVEL_TEST_FIXTURES "/metafiles/") + name), "fixture", Kind::Picture);

  const QList<mediatest::CorpusFile> media = mediatest::makeCorpus(dir.path() + "/media");
  ASSERT_FALSE(media.isEmpty());
  QMap<QString, QString> sampleOf;
  for (const mediatest::CorpusFile& f : media) sampleOf.insert(f.extension, f.path);
  for (const QString& e : mediaExtensions()) {
    add("zero" + e, {}, "zero-byte", Kind::Media);
    if (sampleOf.contains(e)) {
      const QByteArray sample = readAll(sampleOf.value(e));
      add("half" + e, sample.left(sample.size() / 2), "truncated", Kind::Media);
    }
    add("random" + e, randomBytes(random, 3000), "random", Kind::Media);
  }
  {
    // Covers whose sizes lie: past the tag, the block, the atom, the file.
    using namespace coverfixtures;
    const QByteArray picture = jpeg(2000);
    QByteArray frameHuge = id3(3, frame23("APIC", apic(3, picture)));
    for (int i : {14, 15, 16, 17}) frameHuge[i] = char(0xff);
    QByteArray mimeHuge = flacPicture(3, picture);
    mimeHuge.replace(4, 4, be(0xffffffff, 4));
    QByteArray moovHuge = mp4(picture);
    moovHuge.replace(moovHuge.indexOf("moov") - 4, 4, be(0xffffffff, 4));
    const QByteArray mp3 = id3(4, frame24("APIC", apic(3, picture))) + mpegAudio();
    const QByteArray flacFile = flac({flacBlock(6, flacPicture(3, picture))});
    const QByteArray m4a = mp4(picture);
    add("cover-frame-huge.mp3", frameHuge + mpegAudio(), "lying cover", Kind::Media);
    add("cover-tag-past-end.mp3", id3(3, frame23("APIC", apic(3, picture)), 0, 1 << 20).left(500),
        "lying cover", Kind::Media);
    add("cover-cut.mp3", mp3.left(mp3.size() / 2), "lying cover", Kind::Media);
    add("cover-mime-huge.flac", flac({flacBlock(6, mimeHuge)}), "lying cover", Kind::Media);
    add("cover-cut.flac", flacFile.left(flacFile.size() / 2), "lying cover", Kind::Media);
    add("cover-moov-huge.m4a", moovHuge, "lying cover", Kind::Media);
    add("cover-cut.m4a", m4a.left(m4a.size() - 400), "lying cover", Kind::Media);
  }
  for (const char* name : {"PlayList.zrpl", "Options.ini"}) {
    add(name, {}, "zero-byte", Kind::DataFile);
    add(name, randomBytes(random, 3000), "random", Kind::DataFile);
  }
  for (const auto& [name, bytes] : bombs(dir.path())) {
    const Kind kind = name.endsWith(".zrpl")                                    ? Kind::DataFile
                      : name.endsWith(".asx") || name.endsWith(".mid")          ? Kind::Media
                                                                                : Kind::Picture;
    add(name, bytes, "bomb", kind);
  }

  // The event loop's heartbeat: a timer that must keep firing throughout.
  qint64 longestGapMs = 0;
  QElapsedTimer sinceBeat;
  sinceBeat.start();
  QTimer beat;
  QObject::connect(&beat, &QTimer::timeout, [&] {
    longestGapMs = std::max(longestGapMs, sinceBeat.restart());
  });
  beat.start(20);

  media::TWindowsMediaPlayer::setExtraOptions({{"ao", "null"}, {"vo", "null"}});
  QWidget window;
  window.resize(320, 240);
  auto* player = new media::TWindowsMediaPlayer(&window);
  QStringList errors;
  QList<int> states;
  QObject::connect(player, &media::TWindowsMediaPlayer::OnMediaError, [&](const QString& e) { errors << e; });
  QObject::connect(player, &media::TWindowsMediaPlayer::OnStatusChange, [&] { states << player->playState(); });
  window.show();

  QDir().mkpath(dir.path() + "/covers");
  QMap<QString, int> outcomes;  // "kind what result" -> count
  int hangs = 0;
  for (const Hostile& h : corpus) {
    QString result;
    QElapsedTimer t;
    t.start();
    if (h.kind == Kind::Picture) {
      try {
        toolkit::TPicture picture;
        picture.LoadFromFile(h.path);
        viewers::loadFittedPicture(h.path, QSize(1280, 800));
        result = "shown";
      } catch (const toolkit::EInvalidGraphic&) {
        result = "refused";
      }
      if (t.elapsed() > 4000) ++hangs, ADD_FAILURE() << h.path.toStdString() << " took " << t.elapsed() << " ms";
    } else if (h.kind == Kind::Media) {
      errors.clear();
      states.clear();
      player->setURL(h.path);
      const bool settled = testsupport::waitUntil(
          [&] { return !errors.isEmpty() || states.contains(media::psPlaying) || states.contains(media::psMediaEnded); },
          8000);
      result = !errors.isEmpty() ? "media error" : settled ? "played" : "no end";
      if (!settled) ++hangs, ADD_FAILURE() << h.path.toStdString() << " never played nor failed";
      QElapsedTimer cover;
      cover.start();
      if (!app::coverArtUrl(h.path, dir.path() + "/covers").isEmpty()) result += ", cover";
      if (cover.elapsed() > 1000)
        ++hangs, ADD_FAILURE() << h.path.toStdString() << " cover took " << cover.elapsed();
      // The next file starts from a stopped player, with this one's events
      // all delivered.
      player->controls.stop();
      testsupport::waitUntil([&] { return player->playState() == media::psStopped; }, 2000);
      testsupport::pump(30);
    } else {
      bool read = false;
      if (h.path.endsWith(".zrpl"))
        read = files::readPlayListFile(QFileInfo(h.path).path()).error.isEmpty();
      else
        read = toolkit::loadLines(h.path).has_value();
      result = read ? "read" : "unreadable";
      if (t.elapsed() > 2000) ++hangs, ADD_FAILURE() << h.path.toStdString() << " took " << t.elapsed() << " ms";
    }
    QCoreApplication::processEvents();
    const char* kinds[] = {"picture", "media", "data file"};
    outcomes[QStringLiteral("%1 %2: %3").arg(kinds[int(h.kind)], h.what, result)]++;
  }
  player->close();

  std::printf("hostile corpus: %d files, %d hangs; longest pause of the event loop %lld ms\n", int(corpus.size()),
              hangs, static_cast<long long>(longestGapMs));
  for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it)
    std::printf("  %-40s %d\n", qPrintable(it.key()), it.value());
  EXPECT_EQ(hangs, 0);
  // The converter's 3 s are spent with the event loop running; nothing else
  // takes long.
  EXPECT_LT(longestGapMs, 2000);
}
