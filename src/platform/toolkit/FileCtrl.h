#pragma once
// The drive picker, folder list and file list, bound together the way the
// program expects them (see the comments of each class). Lists are models and
// views, so a folder of 100,000 files stays fast. Paths given and returned use
// the host's separator.

#include <QComboBox>
#include <QListView>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/toolkit/FileMask.h"

namespace toolkit {

class TDirectoryListBox;
class TFileListBox;

// Lists the drives (mounted volumes' roots, "/" always among them); choosing
// one moves the bound folder list to it.
class TDriveComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TDriveComboBox(QWidget* parent);
  void setDirList(TDirectoryListBox* dirList);
  QString Drive() const;  // root of the shown drive
  // Shows the drive holding the path (a root shows itself); does not move the
  // folder list.
  void setDrive(const QString& path);
  void refreshDrives();

 protected:
  void showPopup() override;  // volumes mounted since are listed too

 private:
  int indexOfDriveHolding(const QString& cleanPath) const;
  void driveActivated(int index);

  QPointer<TDirectoryListBox> dirList_;
};

// Holds a current folder: a full path with no trailing separator except at a
// root. Shows the chain of folders from the root down to the current folder,
// then its subfolders in name order.
class TDirectoryListBox : public QListView {
  Q_OBJECT
 public:
  explicit TDirectoryListBox(QWidget* parent);
  void setFileList(TFileListBox* fileList);
  void setDriveCombo(TDriveComboBox* drive);

  QString Directory() const;
  // A different text goes there (normalised), rebuilds the list, hands the
  // folder to the file list, updates the drive picker, and emits Change;
  // the same text does nothing. A folder that does not exist is ignored.
  void setDirectory(const QString& dir);

  int ItemIndex() const;
  QString itemPath(int index) const;  // full path of an entry
  int count() const;
  QString itemText(int index) const;

 signals:
  void Change();  // the current folder changed
  void Click();   // the selection changed by mouse or keyboard

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  class Model;
  void rebuild();
  void ensureBuilt() const;  // the start folder is read on first use
  void openSelected();

  Model* model_;
  QPointer<TFileListBox> fileList_;
  QPointer<TDriveComboBox> drive_;
  QString dir_;  // "/" separators
  bool built_ = false;
};

// The files of a folder that match the mask, by bare name, kept in name
// order (case-insensitive). Setting the selection from code raises no event.
//
// The folder is read when the list is next used or shown, never twice for one
// change. A long folder is read in slices: the first entries are shown at once
// and the rest are read and sorted on a worker thread, after which the whole
// list replaces them, the selected name stays selected, and Loaded is raised.
// Changing the folder or the mask, or clearing the list, drops that read;
// adding or removing an entry waits for it.
class TFileListBox : public QListView {
  Q_OBJECT
 public:
  // The drag format that tells a drop target the drag came from a file list;
  // it carries the dragged names' bytes (shell::encodeName), one a line.
  static constexpr const char* kMimeType = "application/x-zarvel-filelist";

  explicit TFileListBox(QWidget* parent);
  ~TFileListBox() override;
  void setDirList(TDirectoryListBox* dirList);

  QString Directory() const;
  // Re-reads only when the folder differs from the one it has. Moves only this
  // list; the bound folder list is what moves all three.
  void setDirectory(const QString& dir);
  QString Mask() const;
  void setMask(const QString& mask);  // re-reads
  void Update();                      // re-reads the folder from disk

  // The folder, a separator unless it already ends in one, and the selected
  // entry; empty when nothing is selected.
  QString FileName() const;
  // A folder path moves the folder list (and with it this list and the drive
  // picker) there; a file path also selects the file.
  void setFileName(const QString& path);

  // The entries shown (while a long folder is read, its first part). Names
  // are lossless text (shell::decodeName). item() and remove() throw
  // std::out_of_range for an index outside the list.
  int count() const;
  QString item(int index) const;
  // Every entry: waits for a folder still being read.
  QStringList items() const;
  // The last entry with exactly this name; -1 when none.
  int lastIndexOf(const QString& name) const;
  void clear();
  void add(const QString& name);  // inserted in name order; shown without a glyph
  void append(const QString& name);  // put last, whatever its name; shown without a glyph
  void remove(int index);
  // True while the rest of a long folder is read.
  bool isLoading() const;
  // The folder's subfolders, found by the same read as its files, in name
  // order (all of them once the list is complete).
  QStringList subfolders() const;
  // How many directory entries are read before the first ones are shown and
  // the rest goes to a worker thread. Tests make it small.
  static void setReadSliceForTesting(int entries);

  int ItemIndex() const;                   // -1 when nothing is selected
  void setItemIndex(int index);            // no click event; -1 clears
  int ItemAtPos(const QPoint& pos) const;  // viewport coordinates; -1 below the last entry

  // Entries read from the folder show a file glyph while this is on.
  void setShowGlyphs(bool on);

 signals:
  void DblClick();
  // Every press, before the list handles it; x and y in viewport coordinates.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Click();   // the selection changed by mouse or keyboard
  void Loaded();  // a long folder's read ended: the list is complete

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  class Model;
  struct Loading;
  void reread();
  void ensureRead() const;  // reads a folder marked for reading
  void readNow();
  void finishLoading() const;  // waits for the worker and takes its list
  void cancelLoading();
  void takeLoaded(quint64 generation);
  void selectName(const QString& name);

  Model* model_;
  QPointer<TDirectoryListBox> dirList_;
  FileMask mask_;
  QString dir_;  // "/" separators
  bool stale_ = false;       // the folder is to be read
  quint64 generation_ = 0;   // counts reads, so a late result of an old one is dropped
  QString pendingName_;      // to select once a long folder is complete
  QStringList subfolders_;
  std::unique_ptr<Loading> loading_;
};

}  // namespace toolkit
