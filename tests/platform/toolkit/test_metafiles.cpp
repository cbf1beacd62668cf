// Metafiles: drawn from files a vector editor wrote (at their natural size,
// with their own colours), the header checks made before any parser runs,
// and hostile files that the converter process must contain.
//
// Fixtures (tests/fixtures/metafiles):
//   inkscape-shapes.svg      the drawing: a white ground, a red rectangle, a
//                            blue disc, a green rectangle with a black border
//   inkscape-shapes.wmf/.emf that drawing saved as WMF and EMF by Inkscape 1.2
//                            (240 x 160 px; the EMF's frame is 64 x 43 mm)
//   pattern-brush-hang.wmf   252 bytes: twelve pattern-brush records with no
//                            bitmap, each of which keeps libwmf's bitmap
//                            reader busy for seconds (87 s for the file)
//   description-overread.emf an EMF whose header has no description length
//                            but a description offset near the end of the
//                            file: libemf2svg reads the text past its buffer
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cerrno>

#include "platform/toolkit/Metafile.h"
#include "platform/toolkit/MetafileHeader.h"
#include "platform/toolkit/MetafileProcess.h"
#include "platform/toolkit/Picture.h"

namespace {

QString fixture(const char* name) { return QStringLiteral(ZARVEL_TEST_FIXTURES "/metafiles/") + name; }

QByteArray bytesOf(const char* name) {
  QFile f(fixture(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString loadError(toolkit::TPicture& picture, const QString& path) {
  try {
    picture.LoadFromFile(path);
  } catch (const toolkit::EInvalidGraphic& e) {
    return e.message();
  }
  return {};
}

// The live processes (not zombies) running /bin/sleep with this argument.
QList<qint64> runningWith(const QByteArray& argument) {
  QList<qint64> found;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    const qint64 pid = entry.toLongLong();
    if (pid <= 0) continue;
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray line = stat.readAll();
    if (cmdline.readAll() == "/bin/sleep" + QByteArray(1, '\0') + argument + QByteArray(1, '\0') &&
        line.mid(line.lastIndexOf(')') + 2, 1) != "Z")
      found << pid;
  }
  return found;
}

// Colour distance, largest of the three channels.
int distance(QColor a, QColor b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

}  // namespace

TEST(MetafileTest, VectorEditorFilesShowAtTheirNaturalSizeInTheirOwnColours) {
  // The source drawing, rendered by QtSvg at its own 240 x 160, is what both
  // files must look like; sizes are what Windows shows at 96 dots an inch.
  QSvgRenderer source(fixture("inkscape-shapes.svg"));
  ASSERT_TRUE(source.isValid());
  struct Case {
    const char* name;
    QSize natural;
  } cases[] = {{"inkscape-shapes.wmf", {240, 160}},  // 2999 x 1999 units at 1200 an inch
               {"inkscape-shapes.emf", {242, 162}}};  // frame 63.99 x 42.99 mm
  // Inside each shape, clear of the edges: white ground, red, blue, green,
  // the black border.
  const QPointF points[] = {{0.96, 0.06}, {0.25, 0.5}, {0.73, 0.34}, {0.75, 0.81}, {0.54, 0.69}};
  for (const Case& c : cases) {
    toolkit::TPicture picture;
    ASSERT_EQ(loadError(picture, fixture(c.name)), "") << c.name;
    EXPECT_EQ(QSize(picture.Width(), picture.Height()), c.natural) << c.name;
    const QImage shown = picture.Graphic()->toImage();
    QImage expected(shown.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter p(&expected);
    source.render(&p, QRectF(expected.rect()));
    p.end();
    for (const QPointF& at : points) {
      const QPoint px(int(at.x() * shown.width()), int(at.y() * shown.height()));
      const QColor got = shown.pixelColor(px), want = expected.pixelColor(px);
      EXPECT_LE(distance(got, want), 3) << c.name << " at " << px.x() << "," << px.y() << ": "
                                        << got.name(QColor::HexArgb).toStdString() << " instead of "
                                        << want.name(QColor::HexArgb).toStdString();
      EXPECT_EQ(got.alpha(), 255) << c.name;  // solid fills stay opaque
    }
  }
}

TEST(MetafileTest, EnhancedHeadersAreCheckedBeforeAnyParserReadsThem) {
  const QByteArray good = bytesOf("inkscape-shapes.emf");
  ASSERT_GT(good.size(), 200);
  // The file with one 32-bit field of its header changed.
  auto with = [](QByteArray b, int offset, quint32 value) {
    for (int i = 0; i < 4; ++i) b[offset + i] = char(value >> (8 * i));
    return b;
  };
  auto sound = [](const QByteArray& b) {
    return toolkit::metafile::emfHeaderSound(reinterpret_cast<const unsigned char*>(b.constData()),
                                             std::size_t(b.size()));
  };
  // The header record is 216 bytes; its 54-character description starts at 108.
  struct Case {
    const char* what;
    QByteArray bytes;
    bool sound;
  } cases[] = {
      {"as written", good, true},
      {"no description at all", with(with(good, 60, 0), 64, 0), true},
      {"no length: text up to a NUL somewhere", with(good, 60, 0), false},
      {"record longer than the file", with(good, 4, quint32(good.size()) + 4), false},
      {"record size not a multiple of four", with(good, 4, 214), false},
      {"record shorter than its fields", with(good, 4, 84), false},
      {"description longer than the record", with(good, 60, 55), false},
      {"description before the fields' end", with(good, 64, 80), false},
      {"description beyond the record", with(good, 64, 216), false},
      {"odd description offset", with(good, 64, 109), false},
      {"truncated file", good.left(150), false},
      {"no length, offset near the file's end", bytesOf("description-overread.emf"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(sound(c.bytes), c.sound) << c.what;
}

TEST(MetafileTest, HostileFilesAreRefusedAndTheEventLoopRunsMeanwhile) {
  // A visible window that repaints from a timer, as the program's windows do
  // while the converter works.
  QWidget window;
  window.resize(100, 100);
  int paints = 0;
  struct Painted : QObject {
    int* count;
    explicit Painted(int* c) : count(c) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++*count;
      return false;
    }
  } filter(&paints);
  window.installEventFilter(&filter);
  window.show();
  QTimer repaint;
  QObject::connect(&repaint, &QTimer::timeout, &window, [&] { window.update(); });
  repaint.start(50);

  struct Case {
    const char* name;
    int atMostMs;
    int paintsAtLeast;
  } cases[] = {
      {"pattern-brush-hang.wmf", 4500, 20},   // killed at the 3 s limit
      {"description-overread.emf", 500, 0},  // refused before the converter starts
  };
  for (const Case& c : cases) {
    toolkit::TPicture picture;
    paints = 0;
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(loadError(picture, fixture(c.name)), "Metafile is not valid") << c.name;
    EXPECT_LT(t.elapsed(), c.atMostMs) << c.name;
    EXPECT_GE(paints, c.paintsAtLeast) << c.name;
    EXPECT_EQ(picture.Graphic(), nullptr) << c.name;
  }
}

TEST(MetafileTest, AMissingConverterIsAnInvalidMetafile) {
  const QString own = toolkit::metafile::converterPath();
  toolkit::metafile::setConverterPath(QStringLiteral("/nonexistent/zarvel-metafile"));
  toolkit::TPicture picture;
  EXPECT_EQ(loadError(picture, fixture("inkscape-shapes.wmf")), "Metafile is not valid");
  toolkit::metafile::setConverterPath(own);
  EXPECT_EQ(loadError(picture, fixture("inkscape-shapes.wmf")), "");
}

// The converter's filter lets through what a conversion needs and nothing
// else: each call a hostile file could reach beyond it with is refused, and
// the file and folder it was tried on keep their bytes, mode and names.
TEST(MetafileTest, TheConvertersSystemCallFilterRefusesEveryCallBeyondItsWork) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("file"));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bytes");
  }
  ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0644), 0);
  QProcess check;
  check.start(toolkit::metafile::converterPath(),
              {QStringLiteral("--check-filter"), dir.path(), QString::number(getppid())});
  ASSERT_TRUE(check.waitForFinished(10000));
  ASSERT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
  QMap<QString, int> got;
  for (const QByteArray& line : check.readAllStandardOutput().split('\n'))
    if (const QList<QByteArray> w = line.split(' '); w.size() == 2) got[QString::fromLatin1(w[0])] = w[1].toInt();

  const struct {
    const char* call;
    int error;
  } expected[] = {
      {"openat2", EPERM},        {"openat-write", EACCES}, {"openat-create", EACCES}, {"fchmod", EPERM},
      {"fchown", EPERM},         {"mknodat", EPERM},       {"fsetxattr", EPERM},      {"ftruncate", EPERM},
      {"write-other", EPERM},    {"unlinkat", EPERM},      {"tgkill", EPERM},         {"kill", EPERM},
      {"io_uring_setup", EPERM}, {"fork", EPERM},          {"socket", EPERM},         {"execve", EPERM},
      {"openat-read", 0},  // what a conversion does
  };
  for (const auto& e : expected) {
    ASSERT_TRUE(got.contains(QLatin1String(e.call))) << e.call;
    EXPECT_EQ(got[QLatin1String(e.call)], e.error) << e.call;
  }
  EXPECT_EQ(got.size(), int(std::size(expected)));

  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "bytes");
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(file).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  char value[8];
  EXPECT_LT(getxattr(QFile::encodeName(file).constData(), "user.zarvel", value, sizeof value), 0);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"file"});
}

// Whatever a converter starts goes with it, when it ends by itself and when
// it is killed at the time limit (a converter of the test's own here; the
// real one can start nothing).
TEST(MetafileTest, NothingAConverterStartsOutlivesIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString own = toolkit::metafile::converterPath();
  // The process it starts, told from any other by its argument.
  const QByteArray marker = QByteArray::number(100000 + getpid());
  const struct {
    const char* end;
    bool killed;  // at the time limit
  } cases[] = {{"exit 0", false}, {"exec /bin/sleep 30", true}};
  for (const auto& [end, killed] : cases) {
    SCOPED_TRACE(end);
    const QString script = dir.filePath(QStringLiteral("converter"));
    {
      QFile f(script);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("#!/bin/sh\n/bin/sleep " + marker + " &\n" + end + "\n");
    }
    ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    toolkit::metafile::setConverterPath(script);
    bool startedMeanwhile = false;
    QTimer::singleShot(1000, [&] { startedMeanwhile = !runningWith(marker).isEmpty(); });
    EXPECT_FALSE(toolkit::metafile::convertInChild(bytesOf("inkscape-shapes.wmf")));
    toolkit::metafile::setConverterPath(own);
    QElapsedTimer t;
    t.start();
    while (!runningWith(marker).isEmpty() && t.elapsed() < 2000) usleep(10000);
    EXPECT_EQ(runningWith(marker), QList<qint64>{});
    // Where processes may be started (root), the one killed shows it.
    if (getuid() == 0 && killed) EXPECT_TRUE(startedMeanwhile);
  }
}
