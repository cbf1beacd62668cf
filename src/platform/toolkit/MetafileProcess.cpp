#include "platform/toolkit/MetafileProcess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include "platform/toolkit/MetafileLimits.h"

namespace toolkit::metafile {

namespace {

QString& configuredPath() {
  static QString path;
  return path;
}

void limit(int resource, rlim_t value) {
  const rlimit r{value, value};
  setrlimit(resource, &r);
}

// Runs in the child between fork and exec: a process group of its own, so
// that whatever it might start is killed with it, no processes to start, and
// no life beyond the program's.
void restrictChild() {
  setpgid(0, 0);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  limit(RLIMIT_CPU, (kTimeLimitMs + 999) / 1000);
  limit(RLIMIT_FSIZE, 0);
  limit(RLIMIT_CORE, 0);
  limit(RLIMIT_NOFILE, 64);
#ifndef __SANITIZE_ADDRESS__
  // A sanitizer build maps terabytes of shadow memory, and its leak checker
  // starts a thread at the end; it goes without these.
  limit(RLIMIT_AS, kMemoryLimitBytes);
  limit(RLIMIT_NPROC, 0);
#endif
}

// Kills the converter's whole process group. The group's number is not free
// for another process while the converter has not been waited for or any
// process is left in its group; a group that has gone is no error.
void killGroup(qint64 pid) {
  if (pid > 0) ::kill(-pid_t(pid), SIGKILL);
}

// The converter gets no environment but the sanitizers' settings.
QProcessEnvironment childEnvironment() {
  QProcessEnvironment env;
  const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
    if (own.contains(QLatin1String(name))) env.insert(QLatin1String(name), own.value(QLatin1String(name)));
  return env;
}

}  // namespace

QString converterPath() {
  if (!configuredPath().isEmpty()) return configuredPath();
  return QCoreApplication::applicationDirPath() + QStringLiteral("/zarvel-metafile");
}

void setConverterPath(const QString& path) { configuredPath() = path; }

std::optional<QByteArray> convertInChild(const QByteArray& metafile) {
  if (metafile.isEmpty() || std::size_t(metafile.size()) > kMaxInputBytes) return std::nullopt;

  QProcess child;
  child.setProgram(converterPath());
  child.setProcessEnvironment(childEnvironment());
  child.setWorkingDirectory(QStringLiteral("/"));
  child.setStandardErrorFile(QProcess::nullDevice());
  child.setChildProcessModifier(restrictChild);

  QByteArray svg;
  bool tooLong = false;
  qint64 pid = 0;
  auto killAll = [&] {
    killGroup(pid);
    child.kill();
  };
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&child, &QProcess::readyReadStandardOutput, &loop, [&] {
    svg += child.readAllStandardOutput();
    if (std::size_t(svg.size()) > kMaxSvgBytes) {
      tooLong = true;
      killAll();
    }
  });
  QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&child, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) loop.quit();
  });
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    tooLong = true;
    killAll();
  });

  child.start(QIODevice::ReadWrite);
  if (!child.waitForStarted(kTimeLimitMs)) return std::nullopt;
  pid = child.processId();
  child.write(metafile);
  child.closeWriteChannel();
  deadline.start(kTimeLimitMs);
  if (child.state() != QProcess::NotRunning) {
    if (QCoreApplication::instance())
      loop.exec(QEventLoop::ExcludeUserInputEvents);
    else
      child.waitForFinished(kTimeLimitMs);
  }
  if (child.state() != QProcess::NotRunning) {
    killAll();
    child.waitForFinished(1000);
  }
  killGroup(pid);  // anything it left behind
  svg += child.readAllStandardOutput();
  if (tooLong || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || svg.isEmpty())
    return std::nullopt;
  return svg;
}

}  // namespace toolkit::metafile
