#pragma once
// The base of the secondary windows: closing hides the window (its close
// handlers run and it can be shown again), FormShow runs each time it goes
// from hidden to shown, FormActivate each time it becomes active, and
// ShowModal runs a nested loop until the window closes.

#include <QWidget>
#include <functional>

namespace toolkit {

// Centres a top-level window on the primary screen's work area (the desktop
// less its panels).
void centreOnScreen(QWidget* window);

class TForm : public QWidget {
  Q_OBJECT
 public:
  explicit TForm(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);

  void ShowModal();
  // Asks the window to close; inside a handler it takes effect when the
  // handler returns.
  void Close();
  void BringToFront();
  // Sets the client size and centres the window on the desktop.
  void centreOnScreen();
  // Runs `action` when Escape is pressed anywhere in the window.
  void onEscape(std::function<void()> action);

 protected:
  virtual void FormShow() {}
  virtual void FormActivate() {}
  virtual void FormClose() {}
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
};

}  // namespace toolkit
