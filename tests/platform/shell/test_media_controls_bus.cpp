// The media controls' bus interfaces, seen from another client of a private
// session bus: properties, commands, change announcements and seeking.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <limits>

#include "PrivateBus.h"
#include "platform/shell/MediaControlsBus.h"
#include "support/TestSupport.h"

namespace {

using testbus::privateBus;

// Drives shell::MediaControlsBus from a second connection to a private bus and checks the
// properties that client reads, the commands that reach the player and the changes announced.
// Commands stands in for the player: calls are recorded as text in log, while position() answers
// with at, which nothing but a test changes. The fixture connects the client first and then builds
// the bus object over commands_. Tests hand it player state through update(), send requests
// through property(), setProperty() and call(), and compare the log or the values read back. Each
// request is awaited, so the log keeps the order of the calls.
struct Commands : shell::MediaCommands {
  void play() override { log << "play"; }
  void pause() override { log << "pause"; }
  void playPause() override { log << "playPause"; }
  void stop() override { log << "stop"; }
  void next() override { log << "next"; }
  void previous() override { log << "previous"; }
  void setPosition(qint64 us) override { log << QString("position %1").arg(us); }
  qint64 position() const override { return at; }
  // QString::arg writes a double in its shortest form with up to six digits, so 4.0 is logged as
  // "rate 4" and 1.0 as "volume 1"; the expected texts depend on this.
  void setVolume(double v) override { log << QString("volume %1").arg(v); }
  void setRate(double r) override { log << QString("rate %1").arg(r); }
  void openUri(const QString& uri) override { log << "open " + uri; }
  void raise() override { log << "raise"; }
  void quit() override { log << "quit"; }
  QStringList log;
  qint64 at = 2000000;
};

// A bus signal reaches a slot named by its signature.
class ChangeListener : public QObject {
  Q_OBJECT
 public:
  QList<QVariantMap> changes;
 public slots:
  // Keeps one map per signal, so the size of changes is the number of announcements. The interface
  // name and the list of invalidated properties are dropped.
  void changed(const QString&, const QVariantMap& props, const QStringList&) { changes << props; }
};

// Ends in the first field of the MediaIdentity built in SetUp; the two have to change together, or
// the client calls a name nobody owns.
const QString kService = "org.mpris.MediaPlayer2.zarveltest";
const QString kPath = "/org/mpris/MediaPlayer2";
const QString kPlayer = "org.mpris.MediaPlayer2.Player";

class MediaControlsBusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first use of privateBus() starts the daemon and sets DBUS_SESSION_BUS_ADDRESS. It has to
    // come before bus_ is built, which is given no address of its own.
    ASSERT_FALSE(privateBus().address.isEmpty()) << "dbus-daemon did not start";
    client_ = QDBusConnection::connectToBus(privateBus().address, "client");
    ASSERT_TRUE(client_.isConnected());
    bus_ = std::make_unique<shell::MediaControlsBus>(
        shell::MediaIdentity{"zarveltest", "Zarvel", "io.github.zarvel.Zarvel",
                             [] { return QStringList{"video/mp4"}; }},
        &commands_);
    ASSERT_TRUE(bus_->registered());
  }
  void TearDown() override {
    // The bus object goes while commands_, which it holds a pointer to, is still alive. The
    // client's connection is then removed by name, since connectToBus would otherwise hand the old
    // one to the next test.
    bus_.reset();
    QDBusConnection::disconnectFromBus("client");
  }

  // An error reply or a timeout gives an invalid QVariant, which reads as an empty string, 0 or
  // false. Only an expected value other than these also shows that the property was answered.
  QVariant property(const QString& interface, const QString& name) {
    QDBusMessage m =
        QDBusMessage::createMethodCall(kService, kPath, "org.freedesktop.DBus.Properties", "Get");
    m << interface << name;
    const QDBusReply<QDBusVariant> reply = callAndWait(m);
    return reply.isValid() ? reply.value().variant() : QVariant();
  }
  // Calls without blocking this thread, which also serves the player side.
  QDBusMessage callAndWait(const QDBusMessage& m) {
    QDBusPendingCall pending = client_.asyncCall(m);
    testsupport::waitUntil([&] { return pending.isFinished(); }, 5000);
    // If the five seconds pass without an answer, this is a message of type InvalidMessage, which
    // call() reports as a failure and property() turns into an invalid QVariant.
    return pending.reply();
  }
  void setProperty(const QString& name, double value) {
    QDBusMessage set =
        QDBusMessage::createMethodCall(kService, kPath, "org.freedesktop.DBus.Properties", "Set");
    // Set takes its value as a D-Bus variant; a bare double would give the call another signature.
    // The reply is not looked at, so tests judge a Set by the log alone.
    set << kPlayer << name << QVariant::fromValue(QDBusVariant(value));
    callAndWait(set);
  }
  void call(const QString& method, const QVariantList& args = {}, const QString& interface = kPlayer) {
    QDBusMessage m = QDBusMessage::createMethodCall(kService, kPath, interface, method);
    m.setArguments(args);
    const QDBusMessage reply = callAndWait(m);
    // Requests the player is meant to ignore, such as a SetPosition past the end, must also get an
    // ordinary reply: an error fails here, though the test goes on.
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
        << method.toStdString() << reply.errorMessage().toStdString();
  }
  shell::MediaState playing() {
    shell::MediaState s;
    s.status = shell::MediaState::Status::Playing;
    s.url = "file:///m/clip%201.mp4";
    s.title = "clip 1.mp4";
    // Times are in microseconds, so the track lasts 60 s; the seeking tests count on that length.
    s.lengthUs = 60000000;
    s.volume = 0.5;
    s.canGoNext = s.canPlay = s.canSeek = true;
    return s;
  }

  QDBusConnection client_{QString()};
  Commands commands_;
  // Declared after commands_ so that it is destroyed first, even when TearDown has not reset it.
  std::unique_ptr<shell::MediaControlsBus> bus_;
};

TEST_F(MediaControlsBusTest, ShowsThePlayerAndWhatItPlays) {
  const QString root = "org.mpris.MediaPlayer2";
  EXPECT_EQ(property(root, "Identity").toString(), "Zarvel");
  EXPECT_EQ(property(root, "DesktopEntry").toString(), "io.github.zarvel.Zarvel");
  EXPECT_EQ(property(root, "SupportedMimeTypes").toStringList(), QStringList{"video/mp4"});
  EXPECT_EQ(property(root, "SupportedUriSchemes").toStringList(), QStringList{"file"});
  EXPECT_EQ(property(kPlayer, "PlaybackStatus").toString(), "Stopped");
  EXPECT_FALSE(property(kPlayer, "CanGoNext").toBool());

  bus_->update(playing());
  EXPECT_EQ(property(kPlayer, "PlaybackStatus").toString(), "Playing");
  EXPECT_DOUBLE_EQ(property(kPlayer, "Volume").toDouble(), 0.5);
  // The position is not part of the state given to update(): this value comes from
  // Commands::position().
  EXPECT_EQ(property(kPlayer, "Position").toLongLong(), 2000000);
  EXPECT_TRUE(property(kPlayer, "CanSeek").toBool());
  // A nested map arrives still marshalled as a QDBusArgument, so it needs qdbus_cast; toMap()
  // would come back empty.
  const QVariantMap meta = qdbus_cast<QVariantMap>(property(kPlayer, "Metadata"));
  EXPECT_EQ(meta.value("xesam:title").toString(), "clip 1.mp4");
  EXPECT_EQ(meta.value("xesam:url").toString(), "file:///m/clip%201.mp4");
  EXPECT_EQ(meta.value("mpris:length").toLongLong(), 60000000);
  EXPECT_EQ(qdbus_cast<QDBusObjectPath>(meta.value("mpris:trackid")).path(), bus_->trackId());
}

TEST_F(MediaControlsBusTest, AnnouncesOnlyWhatChanged) {
  ChangeListener listener;
  QList<QVariantMap>& changes = listener.changes;
  ASSERT_TRUE(client_.connect(kService, kPath, "org.freedesktop.DBus.Properties", "PropertiesChanged",
                              &listener, SLOT(changed(QString, QVariantMap, QStringList))));
  bus_->update(playing());
  shell::MediaState paused = playing();
  paused.status = shell::MediaState::Status::Paused;
  bus_->update(paused);
  bus_->update(paused);  // nothing new: no announcement
  ASSERT_TRUE(testsupport::waitUntil([&] { return changes.size() >= 2; }, 5000));
  // Waiting for two announcements would not notice a third, so the loop runs a little longer
  // before the exact count is checked.
  testsupport::pump(200);
  ASSERT_EQ(changes.size(), 2);
  EXPECT_TRUE(changes[0].contains("Metadata"));
  EXPECT_EQ(changes[1].keys(), QStringList{"PlaybackStatus"});
  EXPECT_EQ(changes[1].value("PlaybackStatus").toString(), "Paused");
}

TEST_F(MediaControlsBusTest, CommandsReachThePlayer) {
  bus_->update(playing());
  for (const char* m : {"Play", "Pause", "PlayPause", "Stop", "Next", "Previous"}) call(m);
  call("OpenUri", {"file:///m/other.mp4"});
  call("Raise", {}, "org.mpris.MediaPlayer2");
  call("Quit", {}, "org.mpris.MediaPlayer2");
  setProperty("Volume", 0.25);
  EXPECT_EQ(commands_.log, (QStringList{"play", "pause", "playPause", "stop", "next", "previous",
                                        "open file:///m/other.mp4", "raise", "quit", "volume 0.25"}));
}

// Rate is the playing speed: it shows the player's, and a rate asked for is
// brought into the player's range first; 0 pauses.
TEST_F(MediaControlsBusTest, RateFollowsTheSpeedWithinItsRange) {
  EXPECT_DOUBLE_EQ(property(kPlayer, "MinimumRate").toDouble(), 0.25);
  EXPECT_DOUBLE_EQ(property(kPlayer, "MaximumRate").toDouble(), 4.0);
  EXPECT_DOUBLE_EQ(property(kPlayer, "Rate").toDouble(), 1.0);
  bus_->update(playing());

  // Finite rates are clamped to 0.25..4, so 0.1 and -2 both become 0.25 and 10 becomes 4. Zero is
  // taken out before the clamp, and NaN and infinity produce no command.
  const struct {
    double asked;
    QStringList heard;
  } cases[] = {
      {1.5, {"rate 1.5"}}, {0.1, {"rate 0.25"}}, {10, {"rate 4"}}, {-2, {"rate 0.25"}},
      {qQNaN(), {}},       {qInf(), {}},         {0, {"pause"}},
  };
  for (const auto& c : cases) {
    commands_.log.clear();
    setProperty("Rate", c.asked);
    EXPECT_EQ(commands_.log, c.heard) << "Rate " << c.asked;
  }

  ChangeListener listener;
  // Listening starts after the first update, so changes[0] belongs to the faster state, which
  // differs from the earlier one in its rate alone.
  ASSERT_TRUE(client_.connect(kService, kPath, "org.freedesktop.DBus.Properties", "PropertiesChanged",
                              &listener, SLOT(changed(QString, QVariantMap, QStringList))));
  shell::MediaState faster = playing();
  faster.rate = 2.0;
  bus_->update(faster);
  ASSERT_TRUE(testsupport::waitUntil([&] { return !listener.changes.isEmpty(); }, 5000));
  EXPECT_EQ(listener.changes[0], (QVariantMap{{"Rate", 2.0}}));
  EXPECT_DOUBLE_EQ(property(kPlayer, "Rate").toDouble(), 2.0);
}

TEST_F(MediaControlsBusTest, SeeksWithinTheTrackAndMovesOnPastItsEnd) {
  bus_->update(playing());
  const QDBusObjectPath track(bus_->trackId());
  call("SetPosition", {QVariant::fromValue(track), qlonglong(30000000)});
  call("SetPosition", {QVariant::fromValue(QDBusObjectPath("/org/zarvel/track/0")), qlonglong(10000000)});
  call("SetPosition", {QVariant::fromValue(track), qlonglong(90000000)});  // past the end: ignored
  // setPosition() only logs and leaves at unchanged, so each Seek counts from 2 s, not from the 30
  // s set above: 2 + 5 gives 7 s, 2 - 9 stops at 0, and 2 + 70 passes the 60 s length.
  call("Seek", {qlonglong(5000000)});                                      // from 2 s
  call("Seek", {qlonglong(-9000000)});                                     // not before 0
  call("Seek", {qlonglong(70000000)});                                     // past the end: the next file
  EXPECT_EQ(commands_.log, (QStringList{"position 30000000", "position 7000000", "position 0", "next"}));
  // A new file is a new track.
  shell::MediaState other = playing();
  other.url = "file:///m/clip2.mp4";
  bus_->update(other);
  EXPECT_NE(bus_->trackId(), track.path());
}

// Numbers from the bus are anyone's: the extremes of each are brought into
// range before any arithmetic (the sanitizer build aborts on an overflow).
TEST_F(MediaControlsBusTest, ExtremeNumbersAreBroughtIntoRangeFirst) {
  bus_->update(playing());
  const QVariant track = QVariant::fromValue(QDBusObjectPath(bus_->trackId()));
  constexpr qlonglong kMax = std::numeric_limits<qlonglong>::max();
  constexpr qlonglong kMin = std::numeric_limits<qlonglong>::min();
  // The sums for kMax from 2 s and for 1 from kMax do not fit in 64 bits, yet both must count as
  // past the end. For SetPosition both extremes lie outside 0 to 60 s and are ignored, not
  // clamped.
  const struct {
    const char* method;
    QVariantList args;
    qint64 at;  // where the player is
    QStringList heard;
  } calls[] = {
      {"Seek", {kMax}, 2000000, {"next"}},         {"Seek", {kMin}, 2000000, {"position 0"}},
      {"Seek", {qlonglong(1)}, kMax, {"next"}},    {"Seek", {kMin}, kMax, {"position 0"}},
      {"SetPosition", {track, kMax}, 2000000, {}}, {"SetPosition", {track, kMin}, 2000000, {}},
  };
  for (const auto& c : calls) {
    commands_.log.clear();
    commands_.at = c.at;
    call(c.method, c.args);
    EXPECT_EQ(commands_.log, c.heard) << c.method << " " << c.args.last().toLongLong() << " from " << c.at;
  }
  // Huge but finite volumes are clamped to 0..1, while infinities and NaN are dropped without a
  // command.
  const struct {
    double asked;
    QStringList heard;
  } volumes[] = {
      {qQNaN(), {}}, {qInf(), {}}, {-qInf(), {}}, {1e308, {"volume 1"}}, {-1e308, {"volume 0"}},
  };
  for (const auto& v : volumes) {
    commands_.log.clear();
    setProperty("Volume", v.asked);
    EXPECT_EQ(commands_.log, v.heard) << "Volume " << v.asked;
  }
}

// An address longer than any file's is refused unread; one larger than what
// the bus library holds before it pauses reading (63 MiB) leaves the player
// answering on the bus all the same.
TEST_F(MediaControlsBusTest, LongAddressesAreRefusedAndTheBusStaysHeard) {
  const QString start = "file:///";
  // The prefix is counted in, so this address has exactly kMaxUriLength characters and is
  // accepted; one more character is refused.
  const QString longest = start + QString(shell::kMaxUriLength - start.size(), 'a');
  call("OpenUri", {longest});
  call("OpenUri", {longest + 'a'});
  // Compared inside EXPECT_TRUE so that a failure prints the number of calls, not the very long
  // address.
  EXPECT_TRUE(commands_.log == QStringList{"open " + longest}) << commands_.log.size() << " calls heard";

  commands_.log.clear();
  call("OpenUri", {start + QString(70 * 1024 * 1024, 'a')});
  call("Play");
  EXPECT_EQ(commands_.log, QStringList{"play"});
  // Still "Stopped" although Play was heard: the status follows update(), which this test does not
  // call, and not the commands.
  EXPECT_EQ(property(kPlayer, "PlaybackStatus").toString(), "Stopped");
}

}  // namespace

#include "test_media_controls_bus.moc"
