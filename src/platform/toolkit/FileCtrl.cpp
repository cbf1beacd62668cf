// The drive picker and the folder list.
#include "platform/toolkit/FileCtrl.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSet>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

#include "platform/shell/Drives.h"
#include "platform/shell/MountTable.h"
#include "platform/toolkit/FileCtrlModels.h"
#include "platform/toolkit/FileListing.h"
#include "platform/toolkit/FolderRowDelegate.h"

namespace toolkit {

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif


bool pathIsUnder(const QString& path, const QString& root) {
  if (root.endsWith(u'/'))
    return path.startsWith(root, kPathCase) || path.compare(root.chopped(1), kPathCase) == 0;
  return path.compare(root, kPathCase) == 0 || path.startsWith(root + u'/', kPathCase);
}

}  // namespace

// --- drive picker ------------------------------------------------------------

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
  refreshDrives();
  // A disk plugged in or a disc inserted shows up while the program runs.
  connect(new shell::MountWatcher(this), &shell::MountWatcher::changed, this, &TDriveComboBox::refreshDrives);
  connect(this, &QComboBox::activated, this, &TDriveComboBox::driveActivated);
}

void TDriveComboBox::setDirList(TDirectoryListBox* dirList) {
  if (dirList_ == dirList) return;
  dirList_ = dirList;
  if (dirList) dirList->setDriveCombo(this);
}

QString TDriveComboBox::Drive() const { return QDir::toNativeSeparators(currentData().toString()); }

void TDriveComboBox::setDrive(const QString& path) {
  const QString clean = cleanFolderPath(path);
  if (clean.isEmpty()) return;
  int index = indexOfDriveHolding(clean);
  if (index < 0) {
    // A volume that was not listed (mounted since, or a network share).
    const QStorageInfo volume(clean);
    const QString root = volume.isValid() ? volume.rootPath() : folderRoot(clean);
    addItem(QDir::toNativeSeparators(root), root);
    index = count() - 1;
  }
  setCurrentIndex(index);
}

void TDriveComboBox::refreshDrives() {
  const QString shown = currentData().toString();
  const QStringList roots = shell::volumeRoots();

  const QSignalBlocker quiet(this);
  clear();
  for (const QString& root : roots) addItem(QDir::toNativeSeparators(root), root);
  const int keep = shown.isEmpty() ? -1 : findData(shown);
  setCurrentIndex(keep >= 0 ? keep : 0);
}

void TDriveComboBox::showPopup() {
  refreshDrives();
  QComboBox::showPopup();
}

int TDriveComboBox::indexOfDriveHolding(const QString& cleanPath) const {
  int best = -1;
  qsizetype bestLength = -1;
  for (int i = 0; i < count(); ++i) {
    const QString root = itemData(i).toString();
    if (root.size() > bestLength && pathIsUnder(cleanPath, root)) {
      best = i;
      bestLength = root.size();
    }
  }
  return best;
}

void TDriveComboBox::driveActivated(int index) {
  if (dirList_) dirList_->setDirectory(itemData(index).toString());
}

// --- folder list -------------------------------------------------------------

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : QListView(parent), model_(new Model(this)) {
  setModel(model_);
  setItemDelegate(new FolderRowDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  setIconSize(QSize(16, 16));
  // The start folder is listed when the list is first used or shown: at
  // start-up the program moves it elsewhere first.
  dir_ = cleanFolderPath(QDir::currentPath());
  QTimer::singleShot(0, this, [this] { ensureBuilt(); });
}

void TDirectoryListBox::ensureBuilt() const {
  if (!built_) const_cast<TDirectoryListBox*>(this)->rebuild();
}

void TDirectoryListBox::showEvent(QShowEvent* e) {
  ensureBuilt();
  QListView::showEvent(e);
}

void TDirectoryListBox::setFileList(TFileListBox* fileList) {
  if (fileList_ == fileList) return;
  fileList_ = fileList;
  if (!fileList) return;
  fileList->setDirList(this);
  fileList->setDirectory(dir_);
  // A long folder's subfolders are all known once its files are.
  connect(fileList, &TFileListBox::Loaded, this, [this] {
    if (built_) rebuild();
  });
}

void TDirectoryListBox::setDriveCombo(TDriveComboBox* drive) {
  if (drive_ == drive) return;
  drive_ = drive;
  if (!drive) return;
  drive->setDirList(this);
  drive->setDrive(dir_);
}

QString TDirectoryListBox::Directory() const { return QDir::toNativeSeparators(dir_); }

void TDirectoryListBox::setDirectory(const QString& dir) {
  const QString clean = cleanFolderPath(dir);
  if (clean.isEmpty() || clean == dir_ || !QFileInfo(clean).isDir()) return;
  dir_ = clean;
  if (fileList_) fileList_->setDirectory(dir_);
  rebuild();
  if (drive_) drive_->setDrive(dir_);
  emit Change();
}

void TDirectoryListBox::rebuild() {
  built_ = true;
  // The file list of the same folder reads the subfolders with its files: one
  // pass over a folder of a million entries, not two.
  QStringList subfolders;
  const bool shared = fileList_ && cleanFolderPath(fileList_->Directory()) == dir_;
  if (shared) subfolders = fileList_->subfolders();
  const QModelIndex current = model_->index(model_->build(dir_, shared ? &subfolders : nullptr));
  selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
  scrollTo(current);
}

void TDirectoryListBox::openSelected() {
  if (const int i = ItemIndex(); i >= 0) setDirectory(itemPath(i));
}

int TDirectoryListBox::ItemIndex() const {
  ensureBuilt();
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

QString TDirectoryListBox::itemPath(int index) const {
  if (index < 0 || index >= count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  return QDir::toNativeSeparators(model_->entries()[index].path);
}

int TDirectoryListBox::count() const {
  ensureBuilt();
  return int(model_->entries().size());
}

QString TDirectoryListBox::itemText(int index) const {
  if (index < 0 || index >= count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  return model_->entries()[index].text;
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    openSelected();
    e->accept();
    return;
  }
  clickIfSelectionChanged(this, [&] { QListView::keyPressEvent(e); });
}

void TDirectoryListBox::mousePressEvent(QMouseEvent* e) {
  clickIfSelectionChanged(this, [&] { QListView::mousePressEvent(e); });
}

void TDirectoryListBox::mouseReleaseEvent(QMouseEvent* e) {
  clickIfSelectionChanged(this, [&] { QListView::mouseReleaseEvent(e); });
}

void TDirectoryListBox::mouseMoveEvent(QMouseEvent* e) {
  // Dragging with a button held would walk the selection (and so the folder)
  // along the pointer; only hovering is passed on.
  if (e->buttons() != Qt::NoButton) return;
  QListView::mouseMoveEvent(e);
}

void TDirectoryListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  // The first press may already have opened a folder and rebuilt the list, so
  // the double click opens the selected entry, not whatever is now under the
  // pointer.
  openSelected();
  e->accept();
}

}  // namespace toolkit
