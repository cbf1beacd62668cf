// Deleting to the freedesktop trash: whatever the name holds, the desktop's
// own restore (gio, as file managers use it) brings the file back under its
// own name, with its bytes.
#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/shell/FileNames.h"
#include "platform/shell/Trash.h"
#include "platform/shell/TrashInfo.h"

namespace {

bool writeBytes(const QByteArray& path, const QByteArray& bytes) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
  return ::close(fd) == 0 && ok;
}

QByteArray readBytes(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_RDONLY);
  if (fd < 0) return "(missing)";
  QByteArray bytes(4096, '\0');
  const ssize_t n = ::read(fd, bytes.data(), size_t(bytes.size()));
  ::close(fd);
  return bytes.left(n < 0 ? 0 : n);
}

bool exists(const QByteArray& path) {
  struct stat st;
  return ::lstat(path.constData(), &st) == 0;
}

// A temporary folder that goes with all it holds, names that are not UTF-8
// too (which QTemporaryDir cannot remove).
class TempFolder {
 public:
  TempFolder() : dir_(QDir::tempPath() + "/zarvel-trash-XXXXXX") { dir_.setAutoRemove(false); }
  ~TempFolder() {
    if (!dir_.isValid()) return;
    ::nftw(
        QFile::encodeName(dir_.path()).constData(),
        [](const char* p, const struct stat*, int, FTW*) { return ::remove(p); }, 16, FTW_DEPTH | FTW_PHYS);
  }
  bool isValid() const { return dir_.isValid(); }
  QString path() const { return QDir(dir_.path()).canonicalPath(); }

 private:
  QTemporaryDir dir_;
};

// HOME and XDG_DATA_HOME point into a temporary folder while a test runs.
class ScopedHome {
 public:
  explicit ScopedHome(const QString& home) : oldHome_(qgetenv("HOME")), oldData_(qgetenv("XDG_DATA_HOME")) {
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toLocal8Bit());
  }
  ~ScopedHome() {
    qputenv("HOME", oldHome_);
    if (oldData_.isNull())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", oldData_);
  }

 private:
  QByteArray oldHome_, oldData_;
};

}  // namespace

TEST(TrashInfoText, PathIsUrlEscapedByteForByte) {
  const QDateTime when(QDate(2024, 3, 9), QTime(7, 5, 1));
  EXPECT_EQ(
      shell::trashInfoText("/m/a b/100%#1\n\xff\xc3\xa9~_.-x.mp3", when),
      "[Trash Info]\nPath=/m/a%20b/100%25%231%0A%FF%C3%A9~_.-x.mp3\nDeletionDate=2024-03-09T07:05:01\n");
}

namespace {

// gio and the desktop's trash service (gvfs) on a session bus of the test's
// own, which ends with it.
class DesktopTrash {
 public:
  explicit DesktopTrash(const QString& gio) : gio_(gio) {
    QProcess bus;
    bus.start("dbus-daemon", {"--session", "--fork", "--print-address=1", "--print-pid=1"});
    if (!bus.waitForFinished(10000)) return;
    const QList<QByteArray> said = bus.readAllStandardOutput().trimmed().split('\n');
    if (said.size() != 2) return;
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromLatin1(said[0].trimmed()));
    busPid_ = said[1].trimmed().toLongLong();
  }
  ~DesktopTrash() {
    if (busPid_ > 0) ::kill(pid_t(busPid_), SIGTERM);
  }
  bool ready() const { return busPid_ > 0; }
  // What gio prints, or a failure with what it said.
  ::testing::AssertionResult run(const QStringList& args, QByteArray* out = nullptr) {
    QProcess p;
    p.setProcessEnvironment(env_);
    p.start(gio_, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
      return ::testing::AssertionFailure()
             << "gio " << args.join(' ').toStdString() << ": " << p.readAllStandardError().toStdString();
    if (out) *out = p.readAllStandardOutput();
    return ::testing::AssertionSuccess();
  }

 private:
  QString gio_;
  QProcessEnvironment env_;
  qint64 busPid_ = 0;
};

// gio shows a byte string with \xNN for a control byte, a backslash and
// every byte from 0x7F on.
QByteArray unescapeGio(const QByteArray& text) {
  QByteArray bytes;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
      bytes += char(text.mid(i + 2, 2).toInt(nullptr, 16));
      i += 3;
    } else {
      bytes += text[i];
    }
  }
  return bytes;
}

bool printableAscii(const QByteArray& bytes) {
  for (const char c : bytes)
    if (uchar(c) < 0x20 || uchar(c) >= 0x7F || c == '\\') return false;
  return true;
}

}  // namespace

TEST(Trash, EveryNameComesBackThroughTheDesktopsRestore) {
  const QString gio = QStandardPaths::findExecutable("gio");
  if (gio.isEmpty()) GTEST_SKIP() << "gio is not installed";
  TempFolder tmp;
  ASSERT_TRUE(tmp.isValid());
  const ScopedHome home(tmp.path() + "/home");
  const QByteArray folder = QFile::encodeName(tmp.path()) + "/music 50% #1";
  ASSERT_TRUE(QDir().mkpath(tmp.path() + "/music 50% #1"));
  const QList<QByteArray> names{
      "a b.mp3",
      "100%.mp3",
      "a%20b.mp3",
      "50% off.mp3",
      "#1 hit.mp3",
      "line\nbreak.mp3",
      "cr\rname.mp3",
      "tab\tname.mp3",
      "back\\slash.mp3",
      "q?a&b=c+d;e'f\"g.mp3",
      "\xc3\x9cml\xc3\xa4ut \xe2\x98\x83.mp3",
      "\xff\xfe raw.mp3",
      "half \xc3.mp3",
      "[Trash Info]",
  };
  for (const QByteArray& name : names) {
    SCOPED_TRACE(name.toPercentEncoding().constData());
    const QByteArray path = folder + "/" + name;
    ASSERT_TRUE(writeBytes(path, "bytes of " + name));
    EXPECT_TRUE(shell::moveToTrash(shell::decodeName(path)));
    EXPECT_FALSE(exists(path));
  }

  DesktopTrash desktop(gio);
  ASSERT_TRUE(desktop.ready()) << "no session bus";
  // The trash as the desktop lists it: each entry's address and the path it
  // came from, which must be the file's own.
  QByteArray listed;
  ASSERT_TRUE(desktop.run({"trash", "--list"}, &listed));
  QMap<QByteArray, QByteArray> addresses;  // original path -> trash address
  for (const QByteArray& line : listed.split('\n')) {
    const qsizetype tab = line.indexOf('\t');
    if (tab > 0) addresses[unescapeGio(line.mid(tab + 1))] = line.left(tab);
  }
  EXPECT_EQ(addresses.size(), names.size()) << listed.constData();
  for (const QByteArray& name : names) {
    SCOPED_TRACE(name.toPercentEncoding().constData());
    const QByteArray path = folder + "/" + name;
    if (!addresses.contains(path)) {
      ADD_FAILURE() << "not in the trash's list:\n" << listed.constData();
      continue;
    }
    const QString uri = QString::fromLatin1(addresses[path]);
    // gio's own restore takes the original path as the text it shows, which
    // names the file only while it is printable ASCII; for the others the
    // move a file manager makes to the path the trash reports.
    if (printableAscii(path))
      EXPECT_TRUE(desktop.run({"trash", "--restore", uri}));
    else
      EXPECT_TRUE(desktop.run({"move", uri, QString::fromLatin1("file://" + path.toPercentEncoding("/"))}));
    EXPECT_EQ(readBytes(path), "bytes of " + name);
  }
  EXPECT_TRUE(QDir(tmp.path() + "/home/.local/share/Trash/files").isEmpty());
}

TEST(Trash, NamesAlreadyInTheTrashAreKeptAndTheNewEntryTakesAnother) {
  TempFolder tmp;
  ASSERT_TRUE(tmp.isValid());
  const ScopedHome home(tmp.path() + "/home");
  const QString trash = tmp.path() + "/home/.local/share/Trash";
  for (const char* content : {"first", "second", "third"}) {
    ASSERT_TRUE(writeBytes(QFile::encodeName(tmp.path() + "/song.mp3"), content));
    ASSERT_TRUE(shell::moveToTrash(tmp.path() + "/song.mp3"));
  }
  EXPECT_EQ(readBytes(QFile::encodeName(trash + "/files/song.mp3")), "first");
  EXPECT_EQ(readBytes(QFile::encodeName(trash + "/files/song.2.mp3")), "second");
  EXPECT_EQ(readBytes(QFile::encodeName(trash + "/files/song.3.mp3")), "third");
  EXPECT_TRUE(readBytes(QFile::encodeName(trash + "/info/song.3.mp3.trashinfo"))
                  .contains("Path=" + QFile::encodeName(tmp.path()).toPercentEncoding("/") + "/song.mp3\n"));
  EXPECT_FALSE(shell::moveToTrash(tmp.path() + "/song.mp3"));  // gone
}
