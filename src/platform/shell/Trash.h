#pragma once
// Deleting a file to the desktop's trash (the freedesktop trash on Linux, the
// recycle bin on Windows), from where the user can restore it.

#include <QString>

namespace shell {

// Moves the file to the trash, under its own name when that is free, with
// an info file that the desktop's restore reads; the path is taken by its
// bytes (shell::encodeName). False when it could not be moved (an empty path,
// a missing file, no rights, no trash to move it to).
bool moveToTrash(const QString& path);

}  // namespace shell
