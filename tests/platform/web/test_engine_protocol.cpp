// The messages between the program and its web engine process.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QKeyEvent>
#include <QUrl>

#include "platform/web/EngineProtocol.h"

namespace protocol = web::protocol;

namespace {

// Messages arriving a few bytes at a time are read whole, in order, and
// only once each has fully arrived.
TEST(EngineProtocol, MessagesAreReadWholeAndInOrder) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  const QVariantList first{protocol::Load, 3, QUrl("http://a.localhost:1/x y")};
  const QVariantList second{protocol::Navigate, 3, 7, QUrl("http://b.localhost:1/"), true};
  protocol::write(&out, first);
  const qsizetype firstEnd = out.data().size();
  protocol::write(&out, second);
  const QByteArray wire = out.data();

  QByteArray arrived;
  QBuffer in(&arrived);
  in.open(QIODevice::ReadOnly);
  QList<QVariantList> got;
  QList<qsizetype> readAt;
  for (const char byte : wire) {
    arrived.append(byte);
    QVariantList m;
    while (protocol::read(&in, m)) {
      got.append(m);
      readAt.append(arrived.size());
    }
  }
  ASSERT_EQ(got.size(), 2);
  EXPECT_EQ(readAt, (QList<qsizetype>{firstEnd, wire.size()}));
  EXPECT_EQ(got[0], first);
  EXPECT_EQ(got[1], second);
}

// A key keeps what the engine maps to the page's key codes: the native
// codes, the text, the modifiers, press or release and auto-repeat.
TEST(EngineProtocol, KeysKeepTheirNativeCodes) {
  const QKeyEvent cases[] = {
      {QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, 65, 32, 0, QStringLiteral(" ")},
      {QEvent::KeyRelease, Qt::Key_Left, Qt::ShiftModifier | Qt::KeypadModifier, 113, 0xff51, 1, QString(), true},
      {QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, 38, 97, 4, QStringLiteral("\x01"), false, 2},
  };
  for (const QKeyEvent& sent : cases) {
    const auto got = protocol::keyEvent(protocol::keyMessage(9, sent));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->type(), sent.type());
    EXPECT_EQ(got->key(), sent.key());
    EXPECT_EQ(got->modifiers(), sent.modifiers());
    EXPECT_EQ(got->nativeScanCode(), sent.nativeScanCode());
    EXPECT_EQ(got->nativeVirtualKey(), sent.nativeVirtualKey());
    EXPECT_EQ(got->nativeModifiers(), sent.nativeModifiers());
    EXPECT_EQ(got->text(), sent.text());
    EXPECT_EQ(got->isAutoRepeat(), sent.isAutoRepeat());
    EXPECT_EQ(got->count(), sent.count());
  }
  EXPECT_FALSE(protocol::keyEvent({protocol::Key, 9, false}));
  EXPECT_FALSE(protocol::keyEvent({protocol::Load, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
