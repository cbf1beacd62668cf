#include "app/CoverArtFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "app/CoverArt.h"
#include "app/TrackTags.h"
#include "platform/toolkit/TextFile.h"

namespace app {
namespace {

const QString kCoverPrefix = QStringLiteral("cover-");

QString fileUrl(const QString& path) { return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded); }

// Leaves the newest kKeptCovers of the written pictures, `keep` among them.
void removeOldCovers(const QString& folder, const QString& keep) {
  const QFileInfoList covers =
      QDir(folder).entryInfoList({kCoverPrefix + u'*'}, QDir::Files | QDir::NoSymLinks, QDir::Time);
  int kept = 1;  // `keep` itself
  for (const QFileInfo& cover : covers) {
    if (cover.absoluteFilePath() == keep) continue;
    if (kept < kKeptCovers)
      ++kept;
    else
      QFile::remove(cover.absoluteFilePath());
  }
}

QString embeddedCoverUrl(const QString& path, const QString& folder) {
  // Only a regular file is read (a FIFO would wait for a writer), through a
  // link too, as the player plays it.
  const QFileInfo before(path);
  if (!before.isFile() || folder.isEmpty()) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const ReadAt read = [&file](qint64 offset, qint64 size) {
    return file.seek(offset) ? file.read(size) : QByteArray();
  };
  const std::optional<CoverPicture> picture = embeddedCover(read, file.size());
  file.close();
  if (!picture) return {};
  // A file changed while it was read may have given half of one picture and
  // half of another.
  const QFileInfo after(path);
  const qint64 modified = before.lastModified().toMSecsSinceEpoch();
  if (after.size() != before.size() || after.lastModified().toMSecsSinceEpoch() != modified) return {};

  const QString target = folder + u'/' + coverFileName(path, before.size(), modified, picture->suffix);
  const QFileInfo written(target);
  if (written.isSymLink()) return {};
  if (written.isFile() && written.size() == picture->bytes.size()) return fileUrl(target);
  if (!toolkit::writeDataFile(target, picture->bytes)) return {};
  removeOldCovers(folder, target);
  return fileUrl(target);
}

}  // namespace

QString coverFileName(const QString& path, qint64 size, qint64 modifiedMs, const char* suffix) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(path.toUtf8());
  hash.addData(QByteArray(1, '\0') + QByteArray::number(size) + '\0' + QByteArray::number(modifiedMs));
  return kCoverPrefix + QString::fromLatin1(hash.result().toHex().left(32)) + u'.' + QLatin1String(suffix);
}

QString coverArtUrl(const QString& path, const QString& folder) {
  if (path.isEmpty() || path.contains(QLatin1String("://"))) return {};
  const QString embedded = embeddedCoverUrl(path, folder);
  return embedded.isEmpty() ? coverBeside(path) : embedded;
}

}  // namespace app
