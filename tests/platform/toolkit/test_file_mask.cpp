#include <gtest/gtest.h>

#include "platform/toolkit/FileMask.h"

namespace {

struct MaskCase {
  const char* mask;
  const char* name;
  bool matches;
};

const MaskCase kCases[] = {
    // Case never matters, on either side.
    {"*.mp3", "SONG.MP3", true},
    {"*.MP3", "song.mp3", true},
    {"*.Mp3", "Émile.mP3", true},
    {"é*.mp3", "Émile.mp3", true},
    // The whole name must match: no prefix or suffix of an extension.
    {"*.mp", "a.mp3", false},
    {"*.mp3", "a.mp", false},
    {"*.mp3", "a.mp3x", false},
    {"*.mp3", "mp3", false},
    {"*.mp3", "a.b.mp3", true},
    {"*.mp3", ".mp3", true},
    // "?" is exactly one character; "*" any run, with backtracking.
    {"?.mp3", "a.mp3", true},
    {"?.mp3", "ab.mp3", false},
    {"?.mp3", ".mp3", false},
    {"tr??k*.wav", "TRACK 01.WAV", true},
    {"a*b*c", "aXbYc", true},
    {"a*b*c", "aXbYcZ", false},
    {"*ab", "aaab", true},
    {"*.tar.gz", "x.TAR.GZ", true},
    {"*.tar.gz", "x.gz", false},
    {"*.abcdefghij", "x.ABCDEFGHIJ", true},  // longer than the packed fast path
    // A non-ASCII letter that folds to an ASCII one (KELVIN SIGN to k).
    {"*.mkv", "clip.m\u212Av", true},
    // Several patterns; blanks around them and empty ones are ignored.
    {"*.txt;*.mp3", "x.MP3", true},
    {"*.txt; *.mp3 ", "x.mp3", true},
    {";;*.mp3;", "x.mp3", true},
    {"*.txt;*.mp3", "x.wav", false},
    {"*.txt;?x*", "axe", true},
    // Masks that take everything.
    {"", "anything", true},
    {"*", "noext", true},
    {"*.*", "noext", true},
    {"*.mp3;*.*", "x.wav", true},
};

TEST(FileMask, MatchesLikeWindowsWildcards) {
  for (const MaskCase& c : kCases) {
    const toolkit::FileMask mask(QString::fromUtf8(c.mask));
    const QString name = QString::fromUtf8(c.name);
    EXPECT_EQ(mask.matches(name), c.matches) << c.mask << " / " << c.name;
    // The raw-name path used when reading a folder gives the same answers.
    EXPECT_EQ(mask.matchesEncoded(name.toUtf8()), c.matches) << "encoded: " << c.mask << " / " << c.name;
  }
}

TEST(FileMask, MediaMaskKeepsItsTextAndDecidesEachPattern) {
  const QString media = QStringLiteral(
      "*.asf;*.wma;*.wmv;*.wm;*.asx;*.wax;*.wvx;*.avi;*.mpg;*.mpeg;*.m1v;*.mp2;*.mp3;*.mpa;*.mpe;*.mpv2;*."
      "mid;"
      "*.midi;*.rmi;*.aif;*.aifc;*.aiff;*.vob;*.au;*.snd;*.wav;*.cda;*.ivf;*.dat;*.mp4;*.mkv;*.swf;*.jpeg;*."
      "jpg;"
      "*.wmf;*.emf;*.ico;*.divx;*.flv;*.mov");
  const toolkit::FileMask mask(media);
  EXPECT_EQ(mask.text(), media);
  for (const QString& pattern : media.split(u';')) {
    const QString ext = pattern.mid(1);
    EXPECT_TRUE(mask.matches(QStringLiteral("name") + ext.toUpper())) << qPrintable(pattern);
    EXPECT_FALSE(mask.matches(QStringLiteral("name") + ext + u'x')) << qPrintable(pattern);
  }
  EXPECT_FALSE(mask.matches(u"notes.txt"));
  EXPECT_FALSE(mask.matches(u"README"));
}

}  // namespace
