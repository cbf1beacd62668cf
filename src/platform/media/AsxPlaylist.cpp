/*
 * Reads the playlist in one forward pass over its XML tokens, with the element depth telling which
 * ENTRY a REF belongs to. Only entries directly under an ASX root count, and each reference found
 * is resolved to a path or address before it joins the list. The caller, asxPlan, treats an empty
 * list as a failed load.
 */
#include "platform/media/AsxPlaylist.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>

#include "platform/media/MediaSource.h"

namespace media::detail {
namespace {

bool named(QStringView name, const char* lower) { return name.compare(QLatin1String(lower), Qt::CaseInsensitive) == 0; }

QString attribute(const QXmlStreamAttributes& attributes, const char* lower) {
  for (const QXmlStreamAttribute& a : attributes)
    if (named(a.name(), lower)) return a.value().toString().trimmed();
  return {};
}

QString resolve(const QString& href, const QString& folder) {
  // Taken before the network test, which rejects "file:" addresses and would leave them to be
  // joined to the folder as relative paths.
  if (href.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) return QUrl(href).toLocalFile();
  if (isNetworkAddress(href)) return href;
  QString path = href;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // With folder "/m/lists", "..\a.mp3" becomes "/m/a.mp3"; an absolute path ignores the folder.
  return QDir::cleanPath(QDir(folder).absoluteFilePath(path));
}

}  // namespace

QStringList asxEntries(const QByteArray& xml, const QString& playlistPath) {
  const QString folder = QFileInfo(playlistPath).absolutePath();
  // Cleaned as resolve() cleans its paths, so that the plain string comparison below can match.
  const QString self = QDir::cleanPath(QFileInfo(playlistPath).absoluteFilePath());
  QStringList out;
  QXmlStreamReader reader(xml);
  int depth = 0;
  int entryDepth = -1;  // depth of the ENTRY being read
  bool entryHasRef = false;
  bool inAsx = false;
  while (!reader.atEnd() && !reader.hasError()) {
    const auto token = reader.readNext();
    if (token == QXmlStreamReader::StartElement) {
      ++depth;
      const QStringView name = reader.name();
      if (depth == 1) {
        inAsx = named(name, "asx");
      } else if (inAsx && depth == 2 && named(name, "entry")) {
        entryDepth = depth;
        entryHasRef = false;
      } else if (entryDepth > 0 && depth == entryDepth + 1 && named(name, "ref") && !entryHasRef) {
        const QString href = attribute(reader.attributes(), "href");
        // An empty or absent HREF leaves entryHasRef false, so the entry's next REF gets its turn.
        if (!href.isEmpty()) {
          const QString entry = resolve(href, folder);
          if (entry == self) return {};
          out << entry;
          entryHasRef = true;
        }
      }
    } else if (token == QXmlStreamReader::EndElement) {
      // Compared before depth drops: the ENTRY's own end tag arrives while depth is still 2, the
      // value stored at its start.
      if (depth == entryDepth) entryDepth = -1;
      --depth;
    }
  }
  return out;
}

}  // namespace media::detail
