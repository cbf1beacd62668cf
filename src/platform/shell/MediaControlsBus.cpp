/*
 * Puts the player on the session bus as an MPRIS2 object. Two adaptors, children of
 * MediaControlsBus, answer the bus: reads come mostly from the stored MediaState, while calls and
 * property writes are checked and passed to MediaCommands. In the other direction, update() stores
 * a new state and announces the properties that differ, and seeked() announces jumps in the
 * position. The adaptors change no state themselves, so the effect of a command shows on the bus
 * once update() is called with it.
 */
#include "platform/shell/MediaControlsBus.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QVariantMap>
#include <QtNumeric>
#include <cmath>
#include <limits>

namespace shell {
namespace {

const QString kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kNoTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");

// These words are fixed values of the interface, so they must not be translated.
QString statusText(MediaState::Status s) {
  switch (s) {
    case MediaState::Status::Playing:
      return QStringLiteral("Playing");
    case MediaState::Status::Paused:
      return QStringLiteral("Paused");
    case MediaState::Status::Stopped:
      break;
  }
  return QStringLiteral("Stopped");
}

QVariantMap metadataOf(const MediaState& s, const QString& trackId) {
  QVariantMap m;
  m.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(trackId)));
  // Without a media address the track id stands alone, so a title or artist left in the state is
  // not shown.
  if (s.url.isEmpty()) return m;
  m.insert(QStringLiteral("xesam:url"), s.url);
  m.insert(QStringLiteral("xesam:title"), s.title);
  if (!s.artists.isEmpty()) m.insert(QStringLiteral("xesam:artist"), s.artists);
  if (!s.album.isEmpty()) m.insert(QStringLiteral("xesam:album"), s.album);
  if (s.trackNumber > 0) m.insert(QStringLiteral("xesam:trackNumber"), s.trackNumber);
  if (!s.artUrl.isEmpty()) m.insert(QStringLiteral("mpris:artUrl"), s.artUrl);
  // The cast fixes the D-Bus type at a signed 64-bit integer, which the interface asks for; an
  // unknown length is left out rather than sent as 0.
  if (s.lengthUs > 0) m.insert(QStringLiteral("mpris:length"), qlonglong(s.lengthUs));
  return m;
}

// The player's properties as the bus shows them.
QVariantMap playerProperties(const MediaState& s, const QString& trackId) {
  // This is the set update() compares, so a property missing here is never announced by it.
  // Position is left out because it moves steadily and is not in MediaState; the rate limits and
  // CanControl are constants.
  return {
      {QStringLiteral("PlaybackStatus"), statusText(s.status)},
      {QStringLiteral("Metadata"), metadataOf(s, trackId)},
      {QStringLiteral("Volume"), s.volume},
      {QStringLiteral("Rate"), s.rate},
      {QStringLiteral("CanGoNext"), s.canGoNext},
      {QStringLiteral("CanGoPrevious"), s.canGoNext},
      {QStringLiteral("CanPlay"), s.canPlay},
      {QStringLiteral("CanPause"), s.canPlay},
      {QStringLiteral("CanSeek"), s.canSeek},
  };
}

// libdbus stops reading a connection while the messages it holds exceed a
// size (63 MiB by default) and starts again when one is freed. Calls to our
// objects are freed on the main thread, and Qt's watch on the bus is a socket
// notifier of the bus's own thread, which cannot be enabled from another: one
// large call would leave the connection deaf for the rest of the run. So the
// size is lifted and reading never stops; the bus daemon bounds each message.
void keepReading(const QDBusConnection& bus) {
  using SetSize = void (*)(void*, long);
  static const auto setSize =
      reinterpret_cast<SetSize>(::dlsym(RTLD_DEFAULT, "dbus_connection_set_max_received_size"));
  // Without the symbol or a live connection the limit stays as it was.
  if (setSize && bus.internalPointer()) setSize(bus.internalPointer(), std::numeric_limits<long>::max());
}

}  // namespace

// Qt exports the properties and public slots under their C++ names, so renaming one here changes
// the interface that callers see.
class RootAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
  Q_PROPERTY(bool CanQuit READ yes)
  Q_PROPERTY(bool CanRaise READ yes)
  Q_PROPERTY(bool HasTrackList READ no)
  Q_PROPERTY(QString Identity READ identity)
  Q_PROPERTY(QString DesktopEntry READ desktopEntry)
  Q_PROPERTY(QStringList SupportedUriSchemes READ uriSchemes)
  Q_PROPERTY(QStringList SupportedMimeTypes READ mimeTypes)
 public:
  RootAdaptor(MediaControlsBus* bus, QObject* holder) : QDBusAbstractAdaptor(holder), bus_(bus) {}
  bool yes() const { return true; }
  bool no() const { return false; }
  QString identity() const { return bus_->identity().identity; }
  QString desktopEntry() const { return bus_->identity().desktopEntry; }
  QStringList uriSchemes() const { return {QStringLiteral("file")}; }
  QStringList mimeTypes() const {
    const auto& types = bus_->identity().mimeTypes;
    // Calling an empty std::function throws, so an identity without a mimeTypes callback gives an
    // empty list.
    return types ? types() : QStringList();
  }

 public slots:
  void Raise() { bus_->commands()->raise(); }
  void Quit() { bus_->commands()->quit(); }

 private:
  MediaControlsBus* bus_;
};

class PlayerAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
  Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
  Q_PROPERTY(double Rate READ rate WRITE setRate)
  Q_PROPERTY(double MinimumRate READ minimumRate)
  Q_PROPERTY(double MaximumRate READ maximumRate)
  Q_PROPERTY(QVariantMap Metadata READ metadata)
  Q_PROPERTY(double Volume READ volume WRITE setVolume)
  Q_PROPERTY(qlonglong Position READ position)
  Q_PROPERTY(bool CanGoNext READ canGoNext)
  Q_PROPERTY(bool CanGoPrevious READ canGoNext)
  Q_PROPERTY(bool CanPlay READ canPlay)
  Q_PROPERTY(bool CanPause READ canPlay)
  Q_PROPERTY(bool CanSeek READ canSeek)
  Q_PROPERTY(bool CanControl READ canControl)
 public:
  PlayerAdaptor(MediaControlsBus* bus, QObject* holder) : QDBusAbstractAdaptor(holder), bus_(bus) {}
  QString playbackStatus() const { return statusText(state().status); }
  double rate() const { return state().rate; }
  double minimumRate() const { return kMinimumRate; }
  double maximumRate() const { return kMaximumRate; }
  // Finite rates are clamped rather than refused: 9 becomes 4.0, and both 0.1 and -1 become 0.25.
  // NaN and infinities are dropped first, as clamping gives no sensible speed for them.
  void setRate(double r) {
    if (!std::isfinite(r)) return;
    // A rate of 0 is a pause, as the interface asks.
    if (r == 0) {
      bus_->commands()->pause();
      return;
    }
    bus_->commands()->setRate(qBound(kMinimumRate, r, kMaximumRate));
  }
  QVariantMap metadata() const { return metadataOf(state(), bus_->trackId()); }
  double volume() const { return state().volume; }
  void setVolume(double v) {
    if (!std::isfinite(v)) return;
    // Out-of-range volumes are clamped: 1.7 becomes 1.0 and -0.2 becomes 0.0.
    bus_->commands()->setVolume(qBound(0.0, v, 1.0));
  }
  // Asked of the player at each read, since the stored state holds no position.
  qlonglong position() const { return bus_->commands()->position(); }
  bool canGoNext() const { return state().canGoNext; }
  bool canPlay() const { return state().canPlay; }
  bool canSeek() const { return state().canSeek; }
  bool canControl() const { return true; }

 public slots:
  void Play() { bus_->commands()->play(); }
  void Pause() { bus_->commands()->pause(); }
  void PlayPause() { bus_->commands()->playPause(); }
  void Stop() { bus_->commands()->stop(); }
  void Next() { bus_->commands()->next(); }
  void Previous() { bus_->commands()->previous(); }
  // The numbers a caller sends are anyone's: an offset near either end of
  // its range saturates instead of overflowing.
  void Seek(qlonglong offset) {
    // Seek is relative, and a call while seeking is not possible is ignored without an error
    // reply.
    if (!state().canSeek) return;
    qint64 target = 0;
    if (qAddOverflow<qint64>(position(), offset, &target))
      target = offset > 0 ? std::numeric_limits<qint64>::max() : 0;
    // Going back past the start stops at 0: at 10,000,000 us, an offset of -15,000,000 gives
    // -5,000,000, then 0.
    target = qMax<qint64>(0, target);
    // Past the end moves on, as the interface asks.
    if (target > state().lengthUs) {
      // With no next track a seek past the end does nothing, and playback stays where it is.
      if (state().canGoNext) bus_->commands()->next();
      return;
    }
    bus_->commands()->setPosition(target);
    bus_->seeked(target);
  }
  void SetPosition(const QDBusObjectPath& track, qlonglong at) {
    // The track id guards against a request meant for a track that has since been replaced. Unlike
    // Seek, a position out of range is ignored, not clamped or turned into a skip; the end itself
    // is allowed.
    if (!state().canSeek || track.path() != bus_->trackId() || at < 0 || at > state().lengthUs) return;
    bus_->commands()->setPosition(at);
    bus_->seeked(at);
  }
  void OpenUri(const QString& uri) {
    // The limit counts UTF-16 units, and a text of exactly 65,536 still passes.
    if (uri.size() > kMaxUriLength) return;
    bus_->commands()->openUri(uri);
  }

 signals:
  void Seeked(qlonglong position);

 private:
  const MediaState& state() const { return bus_->state(); }
  MediaControlsBus* bus_;
};

// The commands object is kept but not owned. The adaptors use it without a null check, so it must
// be valid for as long as calls from the bus can arrive.
MediaControlsBus::MediaControlsBus(const MediaIdentity& identity, MediaCommands* commands, QObject* parent)
    : QObject(parent), identity_(identity), commands_(commands) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  keepReading(bus);
  // The adaptors have to be children of the object being registered, because ExportAdaptors finds
  // them there; as children they are also deleted with it.
  new RootAdaptor(this, this);
  new PlayerAdaptor(this, this);
  // The object is registered before the name, so a listener that sees the name appear finds the
  // object already in place.
  if (!bus.registerObject(kObjectPath, this, QDBusConnection::ExportAdaptors)) return;
  // A second player on the same bus (another runtime folder) takes the
  // per-process name the interface provides for that.
  const QString name = QStringLiteral("org.mpris.MediaPlayer2.") + identity_.busName;
  // With a process id of 4321 the second candidate is the first one followed by ".instance4321".
  // The name that succeeds is kept for the destructor to release.
  for (const QString& candidate :
       {name, name + QStringLiteral(".instance") + QString::number(QCoreApplication::applicationPid())}) {
    if (bus.registerService(candidate)) {
      serviceName_ = candidate;
      registered_ = true;
      return;
    }
  }
  // Neither name could be had, so the object is withdrawn. registered_ stays false: update() still
  // stores states but sends nothing.
  bus.unregisterObject(kObjectPath);
}

MediaControlsBus::~MediaControlsBus() {
  if (!registered_) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  bus.unregisterService(serviceName_);
  bus.unregisterObject(kObjectPath);
}

// The number grows at each change of address, including to none: opening A, then B, then nothing,
// then A again gives 1, 2, NoTrack and 4. Returning to an address therefore does not bring back
// its old id.
QString MediaControlsBus::trackId() const {
  return state_.url.isEmpty() ? kNoTrack : QStringLiteral("/org/zarvel/track/%1").arg(track_);
}

void MediaControlsBus::update(const MediaState& state) {
  if (state == state_) return;
  // Taken before track_ and state_ change, because trackId() reads both; later, the old metadata
  // would carry the new track's id.
  const QVariantMap before = registered_ ? playerProperties(state_, trackId()) : QVariantMap();
  if (state.url != state_.url) ++track_;
  state_ = state;
  if (!registered_) return;
  // Properties equal to their old value are erased, so a volume going from 0.5 to 0.8 sends Volume
  // alone. Metadata is one property: a new title resends the whole map, under the same track id if
  // the address is unchanged.
  QVariantMap changed = playerProperties(state_, trackId());
  for (auto it = changed.begin(); it != changed.end();)
    it = before.value(it.key()) == it.value() ? changed.erase(it) : std::next(it);
  // States can differ with nothing to announce, such as a new title while the address is empty.
  if (changed.isEmpty()) return;
  QDBusMessage signal = QDBusMessage::createSignal(
      kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
  // The last argument lists properties that changed without their value being sent; it is empty
  // because the values are all in the map.
  signal << kPlayerInterface << changed << QStringList();
  QDBusConnection::sessionBus().send(signal);
}

// Needed for jumps because PropertiesChanged carries no position. The stored state is not touched.
void MediaControlsBus::seeked(qint64 us) {
  if (!registered_) return;
  QDBusMessage signal = QDBusMessage::createSignal(kObjectPath, kPlayerInterface, QStringLiteral("Seeked"));
  signal << qlonglong(us);
  QDBusConnection::sessionBus().send(signal);
}

}  // namespace shell

#include "MediaControlsBus.moc"
