#pragma once
// The application object: minimise, restore, process pending
// messages, the minimise event, and the standard error box for an error that
// escapes a handler (the program goes on).

#include <QApplication>
#include <functional>

namespace toolkit {

class TApplication : public QApplication {
  Q_OBJECT
 public:
  TApplication(int& argc, char** argv);

  void Minimize();
  void Restore();
  void ProcessMessages();
  bool Minimized() const { return minimized_; }

  // Shows the standard error box for an error no handler caught, over the
  // owner when one is given.
  void ShowException(const QString& message, QWidget* owner = nullptr);

  // The main window reports its own minimising here (the minimise button).
  void noteMinimized(bool minimized);

  bool notify(QObject* receiver, QEvent* event) override;

  std::function<void()> OnMinimize;

 private:
  bool minimized_ = false;
};

// The one application object, as the windows reach it.
TApplication* Application();

}  // namespace toolkit
