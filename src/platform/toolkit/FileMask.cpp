#include "platform/toolkit/FileMask.h"

#include <algorithm>

namespace toolkit {

namespace {

// "*.ext" patterns are the common case (the media mask has forty of them), so
// their extensions are packed into one integer each: a name is then decided by
// one lookup of its own extension instead of forty comparisons.
constexpr qsizetype kMaxPackedExt = 8;

template <typename Char>
bool packAsciiExt(const Char* s, qsizetype n, quint64* out) {
  if (n > kMaxPackedExt) return false;
  quint64 v = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned>(s[i]);
    if (c == 0 || c >= 0x80) return false;
    const unsigned lower = (c >= 'A' && c <= 'Z') ? c + 32 : c;
    v = (v << 8) | lower;
  }
  *out = v;
  return true;
}

bool isWildcard(QChar c) { return c == u'*' || c == u'?'; }

// Classic wildcard match with one backtracking point for the last "*".
// The pattern is already case-folded; the name is folded character by character.
bool wildMatch(QStringView pattern, QStringView name) {
  qsizetype p = 0, s = 0, star = -1, mark = 0;
  while (s < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      star = p++;
      mark = s;
    } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[s].toCaseFolded())) {
      ++p;
      ++s;
    } else if (star >= 0) {
      p = star + 1;
      s = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

}  // namespace

FileMask::FileMask(const QString& mask) : text_(mask) {
  for (const QString& part : mask.split(u';', Qt::SkipEmptyParts)) {
    const QString pattern = part.trimmed().toCaseFolded();
    if (pattern.isEmpty()) continue;
    if (pattern == u"*" || pattern == u"*.*") {
      patterns_.clear();
      generic_.clear();
      suffixes_.clear();
      return;  // matchAll_ stays set
    }
    patterns_ << pattern;
    quint64 packed = 0;
    const QStringView ext = QStringView(pattern).mid(2);
    if (pattern.startsWith(u"*.") && !ext.contains(u'.') &&
        std::none_of(ext.begin(), ext.end(), isWildcard) && packAsciiExt(ext.utf16(), ext.size(), &packed))
      suffixes_.push_back(packed);
    else
      generic_ << pattern;
  }
  std::sort(suffixes_.begin(), suffixes_.end());
  matchAll_ = patterns_.isEmpty();
}

bool FileMask::hasSuffix(quint64 packed) const {
  return std::binary_search(suffixes_.begin(), suffixes_.end(), packed);
}

bool FileMask::matchesGeneric(QStringView name, bool withSuffixPatterns) const {
  const QStringList& list = withSuffixPatterns ? patterns_ : generic_;
  return std::any_of(list.begin(), list.end(), [&](const QString& p) { return wildMatch(p, name); });
}

bool FileMask::matches(QStringView name) const {
  if (matchAll_) return true;
  // An ASCII extension decides the "*.ext" patterns exactly; anything else
  // (a non-ASCII letter may fold to an ASCII one) goes through every pattern.
  bool asciiExt = true;
  if (const qsizetype dot = name.lastIndexOf(u'.'); dot >= 0) {
    const QStringView ext = name.mid(dot + 1);
    quint64 packed = 0;
    asciiExt = std::all_of(ext.begin(), ext.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (asciiExt && packAsciiExt(ext.utf16(), ext.size(), &packed) && hasSuffix(packed)) return true;
  }
  return matchesGeneric(name, !asciiExt);
}

bool FileMask::matchesEncoded(QByteArrayView name) const {
  if (matchAll_) return true;
  bool asciiExt = true;
  if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0) {
    const QByteArrayView ext = name.sliced(dot + 1);
    quint64 packed = 0;
    asciiExt = std::all_of(ext.begin(), ext.end(), [](char c) { return static_cast<uchar>(c) < 0x80; });
    if (asciiExt && packAsciiExt(ext.data(), ext.size(), &packed) && hasSuffix(packed)) return true;
  }
  if (asciiExt && generic_.isEmpty()) return false;
  return matchesGeneric(QString::fromLocal8Bit(name), !asciiExt);
}

}  // namespace toolkit
