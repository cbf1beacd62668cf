// The rename dialog's commands: Rename File, Cancel and Format All.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "app/MainUnit.h"
#include "platform/shell/FileNames.h"
#include "platform/shell/RenameFile.h"
#include "platform/shell/Shell.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/toolkit/FileCtrl.h"
#include "rename/RenameRules.h"
#include "rename/RenameUnit.h"

namespace {

const char* const kUnableToRename = QT_TRANSLATE_NOOP("TRenameForm", "Unable to Rename File");
const char* const kEnterValidName = QT_TRANSLATE_NOOP("TRenameForm", "Please Enter a Valid File Name..");

void processMessages() {
  if (auto* app = toolkit::Application())
    app->ProcessMessages();
  else
    QCoreApplication::processEvents();
}

// Waits while the window stays responsive, so that Cancel can be clicked.
void pause(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// The folder of a path as the file list names its folder: no trailing
// separator except at a root.
QString folderOf(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absolutePath()); }

// Puts the new name in place of the renamed file's entry while the list shows
// its folder. The list keeps its entries in name order, so the entry may move;
// the selection stays on the entry it was on.
void replaceEntry(toolkit::TFileListBox* list, const QString& folder, const QString& oldEntry,
                  const QString& newName) {
  if (list->Directory() != folder) return;
  const int index = int(list->items().indexOf(oldEntry));
  if (index < 0) return;
  const int selected = list->ItemIndex();
  const QString selectedName = selected < 0 || selected == index ? newName : list->item(selected);
  list->remove(index);
  list->add(newName);
  if (selected >= 0) list->setItemIndex(int(list->items().indexOf(selectedName)));
}

}  // namespace

// A Format All run from its start to its end, however it ends (an error
// escaping a rename included): the controls come back and a close that came
// meanwhile takes effect.
class FormatAllRun {
 public:
  explicit FormatAllRun(TRenameForm* form) : form_(form) {
    form_->running_ = true;
    form_->setRunControlsEnabled(false);
  }
  ~FormatAllRun() {
    form_->setRunControlsEnabled(true);
    form_->ProgressBar1->setValue(0);
    form_->running_ = false;
    if (form_->closePending_) {
      form_->closePending_ = false;
      form_->Close();
    }
  }
  FormatAllRun(const FormatAllRun&) = delete;
  FormatAllRun& operator=(const FormatAllRun&) = delete;

 private:
  TRenameForm* form_;
};

void TRenameForm::setRunControlsEnabled(bool enabled) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{OptionGroup, FormatAll, RenameButton, NameEdit, PreviewOptions})
    w->setEnabled(enabled);
}

void TRenameForm::RenameButtonClick() {
  // With the preview on, the name box shows the formatted name already; a
  // second run of the rules would add the prefix again or repeat a custom
  // replacement, so the shown name is taken as it stands. A name typed over
  // the preview is formatted as usual.
  const bool asPreviewed = PreviewOptions->isChecked() && NameEdit->text() == previewText_;
  const QString newName =
      asPreviewed ? NameEdit->text() : renaming::FormatFileName(NameEdit->text(), formatOptions());
  // An empty box, or a name the rules empty out (spaces only), gives no name.
  if (!renaming::isUsableName(newName) && RenameButton->isEnabled()) {
    toolkit::ShowMessage(tr(kEnterValidName));
    return;
  }
  if (!toolkit::AskQuestion(tr("Rename File?"))) return;
  renameSelected(asPreviewed);
}

void TRenameForm::CancelButtonClick() {
  StopFlag = true;
  Close();
}

void TRenameForm::RenameSelectedFile() { renameSelected(false); }

void TRenameForm::renameSelected(bool asPreviewed) {
  if (asPreviewed)
    OldExt = renaming::FormatExtension(OldExt);
  else
    FormatFileName();
  processMessages();

  const QString nameText = NameEdit->text();
  // A name the rules emptied out would leave the extension alone, a hidden
  // file: a single rename asks for a name, Format All leaves the file as it is.
  if (!renaming::isUsableName(nameText)) {
    if (!running_) toolkit::ShowMessage(tr(kEnterValidName));
    return;
  }
  // The file is renamed in its own folder, whatever the list shows by now.
  const QString folder = folderOf(OldPath);
  const QString newName = nameText + OldExt;
  const QString newPath = renaming::newFilePath(folder, nameText, OldExt);

  // A new name never leaves the folder.
  if (!renaming::staysInFolder(nameText, OldExt)) {
    toolkit::ShowMessage(tr(kUnableToRename));
    Close();
    return;
  }
  if (renaming::targetIsAnotherFile(shell::pathInfo(newPath).exists, OldName, nameText)) {
    toolkit::ShowMessage(tr("File Name Already Exists, Please use Different One.."));
    return;
  }
  bool renamed = true;
  if (!renaming::isDatExtension(OldExt)) {
    shell::clearFileAttributes(OldPath);
    // Never replaces another file, not even one that appeared since the
    // test above; a change of case only is the file itself.
    renamed = shell::renameNoReplace(OldPath, newPath);
  }
  if (renamed)
    replaceEntry(MainForm->FileListBox1, folder, shell::namePart(OldPath), newName);
  else
    toolkit::ShowMessage(tr(kUnableToRename));
  Close();
}

void TRenameForm::FormatAllClick() {
  if (running_) return;
  if (!renaming::HasAutoFormatOption(formatOptions())) {
    toolkit::ShowMessage(tr("One or More, 'Auto Format Options', must be Selected First.."));
    return;
  }
  toolkit::TFileListBox* list = MainForm->FileListBox1;
  if (renaming::isSystemFolder(list->Directory())) {
    toolkit::ShowMessage(
        tr("For System Safety, Zarvel Does not allow the Renaming of Files within the Windows "
           "Folder.."));
    return;
  }
  // The folder and entries the question counts: the run works on these,
  // whatever the list shows meanwhile (the play-all chain selects entries as
  // it plays). A renamed entry moves to its place in the list's name order,
  // so walking the list by index would skip some entries and format others
  // twice.
  const QString folder = list->Directory();
  const QStringList entries = list->items();
  if (!toolkit::AskQuestion(renaming::formatAllQuestion(int(entries.size())))) return;

  StopFlag = false;
  const FormatAllRun run(this);
  // A maximum of 0 would turn the bar into a busy indicator.
  ProgressBar1->setRange(0, qMax(1, int(entries.size())));
  for (int j = 0; j < entries.size(); ++j) {
    processMessages();
    if (StopFlag) {
      toolkit::ShowMessage(tr("Action Canceled.."));
      return;
    }
    const QString path = renaming::newFilePath(folder, entries[j], {});
    // Gone since the question, or a folder that a playlist line names.
    const shell::PathInfo info = shell::pathInfo(path);
    if (!info.exists || info.isDir) continue;
    if (list->Directory() == folder) list->setItemIndex(int(list->items().indexOf(entries[j])));
    takeUpFile(path);
    NameEdit->setText(OldName);
    ProgressBar1->setValue(j);
    pause(40);
    RenameSelectedFile();
    processMessages();
  }
  ProgressBar1->setValue(0);
  setRunControlsEnabled(true);
  toolkit::ShowMessage(tr("Finished Formatting All File Names.."));
}
