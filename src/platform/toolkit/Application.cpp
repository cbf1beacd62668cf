#include "platform/toolkit/Application.h"

#include <QCoreApplication>
#include <QWidget>
#include <exception>

#include "platform/toolkit/Accessibility.h"
#include "platform/toolkit/Dialogs.h"

namespace toolkit {

TApplication* Application() { return qobject_cast<TApplication*>(QCoreApplication::instance()); }

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  installAccessibility();
  // Only closing the main window ends the program; a secondary window closed
  // while the main window hides in the tray must not.
  setQuitOnLastWindowClosed(false);
}

void TApplication::Minimize() {
  // Minimising an application that is already minimised does nothing at all.
  if (minimized_) return;
  minimized_ = true;
  if (QWidget* w = activeWindow() ? activeWindow()->window() : nullptr; w && w->isVisible())
    w->showMinimized();
  if (OnMinimize) OnMinimize();
}

void TApplication::Restore() {
  if (!minimized_) return;
  minimized_ = false;
  for (QWidget* w : topLevelWidgets())
    if (w->isVisible() && w->isMinimized()) w->showNormal();
}

void TApplication::ProcessMessages() { processEvents(); }

void TApplication::noteMinimized(bool minimized) {
  if (minimized == minimized_) return;
  minimized_ = minimized;
  if (minimized && OnMinimize) OnMinimize();
}

void TApplication::ShowException(const QString& message, QWidget* owner) {
  QString text = message;
  if (!text.isEmpty() && !text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
  ShowError(text, owner);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  // An error a handler did not catch is shown and the event loop goes on.
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowException(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    ShowException(QCoreApplication::translate("toolkit", "Unknown error"));
  }
  return false;
}

}  // namespace toolkit
