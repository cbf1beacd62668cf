// Keeping the screen awake, against a stand-in for the desktop's screen-saver
// service on a private bus: one Inhibit for as long as it is wanted, its
// cookie given back (also when the answer comes late, and at the end), and
// nothing said when no service is there.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <algorithm>

#include "PrivateBus.h"
#include "platform/shell/ScreenSaver.h"
#include "support/TestSupport.h"

namespace {

const QString kName = "org.freedesktop.ScreenSaver";
const QString kPath = "/org/freedesktop/ScreenSaver";

struct Call {
  QString method;  // "Inhibit" or "UnInhibit"
  QString path;
  uint cookie = 0;  // given (Inhibit) or given back (UnInhibit)
  QStringList args;
};

// The desktop's service as a stand-in: numbers each Inhibit, and on hold
// answers only when told to.
class FakeScreenSaver : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
 public:
  QList<Call> calls;
  bool hold = false;
  int count(const QString& method) const {
    return int(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.method == method; }));
  }
  void answerHeld(QDBusConnection& bus) {
    for (const auto& [m, cookie] : held_) bus.send(m.createReply(cookie));
    held_.clear();
  }

 public slots:
  uint Inhibit(const QString& application, const QString& reason) {
    const uint cookie = ++last_;
    calls << Call{"Inhibit", message().path(), cookie, {application, reason}};
    if (hold) {
      setDelayedReply(true);
      held_ << qMakePair(message(), cookie);
    }
    return cookie;
  }
  void UnInhibit(uint cookie) { calls << Call{"UnInhibit", message().path(), cookie, {}}; }

 private:
  uint last_ = 40;
  QList<QPair<QDBusMessage, uint>> held_;
};

// Anything Qt would print (a warning from the bus, say) is caught here.
QStringList& printed() {
  static QStringList lines;
  return lines;
}

class ScreenSaverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString address = testbus::privateBus().address;
    if (address.isEmpty()) GTEST_SKIP() << "dbus-daemon could not be started";
    service_ = QDBusConnection::connectToBus(address, "screensaver-service");
    client_ = QDBusConnection::connectToBus(address, "screensaver-client");
    ASSERT_TRUE(service_.isConnected() && client_.isConnected());
    printed().clear();
    previousHandler_ = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { printed() << text; });
  }
  void TearDown() override {
    qInstallMessageHandler(previousHandler_);
    service_.unregisterService(kName);
    for (const QString& path : {kPath, QString("/ScreenSaver")}) service_.unregisterObject(path);
    QDBusConnection::disconnectFromBus("screensaver-client");
    QDBusConnection::disconnectFromBus("screensaver-service");
  }
  void serve(const QString& path = kPath) {
    ASSERT_TRUE(service_.registerObject(path, &fake_, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service_.registerService(kName));
  }
  // Waits for the service to have heard `n` calls, then a moment more to
  // see that no further one comes.
  void expectCalls(int n) {
    EXPECT_TRUE(testsupport::waitUntil([&] { return fake_.calls.size() >= n; }, 5000));
    testsupport::pump(150);
    EXPECT_EQ(fake_.calls.size(), n);
  }
  Call call(int i) const { return fake_.calls.value(i); }  // empty when not heard

  QDBusConnection service_{QString()};
  QDBusConnection client_{QString()};
  FakeScreenSaver fake_;
  QtMessageHandler previousHandler_ = nullptr;
};

TEST_F(ScreenSaverTest, InhibitsOnceAndGivesTheSameCookieBack) {
  serve();
  shell::ScreenSaverInhibitor inhibitor(client_);
  inhibitor.setInhibited(true);
  inhibitor.setInhibited(true);
  expectCalls(1);
  EXPECT_EQ(call(0).method, "Inhibit");
  EXPECT_EQ(call(0).path, kPath);
  EXPECT_EQ(call(0).args, (QStringList{"Zarvel", "Playing a video"}));
  inhibitor.setInhibited(true);  // held already: nothing asked
  inhibitor.setInhibited(false);
  inhibitor.setInhibited(false);
  expectCalls(2);
  EXPECT_EQ(call(1).method, "UnInhibit");
  EXPECT_EQ(call(1).cookie, call(0).cookie);
  EXPECT_FALSE(inhibitor.inhibited());

  inhibitor.setInhibited(true);
  expectCalls(3);
  EXPECT_EQ(call(2).method, "Inhibit");
  EXPECT_NE(call(2).cookie, call(0).cookie);
  EXPECT_TRUE(printed().isEmpty()) << printed().join('\n').toStdString();
}

// A change asked for while the service has not answered yet is settled by
// the answer: a cookie no longer wanted goes back at once, one wanted again
// is kept.
TEST_F(ScreenSaverTest, TheLateAnswerSettlesWhatWasAskedMeanwhile) {
  serve();
  fake_.hold = true;
  for (const bool wantedAgain : {false, true}) {
    SCOPED_TRACE(wantedAgain ? "off and on again" : "off");
    fake_.calls.clear();
    shell::ScreenSaverInhibitor inhibitor(client_);
    inhibitor.setInhibited(true);
    expectCalls(1);
    inhibitor.setInhibited(false);
    if (wantedAgain) inhibitor.setInhibited(true);
    expectCalls(1);  // no second Inhibit, and nothing to give back yet
    fake_.answerHeld(service_);
    if (!wantedAgain) {
      expectCalls(2);
      EXPECT_EQ(call(1).method, "UnInhibit");
      EXPECT_EQ(call(1).cookie, call(0).cookie);
      continue;
    }
    expectCalls(1);
    inhibitor.setInhibited(false);
    expectCalls(2);
    EXPECT_EQ(call(1).cookie, call(0).cookie);
  }
}

// Quitting gives the cookie back: one held, and one whose answer comes only
// after the inhibitor is gone.
TEST_F(ScreenSaverTest, TheCookieGoesBackAtTheEnd) {
  serve();
  for (const bool answered : {true, false}) {
    SCOPED_TRACE(answered ? "held" : "still unanswered");
    fake_.calls.clear();
    fake_.hold = !answered;
    {
      shell::ScreenSaverInhibitor inhibitor(client_);
      inhibitor.setInhibited(true);
      expectCalls(1);
    }
    fake_.answerHeld(service_);
    expectCalls(2);
    EXPECT_EQ(call(1).method, "UnInhibit");
    EXPECT_EQ(call(1).cookie, call(0).cookie);
  }
}

// Some desktops answer at the older path only; the cookie goes back there.
TEST_F(ScreenSaverTest, AsksAtTheOlderPathWhereTheServiceIsOnlyThere) {
  serve("/ScreenSaver");
  shell::ScreenSaverInhibitor inhibitor(client_);
  inhibitor.setInhibited(true);
  expectCalls(1);
  inhibitor.setInhibited(false);
  expectCalls(2);
  EXPECT_EQ(call(1).method, "UnInhibit");
  EXPECT_EQ(call(1).path, "/ScreenSaver");
  EXPECT_EQ(call(1).cookie, call(0).cookie);
}

// Without a service, or without a bus, nothing fails and nothing is printed;
// a service that comes later is asked the next time.
TEST_F(ScreenSaverTest, NoServiceAndNoBusAreNoError) {
  {
    shell::ScreenSaverInhibitor unconnected(QDBusConnection(QString("no-such-connection")));
    unconnected.setInhibited(true);
    EXPECT_TRUE(unconnected.inhibited());
    unconnected.setInhibited(false);
  }
  shell::ScreenSaverInhibitor inhibitor(client_);
  inhibitor.setInhibited(true);
  testsupport::pump(300);
  inhibitor.setInhibited(false);
  testsupport::pump(50);
  EXPECT_TRUE(printed().isEmpty()) << printed().join('\n').toStdString();

  serve();
  inhibitor.setInhibited(true);
  expectCalls(1);
  EXPECT_EQ(call(0).method, "Inhibit");
}

}  // namespace

#include "test_screen_saver.moc"
