// The Screen tab's popup: the subtitle and audio tracks of the file playing
// now, the subtitles' delay and size, the speed, and full screen; and the
// keys that step through the same choices.
#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

#include "app/MainUnit.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/shell/FileNames.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/toolkit/FileDialog.h"
#include "platform/toolkit/Panel.h"
#include "playback/MediaRules.h"
#include "playback/PlayerStatus.h"
#include "playback/SubtitleFiles.h"
#include "playback/TrackRules.h"

using media::Track;

namespace {

constexpr double kSubtitleDelayStep = 0.1;
constexpr double kSubtitleSizeStep = 1.1;

// The player holds media it can act on: opening, playing, paused or buffering.
bool holdsMedia(const media::TWindowsMediaPlayer* player) {
  return !player->URL().isEmpty() && playback::holdsMedia(player->playState());
}

// A video is on the Screen tab (the player is hidden for audio).
bool showsVideo(const media::TWindowsMediaPlayer* player) {
  return holdsMedia(player) && !player->isHidden() && player->hasVideo();
}

// A command chosen from the popup acts on the media it was readied for only,
// whatever has been opened since.
bool stillPopupMedia(const TMainForm* form) {
  return !form->ScreenPopupChoice.isEmpty() && form->WindowsMediaPlayer1->URL() == form->ScreenPopupChoice;
}

QString subtitleFilter() {
  QStringList patterns;
  for (const QString& ext : playback::kSubtitleExtensions) patterns << QStringLiteral("*") + ext;
  return QCoreApplication::translate("TMainForm", "Subtitles (%1);;All Files (*)")
      .arg(patterns.join(QLatin1Char(' ')));
}

}  // namespace

void TMainForm::buildScreenPopup() {
  ScreenPopup = new QMenu(this);
  ScreenPopup->setAccessibleName(tr("Screen"));
  Subtitles1 = ScreenPopup->addMenu(tr("Subtitles"));
  Audio1 = ScreenPopup->addMenu(tr("Audio"));
  Speed1 = ScreenPopup->addMenu(tr("Speed"));
  ScreenPopup->addSeparator();
  FullScreen1 = ScreenPopup->addAction(tr("Full Screen"));
  FullScreen1->setShortcut(QKeySequence(Qt::Key_F));
  FullScreen1->setShortcutContext(Qt::WidgetShortcut);

  // The fixed items of the Subtitles menu; the tracks go between "None" and
  // the separator each time the popup opens.
  NoSubtitles1 = new QAction(tr("None"), this);
  NoSubtitles1->setCheckable(true);
  LoadSubtitleFile1 = new QAction(tr("Load Subtitle File..."), this);
  SubtitleDelayLater1 = new QAction(tr("Subtitle Delay +0.1 s"), this);
  SubtitleDelayEarlier1 = new QAction(tr("Subtitle Delay -0.1 s"), this);
  SubtitleLarger1 = new QAction(tr("Larger"), this);
  SubtitleSmaller1 = new QAction(tr("Smaller"), this);

  auto* speeds = new QActionGroup(Speed1);
  for (double s : playback::speedSteps()) {
    QAction* a = Speed1->addAction(playback::speedCaption(s));
    a->setCheckable(true);
    a->setData(s);
    speeds->addAction(a);
    connect(a, &QAction::triggered, this, [this, s] { SetSpeed(s); });
  }
}

void TMainForm::connectScreenHandlers() {
  using media::TWindowsMediaPlayer;
  connect(WindowsMediaPlayer1, &TWindowsMediaPlayer::OnRightClick, this,
          [this](int x, int y) { ShowScreenPopup(WindowsMediaPlayer1->mapToGlobal(QPoint(x, y))); });
  // Over the background picture and the panel's black (audio, nothing open).
  for (QWidget* w : std::initializer_list<QWidget*>{BackImage, ScreenPanel}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& p) { ShowScreenPopup(w->mapToGlobal(p)); });
  }
  connect(NoSubtitles1, &QAction::triggered, this, [this] { SubtitleTrackClick(0); });
  connect(LoadSubtitleFile1, &QAction::triggered, this, &TMainForm::LoadSubtitleFile1Click);
  auto onPopupMedia = [this](QAction* a, auto command) {
    connect(a, &QAction::triggered, this, [this, command] {
      if (stillPopupMedia(this)) command();
    });
  };
  onPopupMedia(SubtitleDelayLater1, [this] { SubtitleDelayBy(kSubtitleDelayStep); });
  onPopupMedia(SubtitleDelayEarlier1, [this] { SubtitleDelayBy(-kSubtitleDelayStep); });
  onPopupMedia(SubtitleLarger1, [this] { SubtitleSizeBy(kSubtitleSizeStep); });
  onPopupMedia(SubtitleSmaller1, [this] { SubtitleSizeBy(1 / kSubtitleSizeStep); });
  onPopupMedia(FullScreen1, [this] { ToggleFullScreen(); });
  connect(WindowsMediaPlayer1, &TWindowsMediaPlayer::OnSubtitleError, this, &TMainForm::SubtitleError);
  // An item chosen by an accessibility client is triggered without the menu.
  for (QMenu* m : {ScreenPopup, Subtitles1, Audio1, Speed1})
    connect(m, &QMenu::triggered, ScreenPopup, &QMenu::hide, Qt::QueuedConnection);
}

void TMainForm::ShowScreenPopup(const QPoint& globalPos) {
  ScreenPopupPopup();
  ScreenPopup->popup(globalPos);
}

void TMainForm::ScreenPopupPopup() {
  media::TWindowsMediaPlayer* player = WindowsMediaPlayer1;
  ScreenPopupChoice = player->URL();
  const bool open = holdsMedia(player);
  const bool video = showsVideo(player);

  // Subtitles: "None", the tracks, then the commands on them. The tracks'
  // items and groups of the last time go with the menu's clearing.
  for (QMenu* m : {Subtitles1, Audio1})
    qDeleteAll(m->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
  Subtitles1->clear();
  const QList<Track> subs = open ? player->tracks(Track::Kind::Subtitle) : QList<Track>();
  auto* subGroup = new QActionGroup(Subtitles1);
  Subtitles1->addAction(NoSubtitles1);
  subGroup->addAction(NoSubtitles1);
  bool anySelected = false;
  for (const Track& t : subs) {
    QAction* a = Subtitles1->addAction(t.name);
    a->setCheckable(true);
    a->setChecked(t.selected);
    subGroup->addAction(a);
    anySelected = anySelected || t.selected;
    connect(a, &QAction::triggered, this, [this, id = t.id] { SubtitleTrackClick(id); });
  }
  NoSubtitles1->setChecked(!anySelected);
  NoSubtitles1->setEnabled(!subs.isEmpty());
  Subtitles1->addSeparator();
  Subtitles1->addActions(
      {LoadSubtitleFile1, SubtitleDelayLater1, SubtitleDelayEarlier1, SubtitleLarger1, SubtitleSmaller1});
  LoadSubtitleFile1->setEnabled(video);
  for (QAction* a : {SubtitleDelayLater1, SubtitleDelayEarlier1, SubtitleLarger1, SubtitleSmaller1})
    a->setEnabled(video && anySelected);
  Subtitles1->setEnabled(video);

  // Audio: the tracks, the one playing checked.
  Audio1->clear();
  const QList<Track> audio = open ? player->tracks(Track::Kind::Audio) : QList<Track>();
  auto* audioGroup = new QActionGroup(Audio1);
  for (const Track& t : audio) {
    QAction* a = Audio1->addAction(t.name);
    a->setCheckable(true);
    a->setChecked(t.selected);
    audioGroup->addAction(a);
    connect(a, &QAction::triggered, this, [this, id = t.id] { AudioTrackClick(id); });
  }
  Audio1->setEnabled(!audio.isEmpty());

  // Speed: held from file to file, so offered whenever something is open.
  for (QAction* a : Speed1->actions())
    a->setChecked(playback::sameSpeed(a->data().toDouble(), player->speed()));
  Speed1->setEnabled(open);

  FullScreen1->setEnabled(video && (player->playState() == media::psPlaying || player->fullScreen()));
}

void TMainForm::SubtitleTrackClick(qint64 id) {
  if (stillPopupMedia(this)) WindowsMediaPlayer1->selectTrack(Track::Kind::Subtitle, id);
}

void TMainForm::AudioTrackClick(qint64 id) {
  if (stillPopupMedia(this)) WindowsMediaPlayer1->selectTrack(Track::Kind::Audio, id);
}

void TMainForm::LoadSubtitleFile1Click() {
  if (!stillPopupMedia(this)) return;
  const QString video = ScreenPopupChoice;
  const QString file =
      toolkit::openFileName(this, tr("Load Subtitle File"), shell::folderPart(video), subtitleFilter());
  // The video may have changed while the dialog was open.
  if (file.isEmpty() || WindowsMediaPlayer1->URL() != video) return;
  WindowsMediaPlayer1->addSubtitleFile(file);
}

void TMainForm::SubtitleDelayBy(double seconds) {
  WindowsMediaPlayer1->setSubtitleDelay(WindowsMediaPlayer1->subtitleDelay() + seconds);
}

void TMainForm::SubtitleSizeBy(double factor) {
  WindowsMediaPlayer1->setSubtitleScale(WindowsMediaPlayer1->subtitleScale() * factor);
}

void TMainForm::SetSpeed(double speed) { WindowsMediaPlayer1->setSpeed(speed); }

void TMainForm::ChangeSpeedBy(int direction) {
  SetSpeed(playback::steppedSpeed(WindowsMediaPlayer1->speed(), direction));
}

namespace {
void cycle(media::TWindowsMediaPlayer* player, Track::Kind kind, bool withNone) {
  QList<int64_t> ids;
  int64_t current = 0;
  for (const Track& t : player->tracks(kind)) {
    ids << t.id;
    if (t.selected) current = t.id;
  }
  if (ids.isEmpty() || (!withNone && ids.size() < 2)) return;
  player->selectTrack(kind, playback::nextTrackId(ids, current, withNone));
}
}  // namespace

void TMainForm::CycleSubtitles() {
  if (showsVideo(WindowsMediaPlayer1)) cycle(WindowsMediaPlayer1, Track::Kind::Subtitle, true);
}

void TMainForm::CycleAudio() { cycle(WindowsMediaPlayer1, Track::Kind::Audio, false); }

void TMainForm::SubtitleError(const QString& path) {
  toolkit::ShowMessage(tr("Unable to Load Subtitle File: %1").arg(shell::namePart(path)));
}

bool TMainForm::LoadSubtitleIntoVideo(const QString& path) {
  if (!showsVideo(WindowsMediaPlayer1)) return false;
  WindowsMediaPlayer1->addSubtitleFile(path);
  return true;
}
