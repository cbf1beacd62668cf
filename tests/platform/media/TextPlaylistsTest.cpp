// Text playlists from the desktop: .m3u and .pls entries in their order,
// relative ones against the list's folder, no network entry, and only the
// entries that exist.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/media/TextPlaylists.h"

using media::m3uEntries;
using media::plsEntries;

// None of the files named here is created: these two functions only parse, and leave checking the
// disk to readLocalPlaylist.
TEST(TextPlaylists, EntriesInOrderResolvedAgainstTheListsFolder) {
  const QByteArray m3u =
      "\xEF\xBB\xBF#EXTM3U\r\n"
      "#EXTINF:12,Title\r\n"
      "b.mp3\r\n"
      "\r\n"
      "  sub/a.mp3  \r\n"
      "..\\other\\c.mp3\r\n"
      "/abs/d.mp3\n"
      "file:///abs/e%20f.mp3\n"
      "http://host/stream.mp3\n"
      "HTTPS://host/x.mp3\n"
      "file://elsewhere/g.mp3\n";
  // The byte order mark, comments, blank lines and outer spaces all drop out, and %20 is decoded.
  // A file URL that names a host is left out like the network addresses.
  EXPECT_EQ(m3uEntries(m3u, "/lists/my.m3u"),
            (QStringList{"/lists/b.mp3", "/lists/sub/a.mp3", "/other/c.mp3", "/abs/d.mp3", "/abs/e f.mp3"}));

  const QByteArray pls =
      "[playlist]\r\n"
      "File2=second.ogg\r\n"
      "Title2=Second\r\n"
      "file1 = /abs/first.ogg\r\n"
      "File3=http://radio/stream\r\n"
      "File10=tenth.ogg\r\n"
      "FileX=bad.ogg\r\n"
      "NumberOfEntries=4\r\n"
      "Version=2\r\n";
  // Entries sort by the number in their key, not by line or as text, so 10 comes after 2. Keys
  // match in any case, and FileX has no number and is dropped.
  EXPECT_EQ(plsEntries(pls, "/lists/radio.pls"),
            (QStringList{"/abs/first.ogg", "/lists/second.ogg", "/lists/tenth.ogg"}));
}

TEST(TextPlaylists, ReadingPassesOverWhatIsMissingTheListItselfAndOtherLists) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString root = dir.path();
  QDir(root).mkpath("sub");
  for (const char* name : {"a.mp3", "sub/b.mp3", "inner.m3u"}) {
    QFile f(root + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QFile list(root + "/list.m3u8");
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("sub/b.mp3\nmissing.mp3\nlist.m3u8\ninner.m3u\nsub\na.mp3\nsub/b.mp3\n");
  // Closing writes out what QFile still buffers; before that the reader could find the list empty.
  list.close();
  // The folder sub is passed over too, while the repeated sub/b.mp3 stays twice.
  EXPECT_EQ(media::readLocalPlaylist(root + "/list.m3u8"),
            (QStringList{root + "/sub/b.mp3", root + "/a.mp3", root + "/sub/b.mp3"}));
  EXPECT_EQ(media::readLocalPlaylist(root + "/sub"), QStringList());
  EXPECT_EQ(media::readLocalPlaylist(root + "/none.pls"), QStringList());
  EXPECT_TRUE(media::isTextPlaylist("/x/A.M3U8"));
  EXPECT_TRUE(media::isTextPlaylist("/x/a.pls"));
  EXPECT_FALSE(media::isTextPlaylist("/x.m3u/a.mp3"));
}
