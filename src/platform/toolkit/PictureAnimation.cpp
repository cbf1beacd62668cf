#include "platform/toolkit/PictureAnimation.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>
#include <mutex>

namespace toolkit {

namespace {
// One thread decodes the frames of every animation: they come from a single
// allocator's arena, so that the memory freed by a frame shown is the memory
// the next frame takes.
QThreadPool* decodingThread() {
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool(qApp);
    p->setMaxThreadCount(1);
    return p;
  }();
  return pool;
}
}  // namespace

int gifLoopCount(const QByteArray& head) {
  const auto byte = [&](qsizetype i) { return i >= 0 && i < head.size() ? int(uchar(head[i])) : -1; };
  if (head.size() < 13 || !head.startsWith("GIF8")) return 0;
  qsizetype at = 13;
  if (byte(10) & 0x80) at += 3 * (2 << (byte(10) & 7));  // the global colour table
  // The extensions before the first image: each a label and a run of
  // sub-blocks, each led by its size, up to a size of 0.
  while (byte(at) == 0x21) {
    const bool application = byte(at + 1) == 0xFF;
    at += 2;
    bool looping = false;
    for (int n = 0, size = byte(at); size != 0; ++n, size = byte(at)) {
      const QByteArray block = head.mid(at + 1, size);
      if (size < 0 || block.size() < size) return 0;  // past what was read
      if (application && n == 0) looping = block == "NETSCAPE2.0" || block == "ANIMEXTS1.0";
      // Qt's reader counts as the movie class does: 0 in the file plays for
      // ever (-1), n plays n times more.
      if (looping && n == 1 && size >= 3 && block[0] == 1) {
        const int count = uchar(block[1]) | uchar(block[2]) << 8;
        return count == 0 ? -1 : count;
      }
      at += size + 1;
    }
    ++at;
  }
  return 0;  // no loop block: the frames play once
}

bool animationFits(const QSize& natural, const QSize& shown) {
  if (natural.isEmpty() || shown.isEmpty()) return false;
  const int limitMb = QImageReader::allocationLimit();
  if (limitMb <= 0) return true;  // no ceiling set
  const double bytes =
      4.0 * (2.0 * natural.width() * natural.height() + 4.0 * shown.width() * shown.height());
  return bytes <= double(limitMb) * 1024 * 1024;
}

namespace {
// How far into the file the loop block is looked for.
constexpr qint64 kLoopBlockReach = 64 * 1024;
}  // namespace

// Reads the frames in order, one turn at a time on the decoding thread. The
// animation it serves may go at any moment: the frames are handed over under
// a lock that its going takes too.
class PictureAnimation::Decoder {
 public:
  Decoder(const QString& fileName, const QSize& size, const QColor& backdrop, PictureAnimation* owner)
      : fileName_(fileName), size_(size), backdrop_(backdrop), owner_(owner) {}

  void detach() {
    std::lock_guard<std::mutex> lock(mutex_);
    owner_ = nullptr;
  }
  bool detached() {
    std::lock_guard<std::mutex> lock(mutex_);
    return owner_ == nullptr;
  }
  // Posted to the animation's thread; once the animation is gone the posted
  // call goes with it.
  void hand(Frame frame) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!owner_) return;
    PictureAnimation* owner = owner_;
    QMetaObject::invokeMethod(
        owner, [owner, frame = std::move(frame)]() mutable { owner->arrived(std::move(frame)); },
        Qt::QueuedConnection);
  }

  // The next frame, or the end. Nothing here walks the whole file (Qt's
  // frame and loop counts do, keeping a size for every frame): a file of
  // millions of frames costs what one frame costs.
  Frame next() {
    if (done_) return {};
    if (!reader_) {
      QFile file(fileName_);
      loops_ = file.open(QIODevice::ReadOnly) ? gifLoopCount(file.read(kLoopBlockReach)) : 0;
      open();
    }
    // At the end of the frames, at most one turn back to the first.
    for (int turn = 0; turn < 2; ++turn) {
      if (reader_->canRead()) {
        QImage image;
        if (!reader_->read(&image)) return finish();
        ++readThisPass_;
        // A still picture has nothing to play: its one frame is shown already.
        if (firstPass_ && readThisPass_ == 1 && !reader_->canRead()) return finish();
        Frame frame{prepare(std::move(image)), reader_->nextImageDelay(), false};
        if (frame.image.isNull()) return finish();
        return frame;
      }
      if (readThisPass_ == 0) return finish();
      if (firstPass_) {
        firstPass_ = false;
        loopsLeft_ = loops_;
      }
      if (loopsLeft_ == 0) return finish();
      if (loopsLeft_ > 0) --loopsLeft_;
      open();
    }
    return finish();
  }

 private:
  // The reader and its canvas go as soon as nothing more is to be read.
  Frame finish() {
    done_ = true;
    reader_.reset();
    return {};
  }
  void open() {
    reader_ = std::make_unique<QImageReader>(fileName_, QByteArrayLiteral("gif"));
    reader_->setAutoDetectImageFormat(false);
    readThisPass_ = 0;
  }
  // At the shown size, as the picture's first frame was reduced, and onto the
  // backdrop; in the layout that paints fastest.
  QImage prepare(QImage image) const {
    if (image.isNull()) return image;
    if (image.size() != size_) image = image.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    if (!backdrop_.isValid()) return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage onto(image.size(), QImage::Format_RGB32);
    if (onto.isNull()) return onto;
    onto.fill(backdrop_);
    QPainter(&onto).drawImage(0, 0, image);
    return onto;
  }

  const QString fileName_;
  const QSize size_;
  const QColor backdrop_;
  std::unique_ptr<QImageReader> reader_;
  bool done_ = false;
  bool firstPass_ = true;
  int loops_ = 0;
  int readThisPass_ = 0;
  int loopsLeft_ = 0;
  std::mutex mutex_;
  PictureAnimation* owner_;
};

PictureAnimation::PictureAnimation(const QString& fileName, const QSize& size, const QColor& backdrop,
                                   QObject* parent)
    : QObject(parent), decoder_(std::make_shared<Decoder>(fileName, size, backdrop, this)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  // The frame's time is up: the next one is shown as soon as it is there.
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (pending_) showPending();
  });
}

PictureAnimation::~PictureAnimation() { decoder_->detach(); }

void PictureAnimation::start() {
  if (running_ || finished_) return;
  running_ = true;
  if (pending_)
    showPending();
  else
    request();
}

void PictureAnimation::stop() {
  running_ = false;
  timer_.stop();
}

void PictureAnimation::request() {
  if (inFlight_ || finished_ || pending_) return;
  inFlight_ = true;
  std::shared_ptr<Decoder> decoder = decoder_;
  decodingThread()->start([decoder] {
    if (!decoder->detached()) decoder->hand(decoder->next());
  });
}

void PictureAnimation::arrived(Frame frame) {
  inFlight_ = false;
  if (frame.end) {
    finished_ = true;
    running_ = false;
    return;
  }
  pending_ = std::move(frame);
  if (running_ && !timer_.isActive()) showPending();
}

void PictureAnimation::showPending() {
  current_ = std::move(pending_->image);
  timer_.start(pending_->delay);
  pending_.reset();
  ++framesShown_;
  emit frameChanged();
  request();
}

}  // namespace toolkit
