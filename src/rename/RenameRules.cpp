/*
 * Takes a path apart, puts the new one together and decides whether a rename may go ahead. The
 * functions work on text alone and touch no file: whether the target exists is looked up by the
 * caller and passed in. The checks complement each other, so a caller needs a usable name, a name
 * that stays in the folder and a free target before it renames.
 */
#include "rename/RenameRules.h"

#include <QCoreApplication>
#include <QDir>

#include "rename/FormatRules.h"

namespace renaming {

SplitName splitFileName(const QString& path) {
  qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
  slash = qMax(slash, path.lastIndexOf(QLatin1Char('\\')));
#endif
  const QString component = path.mid(slash + 1);
  const qsizetype dot = component.lastIndexOf(QLatin1Char('.'));
  // Without a slash the search gave -1 and the whole text is the component. A leading dot counts
  // as well: ".hidden" splits into an empty name and the extension ".hidden".
  if (dot < 0) return {component, {}};
  return {component.left(dot), component.mid(dot)};
}

QString newFilePath(const QString& folder, const QString& nameText, const QString& extension) {
  const QString sep = QDir::separator();
  return (folder.endsWith(sep) ? folder : folder + sep) + nameText + extension;
}

bool staysInFolder(const QString& nameText, const QString& extension) {
  const QString name = nameText + extension;
  // The name box text is tested on its own too, so ".." is refused even when an extension follows
  // it.
  for (const QString& special : {name, nameText}) {
    if (special == QLatin1String(".") || special == QLatin1String("..")) return false;
  }
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QChar(0))) return false;
#ifdef Q_OS_WIN
  if (name.contains(QLatin1Char('\\'))) return false;
#endif
  return true;
}

bool isUsableName(const QString& nameText) {
  return !nameText.isEmpty() && !nameText.startsWith(QLatin1Char('.'));
}

bool targetIsAnotherFile(bool targetExists, const QString& oldName, const QString& nameText) {
  // "song" over an old "Song" does not count as another file, so a change of case can go ahead.
  return targetExists && asciiLower(oldName) != asciiLower(nameText);
}

bool isDatExtension(const QString& extension) { return asciiLower(extension) == QLatin1String(".dat"); }

bool isSystemFolder(const QString& folder) {
  return asciiLower(folder).contains(QLatin1String("c:\\windows"));
}

QString formatAllQuestion(int count) {
  return QCoreApplication::translate("rename", "Format Rename All %1 Files?").arg(count);
}

}  // namespace renaming
