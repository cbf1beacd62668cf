// Opening what the command line or a later start hands over: one file in its
// folder's order, several files or a playlist's entries as the file list's
// list (as Load List makes one), or a folder with its first media file.
#include <QTabWidget>

#include "app/MainUnit.h"
#include "app/StartFiles.h"
#include "platform/shell/Shell.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Timer.h"

namespace {

bool openStart(TMainForm& f, const app::StartFiles& start) {
  if (start.folder.isEmpty()) return false;
  f.FileListBox1->setFileName(start.folder);
  if (start.files.isEmpty()) {
    // A folder: shown in the Files tab, its first media file playing.
    f.PageControl1->setCurrentWidget(f.FilesTab);
    f.UpdateFileCount();
    if (f.FileListBox1->count() == 0) return false;
    f.FileListBox1->setItemIndex(0);
    f.CurrentMediaPath = f.FileListBox1->Directory() + shell::separator() + f.FileListBox1->item(0);
  } else {
    // The given files in their order; the folder's own order comes back when
    // the user moves to a folder.
    f.FileListBox1->clear();
    for (const QString& entry : app::listEntries(start.folder, start.files)) f.FileListBox1->append(entry);
    f.FileListBox1->setItemIndex(0);
    f.CurrentMediaPath = start.files.first();
    f.UpdateFileCount();
  }
  return true;
}

}  // namespace

void TMainForm::TakeCommandLineFiles(const QStringList& paths) {
  const app::StartFiles start = app::startFilesFor(paths);
  if (!start.asList && !start.files.isEmpty())
    TakeCommandLineFile(start.files.first());
  else if (openStart(*this, start))
    LoadUpTimer->setEnabled(true);
}

bool TMainForm::OpenGivenFiles(const QStringList& paths) { return openStart(*this, app::startFilesFor(paths)); }
