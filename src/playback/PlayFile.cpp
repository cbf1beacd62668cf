// Opening media: every way of opening a file ends in PlayFile, which updates
// the status bar and the mini window and routes the file by its extension.
#include <QLabel>
#include <QTabWidget>

#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/shell/FileNames.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "playback/MediaRules.h"
#include "viewers/FLVUnit.h"
#include "viewers/ImageUnit.h"
#include "viewers/ShockScreen.h"

void TMainForm::PlayFile() {
  using playback::MediaClass;
  const QString path = CurrentMediaPath;
  // Through the file name's own bytes: a name that is not UTF-8 opens too.
  const shell::PathInfo info = shell::pathInfo(path);
  if (path.isEmpty() || !info.exists || info.isDir) return;

  // Selection and count, when the file list holds the file's name.
  const QString name = shell::namePart(path);
  ShowPositionOf(name);
  FileSizePanel->setCaption(playback::sizeText(info.size));

  if (FLVForm->isVisible()) FLVForm->close();
  if (ImageViewerForm->isVisible()) ImageViewerForm->close();

  MiniControlForm->FileLabel->setText(name);
  MediaTimeLabel->setText(QStringLiteral("Ready..."));
  MiniControlForm->MiniPosLabel->setText(QStringLiteral("Loading..."));
  MiniControlForm->setAudioLabelsVisible(false);

  switch (playback::classifyMedia(path)) {
    case MediaClass::Flash:
      FlashMoviePath = path;
      ShockScreenForm->ShowModal();
      return;
    case MediaClass::Picture:
      ImageViewerForm->show();
      return;
    case MediaClass::Flv:
      FLVForm->show();
      return;
    case MediaClass::Audio:
      // A full-screen player would stay over the whole screen, showing
      // nothing and hiding the controls.
      if (WindowsMediaPlayer1->fullScreen()) WindowsMediaPlayer1->setFullScreen(false);
      BackImage->show();
      WindowsMediaPlayer1->hide();
      MiniControlForm->setAudioLabelsVisible(true);
      break;
    case MediaClass::Video:
      BackImage->hide();
      WindowsMediaPlayer1->show();
      PageControl1->setCurrentWidget(ScreenTab);
      break;
  }

  MediaTimeLabel->setText(QString());
  DirectoryListBox1->setDirectory(shell::folderPart(path));
  WindowsMediaPlayer1->setURL(path);
  WindowsMediaPlayer1->setStretchToFit(true);
  WindowsMediaPlayer1->settings.setAutoStart(true);
  StatusPanel->setCaption(QStringLiteral(" ") + name);
}

void TMainForm::FileListBox1DblClick() {
  CurrentMediaPath = FileListBox1->FileName();
  PlayFile();
}

void TMainForm::Play1Click() {
  // The entry the popup was opened on, wherever the selection is now; a file
  // gone meanwhile changes nothing.
  if (!FilePopupChoice.fileExists()) return;
  CurrentMediaPath = FilePopupChoice.path;
  PlayFile();
}

void TMainForm::DropFilesMessage(const shell::TDropMessage& message) {
  if (message.files.isEmpty()) return;
  const QString dropped = message.files.first();
  if (!playback::maskAcceptsDropped(MediaMask, dropped)) {
    toolkit::ShowMessage(QStringLiteral("Unsupported File Type"));
    return;
  }
  CurrentMediaPath = dropped;
  DirectoryListBox1->setDirectory(shell::folderPart(dropped));
  RefreshList1Click();
  PlayFile();
}
