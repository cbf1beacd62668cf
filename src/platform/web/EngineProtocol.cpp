#include "platform/web/EngineProtocol.h"

#include <QDataStream>
#include <QIODevice>
#include <QKeyEvent>

namespace web::protocol {

namespace {

constexpr QDataStream::Version kVersion = QDataStream::Qt_6_0;

}  // namespace

void write(QIODevice* device, const QVariantList& message) {
  QDataStream out(device);
  out.setVersion(kVersion);
  out << message;
}

bool read(QIODevice* device, QVariantList& message) {
  QDataStream in(device);
  in.setVersion(kVersion);
  in.startTransaction();
  QVariantList m;
  in >> m;
  if (!in.commitTransaction()) return false;
  message = std::move(m);
  return true;
}

QVariantList keyMessage(int view, const QKeyEvent& event) {
  return {Key,
          view,
          event.type() == QEvent::KeyRelease,
          event.key(),
          int(event.modifiers()),
          event.text(),
          event.isAutoRepeat(),
          int(event.count()),
          event.nativeScanCode(),
          event.nativeVirtualKey(),
          event.nativeModifiers()};
}

std::unique_ptr<QKeyEvent> keyEvent(const QVariantList& m) {
  if (m.size() != 11 || m[0].toInt() != Key) return nullptr;
  return std::make_unique<QKeyEvent>(m[2].toBool() ? QEvent::KeyRelease : QEvent::KeyPress, m[3].toInt(),
                                     Qt::KeyboardModifiers(m[4].toInt()), m[8].toUInt(), m[9].toUInt(),
                                     m[10].toUInt(), m[5].toString(), m[6].toBool(), quint16(m[7].toInt()));
}

}  // namespace web::protocol
