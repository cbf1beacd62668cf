/*
 * Turns the argument list into a CommandLine and prints the answers that need no window.
 * parseCommandLine walks the arguments once, sorting them into files, toolkit options to step
 * over, and options of the program's own; help, version or an unknown option ends the walk at
 * once. answerCommandLine then acts on the resulting action and gives the exit status.
 */
#include "app/CommandLine.h"

#include <QSysInfo>
#include <QUrl>
#include <cstdio>

namespace app {
namespace {

// The toolkit's own options, which it reads and removes itself; the ones
// marked take the next argument as their value.
struct ToolkitOption {
  const char* name;
  bool takesValue;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},       {"display", true},
    {"geometry", true},      {"style", true},
    {"stylesheet", true},    {"reverse", false},
    {"widgetcount", false},  {"nograb", false},
    {"dograb", false},       {"sync", false},
};

// The number of arguments a toolkit option spans (1 or 2), or 0 when `arg`
// is none of them. Both "-name" and "--name" are accepted, and "-name=value".
int toolkitOptionSpan(const QString& arg) {
  QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
  const int eq = name.indexOf(QLatin1Char('='));
  const bool inlineValue = eq >= 0;
  if (inlineValue) name.truncate(eq);
  // "-style fusion" spans 2, while "--style=fusion" and "-reverse" span 1.
  for (const ToolkitOption& o : kToolkitOptions)
    if (name == QLatin1String(o.name)) return o.takesValue && !inlineValue ? 2 : 1;
  return 0;
}

// A file:// address names a local file when it names no host or this one.
QString localFile(const QString& arg) {
  // Anything without the file: scheme, be it a path or another kind of address, passes through
  // unchanged.
  if (!arg.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) return arg;
  QUrl url(arg);
  const QString host = url.host();
  if (!host.isEmpty() && host != QLatin1String("localhost") && host != QSysInfo::machineHostName()) return {};
  url.setHost(QString());
  return url.toLocalFile();
}

}  // namespace

QStringList rawArguments(int argc, char** argv) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

CommandLine parseCommandLine(const QStringList& args) {
  CommandLine line;
  bool optionsEnded = false;
  bool fileSeen = false;
  for (int i = 1; i < args.size(); ++i) {
    const QString& arg = args.at(i);
    // A lone "-" counts as a file, as does everything after "--".
    const bool option = !optionsEnded && arg.size() > 1 && arg.startsWith(QLatin1Char('-'));
    if (!option) {
      // A file:// address naming another host opens nothing.
      const QString file = localFile(arg);
      // Only the first file argument can set line.file. If it names another host, line.file stays
      // empty even when a later path is good and goes into line.files.
      if (line.files.isEmpty() && !fileSeen) line.file = file;
      fileSeen = true;
      if (!file.isEmpty()) line.files << file;
      continue;
    }
    if (arg == QLatin1String("--")) {
      optionsEnded = true;
    } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      line.action = CommandLine::Action::Help;
      return line;
    } else if (arg == QLatin1String("--version")) {
      line.action = CommandLine::Action::Version;
      return line;
    } else if (const int span = toolkitOptionSpan(arg)) {
      // Steps over the option's value, so that it is not taken for a file. When the value is
      // absent at the end of the list, the index passes the end and the loop stops.
      i += span - 1;
    } else {
      line.action = CommandLine::Action::Error;
      line.error = QStringLiteral("zarvel: unknown option '%1'").arg(arg);
      return line;
    }
  }
  return line;
}

QString usageText() {
  return QStringLiteral(
      "Usage: zarvel [OPTION] [FILE|FOLDER|URI...]\n"
      "Plays the files given in turn (paths or file:// addresses; a playlist plays\n"
      "its entries), or a folder's first media file; a player already running\n"
      "opens them.\n"
      "\n"
      "  -h, --help     show this help and exit\n"
      "      --version  show the version and exit\n");
}

// ZARVEL_VERSION must be a string literal, since it is joined to its neighbours at compile time.
QString versionText() { return QStringLiteral("zarvel " ZARVEL_VERSION "\n"); }

int answerCommandLine(const CommandLine& line) {
  switch (line.action) {
    case CommandLine::Action::Help:
      std::fputs(usageText().toLocal8Bit().constData(), stdout);
      return 0;
    case CommandLine::Action::Version:
      std::fputs(versionText().toLocal8Bit().constData(), stdout);
      return 0;
    case CommandLine::Action::Error:
      std::fprintf(stderr, "%s\n%s", line.error.toLocal8Bit().constData(),
                   usageText().toLocal8Bit().constData());
      return 2;
    case CommandLine::Action::Run:
      break;
  }
  // Run prints nothing and gives 0, the same status as help, so a caller tells them apart by
  // line.action.
  return 0;
}

}  // namespace app
