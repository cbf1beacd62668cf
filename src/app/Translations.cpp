/*
 * Picks one interface language and installs its translators. Locale names from the desktop are
 * split into language, script and region and matched, in order of preference, against the
 * available codes; the resulting code is what installTranslations takes. An empty code means
 * English throughout. The two translators are kept in file-level pointers, so a new install first
 * removes the old pair, and translationActive only has to test the program's own pointer.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

const QStringList& translatedLanguages() {
  static const QStringList codes{QStringLiteral("de"), QStringLiteral("fr"),    QStringLiteral("es"),
                                 QStringLiteral("it"), QStringLiteral("pt_BR"), QStringLiteral("ru"),
                                 QStringLiteral("pl"), QStringLiteral("nl"),    QStringLiteral("tr"),
                                 QStringLiteral("ja"), QStringLiteral("zh_CN")};
  return codes;
}

namespace {

struct LocaleName {
  QString language;
  QString script;
  QString region;
};

// "de_DE.UTF-8@euro", "zh-Hans-CN", "pt-BR" and the like, in parts.
LocaleName parseLocale(QString name) {
  // Encoding and modifier go first, leaving de_DE of de_DE.UTF-8@euro; zh-Hans-CN ends as zh, hans
  // and CN.
  name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  name.replace(QLatin1Char('-'), QLatin1Char('_'));
  const QStringList parts = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
  LocaleName n;
  if (parts.isEmpty()) return n;
  n.language = parts.first().toLower();
  for (qsizetype i = 1; i < parts.size(); ++i) {
    if (parts[i].size() == 4)
      n.script = parts[i].toLower();
    else if (n.region.isEmpty())
      n.region = parts[i].toUpper();
  }
  return n;
}

bool isCLocale(const QString& name) {
  // C.UTF-8 counts as C too, and so does an empty name.
  const QString base = name.section(QLatin1Char('.'), 0, 0);
  return base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX");
}

// The program's language for one of the desktop's, or an empty text.
QString matchLanguage(const LocaleName& n, const QStringList& available) {
  if (n.language == QLatin1String("zh")) {
    // Traditional Chinese readers are not given the simplified script.
    const bool traditional =
        n.script == QLatin1String("hant") ||
        (n.script.isEmpty() && (n.region == QLatin1String("TW") || n.region == QLatin1String("HK") ||
                                n.region == QLatin1String("MO")));
    return !traditional && available.contains(QLatin1String("zh_CN")) ? QStringLiteral("zh_CN") : QString();
  }
  // pt_BR matches exactly here; de_AT has no exact entry and falls to the loop below, which
  // compares languages alone and gives de. In the same way pt_PT gets pt_BR.
  const QString exact = n.language + QLatin1Char('_') + n.region;
  if (!n.region.isEmpty() && available.contains(exact)) return exact;
  for (const QString& code : available)
    if (code.section(QLatin1Char('_'), 0, 0) == n.language) return code;
  return QString();
}

QTranslator* programTranslator = nullptr;
QTranslator* qtTranslator = nullptr;

void removeTranslators() {
  for (QTranslator** t : {&programTranslator, &qtTranslator}) {
    if (!*t) continue;
    QCoreApplication::removeTranslator(*t);
    delete *t;
    *t = nullptr;
  }
}

}  // namespace

QString chooseLanguage(const QStringList& uiLanguages, const QString& messagesLocale,
                       const QStringList& available) {
  if (isCLocale(messagesLocale)) return QString();
  for (const QString& entry : uiLanguages) {
    if (isCLocale(entry)) continue;
    const LocaleName n = parseLocale(entry);
    // English ends the search rather than being skipped: en before de keeps English, while sv
    // before de gives de.
    if (n.language == QLatin1String("en")) return QString();
    const QString code = matchLanguage(n, available);
    if (!code.isEmpty()) return code;
  }
  return QString();
}

QString desktopLanguage() {
  QString messages;
  // The first variable with a value decides. With none set the text stays empty, which
  // chooseLanguage treats as C, so English stays.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messages = qEnvironmentVariable(name);
    if (!messages.isEmpty()) break;
  }
  return chooseLanguage(QLocale::system().uiLanguages(), messages);
}

QStringList translationFolders() {
  const QString dir = QCoreApplication::applicationDirPath();
  // For a program in /usr/lib/zarvel the second folder becomes /usr/share/zarvel/translations.
  return {dir + QStringLiteral("/translations"),
          QDir::cleanPath(dir + QStringLiteral("/../../share/zarvel/translations"))};
}

bool installTranslations(const QString& language) {
  // Runs before the load, so a failed load leaves English, not the previous language.
  removeTranslators();
  if (language.isEmpty()) return true;
  auto* own = new QTranslator(QCoreApplication::instance());
  const QString file = QStringLiteral("zarvel_") + language;
  bool loaded = false;
  for (const QString& folder : translationFolders())
    if ((loaded = own->load(file, folder))) break;
  // Built into the program as well, so that a copied program or a test
  // finds its translations wherever it runs.
  if (!loaded) loaded = own->load(file, QStringLiteral(":/i18n"));
  if (!loaded) {
    delete own;
    return false;
  }
  programTranslator = own;
  QCoreApplication::installTranslator(own);
  auto* qt = new QTranslator(QCoreApplication::instance());
  // Qt's own texts are optional: without this file its buttons stay English and the install still
  // succeeds.
  if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    qtTranslator = qt;
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
  return true;
}

bool translationActive() { return programTranslator != nullptr; }

}  // namespace app
