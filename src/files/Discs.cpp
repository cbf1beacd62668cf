// Loading audio CDs, video DVDs and video CDs: each command walks the drives
// and plays the first disc of its kind.
#include <QFileInfo>

#include "app/MainUnit.h"
#include "app/MenuBinding.h"
#include "files/DiscRules.h"
#include "platform/shell/Drives.h"
#include "platform/shell/Shell.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/toolkit/FileCtrl.h"

void TMainForm::connectDiscHandlers() {
  menus::bindClick(LoadCD1, this, &TMainForm::LoadCD1Click);
  menus::bindClick(LoadDVD1, this, &TMainForm::LoadDVD1Click);
  menus::bindClick(LoadVCD1, this, &TMainForm::LoadVCD1Click);
}

// The Files tab visits every drive it tries, since an audio CD is known by
// how the file list shows its root; with no CD found it goes back.
void TMainForm::LoadCD1Click() {
  const QString before = FileListBox1->Directory();
  const QList<shell::Drive> drives = shell::drives();
  const int found = files::findDiscDrive(drives, [this](const shell::Drive& d) {
    if (d.root.isEmpty() || !QFileInfo(d.root).isDir()) return false;  // no medium
    FileListBox1->setFileName(d.root);
    return files::listsAudioCd(FileListBox1->items());
  });
  if (found < 0) {
    FileListBox1->setFileName(before);
    toolkit::ShowMessage(tr("No CD 'Compact Disc' Found.."));
    return;
  }
  FileListBox1->setFileName(drives[found].root);
  NextButtonClick();
}

void TMainForm::LoadDVD1Click() {
  QString start;
  files::findDiscDrive(shell::drives(), [&start](const shell::Drive& d) {
    start = shell::findOnDrive(d.root, files::kDvdStartFile, false);
    return !start.isEmpty();
  });
  if (start.isEmpty()) {
    toolkit::ShowMessage(tr("No DVD 'Digital Video Disc' Found.."));
    return;
  }
  DirectoryListBox1->setDirectory(shell::folderPart(start));
  CurrentMediaPath = start;
  PlayFile();
}

void TMainForm::LoadVCD1Click() {
  QString tracks;
  files::findDiscDrive(shell::drives(), [&tracks](const shell::Drive& d) {
    const QString folder = shell::findOnDrive(d.root, files::kVcdTrackFolder, true);
    if (folder.isEmpty() || shell::findOnDrive(d.root, files::kVcdInfoFolder, true).isEmpty()) return false;
    tracks = folder;
    return true;
  });
  if (tracks.isEmpty()) {
    toolkit::ShowMessage(tr("No VCD 'Video Compact Disc' Found.."));
    return;
  }
  DirectoryListBox1->setDirectory(tracks);
  NextButtonClick();
}
