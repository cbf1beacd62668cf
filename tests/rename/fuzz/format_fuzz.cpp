// Fuzzes the file-name rules with arbitrary names, option sets and custom
// texts, and checks what must hold whatever the input:
// - case changes touch only A-Z and a-z: without custom texts the
//   non-ASCII characters of the result are those of the name, in order;
//   with them, a non-ASCII character of the result comes from the name or
//   from a text put in, and one the texts do not hold never multiplies;
// - capitalisation changes only case: the case-folded result is the one
//   without it, and a letter is upper case exactly when a space precedes it;
// - the removal rules leave none of their characters, and the result never
//   starts or ends with a code of 32 or less;
// - the extension changes only A-Z, and a split path joins back up.
//
// Input: two bytes of flags, four short texts (a length byte each, then the
// bytes), the rest is the name. Flag bit 10 reads the texts as Latin-1
// (accented letters of a single-byte code page) rather than UTF-8.
#include <QHash>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "rename/FormatRules.h"
#include "rename/RenameRules.h"

using renaming::FormatOptions;

namespace {

[[noreturn]] void fail(const char* what, const QString& name, const QString& out) {
  std::fprintf(stderr, "violated: %s\n  name: %s\n  result: %s\n", what, name.toUtf8().constData(),
               out.toUtf8().constData());
  std::abort();
}

void check(bool ok, const char* what, const QString& name, const QString& out) {
  if (!ok) fail(what, name, out);
}

struct Reader {
  const uint8_t* data;
  size_t size;
  bool latin1 = false;

  uint8_t byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  QString text(size_t length) {
    if (length > size) length = size;
    const char* bytes = reinterpret_cast<const char*>(data);
    data += length;
    size -= length;
    return latin1 ? QString::fromLatin1(bytes, qsizetype(length))
                  : QString::fromUtf8(bytes, qsizetype(length));
  }
  QString shortText() { return text(byte() % 9); }
};

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiUpper(QChar c) { return c >= u'A' && c <= u'Z'; }

QString nonAscii(const QString& s) {
  QString out;
  for (QChar c : s)
    if (c.unicode() >= 128) out += c;
  return out;
}

// ASCII letters and digits and every non-ASCII character: what no rule but
// "and", the custom replacement and the prefix removes or adds.
QString wordCharacters(const QString& s) {
  QString out;
  for (QChar c : s)
    if (c.unicode() >= 128 || isAsciiLetter(c) || (c >= u'0' && c <= u'9')) out += c;
  return out;
}

QHash<char16_t, int> counts(const QString& s) {
  QHash<char16_t, int> h;
  for (QChar c : nonAscii(s)) ++h[c.unicode()];
  return h;
}

void checkRemoved(bool on, const char* characters, const char* what, const QString& name,
                  const QString& out) {
  if (!on) return;
  for (const char* p = characters; *p; ++p) check(!out.contains(QLatin1Char(*p)), what, name, out);
}

void checkFormat(const QString& name, const FormatOptions& o) {
  const QString out = renaming::FormatFileName(name, o);

  check(out.isEmpty() || (out.front().unicode() > 32 && out.back().unicode() > 32), "trimmed ends", name,
        out);

  const bool custom = o.Custom && !o.CustomRemove.isEmpty();
  const bool prefix = o.AddToBeg && !o.BegEdit.isEmpty();
  if (custom || prefix) {
    const QString added = (custom ? o.CustomReplace : QString()) + (prefix ? o.BegEdit : QString());
    const QHash<char16_t, int> in = counts(name);
    const QHash<char16_t, int> result = counts(out);
    for (auto it = result.cbegin(); it != result.cend(); ++it) {
      if (added.contains(QChar(it.key()))) continue;
      check(it.value() <= in.value(it.key()), "non-ASCII character from nowhere", name, out);
    }
    return;
  }

  check(nonAscii(out) == nonAscii(name), "non-ASCII characters kept in order", name, out);

  if (!o.ConvertAnd) {
    const QString expected =
        o.ConvertFirstLetter ? renaming::asciiLower(wordCharacters(name)) : wordCharacters(name);
    const QString got =
        o.ConvertFirstLetter ? renaming::asciiLower(wordCharacters(out)) : wordCharacters(out);
    check(got == expected, "letters and digits kept", name, out);
  }

  if (o.ConvertFirstLetter) {
    FormatOptions plain = o;
    plain.ConvertFirstLetter = false;
    check(renaming::asciiLower(out) == renaming::asciiLower(renaming::FormatFileName(name, plain)),
          "capitalisation changes case only", name, out);
    for (qsizetype i = 1; i < out.size(); ++i) {
      if (isAsciiLetter(out[i]))
        check(isAsciiUpper(out[i]) == (out[i - 1] == u' '), "upper case exactly behind a space", name, out);
    }
  }

  checkRemoved(o.ConvertUnderScore, "_", "underscores removed", name, out);
  checkRemoved(o.ConvertBrackets, "()[]{}", "brackets removed", name, out);
  checkRemoved(o.ConvertFullStops, ".", "full stops removed", name, out);
  checkRemoved(o.RemoveApostrophes, "',", "apostrophes and commas removed", name, out);
  checkRemoved(o.RemoveOther, "`!@#$%^+;~", "other symbols removed", name, out);
}

void checkExtension(const QString& extension) {
  const QString out = renaming::FormatExtension(extension);
  check(out.size() == extension.size(), "extension length", extension, out);
  for (qsizetype i = 0; i < out.size(); ++i) {
    const QChar c = extension[i];
    const QChar expected = isAsciiUpper(c) ? QChar(char16_t(c.unicode() + 32)) : c;
    check(out[i] == expected, "extension lowers A-Z only", extension, out);
  }
}

void checkSplit(const QString& path) {
  const renaming::SplitName split = renaming::splitFileName(path);
  check(path.endsWith(split.name + split.extension), "split joins back", path, split.name + split.extension);
  check(!split.name.contains(u'/') && !split.extension.contains(u'/'), "split has no folder", path,
        split.name);
  check(split.extension.isEmpty() || split.extension.lastIndexOf(u'.') == 0, "one dot, leading", path,
        split.extension);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in{data, size};
  const unsigned flags = in.byte() | (unsigned(in.byte()) << 8);
  in.latin1 = flags & (1u << 10);

  FormatOptions o;
  o.ConvertFirstLetter = flags & (1u << 0);
  o.ConvertUnderScore = flags & (1u << 1);
  o.SeparateDashes = flags & (1u << 2);
  o.ConvertAnd = flags & (1u << 3);
  o.ConvertFullStops = flags & (1u << 4);
  o.RemoveApostrophes = flags & (1u << 5);
  o.ConvertBrackets = flags & (1u << 6);
  o.RemoveOther = flags & (1u << 7);
  o.Custom = flags & (1u << 8);
  o.AddToBeg = flags & (1u << 9);
  o.CustomRemove = in.shortText();
  o.CustomReplace = in.shortText();
  o.BegEdit = in.shortText();
  const QString extension = in.shortText();
  const QString name = in.text(in.size);

  checkFormat(name, o);
  checkExtension(extension);
  checkSplit(name + extension);
  return 0;
}
