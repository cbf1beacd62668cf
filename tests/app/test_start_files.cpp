// What a start opens: files in their given order, a playlist's entries among
// them, a folder given first, and the file list's entries for files that lie
// outside the shown folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/StartFiles.h"

namespace {
void touch(const QString& path, const QByteArray& bytes = {}) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}
}  // namespace

TEST(StartFiles, FilesPlaylistsAndFolders) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString d = tmp.path();
  touch(d + "/m/c.mp4");
  touch(d + "/m/a.mp4");
  touch(d + "/other/b.mp3");
  touch(d + "/m/list.m3u", "b2.mp3\n../other/b.mp3\n");
  touch(d + "/m/b2.mp3");
  QDir::setCurrent(d + "/m");

  const struct {
    QStringList args;
    QString folder;
    QStringList files;
    bool asList;
  } cases[] = {
      {{}, "", {}, false},
      {{"c.mp4"}, d + "/m", {d + "/m/c.mp4"}, false},
      // Given order, not name order; a missing name passed over.
      {{"c.mp4", "gone.mp4", d + "/m/a.mp4"}, d + "/m", {d + "/m/c.mp4", d + "/m/a.mp4"}, true},
      {{"list.m3u"}, d + "/m", {d + "/m/b2.mp3", d + "/other/b.mp3"}, true},
      {{"a.mp4", "list.m3u"}, d + "/m", {d + "/m/a.mp4", d + "/m/b2.mp3", d + "/other/b.mp3"}, true},
      {{d + "/other"}, d + "/other", {}, false},
      {{"gone", "."}, d + "/m", {}, false},
      // A folder after a file is passed over.
      {{"a.mp4", d + "/other"}, d + "/m", {d + "/m/a.mp4"}, false},
  };
  for (const auto& c : cases) {
    const app::StartFiles start = app::startFilesFor(c.args);
    EXPECT_EQ(start.folder, c.folder) << c.args.join(' ').toStdString();
    EXPECT_EQ(start.files, c.files) << c.args.join(' ').toStdString();
    EXPECT_EQ(start.asList, c.asList) << c.args.join(' ').toStdString();
  }
  EXPECT_EQ(app::listEntries(d + "/m", {d + "/m/a.mp4", d + "/other/b.mp3"}),
            (QStringList{"a.mp4", "../other/b.mp3"}));
}
