// Loading audio CDs, video DVDs and video CDs.
#include "app/MainUnit.h"

void TMainForm::connectDiscHandlers() {}
