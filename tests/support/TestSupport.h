#pragma once
// Helpers shared by the test programs.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "platform/toolkit/Dialogs.h"

namespace testsupport {

// Pumps events until pred() holds or the time runs out; returns pred().
bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 10000);
// Pumps events for the given time.
void pump(int ms);

// Records every message box and answers with `answer`.
class MessageCatcher {
 public:
  explicit MessageCatcher(bool answer = true);
  ~MessageCatcher();
  QStringList texts;
  QStringList captions;
  bool answer;
 private:
  toolkit::MessageHook previous_;
};

// Test media made by ffmpeg; returns false (and the test should fail) if
// ffmpeg could not make it.
bool makeVideo(const QString& path, double seconds, int width = 320, int height = 240);
bool makeAudio(const QString& path, double seconds);
// A Matroska video with two audio tracks (1: English, AAC stereo, the
// default; 2: German, AC3 6 channels, titled "Commentary") and two subtitle
// tracks (1: English, the default; 2: German, forced), each subtitle one cue
// over the whole length.
bool makeTrackedVideo(const QString& path, double seconds);
// Writes bytes to a file (creating folders).
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

}  // namespace testsupport
