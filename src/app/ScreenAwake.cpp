// The screen kept awake while a video plays: not while it is paused,
// stopped or ended, for audio, or with the window minimised or hidden in the
// tray.
#include <QEvent>

#include "app/MainUnit.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/shell/ScreenSaver.h"

namespace {
// Hiding to the tray and coming back change what the screen shows.
class ShownWatch : public QObject {
 public:
  explicit ShownWatch(TMainForm* form) : QObject(form), form_(form) { form->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show || e->type() == QEvent::Hide || e->type() == QEvent::WindowStateChange)
      form_->UpdateScreenSaver();
    return false;
  }

 private:
  TMainForm* form_;
};
}  // namespace

void TMainForm::connectScreenSaver() {
  screenSaver_ = new shell::ScreenSaverInhibitor(this);
  new ShownWatch(this);
  for (auto signal : {&media::TWindowsMediaPlayer::OnStatusChange, &media::TWindowsMediaPlayer::OnTracksChange})
    connect(WindowsMediaPlayer1, signal, this, &TMainForm::UpdateScreenSaver);
}

void TMainForm::UpdateScreenSaver() {
  if (!screenSaver_) return;
  // The player is hidden for audio; the window hidden in the tray or
  // minimised shows no video, whichever page is in front otherwise.
  const bool video = !closing_ && WindowsMediaPlayer1->playState() == media::psPlaying &&
                     !WindowsMediaPlayer1->isHidden() && WindowsMediaPlayer1->hasVideo() && isVisible() &&
                     !isMinimized();
  screenSaver_->setInhibited(video);
}
