// Where a file was left: a video (or a long piece of audio) stopped, changed
// or closed before its end opens again there, unless the Options menu says
// to start every file from its beginning.
#include <QAction>

#include "app/MainUnit.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "playback/FileStamp.h"
#include "playback/MediaRules.h"
#include "playback/PlayerStatus.h"
#include "playback/ResumeRules.h"
#include "playback/ResumeStore.h"

namespace {
const QString kResumeFile = QStringLiteral("Resume.ini");

bool isLocalFile(const QString& url) { return !url.isEmpty() && !url.contains(QLatin1String("://")); }
}  // namespace

playback::ResumeStore& TMainForm::resumeStore() {
  if (!resume_) {
    resume_ = std::make_unique<playback::ResumeStore>();
    resume_->load(dataFile(kResumeFile));
  }
  return *resume_;
}

void TMainForm::NoteLeavingMedia(bool ended) {
  media::TWindowsMediaPlayer* player = WindowsMediaPlayer1;
  const QString url = player->URL();
  if (!isLocalFile(url)) return;
  // Only a file that is open has a place; a stopped or ended one was noted
  // when it stopped or ended.
  if (!ended && !playback::holdsMedia(player->playState())) return;
  playback::ResumeStore& store = resumeStore();
  const bool audio = playback::classifyMedia(url) == playback::MediaClass::Audio;
  const double position = ended ? 0 : player->controls.currentPosition();
  const double length = ended ? 0 : player->currentMedia.duration();
  std::optional<playback::FileStamp> stamp;
  if (playback::resumeOnLeave(position, length, audio, ended) == playback::ResumeDecision::Keep)
    stamp = playback::fileStamp(url);
  if (stamp)
    store.keep(url, stamp->size, stamp->mtime, position);
  else
    store.forget(url);
  // Written only when something changed: leaving a short file costs nothing.
  store.save(dataFile(kResumeFile));
}

double TMainForm::ResumePositionFor(const QString& path) {
  if (AlwaysStartFromBeginning->isChecked()) return 0;
  const std::optional<playback::FileStamp> stamp = playback::fileStamp(path);
  if (!stamp) return 0;
  playback::ResumeStore& store = resumeStore();
  const std::optional<double> at = store.positionFor(path, stamp->size, stamp->mtime);
  // A file changed since it was kept has just been forgotten.
  if (!at) store.save(dataFile(kResumeFile));
  return at.value_or(0);
}
