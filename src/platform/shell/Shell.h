#pragma once
// The operating system's services the program uses: its own path, files
// dropped from a file manager, the user's name, opening an address.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace shell {

// Full path of the program's own file. Tests may put another in its place.
QString programPath();
void setProgramPathForTesting(const QString& path);

// The program's command line (the program first). Tests may put another in
// its place.
QStringList commandLine();
void setCommandLineForTesting(const QStringList& args);

// The folder part of a path: everything up to and including the last
// separator (on Windows also a drive's ':'); empty when there is none.
QString folderPart(const QString& path);
// The name part: the text after the last separator (on Windows also ':').
QString namePart(const QString& path);
// The host's path separator as text ("/" or "\").
QString separator();

// What a drop of files from the shell carries: the dropped paths, in order.
struct TDropMessage {
  QStringList files;
};

// Makes `window` accept files dropped from a file manager; every drop of
// local files reaches `handler`. A drop is taken as a copy (or a link), never
// as a move, so the source keeps its files.
void acceptDroppedFiles(QWidget* window, std::function<void(const TDropMessage&)> handler);

// Opens an address or a file in the user's default program. Tests may put a
// hook in its place that receives the address instead (an empty function
// undoes it).
void openAddress(const QString& address);
void setOpenAddressHookForTesting(std::function<void(const QString&)> hook);

}  // namespace shell
