// The data files the program writes: where each lives, and saving settings
// so that a failure is never silent.
#include "app/MainUnit.h"
#include "platform/shell/DataLocation.h"
#include "platform/toolkit/TextFile.h"

namespace {
bool reportFailure(const QString& path, const toolkit::FileResult& r) {
  // The user sees no box for a failed save; stderr still says it.
  if (!r) shell::reportUnsaved(path, r.reason);
  return bool(r);
}
}  // namespace

QString TMainForm::dataFile(const QString& name) const {
  return shell::dataFilePath(BaseFolder, name, shell::DataKind::Settings);
}

QString TMainForm::runtimeFile(const QString& name) const {
  return shell::dataFilePath(BaseFolder, name, shell::DataKind::Runtime);
}

bool TMainForm::saveSettingsFile(const QString& name, const QStringList& lines) const {
  const QString path = dataFile(name);
  return reportFailure(path, toolkit::saveLines(path, lines));
}

bool TMainForm::saveSettingsFile(const QString& name, const QList<QByteArray>& lines) const {
  const QString path = dataFile(name);
  return reportFailure(path, toolkit::saveByteLines(path, lines));
}
