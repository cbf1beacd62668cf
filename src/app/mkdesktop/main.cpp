// Build step: writes the desktop entry and the AppStream metainfo from their
// templates, with the MIME types of the media the player opens.
#include <QFile>
#include <cstdio>

#include "app/DesktopEntry.h"

namespace {

// Passes one template and the MIME types through filler and writes the result, so both output
// files share it; tool only names the program in error messages.
bool fill(const char* tool, const char* from, const char* to, QString (*filler)(const QString&, const QStringList&),
          const QStringList& types) {
  QFile in(QString::fromLocal8Bit(from));
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: cannot read %s\n", tool, from);
    return false;
  }
  const QString text = filler(QString::fromUtf8(in.readAll()), types);
  QFile out(QString::fromLocal8Bit(to));
  // Writes are buffered, so a full disk may show only at the flush; hence both are checked.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0 || !out.flush()) {
    std::fprintf(stderr, "%s: cannot write %s\n", tool, to);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: %s ENTRY-TEMPLATE ENTRY [METAINFO-TEMPLATE METAINFO]\n", argv[0]);
    return 2;
  }
  const QStringList types = app::mediaMimeTypes();
  // Checked before any output is opened, so an entry from an earlier run is not emptied.
  if (types.isEmpty()) {
    std::fprintf(stderr, "%s: the MIME database knows none of the media types\n", argv[0]);
    return 1;
  }
  if (!fill(argv[0], argv[1], argv[2], app::fillDesktopEntry, types)) return 1;
  // The metainfo pair is optional; if it fails, the entry already written stays.
  if (argc == 5 && !fill(argv[0], argv[3], argv[4], app::fillMetainfo, types)) return 1;
  return 0;
}
