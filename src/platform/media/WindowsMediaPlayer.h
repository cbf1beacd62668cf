#pragma once
// The media player control the main window embeds, on libmpv. It keeps the
// operations, state numbers and events of the control the program was designed
// around, so the playback handlers read as they were written.

#include <QString>
#include <QWidget>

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

  // Test and bench hooks: extra mpv options given before initialisation
  // (for example "untimed" or "speed"); must be called before the first use.
  static void setExtraOptions(const QList<QPair<QString, QString>>& options);

 signals:
  void OnStatusChange();
  void OnMediaError(const QString& item);
  void OnDoubleClick(int button, int shift, int x, int y);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  friend struct detail::PlayerAccess;
  struct Impl;
  Impl* d_;  // owned; deleted in the destructor
};

}  // namespace media
