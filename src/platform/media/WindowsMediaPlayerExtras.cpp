// The player's operations beyond the original control's: the tracks of the
// open file, subtitle files, per-file subtitle settings and the speed.
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "platform/media/PlayerImpl.h"
#include "platform/shell/FileNames.h"

namespace media {
namespace {

constexpr double kSlowest = 0.25, kFastest = 4.0;
constexpr double kSmallestSubtitles = 0.25, kLargestSubtitles = 4.0;

}  // namespace

// The item's subtitle files, into its first entry that has opened.
void TWindowsMediaPlayer::Impl::addItemSubtitles() {
  subtitlesIssued = true;
  for (qsizetype i = 0; i < extras.subtitleFiles.size(); ++i)
    addSubtitle(extras.subtitleFiles[i], i == extras.selectSubtitle);
}

void TWindowsMediaPlayer::Impl::addSubtitle(const QString& path, bool select) {
  // An absolute path: mpv takes no part of a file's name for a protocol.
  const QByteArray file = shell::encodeName(QFileInfo(path).absoluteFilePath());
  const uint64_t reply = nextReply++;
  const char* args[] = {"sub-add", file.constData(), select ? "select" : "auto", nullptr};
  if (mpv_command_async(mpv, reply, args) < 0) {
    emit q->OnSubtitleError(path);
    return;
  }
  replies.insert(reply, {loads, -1, path});
}

void TWindowsMediaPlayer::Impl::setTracks(const detail::TrackList& list) {
  if (list == trackList) return;
  trackList = list;
  emit q->OnTracksChange();
}

namespace {
// Shows `pending` (when asked) as the chosen track; forgets it once mpv's own
// list chooses it.
void showPending(QList<Track>& tracks, int64_t& pending) {
  if (pending < 0) return;
  const bool listed = std::all_of(tracks.begin(), tracks.end(),
                                  [&](const Track& t) { return t.selected == (t.id == pending); });
  if (listed) {
    pending = -1;
    return;
  }
  for (Track& t : tracks) t.selected = t.id == pending;
}
}  // namespace

void TWindowsMediaPlayer::Impl::tracksListed(detail::TrackList list) {
  showPending(list.audio, pendingAudio);
  showPending(list.subtitles, pendingSubtitle);
  setTracks(list);
}

void TWindowsMediaPlayer::setOpenExtras(const OpenExtras& extras) { d_->nextExtras = extras; }

// The tracks as mpv last listed them; asking mpv would wait on its core.
QList<Track> TWindowsMediaPlayer::tracks(Track::Kind kind) const {
  if (!d_->tracker.open()) return {};
  return kind == Track::Kind::Audio ? d_->trackList.audio : d_->trackList.subtitles;
}

void TWindowsMediaPlayer::selectTrack(Track::Kind kind, int64_t id) {
  if (!d_->tracker.open()) return;
  d_->setAsync(kind == Track::Kind::Audio ? "aid" : "sid", id > 0 ? QByteArray::number(id) : "no");
  // The choice shows at once, until mpv lists it.
  (kind == Track::Kind::Audio ? d_->pendingAudio : d_->pendingSubtitle) = qMax<int64_t>(0, id);
  d_->tracksListed(d_->trackList);
}

void TWindowsMediaPlayer::addSubtitleFile(const QString& path) {
  Impl* d = d_;
  if (!d->tracker.open()) return;
  // Kept with the item, so that playing it again brings the file back.
  d->extras.subtitleFiles << path;
  d->extras.selectSubtitle = int(d->extras.subtitleFiles.size() - 1);
  if (d->subtitlesIssued) d->addSubtitle(path, true);  // else it goes with the item's when it has loaded
}

double TWindowsMediaPlayer::subtitleDelay() const { return d_->subDelay; }

void TWindowsMediaPlayer::setSubtitleDelay(double seconds) {
  if (!std::isfinite(seconds)) return;
  d_->subDelay = seconds;
  d_->setAsync("sub-delay", QByteArray::number(seconds, 'f', 3));
}

double TWindowsMediaPlayer::subtitleScale() const { return d_->subScale; }

void TWindowsMediaPlayer::setSubtitleScale(double factor) {
  if (!std::isfinite(factor)) return;
  d_->subScale = std::clamp(factor, kSmallestSubtitles, kLargestSubtitles);
  d_->setAsync("sub-scale", QByteArray::number(d_->subScale, 'f', 3));
}

double TWindowsMediaPlayer::speed() const { return d_->speed; }

void TWindowsMediaPlayer::setSpeed(double speed) {
  if (!std::isfinite(speed)) return;
  speed = std::clamp(speed, kSlowest, kFastest);
  if (speed == d_->speed) return;
  d_->speed = speed;
  d_->setAsync("speed", QByteArray::number(speed, 'f', 3));
  emit OnSpeedChange();
}

bool TWindowsMediaPlayer::hasVideo() const { return d_->tracker.open() && d_->trackList.hasVideo; }

// As mpv last reported them; asking mpv would wait on its core.
QVariantMap TWindowsMediaPlayer::mediaTags() const { return d_->tracker.open() ? d_->tags : QVariantMap(); }

}  // namespace media
