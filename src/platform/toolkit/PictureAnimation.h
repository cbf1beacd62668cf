#pragma once
// The frames of an animated picture (a GIF), played as Qt's movie class plays
// them: each frame for the time the file gives it (Qt's reader holds the very
// short ones to 100 ms, as browsers do), looping as often as the file asks.
// The frames are decoded one at a time on a thread of their own, so that a
// large one never holds up the window; the next frame is decoded while one is
// shown, and no more are kept.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

namespace toolkit {

// Whether a picture of its own size `natural`, shown at `shown`, may play:
// every frame held at once (the decoder's canvas and its reduced copy, the
// frame coming, the one waiting, the one shown, and the picture's own first
// frame) must stay within the readers' allocation limit, the ceiling of a
// single picture. A larger one shows its first frame only.
bool animationFits(const QSize& natural, const QSize& shown);

// How often a GIF's frames play again after the first time, from the loop
// block among the extensions before its first image: -1 for ever, 0 when
// there is none. `head` is the start of the file.
int gifLoopCount(const QByteArray& head);

class PictureAnimation : public QObject {
  Q_OBJECT
 public:
  // Plays the frames of a GIF file at `size` (reduced from its own size when
  // smaller); transparent parts are drawn onto `backdrop` when it is valid.
  PictureAnimation(const QString& fileName, const QSize& size, const QColor& backdrop,
                   QObject* parent = nullptr);
  ~PictureAnimation() override;

  // Plays on from the frame shown; stop() holds the frame shown.
  void start();
  void stop();
  bool running() const { return running_; }
  // True once the last frame is shown for good: a still picture, the end of
  // the loops the file asks for, or a frame that could not be read.
  bool finished() const { return finished_; }

  // The frame to show (null until the decoder's first frame is there, when
  // the picture's own first frame stands for it), and how many frames were
  // shown so far.
  const QImage& currentFrame() const { return current_; }
  int framesShown() const { return framesShown_; }

 signals:
  void frameChanged();

 private:
  struct Frame {
    QImage image;
    int delay = 0;  // ms
    bool end = true;
  };
  class Decoder;
  void request();
  void arrived(Frame frame);
  void showPending();

  std::shared_ptr<Decoder> decoder_;
  QTimer timer_;  // the shown frame's time
  QImage current_;
  std::optional<Frame> pending_;
  bool inFlight_ = false;
  bool running_ = false;
  bool finished_ = false;
  int framesShown_ = 0;
};

}  // namespace toolkit
