#pragma once
// The desktop's media controls (media keys, panel applets, playerctl) reach
// the player through the session bus, by the MPRIS2 interfaces. With no
// session bus nothing is registered and nothing happens.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace shell {

// The playing speeds the player offers (1 is normal).
inline constexpr double kMinimumRate = 0.25;
inline constexpr double kMaximumRate = 4.0;
// Longer addresses from the bus are refused unread: no file's address comes
// near it.
inline constexpr qsizetype kMaxUriLength = 64 * 1024;

// What the media controls show of the player.
struct MediaState {
  enum class Status { Stopped, Playing, Paused };
  Status status = Status::Stopped;
  QString url;             // the media's address (file:// for a file), empty when none
  QString title;           // shown as the track's title
  QStringList artists;     // from the file's tags; empty when it has none
  QString album;
  int trackNumber = 0;     // 0 when not tagged
  QString artUrl;          // a file:// address of the cover picture, or empty
  qint64 lengthUs = 0;     // 0 when unknown
  double volume = 1.0;     // 0 to 1
  double rate = 1.0;       // the playing speed, kMinimumRate to kMaximumRate
  bool canGoNext = false;  // also Previous
  bool canPlay = false;    // also Pause
  bool canSeek = false;
  bool operator==(const MediaState&) const = default;
};

// The commands the media controls send; positions in microseconds.
class MediaCommands {
 public:
  virtual ~MediaCommands() = default;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void playPause() = 0;
  virtual void stop() = 0;
  virtual void next() = 0;
  virtual void previous() = 0;
  virtual void setPosition(qint64 us) = 0;
  virtual qint64 position() const = 0;
  virtual void setVolume(double volume) = 0;
  virtual void setRate(double rate) = 0;         // within kMinimumRate to kMaximumRate
  virtual void openUri(const QString& uri) = 0;  // at most kMaxUriLength characters
  virtual void raise() = 0;
  virtual void quit() = 0;
};

struct MediaIdentity {
  QString busName;                         // "org.mpris.MediaPlayer2." and this
  QString identity;                        // the program's name as people read it
  QString desktopEntry;                    // the desktop entry's name without ".desktop"
  std::function<QStringList()> mimeTypes;  // asked for only when a listener reads them
};

class MediaControlsBus : public QObject {
  Q_OBJECT
 public:
  MediaControlsBus(const MediaIdentity& identity, MediaCommands* commands, QObject* parent = nullptr);
  ~MediaControlsBus() override;

  bool registered() const { return registered_; }
  const MediaIdentity& identity() const { return identity_; }
  MediaCommands* commands() const { return commands_; }

  const MediaState& state() const { return state_; }
  // The track's object path; a new one for each new media address.
  QString trackId() const;
  // Publishes a new state, announcing what changed to the listeners.
  void update(const MediaState& state);
  // Announces a jump in the position (not its steady movement).
  void seeked(qint64 us);

 private:
  MediaIdentity identity_;
  MediaCommands* commands_;
  MediaState state_;
  quint64 track_ = 0;
  bool registered_ = false;
  QString serviceName_;
};

}  // namespace shell
