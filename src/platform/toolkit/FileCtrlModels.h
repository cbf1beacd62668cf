#pragma once
// The models behind the folder list and the file list: no item object per
// entry; the file list keeps its names as bytes in one block (FileNameList).

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QIcon>
#include <QStringList>
#include <vector>

#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/FileNameList.h"
#include "platform/toolkit/FolderRowDelegate.h"  // kFolderLevelRole

namespace toolkit {

// Hands the heap's free pages (of every thread's arena) back to the system.
void giveBackFreeHeap();

class TFileListBox::Model : public QAbstractListModel {
 public:
  explicit Model(QAbstractItemView* view);
  // From this many entries a list dropped hands its memory back.
  static constexpr qsizetype kLongList = 20000;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

  const FileNameList& names() const { return names_; }
  void setNames(FileNameList names);  // sorted
  void insert(const QString& name);   // a name put in from elsewhere
  void append(const QString& name);   // the same, put last
  void removeAt(int row);
  void setShowGlyphs(bool on);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const QIcon& glyph() const;

  FileNameList names_;   // entries read from the folder get the glyph
  mutable QIcon glyph_;  // one icon shared by every row, looked up once the list is shown
  bool showGlyphs_ = true;
};

class TDirectoryListBox::Model : public QAbstractListModel {
 public:
  struct Entry {
    QString text;
    QString path;  // "/" separators
    int level;
    bool inChain;  // root..current, drawn as open folders
  };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  const std::vector<Entry>& entries() const { return entries_; }
  // Builds the chain down to the folder, then its subfolders (in name order;
  // read here when not given); returns the folder's row.
  int build(const QString& cleanFolder, const QStringList* subfolders = nullptr);

 private:
  const QIcon& icon(bool open) const;

  std::vector<Entry> entries_;
  mutable QIcon open_, closed_;  // looked up when first drawn
};

// Runs a list's own handling of a mouse or key event and raises its Click
// when that changed the selection: user changes raise it, changes from code
// (which never run inside these handlers) do not.
template <typename List, typename Handle>
void clickIfSelectionChanged(List* list, Handle&& handle) {
  const int before = list->ItemIndex();
  handle();
  if (list->ItemIndex() != before) emit list->Click();
}

}  // namespace toolkit
