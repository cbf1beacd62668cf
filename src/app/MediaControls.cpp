#include "app/MediaControls.h"

#include <QDateTime>
#include <QFuture>
#include <QPromise>
#include <QScrollBar>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <cmath>
#include <limits>

#include "app/AfterModal.h"
#include "app/CoverArtFile.h"
#include "app/DesktopEntry.h"
#include "app/KeyRules.h"
#include "app/MainUnit.h"
#include "app/TrackTags.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/shell/DataLocation.h"
#include "platform/toolkit/FileCtrl.h"

namespace app {

using Status = shell::MediaState::Status;

Status mediaStatusFor(int playState) {
  switch (playState) {
    case media::psPaused:
      return Status::Paused;
    case media::psPlaying:
    case media::psScanForward:
    case media::psScanReverse:
    case media::psBuffering:
    case media::psWaiting:
    case media::psTransitioning:
    case media::psReconnecting:
      return Status::Playing;
    default:
      return Status::Stopped;
  }
}

QString mediaAddressFor(const QString& playerUrl) {
  if (playerUrl.isEmpty() || playerUrl.contains(QLatin1String("://"))) return playerUrl;
  return QUrl::fromLocalFile(playerUrl).toString(QUrl::FullyEncoded);
}

qint64 busMicroseconds(double seconds) {
  // The largest double below 2^63, so that the conversion is defined.
  constexpr double kLargest = 9223372036854774784.0;
  const double us = seconds * 1e6;
  if (!(us > 0)) return 0;
  return us >= kLargest ? std::numeric_limits<qint64>::max() : qint64(us);
}

namespace {
constexpr double kMicro = 1e6;
// A position further than this from where steady playing would have taken
// it was a jump, which listeners are told of.
constexpr qint64 kJumpUs = 1500000;
}  // namespace

MediaControls::MediaControls(TMainForm* form) : QObject(form), form_(form) {
  shell::MediaIdentity identity{QStringLiteral("zarvel"), QStringLiteral("Zarvel"),
                                QStringLiteral("io.github.zarvel.Zarvel"), &mediaMimeTypes};
  bus_ = new shell::MediaControlsBus(identity, this, this);
  poll_ = new QTimer(this);
  poll_->setInterval(1000);
  if (!bus_->registered()) return;
  connect(poll_, &QTimer::timeout, this, &MediaControls::refresh);
  connect(form_->WindowsMediaPlayer1, &media::TWindowsMediaPlayer::OnStatusChange, this,
          &MediaControls::refresh);
  connect(form_->WindowsMediaPlayer1, &media::TWindowsMediaPlayer::OnSpeedChange, this,
          &MediaControls::refresh);
  connect(form_->WindowsMediaPlayer1, &media::TWindowsMediaPlayer::OnTagsChange, this,
          &MediaControls::refresh);
  // Next and Previous walk the file list: whether they can follows its folder.
  connect(form_->DirectoryListBox1, &toolkit::TDirectoryListBox::Change, this, &MediaControls::refresh,
          Qt::QueuedConnection);
  connect(form_->FileListBox1, &toolkit::TFileListBox::Loaded, this, &MediaControls::refresh);
  refresh();
}

void MediaControls::refresh() {
  media::TWindowsMediaPlayer* player = form_->WindowsMediaPlayer1;
  shell::MediaState s;
  s.status = mediaStatusFor(player->playState());
  const QString url = player->URL();
  s.url = mediaAddressFor(url);
  const TrackTags tags = trackTagsFrom(player->mediaTags(), shell::namePart(url));
  s.title = tags.title;
  s.artists = tags.artists;
  s.album = tags.album;
  s.trackNumber = tags.trackNumber;
  // Looked for once per media, off this thread; published when found.
  if (url != coverOf_) {
    coverOf_ = url;
    cover_.clear();
    lookForCover(url);
  }
  s.artUrl = cover_;
  const double length = player->currentMedia.duration();
  s.lengthUs = busMicroseconds(length);
  s.volume = player->settings.volume() / 100.0;
  s.rate = player->speed();
  s.canGoNext = form_->FileListBox1->count() > 0;
  s.canPlay = !url.isEmpty();
  s.canSeek = length > 0;
  const bool sameTrack = s.url == bus_->state().url;
  const double rateBefore = bus_->state().rate;  // the speed since the last look
  bus_->update(s);

  // While the media moves (or may be moved), the time is watched for jumps.
  const qint64 now = position();
  if (sameTrack && sinceLast_.isValid() && s.status != Status::Stopped) {
    const qint64 moved = s.status == Status::Playing ? qint64(sinceLast_.elapsed() * 1000 * rateBefore) : 0;
    const qint64 expected = lastPosition_ + moved;
    if (std::llabs(now - expected) > kJumpUs) bus_->seeked(now);
  }
  lastPosition_ = now;
  sinceLast_.start();
  // Only playing moves the time: a paused or stopped player is not woken.
  if (s.status != Status::Playing)
    poll_->stop();
  else if (!poll_->isActive())
    poll_->start();
}

void MediaControls::lookForCover(const QString& url) {
  ++*coverSearch_;
  if (url.isEmpty() || url.contains(QLatin1String("://"))) return;
  // Embedded pictures go to the user's runtime folder, never the program's.
  if (coverFolder_.isEmpty()) {
    const QString probe = shell::dataFilePath(QString(), QStringLiteral("cover"), shell::DataKind::Runtime);
    coverFolder_ = probe.left(probe.lastIndexOf(u'/'));
  }
  auto promise = std::make_shared<QPromise<QString>>();
  QFuture<QString> found = promise->future();
  promise->start();
  QThreadPool::globalInstance()->start(
      [promise, url, folder = coverFolder_, search = coverSearch_, mine = coverSearch_->load()] {
        // A search that another media has replaced while it waited is not made.
        promise->addResult(*search == mine ? coverArtUrl(url, folder) : QString());
        promise->finish();
      });
  found.then(this, [this, url](const QString& art) {
    if (url != coverOf_ || art.isEmpty()) return;  // the player has moved on
    cover_ = art;
    refresh();
  });
}

void MediaControls::later(void (TMainForm::*handler)()) { QTimer::singleShot(0, form_, handler); }

void MediaControls::afterModal(void (TMainForm::*handler)()) {
  QTimer::singleShot(0, form_, [form = form_, handler] {
    whenNoModalWindow(form, [form, handler] { (form->*handler)(); });
  });
}

namespace {
// A media key the window has just taken comes back from a desktop service
// that listens to the keys without taking them: run once, not twice.
bool notAnEcho(keys::Command c) {
  return keys::mediaEchoes().take(c, keys::Source::Bus, QDateTime::currentMSecsSinceEpoch());
}
}  // namespace

void MediaControls::play() {
  if (notAnEcho(keys::Command::PlayPause)) later(&TMainForm::PlayButtonClick);
}

void MediaControls::pause() {
  if (!notAnEcho(keys::Command::Pause)) return;
  if (mediaStatusFor(form_->WindowsMediaPlayer1->playState()) == Status::Playing)
    later(&TMainForm::PauseButtonClick);
}

void MediaControls::playPause() {
  if (!notAnEcho(keys::Command::PlayPause)) return;
  if (mediaStatusFor(form_->WindowsMediaPlayer1->playState()) == Status::Playing)
    later(&TMainForm::PauseButtonClick);
  else
    later(&TMainForm::PlayButtonClick);
}

void MediaControls::stop() {
  if (notAnEcho(keys::Command::Stop)) later(&TMainForm::StopButtonClick);
}

void MediaControls::next() {
  if (notAnEcho(keys::Command::Next)) afterModal(&TMainForm::NextButtonClick);
}

void MediaControls::previous() {
  if (notAnEcho(keys::Command::Previous)) afterModal(&TMainForm::PrevButtonClick);
}

void MediaControls::setPosition(qint64 us) {
  // As the rewind button does: the player and the bar at once, no seek delay.
  const double seconds = us / kMicro;
  form_->WindowsMediaPlayer1->controls.setCurrentPosition(seconds);
  form_->ScrollBar1->setValue(int(qBound<double>(0, seconds, form_->ScrollBar1->maximum())));
  lastPosition_ = us;
  sinceLast_.start();
}

qint64 MediaControls::position() const {
  return busMicroseconds(form_->WindowsMediaPlayer1->controls.currentPosition());
}

void MediaControls::setVolume(double volume) {
  form_->SetVolume(qBound(0, int(std::lround(volume * 100)), 100));
  refresh();
}

void MediaControls::setRate(double rate) { form_->WindowsMediaPlayer1->setSpeed(rate); }

void MediaControls::openUri(const QString& uri) {
  // Local files only: a network address reaches the player only when the
  // user types it.
  const QUrl url(uri);
  if (!url.isLocalFile()) return;
  whenNoModalWindow(form_, [form = form_, path = url.toLocalFile()] { form->TakeCommandLineFile(path); });
}

void MediaControls::raise() { later(&TMainForm::BringToFront); }

void MediaControls::quit() {
  QTimer::singleShot(0, form_, [form = form_] { form->close(); });
}

}  // namespace app
