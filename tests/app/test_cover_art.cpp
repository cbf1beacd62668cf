// The cover picture read out of a media file: ID3v2 frames, FLAC blocks and
// MP4 atoms, each made by hand, true and lying; and the picture written once
// to the runtime folder, never through a link.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "app/CoverArt.h"
#include "app/CoverArtFile.h"
#include "support/CoverFixtures.h"
#include "support/TestSupport.h"

using namespace coverfixtures;

namespace {

struct CoverCase {
  const char* name;
  QByteArray file;
  QByteArray want;  // empty: no picture
};

// Runs a table against embeddedCover. The suffix is checked against the one derived from the
// expected bytes, so a file whose declared MIME type is wrong must still get the suffix of its
// real format. ASSERT_TRUE returns from this function at the first picture that is missing, so
// later rows of that table are not run; a failed EXPECT lets them go on.
void expectCases(const std::vector<CoverCase>& cases) {
  for (const CoverCase& c : cases) {
    const std::optional<app::CoverPicture> got = app::embeddedCover(c.file);
    if (c.want.isEmpty()) {
      EXPECT_FALSE(got.has_value()) << c.name;
    } else {
      ASSERT_TRUE(got.has_value()) << c.name;
      EXPECT_EQ(got->bytes, c.want) << c.name;
      EXPECT_STREQ(got->suffix, app::pictureSuffix(c.want)) << c.name;
    }
  }
}

// One cover is a JPEG and the other a PNG, so picking the wrong one of two pictures shows in the
// suffix as well as in the bytes.
const QByteArray kFront = jpeg(300);
const QByteArray kBack = png(90);
// With the 15 bytes that apic puts before the picture, 385 makes 400, which is 0x190. Its low byte
// 0x90 has the high bit set, which a syncsafe number never has, so the reader can tell that the
// v2.4 size was written as a plain number.
const QByteArray kPlain = jpeg(385);  // an APIC frame of 400 bytes: its size is no syncsafe number

}  // namespace

TEST(CoverArt, Id3PicturesOfEveryVersionAndEncoding) {
  // The length is passed because the text begins with a zero byte, the encoding; measured as a C
  // string it would be empty.
  const QByteArray tit2 = frame23("TIT2", QByteArray("\0Song", 5));
  const QByteArray ext23 = be(6, 4) + QByteArray(6, '\0');  // v2.3: its size leaves itself out
  // The v2.4 size counts itself: 4 size bytes and 2 more make the 6 stated here, while the v2.3
  // header above states 6 and takes up 10.
  const QByteArray ext24 = syncsafe(6) + QByteArray("\x01\x00", 2);
  expectCases({
      {"v2.3", id3(3, tit2 + frame23("APIC", apic(3, kFront))) + mpegAudio(), kFront},
      {"front cover preferred", id3(3, frame23("APIC", apic(4, kBack)) + frame23("APIC", apic(3, kFront))),
       kFront},
      {"else the first picture", id3(3, frame23("APIC", apic(0, kBack)) + frame23("APIC", apic(4, kFront))),
       kBack},
      {"a MIME type that lies", id3(3, frame23("APIC", apic(3, kBack, "image/jpeg"))), kBack},
      {"UTF-16 description",
       id3(3, frame23("APIC", apic(3, kFront, "image/jpeg",
                                   QByteArray("\xff\xfe"
                                              "a\0b\0",
                                              6),
                                   1))),
       kFront},
      {"UTF-8 description", id3(3, frame23("APIC", apic(3, kFront, "", "caf\xc3\xa9", 3))), kFront},
      {"v2.3 tag unsynchronised", id3(3, unsynchronise(frame23("APIC", apic(3, kFront))), 0x80), kFront},
      {"v2.3 extended header", id3(3, ext23 + frame23("APIC", apic(3, kFront)), 0x40), kFront},
      {"v2.3 grouped frame", id3(3, frame23("APIC", "\x07" + apic(3, kFront), 0x20)), kFront},
      {"v2.4 syncsafe sizes", id3(4, tit2 + frame24("APIC", apic(3, kFront))), kFront},
      {"v2.4 frame unsynchronised, with its length",
       id3(4,
           frame24("APIC", syncsafe(quint32(apic(3, kFront).size())) + unsynchronise(apic(3, kFront)), 0x03)),
       kFront},
      {"v2.4 tag unsynchronised", id3(4, frame24("APIC", unsynchronise(apic(3, kFront))), 0x80), kFront},
      {"v2.4 extended header", id3(4, ext24 + frame24("APIC", apic(3, kFront)), 0x40), kFront},
      {"v2.4 plain size",
       id3(4, QByteArray("APIC") + be(apic(3, kPlain).size(), 4) + QByteArray(2, '\0') + apic(3, kPlain)),
       kPlain},
      {"v2.2 PIC",
       id3(2,
           frame22("TT2", QByteArray("\0Song", 5)) + frame22("PIC", QByteArray("\0JPG\x03" "d\0", 7) + kFront)),
       kFront},
      {"a zero-sized frame first", id3(3, frame23("APIC", {}) + frame23("APIC", apic(3, kFront))), kFront},
  });
}

// A size that cannot be true must give no picture, not a part of one. The exception is a tag that
// claims more than the file holds: a frame that is complete before the end of the file still
// counts.
TEST(CoverArt, Id3TagsThatLieGiveWhatIsWholeOrNothing) {
  const QByteArray good = frame23("APIC", apic(3, kFront));
  QByteArray pastTag = id3(3, good, 0, 0);
  // The tag header takes 10 bytes and the frame's size sits at bytes 4 to 7 of the frame, so this
  // is its lowest byte. The true size 315 (0x013b) becomes 383 (0x017f), 68 too many. The table
  // appends audio behind the tag, so the tag's end, not the file's, has to stop the read.
  pastTag[10 + 7] = char(0x7f);  // the frame's size runs past the tag
  QByteArray huge = id3(3, good);
  // All four size bytes set gives 0xffffffff. Added to an offset in 32 bits it would wrap to a
  // small number and pass a bounds check.
  for (int i : {4, 5, 6, 7}) huge[10 + i] = char(0xff);
  QByteArray badTagSize = id3(3, good);
  // Bytes 6 to 9 of the tag header hold its size, 7 bits in each; a set high bit makes the number
  // invalid.
  badTagSize[6] = char(0x80);
  // Keeps the 10 header bytes, the whole frame and 20 bytes more, though the tag claims thousands.
  // The row "frame cut by the file's end" keeps only good.size() bytes, header included, and so
  // loses the last 10 of the frame.
  const QByteArray tagPastFile = id3(3, good, 0, 5000).left(good.size() + 10 + 20);
  expectCases({
      {"empty", {}, {}},
      {"header only", QByteArray("ID3\x03\x00\x00", 6), {}},
      {"no picture", id3(3, frame23("TIT2", QByteArray("\0Song", 5))) + mpegAudio(), {}},
      {"frame past the tag", pastTag + mpegAudio(), {}},
      {"frame of 4 GB", huge + mpegAudio(), {}},
      {"tag size not syncsafe", badTagSize, {}},
      {"tag past the file's end, frame whole", tagPastFile, kFront},
      {"frame cut by the file's end", id3(3, good).left(good.size()), {}},
      {"version 5", id3(5, good), {}},
      {"no MIME terminator", id3(3, frame23("APIC", QByteArray("\0image/jpeg", 11))), {}},
      {"UTF-16 description unterminated",
       id3(3, frame23("APIC", QByteArray("\x01image/png\0\x03"
                                         "a\0b",
                                         15))),
       {}},
      {"encoding 9", id3(3, frame23("APIC", apic(3, kFront, "image/jpeg", "d", 9))), {}},
      {"not a picture", id3(3, frame23("APIC", apic(3, "plain text, no picture"))), {}},
      {"compressed", id3(3, frame23("APIC", apic(3, kFront), 0x80)), {}},
      {"v2.4 encrypted", id3(4, frame24("APIC", apic(3, kFront), 0x04)), {}},
      {"v2.4 length flag on 2 bytes", id3(4, frame24("APIC", "\x01\x02", 0x01)), {}},
      {"extended header past the tag", id3(3, be(500, 4) + good, 0x40), {}},
      {"extended header of size 0", id3(4, syncsafe(0) + good, 0x40), {}},
      {"garbage frame id ends the frames", id3(3, frame23("ap!c", apic(3, kBack)) + good), {}},
  });
}

// Block type 6 is the picture. The rows also fix where the walk ends: at the block flagged as last
// and at the invalid type 127, even though a good picture follows both.
TEST(CoverArt, FlacPictureBlocks) {
  const QByteArray front = flacBlock(6, flacPicture(3, kFront));
  QByteArray mimeHuge = flacPicture(3, kFront);
  // A FLAC picture begins with 4 bytes of picture type, then the 4-byte length of the MIME text,
  // which is replaced here.
  mimeHuge.replace(4, 4, be(0xffffffff, 4));
  QByteArray dataPast = flacPicture(3, kFront);
  // The picture bytes come last and their 4-byte length stands right before them. It now says 301
  // where 300 bytes remain, the smallest lie that must be refused.
  dataPast.replace(dataPast.size() - kFront.size() - 4, 4, be(kFront.size() + 1, 4));
  QByteArray blockPastFile = flac({front});
  // Takes 110 bytes off the end, enough to cut into the picture block itself, so its stated length
  // reaches past the file.
  blockPastFile = blockPastFile.left(blockPastFile.size() - 100 - 10);
  expectCases({
      {"flac", flac({flacBlock(4, "vorbis"), front}), kFront},
      {"front preferred", flac({flacBlock(6, flacPicture(0, kBack)), front}), kFront},
      {"else the first", flac({flacBlock(6, flacPicture(0, kBack)), flacBlock(6, flacPicture(4, kFront))}),
       kBack},
      {"after an ID3 tag", id3(3, frame23("TIT2", QByteArray("\0Song", 5))) + flac({front}), kFront},
      {"after the last block nothing is read", flac({flacBlock(1, {}, true), front}), {}},
      {"invalid block type", flac({flacBlock(127, {}), front}), {}},
      {"MIME length of 4 GB", flac({flacBlock(6, mimeHuge)}), {}},
      {"picture past its block", flac({flacBlock(6, dataPast)}), {}},
      {"block past the file", blockPastFile, {}},
      {"truncated header", QByteArray("fLaC\x06\x00", 6), {}},
  });
}

// The picture lies at moov, udta, meta, ilst, covr, data, or with meta directly in moov. The
// broken files are patched copies of one good file, so each differs from it in a single size
// field.
TEST(CoverArt, Mp4CovrAtoms) {
  const QByteArray moovFirst = mp4(kFront);
  // A sibling that stands before meta and has to be stepped over by its size.
  const QByteArray withMvhd = atom("mvhd", QByteArray(100, '\0'));
  // The moov after a media atom of 64-bit size.
  const QByteArray mdat64 = be(1, 4) + "mdat" + be(16 + 50, 8) + QByteArray(50, '\x44');
  const QByteArray moovLast =
      ftyp() + mdat64 + atom("moov", atom("udta", metaWith(ilstWith(covrData(kFront)))));
  QByteArray atomTooSmall = moovFirst;
  // An atom's size stands in the 4 bytes before its type. A size of 4 is less than the 8-byte
  // header it must include, so a walk that trusted it would land inside the same atom.
  atomTooSmall.replace(moovFirst.indexOf("covr") - 4, 4, be(4, 4));
  QByteArray atomPastEnd = moovFirst;
  atomPastEnd.replace(moovFirst.indexOf("moov") - 4, 4, be(0x7fffffff, 4));
  QByteArray dataPastCovr = moovFirst;
  // The search for "data" starts at covr so that it finds the atom inside it. The size 0xfffffff0
  // is 16 short of 2^32, so adding an offset of 16 or more in 32 bits would wrap round to a small
  // end position.
  dataPastCovr.replace(moovFirst.indexOf("data", moovFirst.indexOf("covr")) - 4, 4, be(0xfffffff0, 4));
  expectCases({
      {"m4a", moovFirst, kFront},
      {"moov after mdat", moovLast, kFront},
      {"meta without version",
       ftyp() + atom("moov", atom("udta", metaWith(ilstWith(covrData(kBack, 14)), false))), kBack},
      {"meta in moov", ftyp() + atom("moov", withMvhd + metaWith(ilstWith(covrData(kFront)))), kFront},
      {"the first data that is a picture",
       ftyp() + atom("moov", atom("udta", metaWith(ilstWith(covrData("not one") + covrData(kBack) +
                                                            covrData(kFront))))),
       kBack},
      {"moov of size 0 runs to the end",
       ftyp() + be(0, 4) + "moov" + atom("udta", metaWith(ilstWith(covrData(kFront)))), kFront},
      {"no covr", ftyp() + atom("moov", atom("udta", metaWith(atom("ilst", {})))), {}},
      {"empty data", ftyp() + atom("moov", atom("udta", metaWith(ilstWith(atom("data", be(13, 4)))))), {}},
      {"atom smaller than its header", atomTooSmall, {}},
      {"atom past the end", atomPastEnd, {}},
      {"data past covr", dataPastCovr, {}},
      {"not an MP4", "RIFF" + be(100, 4) + "WAVEfmt " + QByteArray(100, '\0'), {}},
  });
}

// Whatever a file claims, its reads stay within the limit: a tag claiming
// 256 MB, countless empty FLAC blocks, countless tiny atoms; and a moov past
// a gigabyte of media is reached by its headers alone.
TEST(CoverArt, ReadsStayWithinTheLimitWhateverTheFileClaims) {
  // The cast comes before the shift because 4 << 30 does not fit in an int.
  constexpr qint64 kHuge = qint64(4) << 30;
  // A file given as a function from position to byte, so that 4 GB can be read without being
  // stored. The functions capture the arrays below by reference and must not outlive them.
  struct Virtual {
    const char* name;
    std::function<char(qint64)> byteAt;
    bool found;
  };
  // 0x0fffffff is the largest size that four syncsafe bytes can hold, 28 bits. The filler 0x41
  // behind the header reads as the frame id "AAAA" with a size of 0x41414141, far past the tag.
  const QByteArray tag = "ID3\x03" + QByteArray(2, '\0') + syncsafe(0x0fffffff);
  const QByteArray flacHead = "fLaC";
  const QByteArray ft = ftyp();
  // The media atom starts after ftyp and its size is chosen to end exactly at moovAt, 4096 bytes
  // before the end of the file; the two must change together.
  const QByteArray mdat = be(1, 4) + "mdat" + be(kHuge - ft.size() - 4096, 8);
  const QByteArray moov = atom("moov", atom("udta", metaWith(ilstWith(covrData(kFront)))));
  const qint64 moovAt = kHuge - 4096;
  const Virtual files[] = {
      {"tag of 256 MB", [&](qint64 at) { return at < tag.size() ? tag[at] : char(0x41); }, false},
      {"empty FLAC blocks", [&](qint64 at) { return at < 4 ? flacHead[at] : char(at % 4 == 0 ? 0x01 : 0); },
       false},
      {"tiny atoms",
       [&](qint64 at) {
         // An endless run of 8-byte atoms. The literal is split because a hex escape takes every
         // hex digit that follows, and the f of "free" is one.
         return at < ft.size() ? ft[at]
                               : "\0\0\0\x08"
                                 "free"[(at - ft.size()) % 8];
       },
       false},
      {"moov after 4 GB of media",
       [&](qint64 at) {
         if (at < ft.size()) return ft[at];
         if (at < ft.size() + mdat.size()) return mdat[at - ft.size()];
         if (at >= moovAt && at < moovAt + moov.size()) return moov[at - moovAt];
         return char(0x55);
       },
       true},
  };
  for (const Virtual& f : files) {
    qint64 read = 0, calls = 0;
    // Counts what is asked for, not what is used, and the counters start afresh for each file. The
    // buffer is as large as the request, so a reader that believed a claimed size would really
    // allocate it.
    const app::ReadAt reader = [&](qint64 offset, qint64 size) {
      read += size, ++calls;
      QByteArray b(size, '\0');
      for (qint64 i = 0; i < size; ++i) b[i] = f.byteAt(offset + i);
      return b;
    };
    const std::optional<app::CoverPicture> got = app::embeddedCover(reader, kHuge);
    EXPECT_EQ(got.has_value(), f.found) << f.name;
    EXPECT_LE(read, app::kCoverReadLimit) << f.name;
    // The byte total alone would allow a huge number of reads of a few bytes each. This allows one
    // call per 512 bytes of the limit, so small headers have to be fetched in larger pieces.
    EXPECT_LE(calls, app::kCoverReadLimit / 512) << f.name;
  }
}

TEST(CoverArtFile, EmbeddedPictureIsWrittenOnceAndWinsOverTheOneBeside) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString run = tmp.path() + "/run", album = tmp.path() + "/album";
  ASSERT_TRUE(QDir().mkpath(run));
  const QString song = album + "/03 song.mp3", plain = album + "/04 plain.mp3";
  ASSERT_TRUE(testsupport::writeFile(song, id3(3, frame23("APIC", apic(3, kBack))) + mpegAudio()));
  ASSERT_TRUE(testsupport::writeFile(plain, id3(3, frame23("TIT2", QByteArray("\0x", 2))) + mpegAudio()));
  // Lies beside both songs, so the first shows that the embedded picture wins and the second that
  // this one is the fallback.
  ASSERT_TRUE(testsupport::writeFile(album + "/cover.jpg", jpeg()));

  const QString url = app::coverArtUrl(song, run);
  const QString written = QUrl(url).toLocalFile();
  // The frame holds a PNG, and the name written has to end accordingly.
  ASSERT_TRUE(written.startsWith(run + "/cover-") && written.endsWith(".png")) << url.toStdString();
  QFile f(written);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), kBack);
  struct stat first {
  }, again{};
  ASSERT_EQ(::stat(QFile::encodeName(written).constData(), &first), 0);
  EXPECT_EQ(app::coverArtUrl(song, run), url);
  ASSERT_EQ(::stat(QFile::encodeName(written).constData(), &again), 0);
  // Replacing the file by a new one would give another inode, so an equal number shows that the
  // second call kept the first file.
  EXPECT_EQ(first.st_ino, again.st_ino) << "written again";

  // No embedded picture: the one beside; no local file: nothing.
  EXPECT_EQ(app::coverArtUrl(plain, run),
            QUrl::fromLocalFile(album + "/cover.jpg").toString(QUrl::FullyEncoded));
  EXPECT_EQ(app::coverArtUrl("http://example.invalid/a.mp3", run), "");
}

TEST(CoverArtFile, ALinkWhereThePictureGoesIsNotFollowed) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString run = tmp.path() + "/run", song = tmp.path() + "/song.mp3", victim = tmp.path() + "/victim";
  ASSERT_TRUE(QDir().mkpath(run));
  const QByteArray file = id3(3, frame23("APIC", apic(3, kFront))) + mpegAudio();
  ASSERT_TRUE(testsupport::writeFile(song, file));
  ASSERT_TRUE(testsupport::writeFile(victim, "mine"));
  // Taken after the song is written, since its size and modification time go into the name of the
  // cover.
  const QFileInfo info(song);
  // Has to be the very name that coverArtUrl will choose, with "jpg" for the JPEG in the song;
  // under any other name the link would not be in the way.
  const QString target =
      run + "/" + app::coverFileName(song, info.size(), info.lastModified().toMSecsSinceEpoch(), "jpg");
  ASSERT_TRUE(QFile::link(victim, target));
  // The call gives no address at all rather than that of the link, and the file behind the link
  // keeps its content.
  EXPECT_EQ(app::coverArtUrl(song, run), "");
  QFile v(victim);
  ASSERT_TRUE(v.open(QIODevice::ReadOnly));
  EXPECT_EQ(v.readAll(), "mine");
}

TEST(CoverArtFile, NamesFollowPathSizeAndTimeAndFewAreKept) {
  const QString name = app::coverFileName("/m/a.mp3", 100, 5, "jpg");
  EXPECT_TRUE(name.startsWith("cover-") && name.endsWith(".jpg"));
  EXPECT_EQ(name, app::coverFileName("/m/a.mp3", 100, 5, "jpg"));
  // Each name differs from the first in one input only: path, size or time. A song changed in
  // place thus gets a new name instead of its old picture.
  for (const QString& other :
       {app::coverFileName("/m/b.mp3", 100, 5, "jpg"), app::coverFileName("/m/a.mp3", 101, 5, "jpg"),
        app::coverFileName("/m/a.mp3", 100, 6, "jpg")})
    EXPECT_NE(name, other);

  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString run = tmp.path() + "/run";
  ASSERT_TRUE(QDir().mkpath(run));
  // Four songs more than are kept, each with its own path and a picture of its own length, so
  // every call has a new file to write.
  for (int i = 0; i < app::kKeptCovers + 4; ++i) {
    const QString song = tmp.path() + QStringLiteral("/%1.mp3").arg(i);
    ASSERT_TRUE(testsupport::writeFile(song, id3(3, frame23("APIC", apic(3, jpeg(100 + i)))) + mpegAudio()));
    EXPECT_FALSE(app::coverArtUrl(song, run).isEmpty());
  }
  // The test itself removes nothing, so the calls must have cleared the surplus as they went,
  // while each still returned an address.
  EXPECT_EQ(QDir(run).entryList({"cover-*"}, QDir::Files).size(), app::kKeptCovers);
}
