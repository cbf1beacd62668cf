#include "platform/toolkit/FileCtrlModels.h"

#include <QAbstractItemView>
#include <QDir>
#include <QEvent>
#include <QMimeData>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/shell/FileNames.h"
#include "platform/toolkit/FileListing.h"

namespace toolkit {

void giveBackFreeHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// --- file list ---------------------------------------------------------------

TFileListBox::Model::Model(QAbstractItemView* view) : QAbstractListModel(view) {
  view->installEventFilter(this);
}

bool TFileListBox::Model::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    watched->removeEventFilter(this);
    // The glyph is read from the icon theme on disk: once the list is shown,
    // while the program waits for the user, rather than as the first folder
    // of files is drawn.
    QTimer::singleShot(0, this, [this] {
      const auto* view = static_cast<const QAbstractItemView*>(parent());
      if (showGlyphs_) glyph().pixmap(view->iconSize(), view->devicePixelRatioF());
    });
  }
  return false;
}

int TFileListBox::Model::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(names_.size());
}

QVariant TFileListBox::Model::data(const QModelIndex& index, int role) const {
  const int row = index.row();
  if (row < 0 || row >= names_.size()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return names_.displayText(row);
    case Qt::DecorationRole:
      if (showGlyphs_ && names_.fromFolder(row)) return glyph();
      return {};
    default:
      return {};
  }
}

Qt::ItemFlags TFileListBox::Model::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

QStringList TFileListBox::Model::mimeTypes() const {
  return {QStringLiteral("text/plain"), QString::fromLatin1(TFileListBox::kMimeType)};
}

QMimeData* TFileListBox::Model::mimeData(const QModelIndexList& indexes) const {
  QStringList dragged;
  for (const QModelIndex& i : indexes)
    if (i.isValid() && i.row() < names_.size()) dragged << names_.name(i.row());
  auto* mime = new QMimeData;
  const QString text = dragged.join(u'\n');
  mime->setText(text);
  // The names' own bytes, which need not be UTF-8.
  mime->setData(QString::fromLatin1(TFileListBox::kMimeType), shell::encodeName(text));
  return mime;
}

void TFileListBox::Model::setNames(FileNameList names) {
  const bool dropsLongList = names_.size() >= kLongList;
  beginResetModel();
  names_ = std::move(names);
  endResetModel();
  // A shown list lays its rows out now rather than from the event loop, so
  // that the paint which shows the folder change shows its files, not an
  // empty list first and the files one paint later.
  if (auto* view = static_cast<QAbstractItemView*>(parent()); view->isVisible()) view->doItemsLayout();
  // The names' own pages went back with them; what the view and the read of
  // a long folder took from the heap is handed back once the view has let
  // go of its rows' layout too.
  if (dropsLongList) QTimer::singleShot(0, [] { giveBackFreeHeap(); });
}

void TFileListBox::Model::insert(const QString& name) {
  const QByteArray bytes = shell::encodeName(name);
  const int row = int(names_.insertPos(bytes));
  beginInsertRows({}, row, row);
  names_.insertSorted(bytes, false);
  endInsertRows();
}

void TFileListBox::Model::append(const QString& name) {
  const int row = int(names_.size());
  beginInsertRows({}, row, row);
  names_.append(shell::encodeName(name), false);
  endInsertRows();
}

void TFileListBox::Model::removeAt(int row) {
  beginRemoveRows({}, row, row);
  names_.removeAt(row);
  endRemoveRows();
}

const QIcon& TFileListBox::Model::glyph() const {
  if (glyph_.isNull())
    glyph_ = static_cast<const QWidget*>(parent())->style()->standardIcon(QStyle::SP_FileIcon);
  return glyph_;
}

void TFileListBox::Model::setShowGlyphs(bool on) {
  if (on == showGlyphs_) return;
  showGlyphs_ = on;
  if (!names_.isEmpty()) emit dataChanged(index(0), index(int(names_.size()) - 1), {Qt::DecorationRole});
}

// --- folder list -------------------------------------------------------------

// The icons come from the style's icon theme, which is read from disk: only
// once a list is drawn (at start-up the Files tab is not in front).
const QIcon& TDirectoryListBox::Model::icon(bool open) const {
  QIcon& i = open ? open_ : closed_;
  if (i.isNull())
    i = static_cast<const QWidget*>(parent())->style()->standardIcon(open ? QStyle::SP_DirOpenIcon
                                                                          : QStyle::SP_DirClosedIcon);
  return i;
}

int TDirectoryListBox::Model::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(entries_.size());
}

QVariant TDirectoryListBox::Model::data(const QModelIndex& index, int role) const {
  const int row = index.row();
  if (row < 0 || row >= int(entries_.size())) return {};
  const Entry& e = entries_[row];
  switch (role) {
    case Qt::DisplayRole:
      return e.text;
    case Qt::ToolTipRole:
      return QDir::toNativeSeparators(e.path);
    case Qt::DecorationRole:
      return icon(e.inChain);
    case kFolderLevelRole:
      return e.level;
    default:
      return {};
  }
}

int TDirectoryListBox::Model::build(const QString& folder, const QStringList* given) {
  std::vector<Entry> entries;
  const QString root = folderRoot(folder);
  entries.push_back({QDir::toNativeSeparators(root), root, 0, true});
  QString path = root;
  const QStringList parts = folder.mid(root.size()).split(u'/', Qt::SkipEmptyParts);
  for (const QString& part : parts) {
    path = joinFolder(path, part);
    entries.push_back({part, path, int(entries.size()), true});
  }
  const int current = int(entries.size()) - 1;
  QStringList subfolders;
  if (given) {
    subfolders = *given;
  } else {
    subfolders = readFolderEntries(folder, EntryKind::Folders);
    sortFileNames(subfolders);
  }
  for (const QString& name : subfolders)
    entries.push_back({name, joinFolder(folder, name), current + 1, false});

  beginResetModel();
  entries_ = std::move(entries);
  endResetModel();
  return current;
}

}  // namespace toolkit
