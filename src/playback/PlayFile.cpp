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
#include "playback/PlayerStatus.h"
#include "playback/SubtitleFiles.h"
#include "playback/SubtitleLanguages.h"
#include "viewers/FLVUnit.h"
#include "viewers/ImageUnit.h"
#include "viewers/ShockScreen.h"

void TMainForm::PlayFile() {
  using playback::MediaClass;
  const QString path = CurrentMediaPath;
  // Through the file name's own bytes: a name that is not UTF-8 opens too.
  const shell::PathInfo info = shell::pathInfo(path);
  if (path.isEmpty() || !info.exists || info.isDir) return;

  // Selection and count, when the file list holds the file.
  const QString name = shell::namePart(path);
  ShowPositionOf(path);
  FileSizePanel->setCaption(playback::sizeText(info.size));

  if (FLVForm->isVisible()) FLVForm->close();
  if (ImageViewerForm->isVisible()) ImageViewerForm->close();

  MiniControlForm->FileLabel->setText(name);
  MediaTimeLabel->setText(tr("Ready..."));
  MiniControlForm->MiniPosLabel->setText(tr("Loading..."));
  MiniControlForm->setAudioLabelsVisible(false);

  const MediaClass kind = playback::classifyMedia(path);
  switch (kind) {
    case MediaClass::Flash:
      FlashMoviePath = path;
      ShockScreenForm->ShowModal();
      return;
    case MediaClass::Picture:
      ImageViewerForm->show();
      return;
    case MediaClass::Playlist:
      // Its entries fill the file list, in its order, and the first plays.
      if (OpenGivenFiles({path})) PlayFile();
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
  // The file list's own entry keeps the list, even an entry of a given list
  // that lies in another folder.
  if (FileListBox1->FileName() != path) DirectoryListBox1->setDirectory(shell::folderPart(path));
  // What played is left here: where it was is kept for the next time.
  NoteLeavingMedia(false);
  media::OpenExtras extras;
  extras.startSeconds = ResumePositionFor(path);
  if (kind == MediaClass::Video) {
    const playback::FoundSubtitles subs = playback::findSubtitles(path, playback::desktopLanguages());
    extras.subtitleFiles = subs.files;
    extras.selectSubtitle = subs.preferred;
  }
  WindowsMediaPlayer1->setOpenExtras(extras);
  WindowsMediaPlayer1->setURL(path);
  WindowsMediaPlayer1->setStretchToFit(true);
  WindowsMediaPlayer1->settings.setAutoStart(true);
  QString status = QStringLiteral(" ") + name;
  if (extras.startSeconds > 0)
    status += tr("  (Resumed at %1)").arg(playback::clockText(qint64(extras.startSeconds)));
  StatusPanel->setCaption(status);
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
  // A subtitle file dropped onto the video playing goes into it.
  if (playback::kSubtitleExtensions.contains(playback::fileExtension(dropped)) &&
      LoadSubtitleIntoVideo(dropped))
    return;
  if (!playback::maskAcceptsDropped(MediaMask, dropped)) {
    toolkit::ShowMessage(tr("Unsupported File Type"));
    return;
  }
  CurrentMediaPath = dropped;
  DirectoryListBox1->setDirectory(shell::folderPart(dropped));
  RefreshList1Click();
  PlayFile();
}
