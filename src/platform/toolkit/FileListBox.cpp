// The file list: the matching files of one folder, by bare name, in name order.
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/shell/FileNames.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/FileCtrlModels.h"
#include "platform/toolkit/FileListing.h"
#include "platform/toolkit/TextRowDelegate.h"

namespace toolkit {

namespace {

[[noreturn]] void throwBadIndex(int index) {
  throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

// Directory entries read on the user-interface thread before a folder counts
// as long: some 20,000 take a few milliseconds.
int readSlice = 20000;

// Decoded, in name order.
QStringList sortedNames(FileNameList names) {
  names.sort();
  QStringList text;
  text.reserve(names.size());
  for (qsizetype i = 0; i < names.size(); ++i) text.append(names.name(i));
  return text;
}

}  // namespace

// The rest of a long folder, read and sorted on a worker thread.
struct TFileListBox::Loading {
  std::atomic<bool> cancel{false};
  std::thread thread;
  FileNameList names;  // the worker's result, taken once it has joined
  FileNameList folders;
};

TFileListBox::TFileListBox(QWidget* parent)
    : QListView(parent), model_(new Model(this)), mask_(QStringLiteral("*.*")) {
  setModel(model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // One row height for all rows: the view then lays out 100,000 rows without
  // asking each for its size.
  setUniformItemSizes(true);
  setItemDelegate(new TextRowDelegate(this));
  setIconSize(QSize(16, 16));
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragOnly);
  setDefaultDropAction(Qt::CopyAction);
  dir_ = cleanFolderPath(QDir::currentPath());
  reread();
}

TFileListBox::~TFileListBox() { cancelLoading(); }

void TFileListBox::setReadSliceForTesting(int entries) { readSlice = std::max(1, entries); }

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
  // Marked only: the folder, mask and start folder set one after another at
  // start-up make one read, when the list is first used or painted.
  cancelLoading();
  pendingName_.clear();
  ++generation_;
  if (stale_) return;
  stale_ = true;
  QTimer::singleShot(0, this, [this] { ensureRead(); });
}

void TFileListBox::ensureRead() const {
  if (stale_) const_cast<TFileListBox*>(this)->readNow();
}

void TFileListBox::showEvent(QShowEvent* e) {
  ensureRead();
  QListView::showEvent(e);
}

void TFileListBox::readNow() {
  stale_ = false;
  auto reader = std::make_unique<FolderReader>(dir_, EntryKind::Files, &mask_);
  FileNameList names, folders;
  if (reader->read(names, readSlice, &folders)) {
    names.sort();
    model_->setNames(std::move(names));
    subfolders_ = sortedNames(std::move(folders));
    return;
  }
  // A long folder: the worker goes on reading at once, while this thread
  // shows the first part from its own copy; it hands back the whole list
  // sorted.
  FileNameList first = names, firstFolders = folders;
  loading_ = std::make_unique<Loading>();
  Loading* job = loading_.get();
  const quint64 generation = generation_;
  job->thread = std::thread([this, job, generation, reader = std::move(reader), names = std::move(names),
                             folders = std::move(folders)]() mutable {
    // Each run of entries is sorted on a thread of its own while the read
    // goes on; the sorted runs are merged at the end.
    constexpr qsizetype kSlice = 16384, kRun = 131072;
    std::vector<FileNameList> runs;
    std::vector<std::thread> sorters;
    runs.reserve(1024);  // no reallocation while sorters hold their run
    runs.push_back(std::move(names));
    bool done = false;
    while (!done && !job->cancel.load(std::memory_order_relaxed)) {
      done = reader->read(runs.back(), kSlice, &folders);
      if (done || runs.back().size() >= kRun) {
        FileNameList& run = runs.back();
        sorters.emplace_back([&run] { run.sort(); });
        if (!done) {
          if (runs.size() == runs.capacity()) done = true;  // some 130 million entries: enough
          else runs.emplace_back();
        }
      }
    }
    reader.reset();
    for (std::thread& t : sorters) t.join();
    if (job->cancel) return;
    job->names = FileNameList::mergeSorted(std::move(runs));
    job->folders = std::move(folders);
    if (job->cancel) return;
    QMetaObject::invokeMethod(this, [this, generation] { takeLoaded(generation); }, Qt::QueuedConnection);
  });
  first.sort();
  model_->setNames(std::move(first));
  subfolders_ = sortedNames(std::move(firstFolders));
}

void TFileListBox::takeLoaded(quint64 generation) {
  if (!loading_ || generation != generation_) return;
  finishLoading();
}

void TFileListBox::finishLoading() const {
  if (!loading_) return;
  auto* self = const_cast<TFileListBox*>(this);
  self->loading_->thread.join();
  FileNameList names = std::move(self->loading_->names);
  self->subfolders_ = sortedNames(std::move(self->loading_->folders));
  self->loading_.reset();
  // The name the user (or the program) selected in the first part stays
  // selected; setting it raises no click.
  const int shown = ItemIndex();
  const QByteArray selected = shell::encodeName(shown >= 0 ? item(shown) : pendingName_);
  self->pendingName_.clear();
  self->model_->setNames(std::move(names));
  if (!selected.isEmpty()) {
    const qsizetype row = model_->names().find(selected);
    if (row >= 0) self->setItemIndex(int(row));
  }
  // Raised from the event loop, also when a caller waited for the list; not
  // for a list that another read has replaced by then.
  const quint64 generation = generation_;
  QMetaObject::invokeMethod(
      self, [self, generation] {
        if (generation == self->generation_) emit self->Loaded();
      },
      Qt::QueuedConnection);
}

void TFileListBox::cancelLoading() {
  if (!loading_) return;
  loading_->cancel = true;
  loading_->thread.join();
  loading_.reset();
}

QStringList TFileListBox::subfolders() const {
  ensureRead();
  return subfolders_;
}

bool TFileListBox::isLoading() const {
  ensureRead();
  return loading_ != nullptr;
}

QString TFileListBox::FileName() const {
  const int i = ItemIndex();
  if (i < 0) return {};
  return QDir::toNativeSeparators(joinFolder(dir_, model_->names().name(i)));
}

void TFileListBox::setFileName(const QString& path) {
  const QString clean = cleanFolderPath(path);
  if (clean.isEmpty()) return;
  QString folder = clean;
  QString name;
  if (!shell::pathInfo(clean).isDir) {
    const QFileInfo parts(clean);  // only splits the text
    folder = cleanFolderPath(parts.absolutePath());
    name = parts.fileName();
  }
  if (!shell::pathInfo(folder).isDir) return;
  if (dirList_)
    dirList_->setDirectory(folder);
  else
    setDirectory(folder);
  if (!name.isEmpty() && dir_ == folder) selectName(name);
}

void TFileListBox::selectName(const QString& name) {
  ensureRead();
  if (loading_) pendingName_ = name;
  // The exact name first; else the first one equal but for case, as the
  // file systems that ignore case would find it.
  const FileNameList& names = model_->names();
  if (const qsizetype exact = names.find(shell::encodeName(name)); exact >= 0) return setItemIndex(int(exact));
  for (qsizetype i = 0; i < names.size(); ++i)
    if (names.name(i).compare(name, Qt::CaseInsensitive) == 0) return setItemIndex(int(i));
  setItemIndex(-1);
}

int TFileListBox::count() const {
  ensureRead();
  return int(model_->names().size());
}

QString TFileListBox::item(int index) const {
  if (index < 0 || index >= count()) throwBadIndex(index);
  return model_->names().name(index);
}

QStringList TFileListBox::items() const {
  ensureRead();
  finishLoading();
  const FileNameList& names = model_->names();
  QStringList all;
  all.reserve(names.size());
  for (qsizetype i = 0; i < names.size(); ++i) all.append(names.name(i));
  return all;
}

int TFileListBox::lastIndexOf(const QString& name) const {
  ensureRead();
  return int(model_->names().lastIndexOf(shell::encodeName(name)));
}

void TFileListBox::clear() {
  cancelLoading();
  stale_ = false;
  pendingName_.clear();
  model_->setNames({});
}

void TFileListBox::add(const QString& name) {
  ensureRead();
  finishLoading();
  model_->insert(name);
}

void TFileListBox::append(const QString& name) {
  ensureRead();
  finishLoading();
  model_->append(name);
}

void TFileListBox::remove(int index) {
  ensureRead();
  finishLoading();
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
  // A click below the last entry keeps the selection, as a double click
  // there plays the selected entry; the view alone would clear it.
  const int kept = ItemIndex();
  const bool belowEntries = !indexAt(e->position().toPoint()).isValid();
  clickIfSelectionChanged(this, [&] {
    QListView::mouseReleaseEvent(e);
    if (belowEntries && kept >= 0 && ItemIndex() < 0)
      selectionModel()->setCurrentIndex(model_->index(kept), QItemSelectionModel::ClearAndSelect);
  });
}

void TFileListBox::mouseMoveEvent(QMouseEvent* e) {
  clickIfSelectionChanged(this, [&] { QListView::mouseMoveEvent(e); });
}

void TFileListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  emit MouseDown(e->button(), e->modifiers(), p.x(), p.y());
  clickIfSelectionChanged(this, [&] { QListView::mouseDoubleClickEvent(e); });
  // Also below the last entry: the handler acts on the selection.
  emit DblClick();
}

}  // namespace toolkit
