#pragma once
// What a start, or a later start's hand-over, asks to open: the files given
// play in turn, a playlist's entries as if given one by one, and a folder
// opens in the Files tab with its first media file playing.

#include <QString>
#include <QStringList>

namespace app {

struct StartFiles {
  QString folder;      // the folder to show: a folder argument's, else the first file's
  QStringList files;   // what plays in turn, clean absolute paths; empty for a folder
  bool asList = false;  // the file list holds these files, in this order
};

// Reads the arguments (paths, as the command line gives them). A folder
// given first opens that folder; after a file, folders are passed over, as
// are names that do not exist. One media file keeps the folder's order;
// several, or any playlist, make a list.
StartFiles startFilesFor(const QStringList& arguments);

// The file list's entries for `files` shown in `folder`: a file's name, or
// its path relative to the folder when it lies elsewhere.
QStringList listEntries(const QString& folder, const QStringList& files);

}  // namespace app
