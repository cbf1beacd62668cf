// The Options menu's check marks kept in Options.ini (by their English
// captions, whatever language the menu shows), the player's start
// settings, and the user's Desktop and Documents folders.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "app/MainUnit.h"
#include "app/OptionsFile.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/shell/UserFolders.h"
#include "platform/toolkit/SourceText.h"
#include "platform/toolkit/TextFile.h"

namespace {
QList<QAction*> optionItems(QMenu* menu) {
  QList<QAction*> items;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) items << a;
  return items;
}
}  // namespace

void TMainForm::LoadOptions() {
  // Missing or unreadable: the design-time marks stay.
  const auto lines = toolkit::loadLines(dataFile(QStringLiteral("Options.ini")));
  if (!lines) return;
  const QList<QAction*> items = optionItems(Options1);
  QStringList captions;
  for (QAction* a : items) captions << toolkit::sourceText(a);
  const QList<bool> marks = options::marksFromLines(captions, *lines);
  for (int i = 0; i < items.size(); ++i) items[i]->setChecked(marks[i]);
}

void TMainForm::SaveOptions() {
  QList<QPair<QString, bool>> items;
  for (QAction* a : optionItems(Options1)) items.append({toolkit::sourceText(a), a->isChecked()});
  saveSettingsFile(QStringLiteral("Options.ini"), options::linesToSave(items));
}

void TMainForm::ApplyPlayerSettings() {
  if (WindowsMediaPlayer1->settings.mute()) WindowsMediaPlayer1->settings.setMute(false);
  SetVolume(100);
}

void TMainForm::FindUserFolders() {
  for (const shell::FolderCandidate& c : shell::userFolderCandidates()) {
    if (c.path.isEmpty() || !QFileInfo(c.path).isDir()) continue;
    (c.desktop ? DesktopFolder : DocumentsFolder) = QDir::toNativeSeparators(c.path);
  }
}
