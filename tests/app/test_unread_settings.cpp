// Settings files that are there but cannot be read keep their bytes: each
// save is skipped, and standard error says so once for each file.
#include <unistd.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryFile>

#include "app/MainUnit.h"
#include "files/StreamURL.h"
#include "platform/toolkit/TextFile.h"
#include "rename/RenameUnit.h"
#include "support/ProgramFixture.h"

using testsupport::ProgramFixture;

namespace {

// What the program writes to standard error while it lives.
class StderrCapture {
 public:
  StderrCapture() {
    if (!file_.open()) return;
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(file_.handle(), STDERR_FILENO);
  }
  ~StderrCapture() { restore(); }
  QString text() {
    restore();
    file_.seek(0);
    return QString::fromLocal8Bit(file_.readAll());
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
  }
  QTemporaryFile file_;
  int saved_ = -1;
};

}  // namespace

class UnreadSettingsTest : public ProgramFixture {};

// Each file too large to read (sparse, so no disk is used), and each one's
// save made: the stream dialog's Open, the rename dialog's close, and the
// program's close for the folder history and the options.
TEST_F(UnreadSettingsTest, EverySettingsFileTooLargeToReadKeepsItsBytes) {
  const QStringList names{"History.ini", "Options.ini", "StreamURLs.ini", "RenameOpt.ini"};
  const qint64 size = toolkit::kMaxDataFileSize + 1;
  for (const QString& name : names) {
    ASSERT_TRUE(testsupport::writeFile(baseFile(name), "kept\r\n"));
    ASSERT_TRUE(QFile::resize(baseFile(name), size));
  }
  testsupport::MessageCatcher boxes;
  StderrCapture err;
  start();
  for (int i = 0; i < 2; ++i) {
    StreamURLForm->show();
    StreamURLForm->URLCombo->setEditText("http://a.example/one.jpg");
    StreamURLForm->OpenUrlButton->click();
    StreamURLForm->close();
    RenameForm->show();
    RenameForm->close();
  }
  stop();
  const QString said = err.text();
  for (const QString& name : names) {
    EXPECT_EQ(QFileInfo(baseFile(name)).size(), size) << name.toStdString();
    EXPECT_TRUE(testsupport::readFile(baseFile(name)).startsWith("kept\r\n")) << name.toStdString();
    EXPECT_EQ(said.count("cannot save " + baseFile(name) + ": File could not be read; kept as it was\n"), 1)
        << name.toStdString() << "\n"
        << said.toStdString();
  }
}
