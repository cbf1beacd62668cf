// The main window's stream address commands.
#include "app/MainUnit.h"

void TMainForm::connectStreamHandlers() {}
