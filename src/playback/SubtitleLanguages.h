#pragma once
// Languages as subtitle file names and the desktop's locale give them: the
// desktop's languages in the user's order, and the codes that name one
// language in a file name ("de", "deu", "ger", "German" are one language).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace playback {

// The desktop's languages from the values of LANGUAGE (a ':'-separated list,
// kept in its order) and then LANG: each reduced to its language code, lower
// case, with region, encoding and modifier dropped ("de_DE.UTF-8" gives "de",
// "sr@latin" gives "sr"), a three-letter or English name of a known language
// given as its two-letter code, and each language once. "C", "POSIX", empty
// values and anything that is not a language code are left out.
QStringList desktopLanguages(const QByteArray& language, const QByteArray& lang);

// The same from the environment: LANGUAGE, then the locale that decides the
// messages' language (the first set of LC_ALL, LC_MESSAGES, LANG).
QStringList desktopLanguages();

// The language a file name's tag names, as its two-letter code where one is
// known ("ENG", "ger", "pt-BR", "English" give "en", "de", "pt", "en"); any
// other tag of two or three ASCII letters is taken as the code of a language
// this table does not know and returned in lower case; anything else gives an
// empty text.
QString languageOfTag(const QString& tag);

// The codes a file name may use for a language given by languageOfTag: the
// code itself first, then its three-letter forms ("de", "deu", "ger").
QStringList languageCodes(const QString& language);

// The languages whose codes are looked for beside every video, whatever the
// desktop's language: the commonest languages of subtitle files.
const QStringList& commonSubtitleLanguages();

}  // namespace playback
