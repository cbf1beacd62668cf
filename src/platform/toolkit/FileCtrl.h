#pragma once
// The drive picker, folder list and file list, bound together the way the
// program expects them (see the comments of each class). Lists are models and
// views, so a folder of 100,000 files stays fast.

#include <QComboBox>
#include <QListView>
#include <QString>
#include <QStringList>

#include "platform/toolkit/FileMask.h"

namespace toolkit {

class TDirectoryListBox;
class TFileListBox;

// Lists the drives (mounted volumes' roots); choosing one moves the bound
// folder list to it.
class TDriveComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TDriveComboBox(QWidget* parent);
  void setDirList(TDirectoryListBox* dirList);
  QString Drive() const;             // root of the shown drive
  void setDrive(const QString& root);  // shows it; does not move the folder list
  void refreshDrives();
 private:
  TDirectoryListBox* dirList_ = nullptr;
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
 private:
  class Model;
  Model* model_;
  TFileListBox* fileList_ = nullptr;
  TDriveComboBox* drive_ = nullptr;
  QString dir_;
};

// The files of a folder that match the mask, by bare name, kept in name
// order (case-insensitive). Setting the selection from code raises no event.
class TFileListBox : public QListView {
  Q_OBJECT
 public:
  explicit TFileListBox(QWidget* parent);
  void setDirList(TDirectoryListBox* dirList);

  QString Directory() const;
  // Re-reads only when the folder differs from the one it has.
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

  // The entries (a sorted string list).
  int count() const;
  QString item(int index) const;
  QStringList items() const;
  void clear();
  void add(const QString& name);  // inserted in name order
  void remove(int index);

  int ItemIndex() const;           // -1 when nothing is selected
  void setItemIndex(int index);    // no click event
  int ItemAtPos(const QPoint& pos) const;  // -1 below the last entry

  void setShowGlyphs(bool on);

 signals:
  void DblClick();
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Click();
 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
 private:
  class Model;
  Model* model_;
  TDirectoryListBox* dirList_ = nullptr;
  FileMask mask_;
  QString dir_;
};

}  // namespace toolkit
