#pragma once
// Wildcard masks as the file list uses them: patterns separated by ";",
// "*" and "?" wildcards, matched against a bare file name without regard to
// case, as on Windows. An empty mask, "*" and "*.*" match every name.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace toolkit {

class FileMask {
 public:
  FileMask() = default;
  explicit FileMask(const QString& mask);
  QString text() const { return text_; }
  bool matches(QStringView fileName) const;
  // The same answer for a name as the file system gives it (8-bit, as
  // QFile::encodeName makes it); decodes the name only when it has to.
  bool matchesEncoded(QByteArrayView fileName) const;

 private:
  bool hasSuffix(quint64 packed) const;
  bool matchesGeneric(QStringView name, bool withSuffixPatterns) const;

  QString text_;
  QStringList patterns_;           // case-folded, every pattern
  QStringList generic_;            // case-folded, the ones the fast path does not cover
  std::vector<quint64> suffixes_;  // fast path: "*.ext" with a short ASCII ext, packed, sorted
  bool matchAll_ = true;
};

}  // namespace toolkit
