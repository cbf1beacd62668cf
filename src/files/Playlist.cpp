// The per-folder playlist.
#include "app/MainUnit.h"

void TMainForm::connectPlaylistHandlers() {}
