// Transport and status: the buttons of the strip, the status panel that
// follows the player's state, the buffering bar, the play-all chain and the
// handling of a playback error.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QScrollBar>

#include "app/MainUnit.h"
#include "app/MenuBinding.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/Timer.h"
#include "playback/PlayerStatus.h"

// Wires the controls, player events and timers to their handlers. The widgets and timers must
// exist by then, and one call is enough: Qt keeps duplicate connections, so after a second call
// one click on the play-all button would toggle the option twice and leave it as it was.
void TMainForm::connectPlaybackHandlers() {
  using toolkit::TImageButton;
  connect(FileListBox1, &toolkit::TFileListBox::DblClick, this, &TMainForm::FileListBox1DblClick);
  menus::bindClick(Play1, this, &TMainForm::Play1Click);
  connect(PlayButton, &TImageButton::Click, this, &TMainForm::PlayButtonClick);
  connect(StopButton, &TImageButton::Click, this, &TMainForm::StopButtonClick);
  connect(PauseButton, &TImageButton::Click, this, &TMainForm::PauseButtonClick);
  connect(RewindButton, &TImageButton::Click, this, &TMainForm::RewindButtonClick);
  connect(PrevButton, &TImageButton::Click, this, &TMainForm::PrevButtonClick);
  connect(NextButton, &TImageButton::Click, this, &TMainForm::NextButtonClick);
  connect(PlayAllButton, &TImageButton::Click, this, &TMainForm::PlayAllButtonClick);
  menus::bindClick(PlayAllFiles1, this, &TMainForm::PlayAllFiles1Click);
  // The rewind, previous and next buttons show their pressed look while held.
  auto pressLook = [this](TImageButton* b, const toolkit::TButtonLook* up, const toolkit::TButtonLook* dn) {
    // The look is read through its pointer at each press, so the looks must live as long as the
    // connections do.
    connect(b, &TImageButton::MouseDown, this, [b, dn] { b->assign(*dn); });
    connect(b, &TImageButton::MouseUp, this, [b, up] { b->assign(*up); });
  };
  pressLook(RewindButton, &rewind_up, &rewind_dn);
  pressLook(PrevButton, &prev_up, &prev_dn);
  pressLook(NextButton, &next_up, &next_dn);

  connect(WindowsMediaPlayer1, &media::TWindowsMediaPlayer::OnStatusChange, this,
          &TMainForm::WindowsMediaPlayer1StatusChange);
  connect(WindowsMediaPlayer1, &media::TWindowsMediaPlayer::OnMediaError, this,
          [this] { WindowsMediaPlayer1MediaError(); });
  connect(WindowsMediaPlayer1, &media::TWindowsMediaPlayer::OnDoubleClick, this,
          [this] { WindowsMediaPlayer1DoubleClick(); });
  connect(ScreenPanel, &toolkit::TPanel::Resize, this, &TMainForm::ScreenPanelResize);
  connect(BufferTimer, &QTimer::timeout, this, &TMainForm::BufferTimerTimer);
  connect(PreparingTimer, &QTimer::timeout, this, &TMainForm::PreparingTimerTimer);
  connect(FileDelayTimer, &QTimer::timeout, this, &TMainForm::FileDelayTimerTimer);

  connect(ScrollPosTimer, &QTimer::timeout, this, &TMainForm::ScrollPosTimerTimer);
  connect(ScrollMovTimer, &QTimer::timeout, this, &TMainForm::ScrollMovTimerTimer);
  // Qt raises actionTriggered when the slider position has moved but the value has not. The
  // position is handed to ScrollBar1Scroll and written back before the bar takes it over as its
  // value.
  connect(ScrollBar1, &QScrollBar::actionTriggered, this, [this](int) {
    int pos = ScrollBar1->sliderPosition();
    ScrollBar1Scroll(pos);
    ScrollBar1->setSliderPosition(pos);
  });
  // Only the horizontal mouse position reaches the volume handlers; button and modifiers are
  // dropped.
  connect(VolumeImage, &TImageButton::MouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int) { VolumeImageMouseDown(x); });
  connect(VolumeImage, &TImageButton::MouseMove, this,
          [this](Qt::KeyboardModifiers, int x, int) { VolumeImageMouseMove(x); });
  connect(VolumeImage, &TImageButton::MouseUp, this, [this] { VolumeImageMouseUp(); });
  connect(MuteButton, &TImageButton::Click, this, &TMainForm::MuteButtonClick);
}

void TMainForm::PlayButtonClick() { WindowsMediaPlayer1->controls.play(); }

void TMainForm::StopButtonClick() {
  // Noted before the stop, while the player has not yet been told to leave the media. At the
  // media's own end WindowsMediaPlayer1StatusChange passes true instead.
  NoteLeavingMedia(false);
  WindowsMediaPlayer1->controls.stop();
}

void TMainForm::PauseButtonClick() { WindowsMediaPlayer1->controls.pause(); }

// Pauses what plays; anything else (paused, stopped, ended) plays, as the
// play button does.
void TMainForm::PlayPause() {
  const int state = WindowsMediaPlayer1->playState();
  // State 3 is the one that lights the play button and 6 the one that starts BufferTimer, so a
  // click during buffering pauses as well.
  if (state == 3 || state == 6)
    PauseButtonClick();
  else
    PlayButtonClick();
}

// Leaves full screen, or enters it where a double click on the video would.
void TMainForm::ToggleFullScreen() {
  // Leaving works in any play state. Entering needs a visible player and, through the double-click
  // handler, state 3 or 10.
  if (WindowsMediaPlayer1->fullScreen())
    WindowsMediaPlayer1->setFullScreen(false);
  else if (WindowsMediaPlayer1->isVisible())
    WindowsMediaPlayer1DoubleClick();
}

void TMainForm::RewindButtonClick() {
  WindowsMediaPlayer1->controls.setCurrentPosition(0);
  // ScrollPosTimer runs in state 3 only, so the bar is put back here for a paused or stopped
  // player too. setValue does not raise actionTriggered, so this does not come back as a scroll by
  // the user.
  ScrollBar1->setValue(0);
}

// Opens the file-list entry that `pick` chooses from the selection and count.
void TMainForm::openNeighbourEntry(int (*pick)(int selected, int count)) {
  const int n = FileListBox1->count();
  // With an empty list the current media path and the playback stay as they are, and pick is not
  // asked to choose among zero entries.
  if (n == 0) return;
  // The result is used as an index without a further check, so pick must return 0 to n - 1, also
  // when no entry is selected.
  const int i = pick(FileListBox1->ItemIndex(), n);
  // The separator is added even when the folder already ends in one.
  CurrentMediaPath = FileListBox1->Directory() + shell::separator() + FileListBox1->item(i);
  // The next call picks relative to this entry, which is how repeated calls walk through the list.
  FileListBox1->setItemIndex(i);
  PlayFile();
}

void TMainForm::PrevButtonClick() { openNeighbourEntry(playback::previousIndex); }

// Also the step of the play-all chain: FileDelayTimerTimer calls it after a media has ended.
void TMainForm::NextButtonClick() { openNeighbourEntry(playback::nextIndex); }

void TMainForm::PlayAllButtonClick() {
  // The menu item's check mark is the one place where the play-all option is kept. The button's
  // look is derived from it, and the status handler reads it when a media ends.
  PlayAllFiles1->setChecked(!PlayAllFiles1->isChecked());
  PlayAllButton->assign(PlayAllFiles1->isChecked() ? playall_dn : playall_up);
}

void TMainForm::PlayAllFiles1Click() { PlayAllButtonClick(); }

// Runs at each state change of the player: refits the video, drives the play-all chain and the
// position timer, then leaves buttons and caption to UpdateMediaStatus.
void TMainForm::WindowsMediaPlayer1StatusChange() {
  const int state = WindowsMediaPlayer1->playState();
  if (state == 3 || state == 1 || state == 8 || state == 2 || state == 6) FitPlayerToScreenPanel();
  // The end is noted before the chain can move on, since opening the next entry changes
  // CurrentMediaPath.
  if (state == 8) NoteLeavingMedia(true);
  // The next entry is not opened from inside the player's own event. The timer's tick does it:
  // state 8 with play all checked starts the timer, and its handler calls NextButtonClick.
  if (state == 8 && PlayAllFiles1->isChecked()) FileDelayTimer->setEnabled(true);
  // Any state other than 3 stops the timer, so a pause or an end needs no code of its own.
  ScrollPosTimer->setEnabled(state == 3);
  UpdateMediaStatus();
}

void TMainForm::UpdateMediaStatus() {
  const int state = WindowsMediaPlayer1->playState();
  PlayButton->assign(state == 3 ? play_dn : play_up);
  StopButton->assign(state == 1 ? stop_dn : stop_up);
  PauseButton->assign(state == 2 ? pause_dn : pause_up);
  // A state without a text leaves the previous caption standing.
  if (const auto text = playback::statusText(state)) MediaStatusLabel->setCaption(*text);
  // Only started here; BufferTimerTimer stops it once the progress reaches 100, and a media error
  // stops it too.
  if (state == 6) BufferTimer->setEnabled(true);
  if (state == 9) {
    // Starting from 0 makes the first tick count to 1, so the blink begins with "Preparing..".
    PreparingBlink = 0;
    PreparingTimer->setEnabled(true);
  }
}

void TMainForm::PreparingTimerTimer() {
  // Counts 0, 1, 2, 1, 2 and so on: from 2 the next value would be 3, which turns back to 1. The
  // two texts alternate on 1 and 2.
  PreparingBlink = PreparingBlink + 1 >= 3 ? 1 : PreparingBlink + 1;
  // The text keeps the theme's colour on the button face; on aqua it is black,
  // which a dark theme's light text would not be readable on.
  const QColor themeText = QApplication::palette().color(QPalette::WindowText);
  if (PreparingBlink == 1) {
    MediaStatusLabel->setCaption(tr("Preparing.."));
    MediaStatusLabel->setColor(toolkit::btnFaceColor());
    MediaStatusLabel->setFontColor(themeText);
  } else {
    MediaStatusLabel->setCaption(tr("Please wait.."));
    MediaStatusLabel->setColor(QColor(0, 255, 255));
    MediaStatusLabel->setFontColor(Qt::black);
  }
  const int state = WindowsMediaPlayer1->playState();
  // While state 9 lasts the blink goes on. The first tick that finds another state falls through
  // and ends it.
  if (state == 9) return;
  PreparingTimer->setEnabled(false);
  MediaStatusLabel->setColor(toolkit::btnFaceColor());
  MediaStatusLabel->setFontColor(themeText);
  // The blink text drawn above has covered the caption set at the status change, so the caption
  // for the new state is set again.
  if (const auto text = playback::statusText(state)) MediaStatusLabel->setCaption(*text);
}

void TMainForm::BufferTimerTimer() {
  const int progress = WindowsMediaPlayer1->network.bufferingProgress();
  if (progress >= 100) {
    // A full buffer empties the bar instead of leaving it at 100, ready for the next buffering.
    BufferProgress->setValue(0);
    BufferTimer->setEnabled(false);
  } else {
    // Values of 100 and more went the other way, so the bound matters for a negative progress,
    // which becomes 0.
    BufferProgress->setValue(qBound(0, progress, 100));
  }
  toolkit::Application()->ProcessMessages();
}

void TMainForm::FileDelayTimerTimer() {
  // Stopped first, so that one end of media opens one entry. Stopping it after NextButtonClick
  // would also cancel a delay started while the new entry opens.
  FileDelayTimer->setEnabled(false);
  NextButtonClick();
}

void TMainForm::WindowsMediaPlayer1MediaError() {
  toolkit::ShowMessage(tr("An unexpected Error has occured, unable to play selected media.."));
  WindowsMediaPlayer1->close();
  // FileDelayTimer would otherwise still open the next entry, and PreparingTimer would write over
  // the "Ready.." caption. Stopping them after close() also catches a timer that a status change
  // during the close has started.
  for (toolkit::TTimer* t : {PreparingTimer, ScrollPosTimer, ScrollMovTimer, BufferTimer, FileDelayTimer})
    t->setEnabled(false);
  ScrollBar1->setValue(0);
  BufferProgress->setValue(0);
  MediaStatusLabel->setCaption(tr("Ready.."));
  // PreparingTimer may have been stopped in its aqua phase, and its own handler no longer runs to
  // restore the colour.
  MediaStatusLabel->setColor(toolkit::btnFaceColor());
  BackImage->show();
  // Hiding the player also keeps ToggleFullScreen from entering full screen after the error.
  WindowsMediaPlayer1->hide();
  MediaTimeLabel->setText(QString());
  StatusPanel->setCaption(QString());
}

void TMainForm::WindowsMediaPlayer1DoubleClick() {
  const int state = WindowsMediaPlayer1->playState();
  if (state == 10 || state == 3) WindowsMediaPlayer1->setFullScreen(true);
}

void TMainForm::ScreenPanelResize() { FitPlayerToScreenPanel(); }

// Called on a resize of the panel and on states 1, 2, 3, 6 and 8. A panel of 640 by 360 gives the
// player the rectangle 0, 0, 640, 360.
void TMainForm::FitPlayerToScreenPanel() {
  // The player fills the screen panel; the layout keeps it there, this makes
  // sure it is current after a state change.
  WindowsMediaPlayer1->setGeometry(0, 0, ScreenPanel->width(), ScreenPanel->height());
}
