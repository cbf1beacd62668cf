// The seek bar, the time display and the volume: the bar follows the playing
// position, a move of it seeks one second after the last movement, and the
// volume image and mute button set the player's volume and mute.
#include <QLabel>
#include <QScrollBar>

#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/toolkit/Accessibility.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/Timer.h"
#include "playback/PlayerStatus.h"

using playback::wholeSeconds;

void TMainForm::ScrollPosTimerTimer() {
  ScrollBar1->setMaximum(int(wholeSeconds(WindowsMediaPlayer1->currentMedia.duration())));
  if (ScrollMovTimer->enabled()) return;
  ScrollBar1->setValue(int(wholeSeconds(WindowsMediaPlayer1->controls.currentPosition())));
  MediaTimeLabel->setText(playback::timeText(ScrollBar1->value(), ScrollBar1->maximum()));
  MiniControlForm->MiniPosLabel->setText(MediaTimeLabel->text());
}

void TMainForm::ScrollBar1Scroll(int& scrollPos) {
  if (CurrentMediaPath.isEmpty()) {
    scrollPos = 0;
    return;
  }
  ScrollMovTimer->setEnabled(false);
  ScrollMovTimer->setEnabled(true);
  MediaTimeLabel->setText(
      playback::timeText(scrollPos, wholeSeconds(WindowsMediaPlayer1->currentMedia.duration())));
}

void TMainForm::ScrollMovTimerTimer() {
  ScrollMovTimer->setEnabled(false);
  WindowsMediaPlayer1->controls.setCurrentPosition(ScrollBar1->value());
}

// Moves the thumb as a drag of it does: the target time shows at once and
// the player goes there a second after the last move.
void TMainForm::SeekBy(int seconds) {
  // The bar knows the length only from the position timer's first tick on.
  ScrollBar1->setMaximum(int(wholeSeconds(WindowsMediaPlayer1->currentMedia.duration())));
  int pos = playback::seekTarget(ScrollBar1->sliderPosition(), seconds, ScrollBar1->maximum());
  ScrollBar1Scroll(pos);
  ScrollBar1->setSliderPosition(pos);
}

void TMainForm::SetVolume(int volume) {
  WindowsMediaPlayer1->settings.setVolume(volume);
  ButtonPanel->children()->setRectOf(TrackVolPanel, {48, 40, playback::levelBarWidth(volume), 3});
  toolkit::setAccessibleValue(VolumeImage, volume);
  toolkit::setAccessibleValue(TrackVolPanel, volume);
}

void TMainForm::ChangeVolumeBy(int steps) {
  SetVolume(playback::steppedVolume(WindowsMediaPlayer1->settings.volume(), steps));
}

void TMainForm::VolumeImageMouseDown(int x) {
  VolumeDrag = true;
  SetVolume(playback::volumeForX(x));
}

void TMainForm::VolumeImageMouseMove(int x) {
  if (VolumeDrag) SetVolume(playback::volumeForX(x));
}

void TMainForm::VolumeImageMouseUp() { VolumeDrag = false; }

void TMainForm::MuteButtonClick() {
  if (WindowsMediaPlayer1->settings.mute()) {
    WindowsMediaPlayer1->settings.setMute(false);
    MuteButton->assign(mute_up);
  } else {
    WindowsMediaPlayer1->settings.setMute(true);
    MuteButton->assign(mute_dn);
  }
}
