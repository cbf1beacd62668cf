// Entry of every test program: one application object on the offscreen
// platform (unless a display was asked for), then GoogleTest.
//
// A failing test must fail at once, not wait for the suite's time limit: a
// message box no test asked for fails the test and is answered No, and a
// test still running after a while has its modal windows closed, so that a
// nested loop a failure left open ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "platform/toolkit/Application.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/toolkit/MetafileProcess.h"

namespace {

constexpr int kModalLimitMs = 30000;

class FailFast : public ::testing::EmptyTestEventListener {
 public:
  FailFast() {
    watchdog_.setSingleShot(true);
    watchdog_.setInterval(kModalLimitMs);
    QObject::connect(&watchdog_, &QTimer::timeout, [] {
      while (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "a modal window (\"" << modal->windowTitle().toStdString()
                      << "\") was still open after " << kModalLimitMs / 1000 << " s; closing it";
        modal->close();
        modal->hide();
      }
    });
  }
  void OnTestStart(const ::testing::TestInfo&) override {
    toolkit::setMessageHook([](toolkit::MessageKind, const QString& caption, const QString& text) {
      ADD_FAILURE() << "unexpected message box \"" << caption.toStdString() << "\": " << text.toStdString();
      return false;
    });
    watchdog_.start();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    watchdog_.stop();
    toolkit::setMessageHook({});
  }

 private:
  QTimer watchdog_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  toolkit::TApplication app(argc, argv);
#ifdef ZARVEL_METAFILE_CONVERTER
  toolkit::metafile::setConverterPath(QStringLiteral(ZARVEL_METAFILE_CONVERTER));
#endif
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FailFast);
  return RUN_ALL_TESTS();
}
