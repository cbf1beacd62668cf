#pragma once
// Deleting a file to the desktop's trash (the freedesktop trash on Linux, the
// recycle bin on Windows), from where the user can restore it.

#include <QString>

namespace shell {

// Moves the file to the trash; false when it could not be moved (an empty
// path, a missing file, no rights, no trash to move it to).
bool moveToTrash(const QString& path);

}  // namespace shell
