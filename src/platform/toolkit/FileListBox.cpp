// The file list: the matching files of one folder, by bare name, in name order.
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/FileCtrlModels.h"
#include "platform/toolkit/FileListing.h"

namespace toolkit {

namespace {

[[noreturn]] void throwBadIndex(int index) {
  throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

TFileListBox::TFileListBox(QWidget* parent)
    : QListView(parent), model_(new Model(this)), mask_(QStringLiteral("*.*")) {
  model_->setGlyph(style()->standardIcon(QStyle::SP_FileIcon));
  setModel(model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // One row height for all rows: the view then lays out 100,000 rows without
  // asking each for its size.
  setUniformItemSizes(true);
  setIconSize(QSize(16, 16));
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragOnly);
  setDefaultDropAction(Qt::CopyAction);
  dir_ = cleanFolderPath(QDir::currentPath());
  reread();
}

void TFileListBox::setDirList(TDirectoryListBox* dirList) {
  if (dirList_ == dirList) return;
  dirList_ = dirList;
  if (dirList) dirList->setFileList(this);
}

QString TFileListBox::Directory() const { return QDir::toNativeSeparators(dir_); }

void TFileListBox::setDirectory(const QString& dir) {
  const QString clean = cleanFolderPath(dir);
  if (clean.isEmpty() || clean == dir_) return;
  dir_ = clean;
  reread();
}

QString TFileListBox::Mask() const { return mask_.text(); }

void TFileListBox::setMask(const QString& mask) {
  mask_ = FileMask(mask);
  reread();
}

void TFileListBox::Update() { reread(); }

void TFileListBox::reread() {
  QStringList names = readFolderEntries(dir_, EntryKind::Files, &mask_);
  sortFileNames(names);
  model_->setNames(std::move(names));
}

QString TFileListBox::FileName() const {
  const int i = ItemIndex();
  if (i < 0) return {};
  return QDir::toNativeSeparators(joinFolder(dir_, model_->names()[i]));
}

void TFileListBox::setFileName(const QString& path) {
  const QString clean = cleanFolderPath(path);
  if (clean.isEmpty()) return;
  QString folder = clean;
  QString name;
  if (const QFileInfo info(clean); !info.isDir()) {
    folder = cleanFolderPath(info.absolutePath());
    name = info.fileName();
  }
  if (!QFileInfo(folder).isDir()) return;
  if (dirList_)
    dirList_->setDirectory(folder);
  else
    setDirectory(folder);
  if (!name.isEmpty() && dir_ == folder) selectName(name);
}

void TFileListBox::selectName(const QString& name) {
  // The exact name first; else the first one equal but for case, as the
  // file systems that ignore case would find it.
  const QStringList& names = model_->names();
  const auto exact = std::lower_bound(names.begin(), names.end(), name, fileNameLess);
  if (exact != names.end() && *exact == name) return setItemIndex(int(exact - names.begin()));
  const auto loose = std::find_if(names.begin(), names.end(), [&](const QString& n) {
    return n.compare(name, Qt::CaseInsensitive) == 0;
  });
  setItemIndex(loose == names.end() ? -1 : int(loose - names.begin()));
}

int TFileListBox::count() const { return int(model_->names().size()); }

QString TFileListBox::item(int index) const {
  if (index < 0 || index >= count()) throwBadIndex(index);
  return model_->names()[index];
}

QStringList TFileListBox::items() const { return model_->names(); }

void TFileListBox::clear() { model_->setNames({}); }

void TFileListBox::add(const QString& name) { model_->insert(name); }

void TFileListBox::remove(int index) {
  if (index < 0 || index >= count()) throwBadIndex(index);
  model_->removeAt(index);
}

int TFileListBox::ItemIndex() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void TFileListBox::setItemIndex(int index) {
  if (index < 0 || index >= count()) {
    selectionModel()->clear();
    return;
  }
  const QModelIndex i = model_->index(index);
  selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
  scrollTo(i);
}

int TFileListBox::ItemAtPos(const QPoint& pos) const {
  const QModelIndex i = indexAt(pos);
  return i.isValid() ? i.row() : -1;
}

void TFileListBox::setShowGlyphs(bool on) { model_->setShowGlyphs(on); }

void TFileListBox::keyPressEvent(QKeyEvent* e) {
  clickIfSelectionChanged(this, [&] { QListView::keyPressEvent(e); });
}

void TFileListBox::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // Handlers of the press (a right click selecting the entry under the
  // pointer) run before the list's own handling, and their change is theirs.
  emit MouseDown(e->button(), e->modifiers(), p.x(), p.y());
  clickIfSelectionChanged(this, [&] { QListView::mousePressEvent(e); });
}

void TFileListBox::mouseReleaseEvent(QMouseEvent* e) {
  clickIfSelectionChanged(this, [&] { QListView::mouseReleaseEvent(e); });
}

void TFileListBox::mouseMoveEvent(QMouseEvent* e) {
  clickIfSelectionChanged(this, [&] { QListView::mouseMoveEvent(e); });
}

void TFileListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  emit MouseDown(e->button(), e->modifiers(), p.x(), p.y());
  clickIfSelectionChanged(this, [&] { QListView::mouseDoubleClickEvent(e); });
  if (indexAt(p).isValid()) emit DblClick();
}

}  // namespace toolkit
