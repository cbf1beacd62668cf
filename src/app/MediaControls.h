#pragma once
// The desktop's media controls (media keys, playerctl) mapped onto the main
// window's transport handlers, and the player's state published back.

#include <QElapsedTimer>
#include <QObject>
#include <atomic>
#include <memory>

#include "platform/shell/MediaControlsBus.h"

class QTimer;
class TMainForm;

namespace app {

// What the media controls call the player's state (its playState).
shell::MediaState::Status mediaStatusFor(int playState);
// The address the media controls show for what the player holds: a file as
// a file:// address, anything else as it is.
QString mediaAddressFor(const QString& playerUrl);
// Seconds as the bus's microseconds: a time that is not a number or is
// negative is 0, one beyond what the bus can carry is its largest.
qint64 busMicroseconds(double seconds);

class MediaControls : public QObject, public shell::MediaCommands {
  Q_OBJECT
 public:
  explicit MediaControls(TMainForm* form);

  void play() override;
  void pause() override;
  void playPause() override;
  void stop() override;
  void next() override;
  void previous() override;
  void setPosition(qint64 us) override;
  qint64 position() const override;
  void setVolume(double volume) override;
  void setRate(double rate) override;
  void openUri(const QString& uri) override;
  void raise() override;
  void quit() override;

  // Reads the player's state and publishes what changed.
  void refresh();

 private:
  // A command from the bus runs on its own turn of the event loop, so that a
  // handler that opens a modal window does not hold the bus's reply.
  void later(void (TMainForm::*handler)());
  // The same, for a command that opens media: not while a modal window is open.
  void afterModal(void (TMainForm::*handler)());
  // Finds the cover of a local file on a worker thread.
  void lookForCover(const QString& url);
  TMainForm* form_;
  shell::MediaControlsBus* bus_;
  QTimer* poll_;
  qint64 lastPosition_ = 0;
  QElapsedTimer sinceLast_;
  QString coverOf_, cover_;  // the media the cover was looked for, and what was found
  QString coverFolder_;      // where embedded pictures are written
  std::shared_ptr<std::atomic<quint64>> coverSearch_ = std::make_shared<std::atomic<quint64>>(0);
};

}  // namespace app
