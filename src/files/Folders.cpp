// Folder browsing on the Files tab: the recent folders kept in History.ini,
// the folder list's handlers, the shortcut panels, Refresh List and the file
// count.
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>

#include "app/MainUnit.h"
#include "app/MenuBinding.h"
#include "app/StartFiles.h"
#include "files/FolderHistory.h"
#include "files/PlaylistFile.h"
#include "platform/shell/Shell.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/TextFile.h"

namespace {
bool folderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// A recent folder whose History.ini line does not decode keeps the line's
// bytes here, so that saving writes it back unchanged.
constexpr int kLineBytesRole = Qt::UserRole + 1;

void fillRecentFolders(QComboBox* box, const QList<QByteArray>& lines) {
  QStringList texts;
  texts.reserve(lines.size());
  QList<int> undecoded;
  for (const QByteArray& line : lines) {
    texts << QString::fromLocal8Bit(line);
    if (texts.last().toLocal8Bit() != line) undecoded << int(texts.size() - 1);
  }
  box->addItems(texts);
  for (int i : undecoded) box->setItemData(i, lines[i], kLineBytesRole);
}

QList<QByteArray> recentFolderLines(const QComboBox* box) {
  QList<QByteArray> lines;
  lines.reserve(box->count());
  for (int i = 0; i < box->count(); ++i) {
    const QVariant bytes = box->itemData(i, kLineBytesRole);
    lines << (bytes.isValid() ? bytes.toByteArray() : box->itemText(i).toLocal8Bit());
  }
  return lines;
}

// The first line of History.ini when that folder exists, else the root: the
// lists move there, and the box shows the folder taken from the file.
void openStartFolder(TMainForm& f) {
  const QString root = files::systemRoot();
  toolkit::FileResult read;
  const QList<QByteArray> lines =
      toolkit::loadByteLines(f.dataFile(QStringLiteral("History.ini")), &read).value_or(QList<QByteArray>());
  // A file that exists but cannot be read counts as an empty one.
  if (read.kind != toolkit::FileResult::Missing) {
    f.FavDirCombo->clear();
    fillRecentFolders(f.FavDirCombo, lines);
    const QString first = f.FavDirCombo->count() > 0 ? f.FavDirCombo->itemText(0) : QString();
    if (folderExists(first)) {
      f.FileListBox1->setFileName(first);
      f.FavDirCombo->setEditText(first);
      return;
    }
    if (f.FavDirCombo->count() > 0) f.FavDirCombo->removeItem(0);
    f.FavDirCombo->setEditText(QString());
    if (folderExists(root)) f.FileListBox1->setFileName(root);
    return;
  }
  f.FavDirCombo->setEditText(QString());
  if (folderExists(root)) f.FileListBox1->setFileName(root);
}

}  // namespace

void TMainForm::connectFilesHandlers() {
  menus::bindClick(ClearDirectoryHistory1, this, &TMainForm::ClearDirectoryHistory1Click);
  menus::bindClick(RefreshList1, this, &TMainForm::RefreshList1Click);
  connect(DirectoryListBox1, &toolkit::TDirectoryListBox::Click, this, &TMainForm::DirectoryListBox1Click);
  connect(DirectoryListBox1, &toolkit::TDirectoryListBox::Change, this, &TMainForm::DirectoryListBox1Change);
  // A long folder is complete only after the change: the count and the
  // current file's place are shown again then.
  connect(FileListBox1, &toolkit::TFileListBox::Loaded, this, &TMainForm::UpdateFileCount);
  // Only a choice from the drop-down: typing, Enter and leaving the box
  // neither move the lists nor drop an entry.
  connect(FavDirCombo, &toolkit::TComboBox::Click, this, [this] { FavDirComboClick(); });
  connect(DesktopDirPanel, &toolkit::TPanel::Click, this, &TMainForm::DesktopDirPanelClick);
  connect(DocumentsDirPanel, &toolkit::TPanel::Click, this, &TMainForm::DocumentsDirPanelClick);
  for (toolkit::TPanel* p : {DesktopDirPanel, DocumentsDirPanel}) {
    connect(p, &toolkit::TPanel::MouseDown, this,
            [this, p](Qt::MouseButton b, int, int) { DesktopDirPanelMouseDown(p, b); });
    connect(p, &toolkit::TPanel::MouseUp, this,
            [this, p](Qt::MouseButton, int, int) { DesktopDirPanelMouseUp(p); });
  }
}

void TMainForm::LoadFolderHistory() {
  // The lists begin at the working folder. When the start folder is that
  // same folder (a start from "/" at the first start, say), no move happens
  // and so no change event: its count and playlist are shown all the same.
  const QString before = FileListBox1->Directory();
  openStartFolder(*this);
  if (FileListBox1->Directory() == before) DirectoryListBox1Change();
}

void TMainForm::SaveFolderHistory() {
  saveSettingsFile(
      QStringLiteral("History.ini"),
      files::historyToSave(FileListBox1->Directory().toLocal8Bit(), recentFolderLines(FavDirCombo)));
}

void TMainForm::DirectoryListBox1Click() {
  const int i = DirectoryListBox1->ItemIndex();
  if (i >= 0) DirectoryListBox1->setDirectory(DirectoryListBox1->itemPath(i));
}

void TMainForm::DirectoryListBox1Change() {
  UpdateFileCount();
  PlayListBox->clear();
  const files::PlayListRead list = files::readPlayListFile(FileListBox1->Directory());
  // The standard error box, shown here rather than thrown: the folder change
  // may come from start-up or from opening a file, which go on with an empty
  // playlist.
  if (!list.error.isEmpty()) toolkit::ShowError(list.error);
  PlayListBox->addItems(list.entries);
}

void TMainForm::FavDirComboClick() {
  const int index = FavDirCombo->currentIndex();
  const QString dir = FavDirCombo->currentText();
  if (folderExists(dir)) {
    FileListBox1->setFileName(dir);
    return;
  }
  toolkit::ShowMessage(tr("Directory Does Not Exist.."));
  // The entry chosen, even if the list changed while the message was shown.
  if (index >= 0 && index < FavDirCombo->count() && FavDirCombo->itemText(index) == dir)
    FavDirCombo->removeItem(index);
  // The box does not go on to show the next entry as if it had been chosen.
  FavDirCombo->setCurrentIndex(-1);
  FavDirCombo->setEditText(QString());
}

void TMainForm::DesktopDirPanelClick() {
  if (folderExists(DesktopFolder)) DirectoryListBox1->setDirectory(DesktopFolder);
}

void TMainForm::DocumentsDirPanelClick() {
  if (folderExists(DocumentsFolder)) DirectoryListBox1->setDirectory(DocumentsFolder);
}

void TMainForm::DesktopDirPanelMouseDown(toolkit::TPanel* panel, Qt::MouseButton button) {
  if (button == Qt::RightButton) return;
  panel->setBevel(toolkit::Bevel::Lowered, toolkit::Bevel::Lowered);
  panel->setColor(toolkit::btnFaceColor());
}

void TMainForm::DesktopDirPanelMouseUp(toolkit::TPanel* panel) {
  panel->setBevel(toolkit::Bevel::None, toolkit::Bevel::None);
  panel->setColor(ListColour);
}

void TMainForm::ClearDirectoryHistory1Click() {
  if (!toolkit::AskQuestion(tr("Clear Recent Directory List?"))) return;
  FavDirCombo->clear();
  FavDirCombo->setEditText(QString());
}

void TMainForm::RefreshList1Click() {
  FileListBox1->Update();
  UpdateFileCount();
}

void TMainForm::UpdateFileCount() {
  FileCountPanel->setCaption(tr("%1 File/s").arg(FileListBox1->count()));
  ShowPositionOf(CurrentMediaPath);
}

void TMainForm::ShowPositionOf(const QString& path) {
  // Every entry is compared (exactly); the last equal one is selected.
  const QString name = shell::namePart(path);
  int i = FileListBox1->lastIndexOf(name);
  if (i < 0 && !path.isEmpty()) {
    // A file of the list's own folder has its name as its entry: asked already.
    const QString entry = app::listEntries(FileListBox1->Directory(), {path}).first();
    if (entry != name) i = FileListBox1->lastIndexOf(entry);
  }
  if (i < 0) return;
  FileListBox1->setItemIndex(i);
  FileCountPanel->setCaption(tr("%1/%2 File/s").arg(i + 1).arg(FileListBox1->count()));
}
