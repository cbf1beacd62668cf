#include "platform/toolkit/FileNameList.h"

#include <QChar>
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <thread>

#include "platform/shell/FileNames.h"
#include "platform/toolkit/FileListing.h"

namespace toolkit {

namespace {

inline uchar foldAscii(uchar c) { return c >= 'A' && c <= 'Z' ? uchar(c + 32) : c; }
inline uchar byteAt(QByteArrayView s, qsizetype i) { return static_cast<uchar>(s[i]); }
inline bool isContinuation(uchar c) { return (c & 0xC0) == 0x80; }

// The code point of a well-formed UTF-8 sequence starting at j, or 0 with
// *len 0 when the bytes there do not form one.
char32_t codePointAt(QByteArrayView s, qsizetype j, int* len) {
  *len = 0;
  const uchar b = byteAt(s, j);
  int n;
  char32_t c, min;
  if (b < 0x80) return *len = 1, b;
  if (b >= 0xC2 && b <= 0xDF) n = 2, c = b & 0x1F, min = 0x80;
  else if (b >= 0xE0 && b <= 0xEF) n = 3, c = b & 0x0F, min = 0x800;
  else if (b >= 0xF0 && b <= 0xF4) n = 4, c = b & 0x07, min = 0x10000;
  else return 0;
  if (s.size() - j < n) return 0;
  for (int k = 1; k < n; ++k) {
    if (!isContinuation(byteAt(s, j + k))) return 0;
    c = (c << 6) | (byteAt(s, j + k) & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  *len = n;
  return c;
}

// Where the character holding byte i starts (over at most three continuation bytes).
qsizetype charStart(QByteArrayView s, qsizetype i) {
  qsizetype j = i;
  while (j > 0 && i - j < 3 && isContinuation(byteAt(s, j))) --j;
  return j;
}

// Qt's case-insensitive order compares case-folded UTF-16 units: the first
// unit of the character at j, as that comparison sees it. False when the
// bytes there are not a well-formed character reaching byte i.
bool foldedUnitAt(QByteArrayView s, qsizetype j, qsizetype i, char32_t* unit) {
  int len;
  const char32_t c = codePointAt(s, j, &len);
  if (len == 0 || j + len <= i) return false;
  if (c < 0x80)
    *unit = foldAscii(uchar(c));
  else if (c > 0xFFFF)
    *unit = QChar::highSurrogate(c);  // surrogates have no case
  else
    *unit = QChar::toCaseFolded(c);
  return true;
}

// The order of two names whose bytes first differ, in folded form, at i:
// -1 or 1, or 0 when only decoding both names can tell.
int decideAt(QByteArrayView a, QByteArrayView b, qsizetype i) {
  if (i >= a.size() || i >= b.size()) {
    // One name is the other's start, unless the longer one goes on inside a
    // character the shorter one cut.
    const QByteArrayView longer = i < a.size() ? a : b;
    if (isContinuation(byteAt(longer, i))) return 0;
    return a.size() < b.size() ? -1 : 1;
  }
  const qsizetype ja = charStart(a, i), jb = charStart(b, i);
  if (ja != jb) return 0;
  char32_t ua, ub;
  if (!foldedUnitAt(a, ja, i, &ua) || !foldedUnitAt(b, jb, i, &ub) || ua == ub) return 0;
  return ua < ub ? -1 : 1;
}

bool decodedLess(QByteArrayView a, QByteArrayView b) {
  return fileNameLess(shell::decodeName(a), shell::decodeName(b));
}

// fileNameBytesLess for names whose first `from` bytes are equal but for the
// case of A to Z.
bool lessFrom(QByteArrayView a, QByteArrayView b, qsizetype from) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = from; i < n; ++i) {
    const uchar x = byteAt(a, i), y = byteAt(b, i);
    if (x == y) continue;
    if ((x | y) < 0x80) {
      const uchar fx = foldAscii(x), fy = foldAscii(y);
      if (fx != fy) return fx < fy;
      continue;
    }
    if (const int d = decideAt(a, b, i)) return d < 0;
    return decodedLess(a, b);
  }
  if (a.size() != b.size()) {
    if (const int d = decideAt(a, b, n)) return d < 0;
    return decodedLess(a, b);
  }
  // Equal but for the case of ASCII letters: the exact text decides, and its
  // first difference is such a letter.
  return std::memcmp(a.data(), b.data(), size_t(n)) < 0;
}

// Merges the sorted runs [bounds[k], bounds[k + 1]) of an array into one,
// pairwise, the pairs of a round on threads side by side, through a scratch
// array in a mapping of its own (not the heap, which would keep its pages).
template <class E, class Less>
void mergeRuns(MappedArray<E>& values, std::vector<std::size_t> bounds, const Less& less) {
  if (bounds.size() <= 2) return;
  MappedArray<E> scratch;
  scratch.resizeUninitialised(values.size());
  MappedArray<E>*from = &values, *to = &scratch;
  while (bounds.size() > 2) {
    const std::size_t runs = bounds.size() - 1;
    std::vector<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (std::size_t k = 0; k < runs; k += 2) {
      const std::size_t lo = bounds[k], mid = bounds[std::min(k + 1, runs)], hi = bounds[std::min(k + 2, runs)];
      const auto merge = [from, to, lo, mid, hi, &less] {
        E* in = from->begin();
        std::merge(in + lo, in + mid, in + mid, in + hi, to->begin() + lo, less);
      };
      if (k + 2 >= runs)
        merge();
      else
        workers.emplace_back(merge);
      next.push_back(hi);
    }
    for (std::thread& w : workers) w.join();
    bounds = std::move(next);
    std::swap(from, to);
  }
  if (from != &values) values.swap(scratch);
}

}  // namespace

bool fileNameBytesLess(QByteArrayView a, QByteArrayView b) { return lessFrom(a, b, 0); }

QString FileNameList::name(qsizetype i) const { return shell::decodeName(bytes(i)); }

QString FileNameList::displayText(qsizetype i) const { return shell::displayName(bytes(i)); }

FileNameList::Entry FileNameList::makeEntry(QByteArrayView name, std::uint32_t offset, bool fromFolder) {
  Entry e;
  e.key[0] = e.key[1] = 0;
  const qsizetype n = std::min<qsizetype>(name.size(), 16);
  for (qsizetype i = 0; i < n; ++i) e.key[i / 8] |= std::uint64_t(foldAscii(byteAt(name, i))) << (56 - 8 * (i % 8));
  e.offset = offset;
  e.length = std::uint32_t(name.size());
  e.fromFolder = fromFolder;
  return e;
}

bool FileNameList::entryLess(const Entry& a, const Entry& b) const {
  for (int k = 0; k < 2; ++k) {
    if (a.key[k] == b.key[k]) continue;
    const int at = std::countl_zero(a.key[k] ^ b.key[k]) / 8;
    const auto p = uchar(a.key[k] >> (56 - 8 * at)), q = uchar(b.key[k] >> (56 - 8 * at));
    if ((p | q) < 0x80) return p < q;  // ASCII, or one name ends there
    return lessFrom(QByteArrayView(names_.data() + a.offset, qsizetype(a.length)),
                    QByteArrayView(names_.data() + b.offset, qsizetype(b.length)), 8 * k + at);
  }
  return lessFrom(QByteArrayView(names_.data() + a.offset, qsizetype(a.length)),
                  QByteArrayView(names_.data() + b.offset, qsizetype(b.length)), 16);
}

bool FileNameList::append(QByteArrayView name, bool fromFolder) {
  constexpr std::size_t kMaxBytes = std::numeric_limits<std::uint32_t>::max();
  if (names_.size() + std::size_t(name.size()) > kMaxBytes || name.size() >= (qsizetype(1) << 31)) return false;
  entries_.push_back(makeEntry(name, std::uint32_t(names_.size()), fromFolder));
  names_.append(name.data(), std::size_t(name.size()));
  return true;
}

void FileNameList::sort() {
  const auto less = [this](const Entry& a, const Entry& b) { return entryLess(a, b); };
  const std::size_t n = entries_.size();
  // The processor count is read from the system each time: only asked for
  // a list long enough to be sorted in pieces.
  const unsigned threads = n < 50000 ? 1u : std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  if (threads == 1) {
    std::sort(entries_.begin(), entries_.end(), less);
    return;
  }
  // Sorted in pieces side by side, then merged.
  std::vector<std::size_t> bounds;
  for (unsigned k = 0; k <= threads; ++k) bounds.push_back(n * k / threads);
  Entry* at = entries_.begin();
  {
    std::vector<std::thread> workers;
    for (unsigned k = 1; k < threads; ++k)
      workers.emplace_back([&, k] { std::sort(at + bounds[k], at + bounds[k + 1], less); });
    std::sort(at + bounds[0], at + bounds[1], less);
    for (std::thread& w : workers) w.join();
  }
  mergeRuns(entries_, std::move(bounds), less);
}

FileNameList FileNameList::mergeSorted(std::vector<FileNameList> runs) {
  std::erase_if(runs, [](const FileNameList& r) { return r.entries_.empty(); });
  if (runs.empty()) return {};
  // The longest run takes the others' names and entries after its own: only
  // what they add is copied, into new pages of its own mappings.
  std::iter_swap(runs.begin(), std::max_element(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
                   return a.entries_.size() < b.entries_.size();
                 }));
  FileNameList all = std::move(runs.front());
  std::size_t bytes = 0, count = 0;
  for (const FileNameList& r : runs) bytes += r.names_.size(), count += r.entries_.size();
  all.names_.reserve(all.names_.size() + bytes);
  all.entries_.reserve(all.entries_.size() + count);
  std::vector<std::size_t> bounds{0, all.entries_.size()};
  for (FileNameList& r : runs) {
    if (r.entries_.empty()) continue;  // the one taken
    const auto base = std::uint32_t(all.names_.size());
    all.names_.append(r.names_.data(), r.names_.size());
    for (Entry e : r.entries_) {
      e.offset += base;
      all.entries_.push_back(e);
    }
    bounds.push_back(all.entries_.size());
    r = FileNameList();  // its pages go back at once
  }
  mergeRuns(all.entries_, std::move(bounds), [&all](const Entry& a, const Entry& b) { return all.entryLess(a, b); });
  return all;
}

qsizetype FileNameList::insertPos(QByteArrayView name) const {
  const auto it = std::upper_bound(entries_.begin(), entries_.end(), name, [this](QByteArrayView n, const Entry& e) {
    return fileNameBytesLess(n, {names_.data() + e.offset, qsizetype(e.length)});
  });
  return it - entries_.begin();
}

qsizetype FileNameList::find(QByteArrayView name) const {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), name, [this](const Entry& e, QByteArrayView n) {
    return fileNameBytesLess({names_.data() + e.offset, qsizetype(e.length)}, n);
  });
  if (it == entries_.end() || bytes(it - entries_.begin()) != name) return -1;
  return it - entries_.begin();
}

qsizetype FileNameList::insertSorted(QByteArrayView name, bool fromFolder) {
  const qsizetype row = insertPos(name);
  if (!append(name, fromFolder)) return -1;
  const Entry e = entries_.back();
  entries_.pop_back();
  entries_.insert(std::size_t(row), e);
  return row;
}

void FileNameList::removeAt(qsizetype i) { entries_.erase(std::size_t(i)); }

qsizetype FileNameList::lastIndexOf(QByteArrayView name) const {
  for (qsizetype i = size() - 1; i >= 0; --i)
    if (entries_[i].length == std::uint32_t(name.size()) && bytes(i) == name) return i;
  return -1;
}

void FileNameList::squeeze() {
  names_.shrink_to_fit();
  entries_.shrink_to_fit();
}

}  // namespace toolkit
