#pragma once
// The media player control the main window embeds, on libmpv. It keeps the
// operations, state numbers and events of the control the program was designed
// around, so the playback handlers read as they were written.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <cstdint>

struct mpv_handle;

namespace media {

class TWindowsMediaPlayer;
namespace detail {
struct PlayerAccess;
}

// playState values.
enum PlayState {
  psUndefined = 0,
  psStopped = 1,
  psPaused = 2,
  psPlaying = 3,
  psScanForward = 4,
  psScanReverse = 5,
  psBuffering = 6,
  psWaiting = 7,
  psMediaEnded = 8,
  psTransitioning = 9,
  psReady = 10,
  psReconnecting = 11,
};

// How the video reaches the screen; chosen at run time from the platform.
enum class VideoOutput {
  None,       // no display (offscreen platform): vo=null
  WindowId,   // native child window handed to mpv (X11, Windows)
  RenderApi,  // mpv's render API in a QOpenGLWidget (Wayland)
};

// One audio or subtitle track of the file playing now, as mpv lists it.
struct Track {
  enum class Kind { Audio, Subtitle };
  Kind kind = Kind::Audio;
  int64_t id = 0;  // mpv's track id within its kind
  // What a menu shows. Subtitles: the language's English name, then a title
  // that says more in brackets, then " (Forced)": "English", "English
  // (Signs)", "German (Forced)"; "Track 3" with neither language nor title; a
  // file of its own by its file name: "film.srt", "film.srt (English)".
  // Audio: language and title joined by " - ", then codec and channels:
  // "English (AAC, 2 ch)", "German - Commentary (AC3, 6 ch)". Names that
  // two tracks of a kind would share get the track's number: "English
  // (Track 1)", "English (Track 3)".
  QString name;
  QString language;  // as the file tags it ("eng", "de"), may be empty
  bool selected = false;
  bool external = false;  // loaded from a file of its own
  bool operator==(const Track&) const = default;
};

// What the next opening of a file brings besides the file itself; taken by
// the next setURL and used for that one file.
struct OpenExtras {
  double startSeconds = 0;    // play starts here (0: at the start)
  QStringList subtitleFiles;  // loaded into the file once it has opened
  int selectSubtitle = -1;    // the one of them shown; -1: the file's own choice
};

class TWindowsMediaPlayer : public QWidget {
  Q_OBJECT
 public:
  explicit TWindowsMediaPlayer(QWidget* parent);
  ~TWindowsMediaPlayer() override;

  // Setting URL opens the media (and starts it when settings.autoStart).
  QString URL() const;
  void setURL(const QString& url);

  bool stretchToFit() const;
  void setStretchToFit(bool on);

  int playState() const;

  bool fullScreen() const;
  void setFullScreen(bool on);

  // Releases the media; the player goes idle.
  void close();

  VideoOutput videoOutput() const;

  class Settings {
   public:
    bool autoStart() const;
    void setAutoStart(bool on);
    bool mute() const;
    void setMute(bool on);
    int volume() const;
    void setVolume(int v);  // 0 to 100
   private:
    friend class TWindowsMediaPlayer;
    explicit Settings(TWindowsMediaPlayer* p) : p_(p) {}
    TWindowsMediaPlayer* p_;
  } settings{this};

  class Controls {
   public:
    void play();
    void stop();
    void pause();
    double currentPosition() const;  // seconds, 0 when unknown
    void setCurrentPosition(double seconds);
   private:
    friend class TWindowsMediaPlayer;
    explicit Controls(TWindowsMediaPlayer* p) : p_(p) {}
    TWindowsMediaPlayer* p_;
  } controls{this};

  class CurrentMedia {
   public:
    double duration() const;  // seconds, 0 when unknown, never negative
   private:
    friend class TWindowsMediaPlayer;
    explicit CurrentMedia(TWindowsMediaPlayer* p) : p_(p) {}
    TWindowsMediaPlayer* p_;
  } currentMedia{this};

  class Network {
   public:
    int bufferingProgress() const;  // percent, 100 when done or unknown
   private:
    friend class TWindowsMediaPlayer;
    explicit Network(TWindowsMediaPlayer* p) : p_(p) {}
    TWindowsMediaPlayer* p_;
  } network{this};

  // --- beyond the original control: tracks, subtitles and speed ---------
  // Taken by the next setURL (and by nothing else). A play() that opens the
  // media again after its end or a stop starts it from 0 but loads the same
  // subtitle files again.
  void setOpenExtras(const OpenExtras& extras);
  // The tracks of the open file, as mpv last listed them (OnTracksChange
  // tells when that changes); empty when none is open.
  QList<Track> tracks(Track::Kind kind) const;
  // Shows (plays) the track, for the open file only; an id of 0 shows no
  // subtitle (plays no audio).
  void selectTrack(Track::Kind kind, int64_t id);
  // Loads a subtitle file into the open file and shows it; a file that
  // cannot be read or parsed is reported by OnSubtitleError. It stays with
  // the media: playing it again after its end or a stop loads it again.
  // Nothing happens when no media is open.
  void addSubtitleFile(const QString& path);
  // Subtitle delay in seconds and size factor (0.25 to 4) of the open file;
  // each file starts at 0 and 1.
  double subtitleDelay() const;
  void setSubtitleDelay(double seconds);
  double subtitleScale() const;
  void setSubtitleScale(double factor);
  // Playing speed, 1 normal, 0.25 to 4; the pitch stays. Holds from file to
  // file.
  double speed() const;
  void setSpeed(double speed);
  // The open file holds a picture that moves (not only cover art or a still
  // image).
  bool hasVideo() const;
  // The open file's tags as mpv read them ("title", "artist", "album",
  // "track"..., each name as the file spells it); empty when none is open.
  // OnTagsChange tells when they change.
  QVariantMap mediaTags() const;

  // Test and bench hooks: extra mpv options given before initialisation
  // (for example "untimed" or "speed"); must be called before the first use.
  static void setExtraOptions(const QList<QPair<QString, QString>>& options);

 signals:
  void OnStatusChange();
  void OnMediaError(const QString& item);
  void OnDoubleClick(int button, int shift, int x, int y);
  // A right click on the control (on its video, too, where mpv's own window
  // takes the mouse) or its menu key, at a point of the control.
  void OnRightClick(int x, int y);
  // The open file's track list, or which of its tracks plays, changed.
  void OnTracksChange();
  // A subtitle file could not be loaded; the media plays on.
  void OnSubtitleError(const QString& path);
  // The speed changed (by setSpeed).
  void OnSpeedChange();
  // The open file's tags changed (mediaTags).
  void OnTagsChange();
  // The wheel turned over the video (mpv's own window): notches, up positive.
  void OnWheel(int notches);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  friend struct detail::PlayerAccess;
  struct Impl;
  Impl* d_;  // owned; deleted in the destructor
};

}  // namespace media
