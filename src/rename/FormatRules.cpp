/*
 * Tidies a file name by passing one string through a chain of replacements, each switched by an
 * option. FormatFileName drives the chain in a fixed order, and each step works on what the step
 * before it left, so moving one changes the result. The helpers take text and return new text; no
 * state is kept between calls.
 */
#include "rename/FormatRules.h"

#include <QStringView>

namespace renaming {

namespace {

QString removeAll(const QString& text, const QString& character) { return replaceAll(text, character, {}); }

bool isAsciiUpper(char16_t u) { return u >= u'A' && u <= u'Z'; }
bool isAsciiLower(char16_t u) { return u >= u'a' && u <= u'z'; }

}  // namespace

bool HasAutoFormatOption(const FormatOptions& o) {
  return o.ConvertFirstLetter || o.ConvertUnderScore || o.SeparateDashes || o.ConvertAnd ||
         o.ConvertFullStops || o.RemoveApostrophes || o.ConvertBrackets || o.RemoveOther;
}

QString replaceAll(const QString& text, const QString& search, const QString& replacement) {
  if (search.isEmpty()) return text;
  qsizetype at = text.indexOf(search, 0, Qt::CaseSensitive);
  if (at < 0) return text;
  const QStringView view(text);
  QString out;
  out.reserve(text.size());
  qsizetype from = 0;
  while (at >= 0) {
    out += view.mid(from, at - from);
    out += replacement;
    // The scan resumes behind the match in the old text, so a replacement that contains the search
    // text cannot loop. For "-" to " - " in "a-b" the match is at 1, from becomes 2, and the
    // output is "a", " - ", "b".
    from = at + search.size();
    at = text.indexOf(search, from, Qt::CaseSensitive);
  }
  out += view.mid(from);
  return out;
}

QString asciiLower(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    if (isAsciiUpper(c.unicode())) c = QChar(char16_t(c.unicode() + (u'a' - u'A')));
  }
  return out;
}

QChar asciiUpper(QChar c) {
  return isAsciiLower(c.unicode()) ? QChar(char16_t(c.unicode() - (u'a' - u'A'))) : c;
}

QString capitaliseWords(const QString& text) {
  // Lowering first means capitals inside a word are lost: "DJ mix" becomes "Dj Mix".
  QString out = asciiLower(text);
  if (out.isEmpty()) return out;
  out[0] = asciiUpper(out[0]);
  for (qsizetype i = 1; i < out.size(); ++i) {
    // A letter behind a dash or bracket stays small: "my-song (live)" becomes "My-song (live)".
    if (out[i - 1] == QLatin1Char(' ')) out[i] = asciiUpper(out[i]);
  }
  return out;
}

QString trimControls(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= 32) ++begin;
  while (end > begin && text[end - 1].unicode() <= 32) --end;
  return text.mid(begin, end - begin);
}

QString FormatExtension(const QString& extension) { return asciiLower(extension); }

QString FormatFileName(const QString& name, const FormatOptions& o) {
  // The custom replacement runs before the other rules and again after
  // capitalisation, so a search text may match once the case has changed.
  const bool custom = o.Custom && !o.CustomRemove.isEmpty();
  QString n = name;

  if (custom) n = replaceAll(n, o.CustomRemove, o.CustomReplace);
  if (o.ConvertUnderScore) n = replaceAll(n, QStringLiteral("_"), QStringLiteral(" "));
  // A dash that already has spaces gets more, "a - b" becoming "a  -  b"; the space pass at the
  // end brings it back to "a - b".
  if (o.SeparateDashes) n = replaceAll(n, QStringLiteral("-"), QStringLiteral(" - "));
  if (o.ConvertBrackets) {
    for (const char* bracket : {"(", ")", "[", "]", "{", "}"})
      n = replaceAll(n, QString::fromLatin1(bracket), QStringLiteral(" "));
  }
  if (o.ConvertAnd) {
    // The word and its spaces shrink to a bare "&", and the last of the three steps spaces out
    // each "&" alike: "Salt and Pepper" goes through "Salt&Pepper" to "Salt & Pepper", and "R&B"
    // becomes "R & B".
    n = replaceAll(n, QStringLiteral(" and "), QStringLiteral("&"));
    n = replaceAll(n, QStringLiteral(" And "), QStringLiteral("&"));
    n = replaceAll(n, QStringLiteral("&"), QStringLiteral(" & "));
  }
  if (o.ConvertFullStops) n = replaceAll(n, QStringLiteral("."), QStringLiteral(" "));
  if (o.RemoveApostrophes) {
    n = removeAll(n, QStringLiteral("'"));
    n = removeAll(n, QStringLiteral(","));
  }
  if (o.RemoveOther) {
    for (const char* symbol : {"`", "!", "@", "#", "$", "%", "^", "+", ";", "~"})
      n = removeAll(n, QString::fromLatin1(symbol));
  }
  if (o.ConvertFirstLetter) n = capitaliseWords(n);
  if (custom) n = replaceAll(n, o.CustomRemove, o.CustomReplace);
  // Added after capitalisation, so the prefix keeps its letter case; the space pass and the
  // trimming below still apply to it.
  if (o.AddToBeg && !o.BegEdit.isEmpty()) n = o.BegEdit + n;

  // Always: pairs of spaces become one in a single pass (three stay two),
  // then the ends are trimmed.
  n = replaceAll(n, QStringLiteral("  "), QStringLiteral(" "));
  return trimControls(n);
}

}  // namespace renaming
