/*
 * Builds media files for the player tests, some byte by byte and the rest by running the ffmpeg
 * program. The MIDI side works from the inside out: variable-length and big-endian numbers go into
 * event bytes, those into chunks, and the chunks into a file that may get a RIFF wrapper.
 * makeCorpus writes everything under one folder and lists it, and gives up with an empty list at
 * the first failure. Its playlists come last because they point at clips made earlier in the same
 * run.
 */
#include "MediaCorpus.h"

#include <QDir>
#include <QProcess>

#include "support/TestSupport.h"

namespace mediatest {
namespace {

QByteArray be32(quint32 v) {
  QByteArray b;
  for (int i = 3; i >= 0; --i) b.append(char(v >> (8 * i)));
  return b;
}

// A MIDI variable-length number: seven bits a byte, highest first, with the top bit set on all
// bytes but the last. 480 leaves 0x60 as the last byte, then 3 goes before it as 0x83, giving 83
// 60. Zero still gives one byte, since the last byte is made before the loop.
QByteArray vlq(quint32 v) {
  QByteArray b(1, char(v & 0x7f));
  while (v >>= 7) b.prepend(char(0x80 | (v & 0x7f)));
  return b;
}

// The length counts the body alone, not the eight bytes of id and length in front of it.
QByteArray chunk(const char* id, const QByteArray& body) { return QByteArray(id) + be32(body.size()) + body; }

// False when ffmpeg can't be started, takes over 60 seconds, crashes or exits with an error. With
// -y it replaces a file left at the same path instead of stopping over it.
bool ffmpeg(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y"} + args);
  return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

// The track bodies go in as they are, so the caller supplies any end-of-track event. Track count
// and division are each two bytes, high byte first.
QByteArray smfOf(const QList<QByteArray>& tracks, int division) {
  QByteArray smf = chunk("MThd", QByteArray::fromHex("0001") + char(tracks.size() >> 8) + char(tracks.size()) +
                                     char(division >> 8) + char(division & 0xff));
  for (const QByteArray& t : tracks) smf += chunk("MTrk", t);
  return smf;
}

QByteArray midiFile(int beats, bool riff) {
  const int division = 480;
  QByteArray tempo = QByteArray::fromHex("00ff510307a120");  // 500000 us a beat
  // The tempo track ends on the tick where the last note does: 4 beats wait 1920 ticks, written 8f
  // 00.
  tempo += vlq(beats * division) + QByteArray::fromHex("ff2f00");
  QByteArray notes = QByteArray::fromHex("00c000");  // piano
  for (int i = 0; i < beats; ++i) {
    // Keys climb by two and start over after six notes: 60, 62, 64, 66, 68, 70, 60.
    const char key = char(60 + (i * 2) % 12);
    notes += QByteArray::fromHex("0090") + key + char(100);
    notes += vlq(division) + key + char(0);  // running status: note on, velocity 0
  }
  notes += QByteArray::fromHex("00ff2f00");
  const QByteArray smf = smfOf({tempo, notes}, division);
  if (!riff) return smf;
  auto le32 = [](quint32 v) {
    QByteArray b;
    for (int i = 0; i < 4; ++i) b.append(char(v >> (8 * i)));
    return b;
  };
  // RIFF pads an odd chunk with a zero byte that the chunk's own length leaves out but the outer
  // length counts. Four beats make 81 bytes of MIDI: data says 81, the padded chunk takes 90, and
  // RIFF says 94 with the four bytes of RMID.
  const QByteArray data = "data" + le32(smf.size()) + smf + (smf.size() % 2 ? QByteArray(1, '\0') : QByteArray());
  return "RIFF" + le32(4 + data.size()) + "RMID" + data;
}

// The href attribute follows the chosen case too. Addresses go in unescaped, so they must hold no
// ampersand, less-than sign or double quote.
QByteArray asxFile(const QStringList& refs, bool upperCase) {
  auto n = [upperCase](const char* name) { return upperCase ? QByteArray(name).toUpper() : QByteArray(name); };
  QByteArray x = "<" + n("asx") + " version=\"3.0\">\n  <" + n("title") + ">Show</" + n("title") + ">\n";
  for (const QString& r : refs)
    x += "  <" + n("entry") + "><" + n("ref") + " " + n("href") + "=\"" + r.toUtf8() + "\"/></" + n("entry") + ">\n";
  return x + "</" + n("asx") + ">\n";
}

QList<CorpusFile> makeCorpus(const QString& dir) {
  // ffmpeg applies options to the next file named, so these inputs must stand before the codec
  // options, which belong to the output.
  const QStringList video{"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=1"};
  const QStringList sound{"-f", "lavfi", "-i", "sine=frequency=440:duration=1"};
  struct Recipe {
    const char* ext;
    QStringList args;
  };
  // Each recipe names its container with -f, so the extension decides nothing: .divx is an AVI
  // file here and .dat an MPEG one.
  const QList<Recipe> recipes = {
      {".asf", video + sound + QStringList{"-c:v", "wmv2", "-c:a", "wmav2", "-f", "asf"}},
      {".wma", sound + QStringList{"-c:a", "wmav2", "-f", "asf"}},
      {".wmv", video + sound + QStringList{"-c:v", "wmv2", "-c:a", "wmav2", "-f", "asf"}},
      {".wm", video + sound + QStringList{"-c:v", "wmv2", "-c:a", "wmav2", "-f", "asf"}},
      {".avi", video + sound + QStringList{"-c:v", "mpeg4", "-c:a", "libmp3lame", "-f", "avi"}},
      {".mpg", video + sound + QStringList{"-c:v", "mpeg1video", "-c:a", "mp2", "-f", "mpeg"}},
      {".mpeg", video + sound + QStringList{"-c:v", "mpeg1video", "-c:a", "mp2", "-f", "mpeg"}},
      {".m1v", video + QStringList{"-c:v", "mpeg1video", "-f", "mpeg1video"}},
      {".mp2", sound + QStringList{"-c:a", "mp2", "-f", "mp2"}},
      {".mp3", sound + QStringList{"-c:a", "libmp3lame", "-f", "mp3"}},
      {".mpa", sound + QStringList{"-c:a", "mp2", "-f", "mp2"}},
      {".mpe", video + sound + QStringList{"-c:v", "mpeg1video", "-c:a", "mp2", "-f", "mpeg"}},
      {".mpv2", video + QStringList{"-c:v", "mpeg2video", "-f", "mpeg2video"}},
      {".aif", sound + QStringList{"-f", "aiff"}},
      {".aifc", sound + QStringList{"-f", "aiff"}},
      {".aiff", sound + QStringList{"-f", "aiff"}},
      {".vob", video + sound + QStringList{"-c:v", "mpeg2video", "-c:a", "mp2", "-f", "vob"}},
      {".au", sound + QStringList{"-f", "au"}},
      {".snd", sound + QStringList{"-f", "au"}},
      {".wav", sound + QStringList{"-f", "wav"}},
      {".ivf", video + QStringList{"-c:v", "libvpx", "-deadline", "realtime", "-f", "ivf"}},
      {".dat", video + sound + QStringList{"-c:v", "mpeg1video", "-c:a", "mp2", "-f", "mpeg"}},
      {".mp4", video + sound + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-f", "mp4"}},
      {".mkv", video + sound + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-f", "matroska"}},
      {".divx", video + sound + QStringList{"-c:v", "mpeg4", "-c:a", "libmp3lame", "-f", "avi"}},
      {".mov", video + sound + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-f", "mov"}},
      {".flac", sound + QStringList{"-c:a", "flac", "-f", "flac"}},
      {".ogg", sound + QStringList{"-c:a", "libvorbis", "-f", "ogg"}},
      {".oga", sound + QStringList{"-c:a", "flac", "-f", "ogg"}},
      {".opus", sound + QStringList{"-c:a", "libopus", "-f", "opus"}},
      {".m4a", sound + QStringList{"-c:a", "aac", "-f", "ipod"}},
      {".aac", sound + QStringList{"-c:a", "aac", "-f", "adts"}},
      {".mka", sound + QStringList{"-c:a", "libvorbis", "-f", "matroska"}},
      {".webm", video + sound + QStringList{"-c:v", "libvpx", "-deadline", "realtime", "-c:a", "libvorbis", "-f", "webm"}},
      {".ogv", video + sound + QStringList{"-c:v", "libtheora", "-c:a", "libvorbis", "-f", "ogg"}},
      {".m4v", video + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-f", "mp4"}},
  };
  QList<CorpusFile> out;
  QDir().mkpath(dir);
  for (const Recipe& r : recipes) {
    const QString path = dir + "/clip" + r.ext;
    if (!ffmpeg(r.args + QStringList{"-shortest", path})) return {};
    out.append({r.ext, path});
  }
  for (const char* ext : {".mid", ".midi"}) {
    const QString path = dir + "/tune" + ext;
    if (!testsupport::writeFile(path, midiFile(4))) return {};
    out.append({ext, path});
  }
  const QString rmi = dir + "/tune.rmi";
  if (!testsupport::writeFile(rmi, midiFile(4, true))) return {};
  out.append({".rmi", rmi});
  // Three entries: a relative one, one by its whole path, one as a file: URL.
  QDir().mkpath(dir + "/parts");
  // The lists sit one folder below the clips, so ../clip.wav is right only when resolved against
  // the list's own folder. The file URL needs dir to be an absolute path.
  for (const char* ext : {".asx", ".wax", ".wvx"}) {
    const QString path = dir + "/parts/show" + ext;
    const QByteArray x = asxFile({"../clip.wav", dir + "/clip.mp3", "file://" + dir + "/clip.ogg"}, ext[1] == 'w');
    if (!testsupport::writeFile(path, x)) return {};
    out.append({ext, path});
  }
  return out;
}

}  // namespace mediatest
