#pragma once
// Commands that come from outside the program (a later start, the media
// controls) and open media wait while a modal window is open, so that they
// never change the file list under a dialog the user is answering.

#include <functional>

class QObject;

namespace app {

// Runs `task` now when no modal window is open, else once the last one has
// closed. Nothing runs once `context` is gone.
void whenNoModalWindow(QObject* context, std::function<void()> task);

}  // namespace app
