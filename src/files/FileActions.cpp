// The file list's popup commands.
#include "app/MainUnit.h"

void TMainForm::connectFileActionHandlers() {}
