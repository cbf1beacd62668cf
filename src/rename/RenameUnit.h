#pragma once
// The rename dialog: renames the selected file, by hand or by the
// auto-format rules, or every file of the list with Format All.

#include <QList>
#include <QString>

#include "platform/toolkit/Form.h"
#include "rename/FormatRules.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TMainForm;

class TRenameForm : public toolkit::TForm {
  Q_OBJECT
 public:
  TRenameForm();

  // Controls, in the order the dialog owns them.
  QLabel* Label1;
  QGroupBox* OptionGroup;
  QLabel* Label3;
  QCheckBox* ConvertAnd;
  QCheckBox* ConvertFullStops;
  QCheckBox* ConvertBrackets;
  QCheckBox* RemoveOther;
  QCheckBox* RemoveApostrophes;
  QCheckBox* SeparateDashes;
  QCheckBox* ConvertUnderScore;
  QCheckBox* ConvertFirstLetter;
  QCheckBox* PreviewOptions;
  QCheckBox* Custom;
  QLineEdit* CustomRemove;
  QLineEdit* CustomReplace;
  QCheckBox* AddToBeg;
  QLineEdit* BegEdit;
  QLineEdit* NameEdit;
  QPushButton* RenameButton;
  QPushButton* CancelButton;
  QProgressBar* ProgressBar1;
  QGroupBox* GroupBox2;
  QLabel* Label2;
  QPushButton* FormatAll;

  // The file the dialog takes up when shown: the file popup's choice.
  QString ChosenFile;
  // The file taken up: its full path, its name without folder and extension,
  // and its extension with the dot (lower-cased by every run of the rules).
  QString OldPath;
  QString OldName;
  QString OldExt;
  bool StopFlag = false;  // asks a running Format All to stop

  // Handlers.
  void UpdateOption();
  void PreviewOptionsClick();
  void NameEditKeyUp(int key);
  void RenameButtonClick();
  void CancelButtonClick();
  void FormatAllClick();

  // Applies the rules to the name box and the old extension.
  void FormatFileName();
  // Formats the name box and renames the file taken up to it, in its own
  // folder, then asks the dialog to close.
  void RenameSelectedFile();

  // The check boxes in control order: their captions are the lines of
  // RenameOpt.ini.
  QList<QCheckBox*> optionBoxes() const;
  bool formatAllRunning() const { return running_; }

 protected:
  void FormShow() override;
  void FormActivate() override;
  void FormClose() override;
  void FormCloseQuery();
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildLayout();
  void buildOptionGroup();
  void connectHandlers();
  void takeUpFile(const QString& path);
  renaming::FormatOptions formatOptions() const;
  void setRunControlsEnabled(bool enabled);
  // `asPreviewed`: the name box holds the preview the user saw, taken as it
  // stands instead of being formatted a second time.
  void renameSelected(bool asPreviewed);
  void loadOptionsFile();
  void saveOptionsFile() const;

  QString previewText_;        // the name box text the preview last produced
  bool running_ = false;       // Format All is running
  bool closePending_ = false;  // a close came while it ran
  bool enterPressedInName_ = false;  // Enter went down in the name box
  friend class FormatAllRun;
};

extern TRenameForm* RenameForm;

// Binds the file popup's "Rename Files" item to TMainForm::RenameFilesClick.
// Binding twice has no further effect.
void bindRenameCommand(TMainForm* mainForm);
