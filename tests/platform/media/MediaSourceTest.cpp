// The rules behind what mpv is given: MIDI files checked and timed, ASX
// playlists read, and which addresses may reach the network.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include "MediaCorpus.h"
#include "platform/media/AsxPlaylist.h"
#include "platform/media/MediaSource.h"
#include "platform/media/MidiFile.h"
#include "platform/shell/Drives.h"
#include "support/TestSupport.h"

using media::detail::asxEntries;
using media::detail::parseMidi;
using mediatest::smfOf;

namespace {
// Adjacent literals join before the call, so the tests can split their bytes event by event.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }
}  // namespace

// Checks the timing both ways, ticks to seconds and seconds to ticks, across a tempo change. Eight
// beats of 500000 us give the 4 seconds of the first part, and the tempo track counts as one of
// the two tracks. The RIFF wrapper must be gone from the bytes that parseMidi hands on.
TEST(MidiFiles, TracksAndLengthFromTheTempoMapBareOrInRiff) {
  for (bool riff : {false, true}) {
    const auto song = parseMidi(mediatest::midiFile(8, riff));
    ASSERT_TRUE(song) << riff;
    EXPECT_EQ(song->tracks, 2);
    EXPECT_DOUBLE_EQ(song->seconds, 4.0);
    EXPECT_TRUE(song->smf.startsWith("MThd"));
  }
  // Four beats at 120 a minute, then four at 60, against a track of notes
  // as long: 2 s + 4 s.
  const QByteArray tempos = hex("00ff510307a120" "8f00ff51030f4240" "8f00ff2f00");
  const QByteArray notes = hex("00903c40" "9e00803c40" "00ff2f00");  // one note over 3840 ticks
  const auto song = parseMidi(smfOf({tempos, notes}));
  ASSERT_TRUE(song);
  EXPECT_DOUBLE_EQ(song->seconds, 6.0);
  EXPECT_EQ(song->ticks, 3840u);
  EXPECT_DOUBLE_EQ(media::detail::secondsAt(*song, 1920), 2.0);
  EXPECT_EQ(media::detail::tickAt(*song, 1.0), 960u);
  EXPECT_EQ(media::detail::tickAt(*song, 2.0), 1920u);
  EXPECT_EQ(media::detail::tickAt(*song, 4.0), 2880u);  // at 60 a minute past 2 s
  EXPECT_EQ(media::detail::tickAt(*song, 0.0), 0u);
  // The length runs to the last event the synthesiser keeps: a marker after
  // the note is read and dropped.
  const auto marked = parseMidi(smfOf({hex("00903c40" "8f00803c40" "8f00ff0600")}));
  // This track has no tempo event and no end-of-track event, and is still accepted. MIDI's default
  // of 120 beats a minute applies, so 1920 ticks are 2 seconds; with the marker counted it would
  // be 3840 ticks.
  ASSERT_TRUE(marked);
  EXPECT_EQ(marked->ticks, 1920u);
  EXPECT_DOUBLE_EQ(marked->seconds, 2.0);
}

// Most cases damage one field of a good file, so that a refusal can be put down to that field.
TEST(MidiFiles, AnyLengthRunningPastItsEndIsRefused) {
  const QByteArray good = mediatest::midiFile(4);
  QByteArray trackTooLong = good;
  // A track's length is the four bytes after MTrk, so offset 7 is its lowest byte. The notes track
  // holds 39 bytes; saying 139 runs past the end because it is the last chunk.
  trackTooLong[good.lastIndexOf("MTrk") + 7] = char(good.at(good.lastIndexOf("MTrk") + 7) + 100);
  QByteArray headerTooLong = good;
  // Byte 5 counts in units of 65536, so the header now claims 65542 bytes instead of 6.
  headerTooLong[5] = 1;
  QByteArray noDivision = good;
  // The division is the last two bytes of the 14-byte header. Zero ticks a beat would leave no way
  // to turn ticks into time.
  noDivision[12] = noDivision[13] = 0;
  QByteArray riffTooLong = mediatest::midiFile(4, true);
  // The lowest byte comes first in RIFF: the length goes from 81 to 127, more than is left in the
  // file.
  riffTooLong[16] = char(0x7f);  // the data chunk's length
  QByteArray notRmid = mediatest::midiFile(4, true);
  // The kind of RIFF file stands at offset 8, after the id and the length. The MIDI data inside
  // stays intact, so only the kind can be the reason to refuse it.
  notRmid.replace(8, 4, "WAVE");
  // The cut at 30 bytes falls inside the tempo track, after 8 of its 12 bytes. The text and sysex
  // cases claim 127 bytes and have one. A MIDI variable-length number may take four bytes at most,
  // so the fifth makes that delta time invalid.
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"empty", {}},
      {"not MIDI", "RIFX0000 hello"},
      {"truncated", good.left(30)},
      {"track length past the end", trackTooLong},
      {"header length past the end", headerTooLong},
      {"no time division", noDivision},
      {"RIFF data chunk past the end", riffTooLong},
      {"RIFF of another kind", notRmid},
      {"note missing its velocity", smfOf({hex("00903c")})},
      {"meta text past the track", smfOf({hex("00ff017f41")})},
      {"five-byte delta time", smfOf({hex("ffffffff7f903c40")})},
      {"running status with none before", smfOf({hex("003c40")})},
      {"sysex past the track", smfOf({hex("00f07f01")})},
      {"no track chunk", smfOf({}) + "JUNK" + QByteArray(4, '\0')},
  };
  for (const auto& c : cases) EXPECT_FALSE(parseMidi(c.bytes)) << c.name;
}

// FluidSynth reads the file again with its own reader; whatever it would
// read otherwise, or not at all, is refused, so that the song timed is the
// song played.
TEST(MidiFiles, FilesTheSynthesiserReadsOtherwiseAreRefused) {
  const QByteArray end = hex("00ff2f00");
  const QByteArray note = hex("00903c40" "8f00803c40") + end;
  // Offsets count from the start of the file: the format is at 8 and 9, the track count at 10 and
  // 11, the division at 12 and 13. A negative byte at 12 marks SMPTE frames instead of ticks a
  // beat.
  auto withHeader = [&](int at, char value) {
    QByteArray smf = smfOf({note});
    smf[at] = value;
    return smf;
  };
  QByteArray longHeader = smfOf({note});
  // The two extra bytes are really there, so the longer header agrees with itself and the track
  // still follows it. What is refused is the size, not a length that points to the wrong place.
  longHeader[7] = 8;
  longHeader.insert(14, QByteArray(2, '\0'));
  QByteArray junkFirst = smfOf({note});
  junkFirst.insert(14, QByteArray("JUNK") + hex("00000000"));
  QList<QByteArray> many(128, end);
  // Meta events with a fixed size must have just that size: 3 bytes for a tempo, 5 for an SMPTE
  // offset, 4 for a time signature, 2 for a key signature, none for the end of a track. The last
  // case waits 268435455 ticks five times, 1342177275 in all, though each single wait is valid.
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      // The file that once held the synthesiser in a loop: a chunk that is
      // no track, and lengths inside what here was a meta event's data.
      {"chunk before the tracks",
       hex("4d546864000000060001000b00ff3e0000000000000000000054000000060001000201e04d54726b0000005d03ee3b03d000ff51"
           "5103030d4060ef5103e060004d546866000000524946460ba4ff3e0000000000000000ff51030f0d40ee3b03d000ff51030f0d40"
           "fffffffffffffffffff9ffff24ff5103030d4060ff510300c3997aff51544d54ff")},
      {"empty chunk before the track", junkFirst},
      {"fewer tracks than declared", smfOf({note}).replace(11, 1, "\x02")},
      {"header of eight bytes", longHeader},
      {"SMPTE time", withHeader(12, char(-25))},
      {"format 3", withHeader(9, 3)},
      {"128 tracks", smfOf(many)},
      {"running status after a meta event", smfOf({hex("00903c40" "00ff0100" "003c00") + end})},
      {"running status after system exclusive", smfOf({hex("00903c40" "00f00100" "003c00") + end})},
      {"escape event", smfOf({hex("00f70100") + end})},
      {"tempo of four bytes", smfOf({hex("00ff510400000100") + end})},
      {"tempo of zero", smfOf({hex("00ff5103000000") + end})},
      {"end of track with data", smfOf({hex("00ff2f0100")})},
      {"SMPTE offset of four bytes", smfOf({hex("00ff540400000000") + end})},
      {"time signature of two bytes", smfOf({hex("00ff58020402") + end})},
      {"key signature of one byte", smfOf({hex("00ff590100") + end})},
      {"ticks past what the synthesiser counts", smfOf({hex("ffffff7f903c40" "ffffff7f803c40" "ffffff7f903c40" "ffffff7f803c40"
                                                            "ffffff7f903c40") + end})},
  };
  for (const auto& c : cases) EXPECT_FALSE(parseMidi(c.bytes)) << c.name;

  // What its reader reads as this one does stays playable.
  const struct {
    const char* name;
    QByteArray bytes;
  } playable[] = {
      {"padding after the tracks", smfOf({note}) + "JUNK" + hex("0000000400000000")},
      {"127 tracks", smfOf(QList<QByteArray>(127, end))},
      {"running status after a note that follows a meta event", smfOf({hex("00ff0100" "00903c40" "8f003c00") + end})},
      {"meta events of fixed length", smfOf({hex("00ff580404021808" "00ff59020000" "00ff54056000000000") + end})},
  };
  // These mark the near side of the limits above: 127 tracks against 128, an unknown chunk after
  // the tracks instead of before them, and running status once a new note has set it again after
  // the meta event.
  for (const auto& c : playable) EXPECT_TRUE(parseMidi(c.bytes)) << c.name;
}

TEST(AsxPlaylists, FirstReferenceOfEachEntryInOrderResolvedAgainstThePlaylistsFolder) {
  const QString list = "/music/shows/Show.asx";
  const QByteArray x = R"(<?xml version="1.0"?>
<Asx Version="3.0">
  <TITLE>Evening</TITLE>
  <entry><Ref HREF="one.mp3"/><ref href="fallback.mp3"/></entry>
  <ENTRY><title>two</title><REF href="..\old\two.wav"/></ENTRY>
  <Entry><ref href="HTTP://radio.example/Three.mp3"/></Entry>
  <entry><ref href="file:///music/four.ogg"/></entry>
  <entry><param name="x" value="no reference"/></entry>
  <ref href="outside-an-entry.mp3"/>
</Asx>)";
  // Element and attribute names match in any case, and backslashes count as separators. A second
  // ref in an entry, an entry without one and a ref outside any entry add nothing. The network
  // address keeps its capitals, while the file URL becomes a plain path.
  EXPECT_EQ(asxEntries(x, list), (QStringList{"/music/shows/one.mp3", "/music/old/two.wav",
                                              "HTTP://radio.example/Three.mp3", "/music/four.ogg"}));
  // What was read before an error of the XML counts.
  EXPECT_EQ(asxEntries("<asx><entry><ref href='a.mp3'/></entry><entry><ref href='b & c.mp3'/></entry></asx>", list),
            QStringList{"/music/shows/a.mp3"});
  // Nothing to play: no entries, not an ASX, or an entry naming the list itself.
  EXPECT_EQ(asxEntries("<asx version='3.0'></asx>", list), QStringList());
  EXPECT_EQ(asxEntries("", list), QStringList());
  EXPECT_EQ(asxEntries("<html><entry><ref href='a.mp3'/></entry></html>", list), QStringList());
  // The path resolves to the list itself, and that empties the whole result: a.mp3 is not kept
  // either.
  EXPECT_EQ(asxEntries("<asx><entry><ref href='a.mp3'/></entry><entry><ref href='./Show.asx'/></entry></asx>", list),
            QStringList());
}

TEST(MediaAddresses, NetworkAddressesInAnyCaseAndWhatEachUrlGivesMpv) {
  using media::detail::isNetworkAddress;
  for (const char* a : {"http://h/a", "HTTP://h/a", "Https://h", "rtsp+tcp://h", "mms://h"})
    EXPECT_TRUE(isNetworkAddress(a)) << a;
  // A scheme has to open the address, start with a letter and be longer than one, so that a drive
  // such as C: is not taken for it. The file scheme is local in any case.
  for (const char* a : {"/music/a.mp3", "file:///music/a.mp3", "FILE:///a", "C://x", "a.mp3", "/x/http://y", "1x://y"})
    EXPECT_FALSE(isNetworkAddress(a)) << a;
  // Only the last part of the path counts, and the extension comes back in lower case with its
  // dot.
  EXPECT_EQ(media::detail::extensionOf("/a.mp3s/Clip.MP4"), ".mp4");
  EXPECT_EQ(media::detail::extensionOf("/a.mp3s/clip"), "");

  QTemporaryDir dir;
  ASSERT_TRUE(shell::writeCdTrackFiles(dir.filePath("cd"), {{1, 0, 13500}, {3, 13500, 2000}}));
  const auto track = media::detail::planLoad(dir.filePath("cd/Track03.cda"));
  EXPECT_EQ(track.entries, QList<QByteArray>{"cdda://"});  // the default drive: the folder is no disc's
  // The chapters come from the track's number, 3, and not from its place as second in the list:
  // play starts at chapter 3 and stops where chapter 4 begins.
  EXPECT_EQ(track.options, "start=#3,end=#4");
  EXPECT_FALSE(track.network);

  const QString asx = dir.filePath("list.asx");
  ASSERT_TRUE(testsupport::writeFile(asx, mediatest::asxFile({"a.mid", "http://h/b.mp3"})));
  // Text playlists go to mpv whole and with the network on, even from a local path. An ASX list is
  // opened up here instead, and one network entry turns the network on for the whole plan. MIDI
  // paths are percent-encoded, slashes included, behind a scheme of their own.
  const struct {
    QString url;
    QList<QByteArray> entries;
    bool network;
    bool failed;
  } cases[] = {
      {"/m/clip.mp4", {"/m/clip.mp4"}, false, false},
      {"/m/evil.mp4", {"/m/evil.mp4"}, false, false},
      {"/m/list.M3U", {"/m/list.M3U"}, true, false},
      {"/m/list.pls", {"/m/list.pls"}, true, false},
      {"http://h/a.mp3", {"http://h/a.mp3"}, true, false},
      {"/m/tune.MID", {"zarvel-midi://%2Fm%2Ftune.MID"}, false, false},
      {asx, {"zarvel-midi://" + QUrl::toPercentEncoding(dir.filePath("a.mid")), "http://h/b.mp3"}, true, false},
      {dir.filePath("missing.wvx"), {}, true, true},
  };
  for (const auto& c : cases) {
    // Nothing creates the files under /m, so their plans rest on the name alone; an ASX-type list
    // has to be read, and a missing one fails.
    const auto plan = media::detail::planLoad(c.url);
    EXPECT_EQ(plan.entries, c.entries) << c.url.toStdString();
    EXPECT_EQ(plan.network, c.network) << c.url.toStdString();
    EXPECT_EQ(plan.failed, c.failed) << c.url.toStdString();
  }
}
