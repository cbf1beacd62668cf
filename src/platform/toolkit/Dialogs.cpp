/*
 * Shows modal information, question and error boxes, or hands their kind, caption and text to one
 * shared hook when it is set, so no box opens.
 */
#include "platform/toolkit/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace toolkit {
namespace {
MessageHook& hook() {
  static MessageHook h;
  return h;
}
const QString kTitle = QStringLiteral("Zarvel");
}  // namespace

MessageHook setMessageHook(MessageHook h) {
  // The move leaves the stored hook in an unspecified state, so the assignment below must follow
  // before hook() is tested again.
  MessageHook old = std::move(hook());
  hook() = std::move(h);
  return old;
}

void ShowMessage(const QString& text) {
  if (hook()) {
    hook()(MessageKind::Information, kTitle, text);
    return;
  }
  QMessageBox::information(QApplication::activeWindow(), kTitle, text, QMessageBox::Ok);
}

bool AskQuestion(const QString& text) {
  const QString caption = QCoreApplication::translate("toolkit", "Question");
  if (hook()) return hook()(MessageKind::Question, caption, text);
  // Escape or closing the box counts as No, so both give false.
  return QMessageBox::question(QApplication::activeWindow(), caption, text,
                               QMessageBox::Yes | QMessageBox::No) != QMessageBox::No;
}

void ShowError(const QString& text, QWidget* owner) {
  if (hook()) {
    hook()(MessageKind::Error, kTitle, text);
    return;
  }
  QMessageBox::critical(owner ? owner : QApplication::activeWindow(), kTitle, text, QMessageBox::Ok);
}

}  // namespace toolkit
