#pragma once
// Wildcard masks as the file list uses them: patterns separated by ";",
// "*" and "?" wildcards, matched against a bare file name without regard to
// case, as on Windows.

#include <QString>
#include <QStringList>

namespace toolkit {

class FileMask {
 public:
  FileMask() = default;
  explicit FileMask(const QString& mask);
  QString text() const { return text_; }
  bool matches(const QString& fileName) const;

 private:
  QString text_;
  QStringList patterns_;     // lower-cased
  QStringList suffixes_;     // fast path: "*.ext" patterns as ".ext"
  bool matchAll_ = false;
};

}  // namespace toolkit
