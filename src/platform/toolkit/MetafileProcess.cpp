#include "platform/toolkit/MetafileProcess.h"

#include <sys/resource.h>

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

// Runs in the child between fork and exec.
void restrictChild() {
  limit(RLIMIT_CPU, (kTimeLimitMs + 999) / 1000);
  limit(RLIMIT_FSIZE, 0);
  limit(RLIMIT_CORE, 0);
  limit(RLIMIT_NOFILE, 64);
#ifndef __SANITIZE_ADDRESS__
  // A sanitizer build maps terabytes of shadow memory; it goes without.
  limit(RLIMIT_AS, kMemoryLimitBytes);
#endif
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
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&child, &QProcess::readyReadStandardOutput, &loop, [&] {
    svg += child.readAllStandardOutput();
    if (std::size_t(svg.size()) > kMaxSvgBytes) {
      tooLong = true;
      child.kill();
    }
  });
  QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&child, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) loop.quit();
  });
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    tooLong = true;
    child.kill();
  });

  child.start(QIODevice::ReadWrite);
  if (!child.waitForStarted(kTimeLimitMs)) return std::nullopt;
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
    child.kill();
    child.waitForFinished(1000);
  }
  svg += child.readAllStandardOutput();
  if (tooLong || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || svg.isEmpty())
    return std::nullopt;
  return svg;
}

}  // namespace toolkit::metafile
