#pragma once
// Where the user's Desktop and Documents folders may be, in the order they
// are tested: each candidate that exists replaces what an earlier one found.

#include <QList>
#include <QString>

namespace shell {

struct FolderCandidate {
  QString path;
  bool desktop;  // true: a Desktop folder; false: a Documents folder
};

// The host's candidates: the home folder's Desktop and Documents, then the
// XDG user folders (on Windows, the classic per-user locations).
QList<FolderCandidate> userFolderCandidates();

// The current user's name; empty when it cannot be had.
QString userName();

}  // namespace shell
