#include "files/StreamRules.h"

#include "playback/MediaRules.h"

namespace files {

namespace {

bool containsAny(const QString& lower, std::initializer_list<const char*> texts) {
  for (const char* t : texts)
    if (lower.contains(QLatin1String(t))) return true;
  return false;
}

}  // namespace

StreamRoute streamRoute(const QString& address) {
  const QString lower = playback::lowerAscii(address);
  if (containsAny(lower, {".jpeg", ".jpg", ".wmf", ".emf", ".ico"})) return StreamRoute::Picture;
  if (lower.contains(QLatin1String(".swf"))) return StreamRoute::Flash;
  if (lower.contains(QLatin1String(".flv"))) return StreamRoute::Flv;
  return StreamRoute::Player;
}

bool isAudioAddress(const QString& address) {
  return containsAny(playback::lowerAscii(address), {".wav", ".snd", ".au", ".aif", ".wma", ".mp3", ".mid",
                                                     ".rmi", ".cda", ".mpa", ".aifc", ".aiff", ".mp2"});
}

bool isVideoAddress(const QString& address) {
  return containsAny(playback::lowerAscii(address),
                     {".asf", ".asx", ".wmv", ".wm", ".wvx", ".avi", ".mpg", ".mpeg", ".m1v", ".mpe", ".mpv2",
                      ".vob", ".dat", ".mp4", ".mkv", ".divx", ".ivf", ".mov"});
}

QStringList historyAfterOpen(const QStringList& entries, const QString& address) {
  QStringList out = entries;
  const bool breaksLine = address.contains(QLatin1Char('\r')) || address.contains(QLatin1Char('\n'));
  if (!breaksLine && !entries.contains(address, Qt::CaseSensitive)) out << address;
  return out;
}

bool clipboardTextFillsBox(const QString& text, bool namesExistingFile) {
  return text.contains(QLatin1String("//")) || (namesExistingFile && text.size() < 200);
}

}  // namespace files
