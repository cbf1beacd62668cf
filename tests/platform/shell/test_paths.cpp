// Splitting paths into their folder and name parts.
#include <gtest/gtest.h>

#include "platform/shell/Shell.h"

// Checks that folderPart and namePart cut a path after its last slash, so the two parts joined
// give it back: "song.mp3" has an empty folder, "/music/" an empty name, and "/a:b/c.mp3" the
// folder "/a:b/".
TEST(PathParts, FolderKeepsItsSeparatorAndColonsAreNameCharactersOffWindows) {
  const struct {
    const char* path;
    const char* folder;
    const char* name;
  } cases[] = {
      {"/music/song.mp3", "/music/", "song.mp3"},
      {"/song.mp3", "/", "song.mp3"},
      {"song.mp3", "", "song.mp3"},
      {"/music/", "/music/", ""},
#ifndef Q_OS_WIN
      {"/music/Artist: Title.mp3", "/music/", "Artist: Title.mp3"},
      {"/a:b/c.mp3", "/a:b/", "c.mp3"},
#endif
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shell::folderPart(c.path), c.folder) << c.path;
    EXPECT_EQ(shell::namePart(c.path), c.name) << c.path;
  }
}
