/*
 * Converts file names between raw bytes and text, carrying bytes that are not UTF-8 as lone
 * surrogates, and asks the file system about a path given as text. decodeName makes those escapes
 * and encodeName turns them back, which pathInfo relies on for its Unix lookup. displayName is for
 * showing only, as its replacement characters cannot be turned back into the bytes.
 */
#include "platform/shell/FileNames.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace shell {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // a stray byte b is kept as U+DC00 + b (b >= 0x80)

bool isAscii(QByteArrayView bytes) {
  for (const char c : bytes)
    if (static_cast<uchar>(c) >= 0x80) return false;
  return true;
}

// Length of the well-formed UTF-8 sequence at p (shortest form, no
// surrogates, at most U+10FFFF), or 0.
int sequenceLength(const uchar* p, qsizetype left, char32_t* code) {
  const uchar b = p[0];
  int n;
  char32_t c, min;
  // Lead bytes 0xC0, 0xC1 and those above 0xF4 match no branch, as no well-formed sequence starts
  // with them.
  if (b >= 0xC2 && b <= 0xDF) n = 2, c = b & 0x1F, min = 0x80;
  else if (b >= 0xE0 && b <= 0xEF) n = 3, c = b & 0x0F, min = 0x800;
  else if (b >= 0xF0 && b <= 0xF4) n = 4, c = b & 0x07, min = 0x10000;
  else return 0;
  if (left < n) return 0;
  for (int i = 1; i < n; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    c = (c << 6) | (p[i] & 0x3F);
  }
  // E0 80 80 passes the bit checks but gives c = 0, below min = 0x800, so it is refused as an
  // overlong form.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  *code = c;
  return n;
}

}  // namespace

QString decodeName(QByteArrayView bytes) {
  if (isAscii(bytes) || bytes.isValidUtf8()) return QString::fromUtf8(bytes);
  QString text;
  text.reserve(bytes.size());
  const auto* p = reinterpret_cast<const uchar*>(bytes.data());
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n;) {
    char32_t code;
    if (p[i] < 0x80) {
      text.append(QChar(p[i++]));
    } else if (const int len = sequenceLength(p + i, n - i, &code)) {
      text.append(QStringView(QChar::fromUcs4(code)));
      i += len;
    } else {
      // Only one byte is consumed, so decoding resumes at the very next one: 61 FF 62 becomes a,
      // U+DCFF, b.
      text.append(QChar(char16_t(kEscapeBase + p[i++])));
    }
  }
  return text;
}

QByteArray encodeName(QStringView name) {
  const auto isEscape = [](QChar c) { return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF; };
  bool escapes = false;
  for (qsizetype i = 0; i < name.size() && !escapes; ++i) {
    // A pair is skipped whole, since its low half can fall in the escape range: U+1F480 is D83D
    // DC80.
    if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate())
      ++i;
    else
      escapes = isEscape(name[i]);
  }
  if (!escapes) return name.toUtf8();
  QByteArray bytes;
  bytes.reserve(name.size() * 3);
  qsizetype run = 0;  // start of the text not yet encoded
  for (qsizetype i = 0; i < name.size(); ++i) {
    if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
      ++i;
    } else if (isEscape(name[i])) {
      // The text before the escape is flushed first, which keeps the bytes in order.
      bytes += name.sliced(run, i - run).toUtf8();
      bytes += char(name[i].unicode() - kEscapeBase);
      run = i + 1;
    }
  }
  bytes += name.sliced(run).toUtf8();
  return bytes;
}

QString displayName(QByteArrayView bytes) { return QString::fromUtf8(bytes); }

PathInfo pathInfo(const QString& path) {
  PathInfo info;
  if (path.isEmpty()) return info;
#ifdef Q_OS_UNIX
  struct stat st;
  // stat follows symbolic links, so a link whose target is gone counts as not existing.
  if (::stat(encodeName(path).constData(), &st) != 0) return info;
  info.exists = true;
  info.isDir = S_ISDIR(st.st_mode);
  info.isFile = S_ISREG(st.st_mode);
  info.size = st.st_size;
#else
  const QFileInfo fi(path);
  info.exists = fi.exists();
  info.isDir = fi.isDir();
  info.isFile = fi.isFile();
  info.size = fi.size();
#endif
  return info;
}

}  // namespace shell
