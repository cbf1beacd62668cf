// The rename dialog's window: its controls, the live preview and its life
// cycle. The renames themselves are in RenameActions.cpp, the options file
// in RenameOptionsFile.cpp.
#include "rename/RenameUnit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/MainUnit.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/SourceText.h"
#include "rename/RenameRules.h"

// Null until the dialog exists; RenameFilesClick tests it before use.
TRenameForm* RenameForm = nullptr;

namespace {

// Shown in the interface's language; RenameOpt.ini stores the English
// caption (toolkit::sourceText).
QCheckBox* checkBox(QWidget* parent, const char* caption, int tag, const QRect& r) {
  auto* box = new QCheckBox(QCoreApplication::translate("TRenameForm", caption), parent);
  toolkit::setSourceText(box, caption);
  // 1 marks the eight options that HasAutoFormatOption counts, 0 the preview, the custom
  // replacement and the prefix.
  box->setProperty("Tag", tag);
  box->setGeometry(r);
  // The laid-out widths leave little room beside the check mark; a style
  // that needs more room gets it rather than clipping the caption.
  if (box->sizeHint().width() > r.width()) box->resize(box->sizeHint().width(), r.height());
  return box;
}

QLineEdit* editBox(QWidget* parent, const QRect& r) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(r);
  return edit;
}

QPushButton* button(QWidget* parent, const QString& caption, const QRect& r) {
  auto* b = new QPushButton(caption, parent);
  b->setGeometry(r);
  // Keeps a button from taking Enter as the dialog's default. Enter in the name box is handled by
  // NameEditKeyUp, and both together could start the rename twice.
  b->setAutoDefault(false);
  return b;
}

QLabel* label(QWidget* parent, const QString& caption, const QRect& r) {
  auto* l = new QLabel(caption, parent);
  l->setGeometry(r);
  return l;
}

}  // namespace

TRenameForm::TRenameForm() : TForm(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(tr("Rename File/s"));
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setWindowIcon(QIcon(QStringLiteral(":/images/zarvel.svg")));
  setFixedSize(554, 498);
  QFont f(QStringLiteral("Arial"));
  // A size in pixels, to match the control rectangles, which are fixed in pixels as well.
  f.setPixelSize(12);
  setFont(f);
  QPalette p = palette();
  p.setColor(QPalette::Window, toolkit::btnFaceColor());
  setPalette(p);
  setAutoFillBackground(true);
  // The controls must be built before connectHandlers, which connects to them through their
  // pointers.
  buildLayout();
  connectHandlers();
  // Escape anywhere in the dialog cancels as its Cancel button does.
  onEscape([this] { CancelButtonClick(); });
  centreOnScreen();
}

void TRenameForm::buildLayout() {
  Label1 = label(this,
                 tr("Filename (you can type in a new name or use  the auto format options to tidy "
                    "all filenames)"),
                 {24, 16, 492, 15});
  // Comes before the tab order below, which uses the option boxes and edits created here.
  buildOptionGroup();

  NameEdit = editBox(this, {16, 32, 521, 23});
  // Black on the white of an edit box, whatever the desktop's palette.
  QPalette np = NameEdit->palette();
  np.setColor(QPalette::Text, Qt::black);
  np.setColor(QPalette::Base, Qt::white);
  NameEdit->setPalette(np);
  // The filter lets the dialog see the box's key and focus events first; eventFilter follows the
  // Enter key with it.
  NameEdit->installEventFilter(this);

  RenameButton = button(this, tr("Rename File"), {344, 384, 89, 25});
  CancelButton = button(this, tr("Cancel"), {440, 384, 89, 25});

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setGeometry(16, 468, 521, 15);
  // A starting range only; FormatAllClick sets the maximum to the number of entries.
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);

  GroupBox2 = new QGroupBox(this);
  GroupBox2->setGeometry(16, 416, 521, 49);
  Label2 = label(GroupBox2, tr("To rename all files in the ListBox using the format options above, Press >>"),
                 {8, 21, 405, 15});
  FormatAll = button(GroupBox2, tr("Format All"), {424, 16, 89, 25});

  // Keyboard order: the name box, the two buttons, the options, Format All.
  QList<QWidget*> order{NameEdit, RenameButton, CancelButton};
  order << ConvertAnd << ConvertFullStops << ConvertBrackets << RemoveOther << RemoveApostrophes
        << SeparateDashes << ConvertUnderScore << ConvertFirstLetter << PreviewOptions << Custom
        << CustomRemove << CustomReplace << AddToBeg << BegEdit << FormatAll;
  // Each call links one pair, so the pairs have to run in sequence for the chain to hold together.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TRenameForm::buildOptionGroup() {
  OptionGroup = new QGroupBox(tr("Auto Format Options"), this);
  OptionGroup->setGeometry(16, 64, 521, 305);
  QWidget* g = OptionGroup;
  Label3 = label(g, tr("With:"), {280, 232, 27, 15});
  ConvertAnd =
      checkBox(g, QT_TRANSLATE_NOOP("TRenameForm", "Convert 'And' to Symbol"), 1, {16, 104, 145, 17});
  ConvertFullStops = checkBox(g, QT_TRANSLATE_NOOP("TRenameForm", "Convert Full Stops '.' to Spaces"), 1,
                              {16, 128, 193, 17});
  ConvertBrackets =
      checkBox(g, QT_TRANSLATE_NOOP("TRenameForm", "Convert Brackets ( ) to Spaces"), 1, {16, 176, 185, 17});
  RemoveOther = checkBox(g, QT_TRANSLATE_NOOP("TRenameForm", "Remove Other Symbols  '  ` ! @ # $ % etc "), 1,
                         {16, 200, 249, 17});
  RemoveApostrophes = checkBox(g, QT_TRANSLATE_NOOP("TRenameForm", "Remove Apostrophes and Comas  ',"), 1,
                               {16, 152, 233, 17});
  SeparateDashes =
      checkBox(g, QT_TRANSLATE_NOOP("TRenameForm", "Separate Dashes  '  -  '"), 1, {16, 80, 145, 17});
  ConvertUnderScore = checkBox(g, QT_TRANSLATE_NOOP("TRenameForm", "Convert Underscores '_'  to Spaces"), 1,
                               {16, 56, 233, 17});
  ConvertFirstLetter =
      checkBox(g, QT_TRANSLATE_NOOP("TRenameForm", "Make First Character of each Word UpperCase"), 1,
               {16, 32, 273, 17});
  PreviewOptions =
      checkBox(g, QT_TRANSLATE_NOOP("TRenameForm", "Preview with Options"), 0, {360, 32, 137, 17});
  // Checked by default. Reading the options file only adds check marks, so it does not clear this
  // one.
  PreviewOptions->setChecked(true);
  Custom = checkBox(g, QT_TRANSLATE_NOOP("TRenameForm", "Custom Replace This:"), 0, {16, 232, 145, 17});
  CustomRemove = editBox(g, {168, 230, 105, 23});
  CustomReplace = editBox(g, {312, 230, 105, 23});
  AddToBeg = checkBox(g, QT_TRANSLATE_NOOP("TRenameForm", "Add This to Beginning:"), 0, {16, 264, 145, 17});
  BegEdit = editBox(g, {168, 262, 105, 23});
}

void TRenameForm::connectHandlers() {
  // The clicked signal comes from the user's clicks and not from setChecked, so loading the
  // options file does not run the rules once for each box. FormShow runs them once afterwards.
  for (QCheckBox* box : {ConvertAnd, ConvertFullStops, ConvertBrackets, RemoveOther, RemoveApostrophes,
                         SeparateDashes, ConvertUnderScore, ConvertFirstLetter, Custom, AddToBeg})
    connect(box, &QCheckBox::clicked, this, [this] { UpdateOption(); });
  // The name box is not among these, so typing a name does not set off the preview and is not
  // overwritten while it is typed.
  for (QLineEdit* edit : {CustomRemove, CustomReplace, BegEdit})
    connect(edit, &QLineEdit::textChanged, this, [this] { UpdateOption(); });
  connect(PreviewOptions, &QCheckBox::clicked, this, [this] { PreviewOptionsClick(); });
  connect(RenameButton, &QPushButton::clicked, this, [this] { RenameButtonClick(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
  connect(FormatAll, &QPushButton::clicked, this, [this] { FormatAllClick(); });
}

// Loading and saving both go through this list, so a new box has to be added here to be
// remembered. Its order is the order of the lines in the file.
QList<QCheckBox*> TRenameForm::optionBoxes() const {
  return {ConvertAnd,        ConvertFullStops, ConvertBrackets,   RemoveOther,
          RemoveApostrophes, SeparateDashes,   ConvertUnderScore, ConvertFirstLetter,
          PreviewOptions,    Custom,           AddToBeg};
}

// Texts are passed on even when their box is unchecked; the rules look at the flags before using
// them.
renaming::FormatOptions TRenameForm::formatOptions() const {
  return {.ConvertFirstLetter = ConvertFirstLetter->isChecked(),
          .ConvertUnderScore = ConvertUnderScore->isChecked(),
          .SeparateDashes = SeparateDashes->isChecked(),
          .ConvertAnd = ConvertAnd->isChecked(),
          .ConvertFullStops = ConvertFullStops->isChecked(),
          .RemoveApostrophes = RemoveApostrophes->isChecked(),
          .ConvertBrackets = ConvertBrackets->isChecked(),
          .RemoveOther = RemoveOther->isChecked(),
          .Custom = Custom->isChecked(),
          .CustomRemove = CustomRemove->text(),
          .CustomReplace = CustomReplace->text(),
          .AddToBeg = AddToBeg->isChecked(),
          .BegEdit = BegEdit->text()};
}

// Works on what the name box holds, not on OldName, so a second call applies the rules again: with
// the prefix "01 " checked, "Song" becomes "01 Song" and then "01 01 Song". UpdateOption therefore
// puts OldName back first.
void TRenameForm::FormatFileName() {
  NameEdit->setText(renaming::FormatFileName(NameEdit->text(), formatOptions()));
  OldExt = renaming::FormatExtension(OldExt);
}

// Sets the old path, name and extension together, which the rename relies on. The name box is left
// to the caller: for "My_Song.MP3" OldName is "My_Song" and OldExt ".MP3", and both callers then
// show OldName.
void TRenameForm::takeUpFile(const QString& path) {
  OldPath = path;
  const renaming::SplitName split = renaming::splitFileName(path);
  OldName = split.name.left(255);
  OldExt = split.extension.left(255);
}

void TRenameForm::UpdateOption() {
  if (!PreviewOptions->isChecked()) return;
  // Each change of an option starts again from the old name, so unchecking one takes its effect
  // back. A name typed by hand is replaced here.
  NameEdit->setText(OldName);
  FormatFileName();
  // Read back from the box, so that RenameButtonClick compares it with exactly what the box shows
  // and can tell an untouched preview from a typed name.
  previewText_ = NameEdit->text();
}

void TRenameForm::PreviewOptionsClick() {
  if (PreviewOptions->isChecked()) {
    // Unlike UpdateOption this formats the text now in the box, so a name typed while the preview
    // was off is kept and formatted.
    FormatFileName();
    previewText_ = NameEdit->text();
  } else {
    // Switching the preview off shows the old name again and drops any edit.
    NameEdit->setText(OldName);
  }
}

namespace {
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
}  // namespace

void TRenameForm::NameEditKeyUp(int key) {
  // Only an Enter pressed here: the release of the Enter that chose "Rename
  // Files" in a menu reaches the new dialog's name box too.
  if (!isEnter(key) || !enterPressedInName_) return;
  // Cleared before the click, which can open message boxes and close the dialog, so that one press
  // starts one rename.
  enterPressedInName_ = false;
  // click() does nothing on a disabled button, so Enter has no effect while Format All has the
  // controls switched off.
  RenameButton->click();
}

bool TRenameForm::eventFilter(QObject* watched, QEvent* e) {
  if (watched == NameEdit) {
    if (e->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(e)->key()))
      enterPressedInName_ = true;
    // A press that loses the focus before its release no longer counts.
    if (e->type() == QEvent::FocusOut) enterPressedInName_ = false;
    if (e->type() == QEvent::KeyRelease) {
      auto* k = static_cast<QKeyEvent*>(e);
      // A held key sends repeated releases; only the real one may start the rename.
      if (!k->isAutoRepeat()) NameEditKeyUp(k->key());
    }
  }
  // The events are only watched and still go on to the box, so normal editing works.
  return TForm::eventFilter(watched, e);
}

void TRenameForm::FormShow() {
  enterPressedInName_ = false;
  // The options come first, because the preview below already applies them. With underscores and
  // first letters checked, "my_song.MP3" is taken up as "my_song" and shown as "My Song", with
  // ".mp3" kept in OldExt.
  loadOptionsFile();
  takeUpFile(ChosenFile);
  // The box must hold the old name before PreviewOptionsClick, which formats the box's text and
  // would otherwise work on the name from the last showing.
  NameEdit->setText(OldName);
  PreviewOptionsClick();
  // Typing goes to the name box and replaces the whole name, whichever
  // control had the focus when the dialog last closed.
  NameEdit->setFocus(Qt::OtherFocusReason);
  NameEdit->selectAll();
}

void TRenameForm::FormActivate() {
  // The program has no separate taskbar window to hide: the main window
  // carries its own taskbar button.
}

void TRenameForm::FormCloseQuery() { StopFlag = true; }

void TRenameForm::closeEvent(QCloseEvent* e) {
  // A close during Format All (Cancel, the close box, a finished rename)
  // waits until the run has ended, as a modal dialog's close would.
  if (running_) {
    // renameSelected closes the dialog after each renamed file, so in a run this is the usual
    // case. StopFlag is not touched here, or the first rename would end the run; Cancel sets it
    // itself. When the run ends, FormatAllRun sees the pending close and calls Close again.
    closePending_ = true;
    e->ignore();
    return;
  }
  FormCloseQuery();
  TForm::closeEvent(e);
}

void TRenameForm::FormClose() {
  // The options are saved however the dialog was closed, a cancel included, so the next showing
  // starts with the same boxes checked.
  saveOptionsFile();
  if (MainForm) MainForm->RefreshList1Click();
}
