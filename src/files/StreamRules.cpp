/*
 * Judges a stream address by its text alone: nothing is opened or fetched, and no state is kept
 * between calls. The route, audio and video tests fold the address with lowerAscii and search it
 * for extensions, so one in a query string counts as much as one at the end. The other functions
 * prepare the player's address, the next history and the clipboard decision for the dialog to act
 * on.
 */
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

// The audio class's extensions, found anywhere in the address.
bool isAudioAddress(const QString& address) {
  const QString lower = playback::lowerAscii(address);
  for (const QString& ext : playback::classExtensions(playback::MediaClass::Audio))
    if (lower.contains(ext)) return true;
  return false;
}

bool isVideoAddress(const QString& address) {
  return containsAny(playback::lowerAscii(address),
                     {".asf", ".asx", ".wmv", ".wm", ".wvx", ".avi", ".mpg", ".mpeg", ".m1v", ".mpe", ".mpv2",
                      ".vob", ".dat", ".mp4", ".mkv", ".divx", ".ivf", ".mov", ".webm", ".ogv", ".m4v"});
}

QString playerAddress(const QString& address) {
  // A scheme is a letter, then letters, digits, "+", "-" or ".", then ":".
  auto isAlpha = [](QChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  int i = 0;
  while (i < address.size() && (isAlpha(address[i]) || (i > 0 && (address[i].isDigit() || address[i] == '+' ||
                                                                    address[i] == '-' || address[i] == '.'))))
    ++i;
  // One letter before ":" is a drive, not a scheme.
  if (i < 2 || !address.mid(i).startsWith(QLatin1String("://"))) return address;
  return playback::lowerAscii(address.left(i)) + address.mid(i);
}

QStringList historyAfterOpen(const QStringList& entries, const QString& address) {
  QStringList out = entries;
  const bool breaksLine = address.contains(QLatin1Char('\r')) || address.contains(QLatin1Char('\n'));
  // At most one entry is added and none removed: the dialog compares sizes to see whether its box
  // needs refilling.
  if (!breaksLine && !entries.contains(address, Qt::CaseSensitive)) out << address;
  return out;
}

bool clipboardTextFillsBox(const QString& text, bool namesExistingFile) {
  // The limit applies to file paths alone: one of 199 characters passes, one of 200 does not.
  return text.contains(QLatin1String("//")) || (namesExistingFile && text.size() < 200);
}

}  // namespace files
