// Build step: writes the desktop entry from its template, with the MIME types
// of the media the player opens.
#include <QFile>
#include <cstdio>

#include "app/DesktopEntry.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s TEMPLATE OUTPUT\n", argv[0]);
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  const QStringList types = app::mediaMimeTypes();
  if (types.isEmpty()) {
    std::fprintf(stderr, "%s: the MIME database knows none of the media types\n", argv[0]);
    return 1;
  }
  const QString text = app::fillDesktopEntry(QString::fromUtf8(in.readAll()), types);
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0 || !out.flush()) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
