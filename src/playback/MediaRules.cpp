/*
 * Sorts media paths by extension and formats file sizes. fileExtension cuts the extension from the
 * name and lower-cases it; classifyMedia looks it up whole in the rule table, while
 * maskAcceptsDropped searches a mask for it as text. The table and the masks must therefore be in
 * lower case, or their entries would never match.
 */
#include "playback/MediaRules.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "platform/shell/Shell.h"

namespace playback {

const QString kDesignMask = QStringLiteral(
    "*.asf;*.wma;*.wmv;*.wm;*.asx;*.wax;*.wvx;*.avi;*.mpg;*.mpeg;*.m1v;*.mp2;*.mp3;*.mpa;*.mpe;*.mpv2;"
    "*.mid;*.midi;*.rmi;*.aif;*.aifc;*.aiff;*.vob;*.au;*.snd;*.wav;*.cda;*.ivf;*.dat;*.mp4;*.mkv;*.swf;"
    "*.jpeg;*.jpg;*.wmf;*.emf;*.ico;*.divx;*.flv");

QString mediaMask() {
  return kDesignMask +
         QStringLiteral(
             ";*.mov;*.flac;*.ogg;*.oga;*.opus;*.m4a;*.aac;*.mka;*.webm;*.ogv;*.m4v"
             ";*.ts;*.m2ts;*.mts;*.3gp;*.3g2;*.m2v;*.wv;*.ape;*.dts;*.ac3;*.mpc;*.m3u;*.m3u8;*.pls;*.png");
}

QString lowerAscii(const QString& s) {
  QString out = s;
  // Capitals lie 32 below their small letters: 'A' is 65, 'a' is 97.
  for (QChar& c : out)
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
  return out;
}

namespace {
struct ClassRule {
  MediaClass cls;
  QStringList extensions;
};
// In the order they are tried; what none of them matches is video.
const ClassRule kClassRules[] = {
    {MediaClass::Flash, {".swf"}},
    {MediaClass::Picture, {".jpeg", ".jpg", ".wmf", ".emf", ".ico", ".bmp", ".gif", ".png"}},
    {MediaClass::Playlist, {".m3u", ".m3u8", ".pls"}},
    {MediaClass::Flv, {".flv"}},
    {MediaClass::Audio, {".wav", ".snd", ".au",   ".aif",  ".wma", ".mp3",  ".mid", ".midi", ".rmi",
                         ".cda", ".mpa", ".aifc", ".aiff", ".mp2", ".flac", ".ogg", ".oga",  ".opus",
                         ".m4a", ".aac", ".mka",  ".wv",   ".ape", ".dts",  ".ac3", ".mpc"}},
};
}  // namespace

MediaClass classifyMedia(const QString& path) {
  // A name without a dot gives an empty extension, which no rule lists, so it ends as video.
  const QString ext = fileExtension(path);
  for (const ClassRule& r : kClassRules)
    if (r.extensions.contains(ext)) return r.cls;
  return MediaClass::Video;
}

QStringList classExtensions(MediaClass cls) {
  for (const ClassRule& r : kClassRules)
    if (r.cls == cls) return r.extensions;
  return {};
}

QString sizeText(qint64 bytes) {
  // Whole division drops the rest: 1023 bytes read 0 Kb and 1024000 read 1000 Kb, while 1024001
  // already read 0.98 Mb.
  if (bytes <= 1024000) return QString::number(bytes / 1024) + QCoreApplication::translate("playback", " Kb");
  const float mb = float(bytes) / 1048576.0f;
  QLocale locale;
  // Keeps 1073741824 bytes at 1024 with no thousands separator.
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(double(mb), 'f', 2) + QCoreApplication::translate("playback", " Mb");
}

QString fileExtension(const QString& path) {
  const QString name = shell::namePart(path);
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : lowerAscii(name.mid(dot));
}

bool maskAcceptsDropped(const QString& mask, const QString& path) {
  const QString ext = fileExtension(path);
  // An empty text is found in any mask, so a name without a dot is turned away first.
  return !ext.isEmpty() && mask.contains(ext);
}

}  // namespace playback
