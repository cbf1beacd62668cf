/*
 * Reduces tags from file names and locale names to one language code, and turns a code back into
 * the spellings to look for. A constant table is turned once into two hashes, one for each
 * direction. The desktop's locales pass through languageOfTag just as file name tags do, so codes
 * from both sides can be compared directly.
 */
#include "playback/SubtitleLanguages.h"

#include <QHash>

#include "playback/MediaRules.h"

namespace playback {

namespace {

// Each language: its two-letter code, then its three-letter codes (ISO 639-2
// terminology and bibliographic forms), then the names file names use.
struct Language {
  const char* code;
  const char* codes;  // space-separated
  const char* names;  // space-separated, lower case
};

// The order matters: the first twelve rows, "en" to "zh", are the common languages and are given
// out in this order. Names must be single lower-case words, because the lists are split at spaces
// and looked up by a lowered tag.
constexpr Language kLanguages[] = {
    {"en", "eng", "english"},
    {"de", "deu ger", "german deutsch"},
    {"fr", "fra fre", "french francais"},
    {"es", "spa", "spanish espanol castellano"},
    {"it", "ita", "italian italiano"},
    {"pt", "por", "portuguese portugues"},
    {"ru", "rus", "russian"},
    {"pl", "pol", "polish polski"},
    {"nl", "nld dut", "dutch nederlands"},
    {"tr", "tur", "turkish turkce"},
    {"ja", "jpn", "japanese"},
    {"zh", "zho chi", "chinese"},
    {"sv", "swe", "swedish svenska"},
    {"da", "dan", "danish dansk"},
    {"no", "nor nob nno", "norwegian norsk"},
    {"fi", "fin", "finnish suomi"},
    {"cs", "ces cze", "czech"},
    {"sk", "slk slo", "slovak"},
    {"sl", "slv", "slovenian"},
    {"hu", "hun", "hungarian magyar"},
    {"ro", "ron rum", "romanian"},
    {"bg", "bul", "bulgarian"},
    {"el", "ell gre", "greek"},
    {"uk", "ukr", "ukrainian"},
    {"hr", "hrv", "croatian"},
    {"sr", "srp", "serbian"},
    {"ko", "kor", "korean"},
    {"ar", "ara", "arabic"},
    {"he", "heb", "hebrew"},
    {"fa", "fas per", "persian"},
    {"hi", "hin", "hindi"},
    {"th", "tha", "thai"},
    {"vi", "vie", "vietnamese"},
    {"id", "ind", "indonesian"},
    {"ca", "cat", "catalan"},
};

// The first twelve of the table are looked for beside every video.
constexpr int kCommonLanguages = 12;

struct Table {
  QHash<QString, QString> byTag;        // any code or name -> two-letter code
  QHash<QString, QStringList> codesOf;  // two-letter code -> its codes
};

// Built at the first call and unchanged afterwards, so references into it stay valid. The German
// row makes "de", "deu", "ger", "german" and "deutsch" all lead to "de", while codesOf keeps only
// the three codes, the two-letter one first.
const Table& table() {
  static const Table t = [] {
    Table t;
    for (const Language& l : kLanguages) {
      const QString code = QString::fromLatin1(l.code);
      QStringList codes{code};
      codes += QString::fromLatin1(l.codes).split(' ', Qt::SkipEmptyParts);
      t.codesOf.insert(code, codes);
      for (const QString& c : codes) t.byTag.insert(c, code);
      for (const QString& n : QString::fromLatin1(l.names).split(' ', Qt::SkipEmptyParts))
        t.byTag.insert(n, code);
    }
    return t;
  }();
  return t;
}

// Takes lowered text only: a capital letter fails the range test.
bool isLetterCode(const QString& s) {
  if (s.size() < 2 || s.size() > 3) return false;
  for (const QChar c : s)
    if (c < QLatin1Char('a') || c > QLatin1Char('z')) return false;
  return true;
}

// One locale name ("de_DE.UTF-8@euro") as its language.
QString localeLanguage(QByteArray locale) {
  // Each sign cuts what the one before it left: "de_DE.UTF-8@euro" becomes "de_DE" at the dot,
  // then "de" at the underscore.
  for (const char stop : {'.', '@', '_', '-'})
    if (const qsizetype at = locale.indexOf(stop); at >= 0) locale.truncate(at);
  // Tested after the cut, so that "C.UTF-8" is left out as well.
  if (locale == "C" || locale == "POSIX") return {};
  const QString code = languageOfTag(QString::fromLatin1(locale));
  return table().codesOf.contains(code) || isLetterCode(code) ? code : QString();
}

}  // namespace

QString languageOfTag(const QString& tag) {
  QString t = lowerAscii(tag);
  // A separator in first place does not cut, as nothing would be left: "pt-BR" becomes "pt", but
  // "_eng" stays whole and names no language here.
  for (const QChar stop : {QLatin1Char('-'), QLatin1Char('_')})
    if (const qsizetype at = t.indexOf(stop); at > 0) t.truncate(at);
  // The table goes before the letter test, otherwise "ger" would come back as itself and not as
  // "de".
  if (const auto it = table().byTag.constFind(t); it != table().byTag.constEnd()) return *it;
  return isLetterCode(t) ? t : QString();
}

// Expects a code as languageOfTag gives it: "de" yields all three German codes, but "deu" is no
// key here and yields only itself.
QStringList languageCodes(const QString& language) {
  if (const auto it = table().codesOf.constFind(language); it != table().codesOf.constEnd()) return *it;
  return isLetterCode(language) ? QStringList{language} : QStringList();
}

const QStringList& commonSubtitleLanguages() {
  static const QStringList list = [] {
    QStringList l;
    for (int i = 0; i < kCommonLanguages; ++i) l << QString::fromLatin1(kLanguages[i].code);
    return l;
  }();
  return list;
}

// LANGUAGE goes first, so LANG adds a language only when the list lacks it: "de_AT:de:en" with
// "en_US.UTF-8" gives "de", "en". An empty LANGUAGE splits into one empty part, which yields no
// code.
QStringList desktopLanguages(const QByteArray& language, const QByteArray& lang) {
  QStringList out;
  const auto add = [&](const QByteArray& locale) {
    const QString code = localeLanguage(locale.trimmed());
    if (!code.isEmpty() && !out.contains(code)) out << code;
  };
  for (const QByteArray& part : language.split(':')) add(part);
  add(lang);
  return out;
}

QStringList desktopLanguages() {
  QByteArray locale;
  // A variable set to an empty text counts as unset, and the next one is tried.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (locale = qgetenv(name); !locale.isEmpty()) break;
  return desktopLanguages(qgetenv("LANGUAGE"), locale);
}

}  // namespace playback
