#include "support/ProgramFixture.h"

#include "app/MainUnit.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/shell/Shell.h"

namespace testsupport {

void ProgramFixture::SetUp() {
  ASSERT_TRUE(base_.isValid() && cwd_.isValid() && media_.isValid() && home_.isValid() && runtime_.isValid());
  // Nothing a test does reaches the user's own home, trash or settings.
  oldHome_ = qgetenv("HOME");
  qputenv("HOME", home_.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home_.path() + "/.local/share").toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toLocal8Bit());
  // The runtime folder, where the running player's socket lives, is the
  // test's own (a private folder, as the system makes it).
  oldRuntime_ = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
  oldCwd_ = QDir::currentPath();
  QDir::setCurrent(cwd_.path());
  shell::setProgramPathForTesting(base_.path() + "/zarvel");
}

void ProgramFixture::start(const QStringList& args) {
  shell::setCommandLineForTesting(QStringList{base_.path() + "/zarvel"} + args);
  windows_ = std::make_unique<app::Windows>();
  windows_->create();
}

void ProgramFixture::stop() {
  if (!windows_) return;
  if (MainForm) MainForm->close();
  windows_.reset();
}

void ProgramFixture::TearDown() {
  stop();
  shell::setCommandLineForTesting({});
  shell::setProgramPathForTesting({});
  QDir::setCurrent(oldCwd_);
  qputenv("HOME", oldHome_);
  qunsetenv("XDG_DATA_HOME");
  qunsetenv("XDG_CONFIG_HOME");
  if (oldRuntime_.isNull())
    qunsetenv("XDG_RUNTIME_DIR");
  else
    qputenv("XDG_RUNTIME_DIR", oldRuntime_);
}

}  // namespace testsupport
