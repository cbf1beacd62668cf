// The command line: help, version, unknown options, the file arguments and the
// toolkit's own options.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using app::CommandLine;
using Action = CommandLine::Action;

TEST(CommandLine, ReadsOptionsAndTheFiles) {
  const struct {
    QStringList args;
    Action action;
    QString file;
    QStringList files;
  } cases[] = {
      {{}, Action::Run, "", {}},
      {{"/m/a.mp4"}, Action::Run, "/m/a.mp4", {"/m/a.mp4"}},
      {{"/m/a.mp4", "/m/b.mp4"}, Action::Run, "/m/a.mp4", {"/m/a.mp4", "/m/b.mp4"}},
      {{"/m/b.mp4", "file:///m/a.mp4", "-platform", "xcb", "c d.mp4"}, Action::Run, "/m/b.mp4",
       {"/m/b.mp4", "/m/a.mp4", "c d.mp4"}},
      {{"file:///m/a%20b.mp4"}, Action::Run, "/m/a b.mp4", {"/m/a b.mp4"}},
      {{"FILE:///m/c.mp4"}, Action::Run, "/m/c.mp4", {"/m/c.mp4"}},
      {{"file://localhost/m/c.mp4"}, Action::Run, "/m/c.mp4", {"/m/c.mp4"}},
      // Not a local file: the first file is none (the next is not taken as it),
      // the others are still opened.
      {{"file://host/m/a.mp4", "/m/b.mp4"}, Action::Run, "", {"/m/b.mp4"}},
      {{"http://example.org/a.mp4"}, Action::Run, "http://example.org/a.mp4", {"http://example.org/a.mp4"}},
      {{"relative.mp4"}, Action::Run, "relative.mp4", {"relative.mp4"}},
      {{"-"}, Action::Run, "-", {"-"}},
      {{"--help"}, Action::Help, "", {}},
      {{"-h"}, Action::Help, "", {}},
      {{"/m/a.mp4", "--version"}, Action::Version, "/m/a.mp4", {"/m/a.mp4"}},
      {{"--", "--help"}, Action::Run, "--help", {"--help"}},
      {{"--bogus", "--help"}, Action::Error, "", {}},
      {{"-x"}, Action::Error, "", {}},
      // The toolkit's options and their values are not files.
      {{"-platform", "xcb", "/m/a.mp4"}, Action::Run, "/m/a.mp4", {"/m/a.mp4"}},
      {{"--style=fusion", "-reverse", "/m/a.mp4"}, Action::Run, "/m/a.mp4", {"/m/a.mp4"}},
      {{"-session", "abc", "/m/a.mp4"}, Action::Run, "/m/a.mp4", {"/m/a.mp4"}},
  };
  for (const auto& c : cases) {
    const CommandLine line = app::parseCommandLine(QStringList{"zarvel"} + c.args);
    EXPECT_EQ(line.action, c.action) << c.args.join(' ').toStdString();
    EXPECT_EQ(line.file, c.file) << c.args.join(' ').toStdString();
    EXPECT_EQ(line.files, c.files) << c.args.join(' ').toStdString();
  }
}

TEST(CommandLine, AnUnknownOptionIsNamedOnOneLine) {
  const CommandLine line = app::parseCommandLine({"zarvel", "--bogus"});
  EXPECT_EQ(line.error, "zarvel: unknown option '--bogus'");
  EXPECT_FALSE(line.error.contains('\n'));
  // The usage names several files and folders.
  EXPECT_TRUE(app::usageText().startsWith("Usage: zarvel [OPTION] [FILE|FOLDER|URI...]\n"));
}
