/*
 * Reads a path's size and last change from the file system; an empty path or a failure of either
 * query gives nothing, so a stamp is never half filled.
 */
#include "playback/FileStamp.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "platform/shell/FileNames.h"

namespace playback {

std::optional<FileStamp> fileStamp(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
#ifdef Q_OS_WIN
  // Windows names are wide natively, so no byte encoding is needed.
  const std::filesystem::path native(path.toStdWString());
#else
  const std::filesystem::path native(shell::encodeName(path).toStdString());
#endif
  std::error_code error;
  const auto size = std::filesystem::file_size(native, error);
  if (error) return std::nullopt;
  const auto time = std::filesystem::last_write_time(native, error);
  if (error) return std::nullopt;
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch());
  return FileStamp{qint64(size), qint64(ns.count())};
}

}  // namespace playback
