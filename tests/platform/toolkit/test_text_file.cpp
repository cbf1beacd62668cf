// Data files: how lines are split and written, the write that leaves the old
// file whole on any failure, and refusing everything but a regular file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/toolkit/TextFile.h"
#include "support/OtherUser.h"
#include "support/TestSupport.h"

using testsupport::readFile;
using testsupport::writeFile;
using toolkit::FileResult;

namespace {

class TextFileTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path(const QString& name) const { return dir.filePath(name); }
  // Everything in the folder, hidden temporary files included.
  QStringList names() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
  }
  static QByteArray checksum(const QString& p) {
    return QCryptographicHash::hash(readFile(p), QCryptographicHash::Sha256);
  }
  // Runs `work` without the superuser's rights: as this user when it has
  // none, else as another in a child process, which then owns the folder
  // and everything in it. Gives work's result, or -1.
  int asNormalUser(const std::function<int()>& work) {
    if (::geteuid() != 0) return work();
    testsupport::OtherUser user;
    if (!testsupport::otherUser(&user)) return -1;
    const QStringList owned = names() << QString();  // the folder itself too
    for (const QString& name : owned)
      if (::lchown(QFile::encodeName(path(name)).constData(), user.uid, user.gid) != 0) return -1;
    return testsupport::runAsOtherUser(user, work);
  }
  static mode_t type(const QString& p) {
    struct stat st {};
    return ::lstat(QFile::encodeName(p).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
  }
};

}  // namespace

TEST_F(TextFileTest, LinesSplitAtEveryEndingAndAreWrittenEndedByCrLf) {
  ASSERT_TRUE(writeFile(path("a.ini"), "one\r\ntwo\nthree\rfour\r\n\r\nlast"));
  EXPECT_EQ(*toolkit::loadLines(path("a.ini")), QStringList({"one", "two", "three", "four", "", "last"}));

  ASSERT_TRUE(QFile::setPermissions(path("a.ini"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  ASSERT_TRUE(toolkit::saveLines(path("a.ini"), {"x", "", "\u00e9"}));
  EXPECT_EQ(readFile(path("a.ini")), "x\r\n\r\n\xc3\xa9\r\n");
  EXPECT_EQ(QFile::permissions(path("a.ini")), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                   QFile::WriteUser | QFile::ReadGroup);
  ASSERT_TRUE(toolkit::saveLines(path("a.ini"), {}));
  EXPECT_EQ(readFile(path("a.ini")), "");
  EXPECT_EQ(names(), QStringList({"a.ini"}));  // no temporary file left behind
}

TEST_F(TextFileTest, LinesThatDoNotDecodeComeBackByteForByte) {
  const QByteArray bytes = "/music/caf\xe9\r\n/ok\r\n/half \xc3\r\n";
  ASSERT_TRUE(writeFile(path("h.ini"), bytes));
  const auto lines = toolkit::loadByteLines(path("h.ini"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 3);
  ASSERT_TRUE(toolkit::saveByteLines(path("h.ini"), *lines));
  EXPECT_EQ(readFile(path("h.ini")), bytes);
}

TEST_F(TextFileTest, AMissingFileIsToldApartAndWordedAsTheToolkitDoes) {
  FileResult r;
  EXPECT_FALSE(toolkit::loadLines(path("none.ini"), &r));
  EXPECT_EQ(r.kind, FileResult::Missing);
  EXPECT_EQ(toolkit::cannotOpenText(path("none.ini"), r),
            "Cannot open file \"" + path("none.ini") + "\". No such file or directory.");
}

// Links (to a file, to nothing, to a FIFO, to a device), folders and FIFOs:
// reading answers at once and reads nothing; writing is refused, the thing
// at the path stays what it was and a link's target keeps its bytes.
TEST_F(TextFileTest, AnythingButARegularFileIsNeitherReadNorWrittenThrough) {
  ASSERT_TRUE(writeFile(path("target"), "keep me\r\n"));
  const QByteArray before = checksum(path("target"));
  auto link = [&](const QString& to, const QString& name) {
    ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(path(name)).constData()), 0);
  };
  link(path("target"), "link");
  link(path("nowhere"), "dangling");
  link("/dev/zero", "zero");
  ASSERT_TRUE(QDir().mkdir(path("folder")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
  link(path("fifo"), "fifolink");
  const QStringList before_names = names();

  for (const char* name : {"link", "dangling", "zero", "folder", "fifo", "fifolink"}) {
    const mode_t kind = type(path(name));
    FileResult r;
    EXPECT_FALSE(toolkit::loadLines(path(name), &r)) << name;
    EXPECT_EQ(r.kind, FileResult::NotRegular) << name;
    EXPECT_EQ(toolkit::cannotOpenText(path(name), r), "Cannot open file \"" + path(name) + "\". Not a regular file.");
    const FileResult w = toolkit::saveLines(path(name), {"planted"});
    EXPECT_EQ(w.kind, FileResult::NotRegular) << name;
    EXPECT_EQ(type(path(name)), kind) << name;
  }
  EXPECT_EQ(checksum(path("target")), before);
  EXPECT_EQ(names(), before_names);
}

TEST_F(TextFileTest, AFileOverTheSizeLimitIsUnreadable) {
  QFile big(path("big.ini"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(toolkit::kMaxDataFileSize));  // sparse: no disk used
  big.close();
  const auto atLimit = toolkit::loadByteLines(path("big.ini"));
  ASSERT_TRUE(atLimit);
  ASSERT_EQ(atLimit->size(), 1);
  EXPECT_EQ(atLimit->first().size(), toolkit::kMaxDataFileSize);

  ASSERT_TRUE(QFile::resize(path("big.ini"), toolkit::kMaxDataFileSize + 1));
  FileResult r;
  EXPECT_FALSE(toolkit::loadLines(path("big.ini"), &r));
  EXPECT_EQ(r.kind, FileResult::TooLarge);
}

// A write that fails part way (here a file size limit, which fails write()
// just as a full disk does) or cannot start (a folder without write rights)
// leaves the old bytes and no temporary file, and says so.
TEST_F(TextFileTest, AFailedWriteLeavesTheOldFileAsItWas) {
  const QByteArray old = "one\r\ntwo\r\nthree\r\n";
  ASSERT_TRUE(writeFile(path("History.ini"), old));
  QStringList many;
  for (int i = 0; i < 1000; ++i) many << QStringLiteral("/a/rather/long/folder/name/%1").arg(i);

  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 1000;
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const FileResult r = toolkit::saveLines(path("History.ini"), many);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(r.kind, FileResult::Failed);
  EXPECT_FALSE(r.reason.isEmpty());
  EXPECT_EQ(readFile(path("History.ini")), old);
  EXPECT_EQ(names(), QStringList({"History.ini"}));

  if (::geteuid() == 0) return;  // the superuser writes into any folder
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
  EXPECT_FALSE(toolkit::saveLines(path("History.ini"), {"new"}));
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(readFile(path("History.ini")), old);
}

// A file that is there but could not be read is never written over: the
// write is refused, its bytes stay and no temporary file is left. That holds
// for a file too large that was never read, and for one whose last read
// failed even once it could be read; a read that succeeds lifts it.
TEST_F(TextFileTest, AFileThatCouldNotBeReadIsNeverWrittenOver) {
  const QByteArray head = "/music\r\n";
  ASSERT_TRUE(writeFile(path("History.ini"), head));
  ASSERT_TRUE(QFile::resize(path("History.ini"), toolkit::kMaxDataFileSize + 1));  // sparse
  EXPECT_EQ(toolkit::saveLines(path("History.ini"), {"/"}).kind, FileResult::Unread);
  EXPECT_EQ(QFileInfo(path("History.ini")).size(), toolkit::kMaxDataFileSize + 1);

  EXPECT_FALSE(toolkit::loadLines(path("History.ini")));
  ASSERT_TRUE(QFile::resize(path("History.ini"), head.size()));
  const FileResult kept = toolkit::saveLines(path("History.ini"), {"/"});
  EXPECT_EQ(kept.kind, FileResult::Unread);
  EXPECT_EQ(kept.reason, "File could not be read; kept as it was");
  EXPECT_EQ(readFile(path("History.ini")), head);
  EXPECT_EQ(names(), QStringList({"History.ini"}));

  ASSERT_TRUE(toolkit::loadLines(path("History.ini")));
  EXPECT_TRUE(toolkit::saveLines(path("History.ini"), {"/"}));
  EXPECT_EQ(readFile(path("History.ini")), "/\r\n");
}

// Mode 000 for a normal user: the read fails, and so does the write after it,
// and also a write without a read first.
TEST_F(TextFileTest, AFileTheUserMayNotReadIsNeverWrittenOver) {
  const QByteArray old = "/music\r\n";
  ASSERT_TRUE(writeFile(path("History.ini"), old));
  ASSERT_TRUE(writeFile(path("Options.ini"), old));
  for (const char* name : {"History.ini", "Options.ini"}) ASSERT_TRUE(QFile::setPermissions(path(name), {}));
  const int result = asNormalUser([&] {
    FileResult read;
    if (toolkit::loadLines(path("History.ini"), &read) || read.kind != FileResult::Failed) return 1;
    if (toolkit::saveLines(path("History.ini"), {"/"}).kind != FileResult::Unread) return 2;
    if (toolkit::saveLines(path("Options.ini"), {"/"}).kind != FileResult::Unread) return 3;
    return 0;
  });
  if (result == -1 && ::geteuid() == 0) GTEST_SKIP() << "cannot act as another user";
  EXPECT_EQ(result, 0);
  for (const char* name : {"History.ini", "Options.ini"}) {
    ASSERT_TRUE(QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(readFile(path(name)), old) << name;
  }
  EXPECT_EQ(names(), QStringList({"History.ini", "Options.ini"}));
}

// Only a file its user may write is replaced, and it keeps its owner and
// mode: a read-only file of one's own, another user's file (replaced by the
// superuser only where the file lets others write, and given back), and the
// superuser's file in a folder anyone may write, saved by another user.
TEST_F(TextFileTest, OnlyAFileItsUserMayWriteIsReplacedAndKeepsItsOwnerAndMode) {
  struct Owner {
    uid_t uid;
    gid_t gid;
  };
  testsupport::OtherUser other;
  const bool root = testsupport::otherUser(&other);
  const Owner me{::geteuid(), ::getegid()}, them{other.uid, other.gid};
  const struct {
    const char* name;
    Owner owner;
    mode_t mode;
    bool asOther;  // saved by the other user
    bool replaced;
  } cases[] = {
      {"own-444", me, 0444, false, false},      {"own-644", me, 0644, false, true},
      {"theirs-644", them, 0644, false, false}, {"theirs-666", them, 0666, false, true},
      {"root-644", me, 0644, true, false},      {"root-666", me, 0666, true, false},
  };
  // A shared folder without the sticky bit: anyone may make and rename files.
  ASSERT_TRUE(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
  for (const auto& c : cases) {
    if (!root && (c.asOther || c.owner.uid != me.uid)) continue;  // needs another user
    const QString file = path(c.name);
    const QByteArray p = QFile::encodeName(file);
    ASSERT_TRUE(writeFile(file, "old\r\n"));
    ASSERT_EQ(::chown(p.constData(), c.owner.uid, c.owner.gid), 0);
    ASSERT_EQ(::chmod(p.constData(), c.mode), 0);
    auto save = [&] { return toolkit::saveLines(file, {"new"}) ? 0 : 1; };
    EXPECT_EQ(c.asOther ? testsupport::runAsOtherUser(other, save) : save(), c.replaced ? 0 : 1) << c.name;
    EXPECT_EQ(readFile(file), c.replaced ? "new\r\n" : "old\r\n") << c.name;
    struct stat st {};
    ASSERT_EQ(::lstat(p.constData(), &st), 0);
    EXPECT_EQ(st.st_uid, c.owner.uid) << c.name;
    EXPECT_EQ(st.st_gid, c.owner.gid) << c.name;
    EXPECT_EQ(st.st_mode & 07777, c.mode) << c.name;
  }
  EXPECT_EQ(names().filter(".tmp"), QStringList());
}

// A save killed part way (here by the file size limit's signal, whose default
// ends the process) leaves its temporary file; the next save of the same file
// removes it once it is a minute old. A younger one may be a save running
// now, and what is not a leftover of this user's saves of this file stays.
TEST_F(TextFileTest, ASaveKilledPartWayLeavesATemporaryFileThatTheNextSaveRemoves) {
  ASSERT_TRUE(writeFile(path("History.ini"), "old\r\n"));
  QStringList many;
  for (int i = 0; i < 1000; ++i) many << QStringLiteral("/a/rather/long/folder/name/%1").arg(i);
  auto killedSave = [&] {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::signal(SIGXFSZ, SIG_DFL);
      const struct rlimit small = {1000, 1000};
      ::setrlimit(RLIMIT_FSIZE, &small);
      toolkit::saveLines(path("History.ini"), many);
      ::_exit(0);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
  };
  auto age = [&](const QString& name, int seconds) {
    const struct timespec t[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path(name)).constData(), t, AT_SYMLINK_NOFOLLOW) == 0;
  };
  ASSERT_TRUE(killedSave());
  ASSERT_TRUE(killedSave());
  const QStringList leftovers = names().filter(QRegularExpression("^\\.History\\.ini\\..+\\.tmp$"));
  ASSERT_EQ(leftovers.size(), 2) << names().join(' ').toStdString();
  EXPECT_EQ(readFile(path("History.ini")), "old\r\n");

  // Not leftovers of this file's saves, or not old enough: kept.
  ASSERT_TRUE(writeFile(path(".Options.ini.2.tmp"), "x"));
  ASSERT_TRUE(QDir().mkdir(path(".History.ini.3.tmp")));
  ASSERT_TRUE(QFile::link(path("History.ini"), path(".History.ini.4.tmp")));
  QStringList kept{".Options.ini.2.tmp", ".History.ini.3.tmp", ".History.ini.4.tmp", leftovers[1]};
  for (const QString& name : kept) ASSERT_TRUE(age(name, 120)) << name.toStdString();
  ASSERT_TRUE(age(leftovers[0], 120));
  ASSERT_TRUE(age(leftovers[1], 30));
  testsupport::OtherUser other;
  if (testsupport::otherUser(&other)) {
    ASSERT_TRUE(writeFile(path(".History.ini.5.tmp"), "theirs"));
    ASSERT_EQ(::chown(QFile::encodeName(path(".History.ini.5.tmp")).constData(), other.uid, other.gid), 0);
    ASSERT_TRUE(age(".History.ini.5.tmp", 120));
    kept << ".History.ini.5.tmp";
  }

  ASSERT_TRUE(toolkit::saveLines(path("History.ini"), {"/"}));
  EXPECT_EQ(readFile(path("History.ini")), "/\r\n");
  kept << "History.ini";
  kept.sort();
  EXPECT_EQ(names().join(' ').toStdString(), kept.join(' ').toStdString());
}
