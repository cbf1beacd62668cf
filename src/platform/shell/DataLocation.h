#pragma once
// Where the program keeps the data files it writes. A portable copy keeps
// them in its own folder; a copy installed where the user cannot write keeps
// them in the user's folders instead, with the same names and bytes.

#include <QString>

namespace shell {

enum class DataKind {
  Settings,  // History.ini, Options.ini, StreamURLs.ini, RenameOpt.ini
  Runtime,   // pages made for one run (temp.html)
};

// The full path of the data file `name`. While the base folder (trailing
// separator kept) can be written, that is the base folder, a separator and
// the name. Otherwise settings go to $XDG_CONFIG_HOME/zarvel (by default
// ~/.config/zarvel) and runtime files to $XDG_RUNTIME_DIR/zarvel, or to a
// private temporary folder of this run when there is no usable runtime
// folder. Per-user folders are made (mode 0700) when they are chosen. Empty
// when there is no folder to put a runtime file in.
QString dataFilePath(const QString& baseFolder, const QString& name, DataKind kind);

// Tells the user on stderr, once per file and run, that a settings file could
// not be saved and why.
void reportUnsaved(const QString& path, const QString& reason);

}  // namespace shell
