#pragma once
// The whole program in a test: the eight windows created against a temporary
// base folder and a temporary current folder, never the source tree or the
// user's home.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "app/Startup.h"
#include "support/TestSupport.h"

namespace testsupport {

class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the windows (FormCreate included); call after preparing files.
  void start(const QStringList& args = {});
  // Closes the main window as the user would and destroys the windows.
  void stop();

  QString base() const { return base_.path(); }          // the base folder, no trailing separator
  QString media() const { return media_.path(); }        // a folder for test media
  QString baseFile(const QString& name) const { return base_.path() + "/" + name; }
  QString home() const { return home_.path(); }  // HOME and the XDG folders point here
  QString runtime() const { return runtime_.path(); }  // XDG_RUNTIME_DIR

 private:
  QTemporaryDir base_;
  QTemporaryDir cwd_;
  QTemporaryDir media_;
  QTemporaryDir home_;
  QTemporaryDir runtime_;
  QByteArray oldRuntime_;
  QByteArray oldHome_;
  QString oldCwd_;
  std::unique_ptr<app::Windows> windows_;
};

}  // namespace testsupport
