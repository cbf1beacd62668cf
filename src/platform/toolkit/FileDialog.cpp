/*
 * Asks for a file through Qt's open dialog, or through one shared hook when it is set.
 */
#include "platform/toolkit/FileDialog.h"

#include <QFileDialog>

namespace toolkit {

namespace {
OpenFileHook& hook() {
  static OpenFileHook h;
  return h;
}
}  // namespace

OpenFileHook setOpenFileHook(OpenFileHook h) {
  OpenFileHook previous = std::move(hook());
  hook() = std::move(h);
  return previous;
}

QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
  // The hook replaces the dialog entirely and is not given the parent.
  if (hook()) return hook()(caption, folder, filter);
  return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

}  // namespace toolkit
