#pragma once
// The interface in the desktop's language: which of the program's languages
// the desktop asks for, and the translators that put it on screen (the
// program's own and Qt's for its dialogs' buttons). English is the source
// text and needs no translator.

#include <QString>
#include <QStringList>

namespace app {

// The languages the program comes in besides English, as their .qm files
// name them (zarvel_<code>.qm).
const QStringList& translatedLanguages();

// The first of the desktop's languages that the program has, or an empty
// text for English. `uiLanguages` is in the desktop's order of preference
// (LANGUAGE first, as QLocale::system().uiLanguages() gives it);
// `messagesLocale` is the locale that names the messages' language (LC_ALL,
// LC_MESSAGES or LANG): under C or POSIX the texts stay English whatever
// LANGUAGE says, as with the desktop's other programs. An English entry
// before any translated one keeps English.
QString chooseLanguage(const QStringList& uiLanguages, const QString& messagesLocale,
                       const QStringList& available = translatedLanguages());

// The language chosen from this process's environment.
QString desktopLanguage();

// Installs the translators for `language` (a code of translatedLanguages())
// into the application; an empty code removes them. False when the
// program's own translation could not be loaded.
bool installTranslations(const QString& language);

// True while a translation other than English is installed.
bool translationActive();

// Where the program's .qm files are looked for: beside the program, then
// under the installed share/zarvel/translations.
QStringList translationFolders();

}  // namespace app
