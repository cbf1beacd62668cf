#pragma once
// Text rules of the rename dialog around the format rules: splitting the
// file taken up, building the new path, and the tests that guard a rename.

#include <QString>

namespace renaming {

struct SplitName {
  QString name;       // the last path component without its extension
  QString extension;  // from the component's last "." on, dot included; may be empty
};

// my.song.MP3 gives my.song and .MP3; README gives README and no extension.
SplitName splitFileName(const QString& path);

// The folder shown by the file list, a separator unless the folder already
// ends in one (a root), and the new name; the extension (already lower-cased
// by the rules) follows the name box text.
QString newFilePath(const QString& folder, const QString& nameText, const QString& extension);

// True when the name box text and the extension make one plain name in the
// shown folder: not empty, not "." or "..", no path separator ("/", and "\"
// on Windows), no NUL. Anything else would move the file out of the folder
// or onto the folder itself.
bool staysInFolder(const QString& nameText, const QString& extension);

// False for a name box text that gives no visible name: empty (the rules
// trim a name of spaces to nothing) or beginning with a dot. Either way the
// new name would be hidden on Linux ("" with ".mp3" is ".mp3").
bool isUsableName(const QString& nameText);

// True when a file at the new path blocks the rename: it exists and is
// not the file itself under another letter case (ASCII letters only).
bool targetIsAnotherFile(bool targetExists, const QString& oldName, const QString& nameText);

// ".dat" files in any letter case are never renamed.
bool isDatExtension(const QString& extension);

// Format All refuses folders whose lower-cased path contains "c:\windows".
bool isSystemFolder(const QString& folder);

// The question asked before Format All, for the number of list entries.
QString formatAllQuestion(int count);

}  // namespace renaming
