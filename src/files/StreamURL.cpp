#include "files/StreamURL.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>

#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "files/StreamRules.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/toolkit/ComboBox.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/TextFile.h"
#include "viewers/FLVUnit.h"
#include "viewers/ShockScreen.h"

TStreamURLForm* StreamURLForm = nullptr;

namespace {

// The drop-down's rows, 15 pixels high.
class RowHeight : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), 15};
  }
};

bool namesExistingFile(const QString& text) {
  const QFileInfo info(text);
  return !text.isEmpty() && info.exists() && !info.isDir();
}

}  // namespace

TStreamURLForm::TStreamURLForm()
    : TForm(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(tr("Open Stream URL"));
  setFixedSize(400, 139);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(12);
  setFont(f);
  URLCombo = new QComboBox(this);
  URLCombo->setEditable(true);
  URLCombo->setGeometry(24, 24, 353, 23);
  // Enter adds nothing by itself: the history grows only through Open. The
  // completion keeps the capitals as typed, and only suggests: Open plays what
  // the user typed unless a suggestion was taken.
  URLCombo->setInsertPolicy(QComboBox::NoInsert);
  URLCombo->completer()->setCaseSensitivity(Qt::CaseSensitive);
  toolkit::suggestCompletionsOnly(URLCombo);
  URLCombo->view()->setItemDelegate(new RowHeight(URLCombo->view()));
  OpenUrlButton = new QPushButton(tr("Open"), this);
  OpenUrlButton->setGeometry(224, 56, 73, 25);
  OpenUrlButton->setAutoDefault(false);
  CloseButton = new QPushButton(tr("Close"), this);
  CloseButton->setGeometry(304, 56, 73, 25);
  CloseButton->setAutoDefault(false);
  Label1 = new QLabel(tr("Type or Paste a valid media web address.."), this);
  Label1->move(16, 112);
  Label1->adjustSize();
  connect(OpenUrlButton, &QPushButton::clicked, this, &TStreamURLForm::OpenUrlButtonClick);
  connect(CloseButton, &QPushButton::clicked, this, &TStreamURLForm::CloseButtonClick);
  // Escape closes the dialog as its Close button does.
  onEscape([this] { CloseButtonClick(); });
}

QString TStreamURLForm::historyFile() { return MainForm->dataFile(QStringLiteral("StreamURLs.ini")); }

QStringList TStreamURLForm::entries() const {
  QStringList out;
  for (int i = 0; i < URLCombo->count(); ++i) out << URLCombo->itemText(i);
  return out;
}

void TStreamURLForm::setEntries(const QStringList& list) {
  // Filling an empty box would make its first entry the text; keep the text.
  const QString text = URLCombo->currentText();
  URLCombo->clear();
  URLCombo->addItems(list);
  URLCombo->setCurrentIndex(-1);
  URLCombo->setEditText(text);
}

void TStreamURLForm::takeClipboardText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard->mimeData();
  if (!data || !data->hasText()) {
    URLCombo->setEditText(QString());
    return;
  }
  const QString text = clipboard->text();
  // Only short texts are looked up as files.
  if (files::clipboardTextFillsBox(text, text.size() < 200 && namesExistingFile(text)))
    URLCombo->setEditText(text);
}

void TStreamURLForm::FormShow() {
  centreOnScreen();
  takeClipboardText();
  const QString file = historyFile();
  toolkit::FileResult read;
  if (const auto lines = toolkit::loadLines(file, &read))
    setEntries(*lines);
  else if (read.kind != toolkit::FileResult::Missing && !QFileInfo(file).isDir())
    toolkit::ShowError(toolkit::cannotOpenText(file, read));
  URLCombo->setFocus();
}

void TStreamURLForm::FormActivate() {
  // The program has no separate taskbar window to hide: the main window
  // carries its own taskbar button.
}

void TStreamURLForm::OpenUrlButtonClick() {
  const QString address = URLCombo->currentText();
  if (address.isEmpty()) return;

  const QStringList history = files::historyAfterOpen(entries(), address);
  if (history.size() != URLCombo->count()) setEntries(history);
  MainForm->saveSettingsFile(QStringLiteral("StreamURLs.ini"), history);  // no box for a failed write

  switch (files::streamRoute(address)) {
    case files::StreamRoute::Picture:
      break;  // pictures are not opened from an address
    case files::StreamRoute::Flash:
      MainForm->FlashMoviePath = address;
      ShockScreenForm->ShowModal();
      break;
    case files::StreamRoute::Flv:
      MainForm->CurrentMediaPath = address;
      // A window left open by the file route is closed first, so that showing
      // it again builds its page for this address.
      if (FLVForm->isVisible()) FLVForm->close();
      FLVForm->ShowModal();
      break;
    case files::StreamRoute::Player:
      openInPlayer(address);
      break;
  }
  URLCombo->setEditText(QString());
  Close();
}

void TStreamURLForm::openInPlayer(const QString& address) {
  TMainForm* m = MainForm;
  MiniControlForm->setAudioLabelsVisible(files::isAudioAddress(address));
  const bool video = files::isVideoAddress(address);
  m->BackImage->setVisible(!video);
  m->WindowsMediaPlayer1->setVisible(video);
  m->CurrentMediaPath = address;
  MiniControlForm->FileLabel->setText(address);
  URLCombo->setEditText(QString());
  // The address goes to the player as it was typed (its scheme in lower
  // case, which the engine needs) and nowhere else.
  m->WindowsMediaPlayer1->setURL(files::playerAddress(address));
  m->WindowsMediaPlayer1->setStretchToFit(true);
  m->WindowsMediaPlayer1->settings.setAutoStart(true);
  m->PageControl1->setCurrentWidget(m->ScreenTab);
  m->StatusPanel->setCaption(QStringLiteral("  ") + address);
  m->FileSizePanel->setCaption(QString());
  // Play-all is off after a stream: there is no next entry to go on to.
  m->PlayAllFiles1->setChecked(false);
  m->PlayAllButton->assign(m->playall_up);
}

void TStreamURLForm::CloseButtonClick() { Close(); }
