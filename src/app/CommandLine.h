#pragma once
// The program's command line: --help, --version, files and folders (paths or
// file:// addresses), and the toolkit's own options, which pass through.

#include <QString>
#include <QStringList>

namespace app {

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  QString file;       // the first file argument, a file:// address as its local path
  QStringList files;  // every file argument that names a local file or an address, in order
  QString error;  // with Action::Error, the one-line message
};

// The process's arguments as text, the program's own name first.
QStringList rawArguments(int argc, char** argv);

// Reads the arguments, the program's own name first.
CommandLine parseCommandLine(const QStringList& args);

QString usageText();
QString versionText();

// Prints what --help, --version or an error asks for and gives the exit
// status (0, or 2 for an error).
int answerCommandLine(const CommandLine& line);

}  // namespace app
