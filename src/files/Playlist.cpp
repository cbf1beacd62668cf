// The per-folder playlist: the panel at the right of the Files tab, filled
// from the folder's PlayList.zrpl, grown by dragging entries from the file
// list, and loaded into the file list so that playback walks its files.
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QTabWidget>

#include "app/MainUnit.h"
#include "app/MenuBinding.h"
#include "files/PlaylistFile.h"
#include "files/PlaylistRules.h"
#include "platform/shell/FileNames.h"
#include "platform/shell/Shell.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/ListEvents.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/Splitter.h"

namespace {

QStringList entriesOf(const QListWidget* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
  return entries;
}

// Written whole after every change; where the folder cannot be written the
// panel shows the change until the next folder change. A playlist file that
// is a link or another special file is refused with the standard error box;
// one that could not be read is kept, which a message says once a run.
void savePlayList(TMainForm& f) {
  const files::PlayListWrite written =
      files::writePlayListFile(f.FileListBox1->Directory(), entriesOf(f.PlayListBox));
  if (!written.error.isEmpty()) toolkit::ShowError(written.error);
  static QSet<QString> told;
  if (!written.unread.isEmpty() && !told.contains(written.unread)) {
    told.insert(written.unread);
    toolkit::ShowMessage(written.unread);
  }
}

// Adds a name unless the playlist has it already.
void addName(TMainForm& f, const QString& name) {
  QStringList entries = entriesOf(f.PlayListBox);
  if (!files::appendUnique(entries, name)) return;
  f.PlayListBox->addItem(entries.last());
  savePlayList(f);
}

// The panel still shows the playlist of the folder the choice was made in.
bool showsFolderOf(const TMainForm& f, const QString& folder) { return f.FileListBox1->Directory() == folder; }

// The file list's entries become the playlist's (kept in the file list's own
// name order); its folder stays.
void putPlayListInFileList(TMainForm& f) {
  f.FileListBox1->clear();
  for (const QString& name : entriesOf(f.PlayListBox)) f.FileListBox1->add(name);
}

}  // namespace

void TMainForm::connectPlaylistHandlers() {
  using menus::bindClick;
  auto* events = new toolkit::TListEvents(PlayListBox);
  events->OnDragOver = [this](QObject* source) { return PlayListBoxDragOver(source); };
  events->OnDragDrop = [this](QObject* source, const QMimeData* data) {
    const QByteArray dragged = data ? data->data(QString::fromLatin1(toolkit::TFileListBox::kMimeType)) : QByteArray();
    PlayListBoxDragDrop(source, shell::decodeName(dragged));
  };
  connect(events, &toolkit::TListEvents::MouseDown, this, &TMainForm::PlayListBoxMouseDown);
  connect(events, &toolkit::TListEvents::DblClick, this, &TMainForm::PlayListBoxDblClick);
  PlayListBox->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(PlayListBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { ShowPlayListPopup(PlayListBox->viewport()->mapToGlobal(pos)); });
  bindClick(LoadPlayList, this, &TMainForm::LoadPlayListClick);
  bindClick(RemoveFromPlayList, this, &TMainForm::RemoveFromPlayListClick);
  bindClick(ClearPlayList, this, &TMainForm::ClearPlayListClick);
  bindClick(AddtoPlaylist1, this, &TMainForm::AddtoPlaylist1Click);
  bindClick(ShowPlayList, this, &TMainForm::ShowPlayListClick);
  connect(ClosePlayList, &toolkit::TPanel::Click, this, &TMainForm::ClosePlayListClick);
}

bool TMainForm::PlayListBoxDragOver(QObject* source) { return qobject_cast<toolkit::TFileListBox*>(source); }

void TMainForm::PlayListBoxDragDrop(QObject*, const QString& dragged) {
  // The entry dragged, even if the play-all chain selected another during
  // the drag; an entry the list no longer holds is not added.
  if (!dragged.isEmpty() && FileListBox1->items().contains(dragged)) addName(*this, dragged);
}

void TMainForm::AddtoPlaylist1Click() {
  // The entry the file popup was opened on, into the playlist of its folder;
  // nothing is added for a file gone since or a list moved to another folder.
  const files::FileChoice& choice = FilePopupChoice;
  if (showsFolderOf(*this, choice.folder) && !choice.name.isEmpty() && choice.fileExists())
    addName(*this, choice.name);
  ShowPlayListClick();
}

void TMainForm::ShowPlayListPopup(const QPoint& globalPos) {
  const int row = toolkit::selectedRow(PlayListBox);
  PlayListPopupChoice = {FileListBox1->Directory(), row, row < 0 ? QString() : PlayListBox->item(row)->text()};
  PlayListPopup->popup(globalPos);
}

// The playlist popup's commands act on the playlist the popup was opened on:
// after a folder change meanwhile, on nothing.

void TMainForm::RemoveFromPlayListClick() {
  const files::PlayListChoice& choice = PlayListPopupChoice;
  if (!showsFolderOf(*this, choice.folder)) return;
  if (choice.row >= 0 && choice.row < PlayListBox->count() && PlayListBox->item(choice.row)->text() == choice.entry)
    delete PlayListBox->takeItem(choice.row);
  savePlayList(*this);
}

void TMainForm::ClearPlayListClick() {
  if (!showsFolderOf(*this, PlayListPopupChoice.folder)) return;
  PlayListBox->clear();
  savePlayList(*this);
}

void TMainForm::LoadPlayListClick() {
  if (!showsFolderOf(*this, PlayListPopupChoice.folder)) return;
  putPlayListInFileList(*this);
  UpdateFileCount();
}

void TMainForm::PlayListBoxDblClick() {
  const int i = toolkit::selectedRow(PlayListBox);
  if (i < 0) return;
  CurrentMediaPath = FileListBox1->Directory() + shell::separator() + PlayListBox->item(i)->text();
  putPlayListInFileList(*this);
  // The file's folder is the one shown, so the file list keeps the playlist.
  PlayFile();
  UpdateFileCount();
}

void TMainForm::PlayListBoxMouseDown(Qt::MouseButton button, int x, int y) {
  if (button != Qt::RightButton) return;
  toolkit::selectRow(PlayListBox, toolkit::itemAtPos(PlayListBox, QPoint(x, y)));
  PlayListBox->setFocus();
}

void TMainForm::ShowPlayListClick() {
  // The splitter is laid out directly left of the panel whenever both show.
  const bool show = !ShowPlayList->isChecked();
  ShowPlayList->setChecked(show);
  for (QWidget* w : std::initializer_list<QWidget*>{PlayListPanel, FileListPanelTop, Splitter1})
    w->setVisible(show);
  if (show) PageControl1->setCurrentWidget(FilesTab);
}

void TMainForm::ClosePlayListClick() {
  // The splitter stays as it is: only "Show PlayList" hides it.
  ShowPlayList->setChecked(false);
  PlayListPanel->hide();
  FileListPanelTop->hide();
}
