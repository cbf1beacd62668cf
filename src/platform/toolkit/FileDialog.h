#pragma once
// The open-file dialog. Tests install a hook that sees the dialog's start
// folder and gives the file chosen.

#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

// The file chosen, or empty when the dialog is cancelled.
using OpenFileHook = std::function<QString(const QString& caption, const QString& folder, const QString& filter)>;

// Installs (or, with an empty hook, removes) the hook; returns the previous one.
OpenFileHook setOpenFileHook(OpenFileHook hook);

// Asks for one existing file, starting in `folder`; `filter` as Qt's file
// dialogs take it ("Subtitles (*.srt *.ass)").
QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);

}  // namespace toolkit
