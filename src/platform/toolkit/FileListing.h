#pragma once
// Reading a folder for the folder and file lists, the name order they keep,
// and the folder-path forms they share. Paths here use "/" (Qt's form);
// the controls turn them into the host's form at their edges.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>

#include "platform/toolkit/FileMask.h"

namespace toolkit {

class FileNameList;

enum class EntryKind { Files, Folders };

// Reads one folder a slice at a time, so that a caller can show the first
// entries, or hand the rest of a long folder to another thread.
class FolderReader {
 public:
  // The mask applies to files (every file when it is null).
  FolderReader(const QString& folder, EntryKind kind, const FileMask* mask = nullptr);
  ~FolderReader();
  FolderReader(const FolderReader&) = delete;
  FolderReader& operator=(const FolderReader&) = delete;
  // Adds the visible entries among the next `budget` the folder gives (every
  // entry counts, listed or not) to names, as their bytes; reading files,
  // the visible subfolders go to `folders` when it is given, so that one
  // pass serves the file list and the folder list. True when the folder is
  // done (or cannot be read).
  bool read(FileNameList& names, qsizetype budget, FileNameList* folders = nullptr);

 private:
  struct State;
  std::unique_ptr<State> d_;
};

// Bare names of the visible entries of a folder: regular files matching the
// mask (every file when it is null), or subfolders. Hidden entries (a leading
// dot) are left out. Unsorted; empty when the folder cannot be read.
QStringList readFolderEntries(const QString& folder, EntryKind kind, const FileMask* mask = nullptr);

// Name order of the lists: without regard to case, ties by exact text.
bool fileNameLess(QStringView a, QStringView b);
void sortFileNames(QStringList& names);
// Where a name goes in a list sorted by fileNameLess (after equal ones).
qsizetype fileNameInsertPos(const QStringList& sorted, const QString& name);

// An absolute folder path with "/" separators and no trailing separator
// except at a root ("/", "C:/"); empty for an empty path.
QString cleanFolderPath(const QString& path);
// The root a clean path starts with: "/", "C:/" or "//server/share/".
QString folderRoot(const QString& cleanPath);
// A folder and a name with one separator between them.
QString joinFolder(const QString& folder, const QString& name);

}  // namespace toolkit
