#pragma once
// The file list's entries: every name's bytes, as the folder listed them, in
// one block, and per entry 24 bytes (where its name is, a folded prefix of it
// for sorting, and whether it was read from the folder). A folder of a million
// files costs its names' bytes and 24 MB, not a million heap strings, in
// mappings of their own that are given back whole when the list goes.

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/toolkit/MappedArray.h"

namespace toolkit {

// The lists' name order (fileNameLess) on names as bytes: the same answer as
// fileNameLess on the decoded names, mostly without decoding them.
bool fileNameBytesLess(QByteArrayView a, QByteArrayView b);

class FileNameList {
 public:
  qsizetype size() const { return qsizetype(entries_.size()); }
  bool isEmpty() const { return entries_.empty(); }
  QByteArrayView bytes(qsizetype i) const {
    const Entry& e = entries_[i];
    return {names_.data() + e.offset, qsizetype(e.length)};
  }
  QString name(qsizetype i) const;         // the text, lossless (shell::decodeName)
  QString displayText(qsizetype i) const;  // the text shown
  bool fromFolder(qsizetype i) const { return entries_[i].fromFolder; }

  // False (nothing added) once the names would pass 4 GiB.
  bool append(QByteArrayView name, bool fromFolder);
  // Sorts in name order, on several threads for a long list.
  void sort();
  // For a sorted list: where a name goes (after equal ones), and where an
  // equal name is (-1 when there is none).
  qsizetype insertPos(QByteArrayView name) const;
  qsizetype find(QByteArrayView name) const;
  // Inserts at its place in a sorted list; returns the row.
  qsizetype insertSorted(QByteArrayView name, bool fromFolder);
  void removeAt(qsizetype i);
  // The last entry with exactly these bytes, -1 when none.
  qsizetype lastIndexOf(QByteArrayView name) const;
  // Gives back the room grown for appending.
  void squeeze();
  // One sorted list from lists sorted each (the runs of a long read, sorted
  // while the read went on); merged on several threads.
  static FileNameList mergeSorted(std::vector<FileNameList> runs);

 private:
  // The first 16 bytes of a name, A-Z folded, big-endian, zero padded: most
  // comparisons end there, without reading the names themselves (which
  // would be a cache miss each in a list of a million).
  struct Entry {
    std::uint64_t key[2];
    std::uint32_t offset;
    std::uint32_t length : 31;
    std::uint32_t fromFolder : 1;
  };
  static_assert(sizeof(Entry) == 24);
  static Entry makeEntry(QByteArrayView name, std::uint32_t offset, bool fromFolder);
  bool entryLess(const Entry& a, const Entry& b) const;

  MappedArray<char> names_;
  MappedArray<Entry> entries_;
};

}  // namespace toolkit
