#pragma once
// The class every top-level window names to the X11 window manager
// (WM_CLASS), so that taskbars match the windows to the desktop entry whose
// StartupWMClass and file name carry the same id.

#include <QByteArray>

namespace shell {

// From now on, each window shown gets WM_CLASS `instance`, `cls` before it
// is mapped. Does nothing outside X11.
void keepWindowClass(const QByteArray& instance, const QByteArray& cls);

}  // namespace shell
