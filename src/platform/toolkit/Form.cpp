#include "platform/toolkit/Form.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace toolkit {

TForm::TForm(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void TForm::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  show();
  QEventLoop loop;
  QPointer<TForm> self(this);
  const auto conn = connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
  QTimer poll;
  connect(&poll, &QTimer::timeout, &loop, [&] {
    if (!self || !self->isVisible()) loop.quit();
  });
  poll.start(20);
  loop.exec();
  disconnect(conn);
  if (self) setWindowModality(Qt::NonModal);
}

void TForm::Close() {
  QTimer::singleShot(0, this, [this] { close(); });
}

void TForm::BringToFront() {
  raise();
  activateWindow();
}

void centreOnScreen(QWidget* window) {
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect a = s->availableGeometry();
    // Before the first showing the frame is not known yet: its size counts
    // from then on.
    const QSize outer = window->isVisible() ? window->frameGeometry().size() : window->size();
    window->move(a.center() - QPoint(outer.width() / 2, outer.height() / 2));
  }
}

void TForm::centreOnScreen() { toolkit::centreOnScreen(this); }

void TForm::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) FormShow();
}

void TForm::closeEvent(QCloseEvent* e) {
  FormClose();
  e->accept();  // a closed window hides; it is never destroyed here
}

void TForm::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  // A window is read by its caption: clients hear when it changes.
  if (e->type() == QEvent::WindowTitleChange) {
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

void TForm::onEscape(std::function<void()> action) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, std::move(action));
}

}  // namespace toolkit
