// The interface in every language: the language chosen from the desktop's,
// each translation loaded whole, every window's captions within their
// controls (left to right and right to left), the menus translated, and the
// settings files the same bytes as in English.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <QTranslator>
#include <QXmlStreamReader>

#include "app/AboutUnit.h"
#include "app/MainUnit.h"
#include "app/MiniUnit.h"
#include "app/Translations.h"
#include "files/StreamURL.h"
#include "platform/toolkit/FitText.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/SourceText.h"
#include "playback/PlayerStatus.h"
#include "rename/RenameUnit.h"
#include "support/ProgramFixture.h"

using testsupport::ProgramFixture;

// Lets GoogleTest print a QString as text in its failure messages. It finds the function through
// the argument's type, so this has to stand in the global namespace like QString itself.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The list is tried in order: with sv and de, Swedish is not offered and German is taken. English
// ends the search even with German after it. The empty result stands for English.
TEST(LanguageChoice, FirstOfTheDesktopsLanguagesThatTheProgramHas) {
  struct Case {
    QStringList ui;
    QString messages;
    QString expected;
  };
  const Case cases[] = {
      {{"de-DE", "de"}, "de_DE.UTF-8", "de"},
      {{"fr-CA"}, "fr_CA.UTF-8", "fr"},
      {{"pt-BR"}, "pt_BR.UTF-8", "pt_BR"},
      {{"pt-PT"}, "pt_PT.UTF-8", "pt_BR"},
      {{"zh-CN"}, "zh_CN.UTF-8", "zh_CN"},
      {{"zh-Hans-SG"}, "zh_SG.UTF-8", "zh_CN"},
      {{"zh-TW"}, "zh_TW.UTF-8", ""},        // no traditional script
      {{"sv", "de"}, "sv_SE.UTF-8", "de"},   // LANGUAGE=sv:de, Swedish is not offered
      {{"en-GB", "de"}, "en_GB.UTF-8", ""},  // English first stays English
      {{"de"}, "C.UTF-8", ""},               // LANGUAGE is ignored under C
      {{"ja_JP.UTF-8"}, "POSIX", ""},
      {{"ja-JP"}, "ja_JP.UTF-8", "ja"},
      {{"ko-KR"}, "ko_KR.UTF-8", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::chooseLanguage(c.ui, c.messages), c.expected) << c.ui.join(',').toStdString();
}

namespace {

// The four options that are on by design, and large text, which the test switches on.
const QString kEnglishOptions =
    "Minimize To System Tray\r\nPlay All Files\r\nConfirm Delete Files\r\nShow Mini Controls\r\nUse Large "
    "Text\r\n";

struct Message {
  QString context, source, translation;
  bool finished;
};

// Reads the translation source in one pass. A context's name comes ahead of its messages, so it is
// remembered and given to each of them until the next name.
QList<Message> messagesOf(const QString& language) {
  QFile f(QStringLiteral(ZARVEL_TEST_FIXTURES "/../../translations/zarvel_%1.ts").arg(language));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
  QXmlStreamReader xml(&f);
  QList<Message> out;
  QString context;
  Message m;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") context = xml.readElementText();
    // Starts a new message; its translation follows in the file, and only there is the message
    // added to the list.
    if (xml.name() == u"source") m = {context, xml.readElementText(), {}, true};
    if (xml.name() == u"translation") {
      // Qt's tools mark an entry that is not done with a type attribute, so no attribute means
      // finished.
      m.finished = xml.attributes().value("type").isEmpty();
      m.translation = xml.readElementText();
      out << m;
    }
  }
  return out;
}

bool textControl(const QWidget* w) { return toolkit::captionWidth(w) > 0; }

// Every caption within its control, and no captioned control over a
// neighbour, among the controls shown.
void expectCaptionsFit(QWidget* window, const std::string& where) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || !textControl(w)) continue;
    EXPECT_LE(toolkit::captionWidth(w), w->width())
        << where << ": " << w->metaObject()->className() << " '" << toolkit::sourceText(w).toStdString()
        << "' shown as '" << w->property("text").toString().toStdString() << "'";
    // Only children of the same parent are compared, since their geometries share one coordinate
    // system.
    for (QObject* o : w->parentWidget()->children()) {
      auto* s = qobject_cast<QWidget*>(o);
      // Captions against captions and the boxes typed in; a picture behind
      // them is no neighbour. Rectangles touching by a pixel or two, as laid
      // out for English, leave the texts apart.
      if (!s || s == w || s->isWindow() || !s->isVisibleTo(window)) continue;
      if (!textControl(s) && !qobject_cast<QLineEdit*>(s) && !qobject_cast<QComboBox*>(s)) continue;
      const QRect both = s->geometry() & w->geometry();
      // Both sides must exceed 2 pixels: an overlap of 2 by 20 passes, one of 3 by 3 fails.
      // Rectangles that do not meet give no positive width or height and pass too.
      EXPECT_FALSE(both.width() > 2 && both.height() > 2)
          << where << ": '" << w->property("text").toString().toStdString() << "' over "
          << s->metaObject()->className() << " " << s->objectName().toStdString() << " '"
          << s->property("text").toString().toStdString() << "' " << s->geometry().x() << ","
          << s->geometry().y() << " " << s->width() << "x" << s->height() << " vs " << w->geometry().x()
          << "," << w->geometry().y() << " " << w->width() << "x" << w->height();
    }
  }
}

// Measures each page of the main window, the status texts and then the other windows one at a
// time. It needs a started program, because the forms are globals made by then.
void expectWindowsFit(const std::string& where) {
  MainForm->resize(808, 560);
  MainForm->show();
  for (QWidget* page : {MainForm->ScreenTab, MainForm->FilesTab}) {
    MainForm->PageControl1->setCurrentWidget(page);
    // Lets the pending layout run, so that the sizes measured are those of the page now shown.
    QApplication::processEvents();
    expectCaptionsFit(MainForm, where + " main window");
  }
  // The status texts that replace the panel's caption at run time.
  for (int state : {0, 1, 2, 3, 6, 7, 8, 9, 10, 11}) {
    // The result is dereferenced unchecked, so only states that have a text may be in the list.
    MainForm->MediaStatusLabel->setCaption(*playback::statusText(state));
    EXPECT_LE(toolkit::captionWidth(MainForm->MediaStatusLabel), MainForm->MediaStatusLabel->width())
        << where << ": " << MainForm->MediaStatusLabel->text().toStdString();
  }
  MainForm->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{StreamURLForm, AboutForm, RenameForm, MiniControlForm}) {
    w->show();
    QApplication::processEvents();
    expectCaptionsFit(w, where + " " + w->metaObject()->className());
    w->hide();
  }
}

}  // namespace

// Runs its tests once for each language; the parameter is the language code, empty for English.
class TranslationTable : public ProgramFixture, public ::testing::WithParamInterface<QString> {
 protected:
  void TearDown() override {
    ProgramFixture::TearDown();
    // Translation and layout direction belong to the whole application and would carry over into
    // the next test. They are put back only after the program has been stopped.
    app::installTranslations(QString());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  }
};

TEST_P(TranslationTable, LoadsWholeFitsItsWindowsAndKeepsTheFilesEnglish) {
  const QString language = GetParam();
  const std::string where = language.isEmpty() ? "English" : language.toStdString();
  if (!language.isEmpty()) {
    // Installed before start(), so that the windows are created with the translated texts.
    ASSERT_TRUE(app::installTranslations(language));
    for (const Message& m : messagesOf(language)) {
      EXPECT_TRUE(m.finished && !m.translation.isEmpty()) << where << ": " << m.source.toStdString();
      // translate() gives back the source text when it finds nothing, so a message lost from the
      // loaded translation shows up here as a difference.
      EXPECT_EQ(QCoreApplication::translate(m.context.toUtf8(), m.source.toUtf8()), m.translation)
          << where << ": " << m.source.toStdString();
    }
  }
  start();
  // The menu bar shows the translated titles ("&Options" is French too).
  const QStringList titles{"&File", "&Options", "&Help"};
  QStringList shown;
  for (QAction* a : MainForm->MainMenu1->actions()) shown << a->text();
  QStringList expected;
  for (const QString& t : titles) expected << QCoreApplication::translate("TMainForm", t.toUtf8());
  EXPECT_EQ(shown, expected) << where;
  // The lists are compared as a whole: a title spelled as in English is allowed, all three are
  // not.
  if (!language.isEmpty()) EXPECT_NE(shown, titles) << where;
  expectWindowsFit(where);

  // The same choices give the same files as in English.
  MainForm->UseLargeText->trigger();
  // One box on and one off, whatever their marks at start, so that the file's beginning is known.
  RenameForm->ConvertAnd->setChecked(true);
  RenameForm->Custom->setChecked(false);
  RenameForm->show();
  RenameForm->close();
  stop();
  EXPECT_EQ(testsupport::readFile(baseFile("Options.ini")), kEnglishOptions.toUtf8()) << where;
  // Only the first line is compared: 23 characters of text and CR LF make 25.
  EXPECT_EQ(testsupport::readFile(baseFile("RenameOpt.ini")).left(25),
            QByteArray("Convert 'And' to Symbol\r\n"))
      << where;
  // ... and are read back in this language.
  start();
  // The translation is still installed, so the English lines of the file must find their items
  // under translated captions.
  EXPECT_TRUE(MainForm->UseLargeText->isChecked()) << where;
  EXPECT_FALSE(MainForm->ShowPlayList->isChecked()) << where;
}

TEST_P(TranslationTable, RightToLeftLeavesNoControlOverAnother) {
  // Set before start(), so that the windows are laid out mirrored from the beginning.
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  if (!GetParam().isEmpty()) ASSERT_TRUE(app::installTranslations(GetParam()));
  start();
  expectWindowsFit((GetParam().isEmpty() ? std::string("English") : GetParam().toStdString()) + " RTL");
}

// English runs first as the empty string, followed by every language the program says it has.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationTable,
                         ::testing::ValuesIn(QStringList{QString()} + app::translatedLanguages()),
                         [](const ::testing::TestParamInfo<QString>& p) {
                           // GoogleTest takes only letters, digits and underscores in these names
                           // and none may be empty: the empty code becomes "en", and one such as
                           // pt_BR passes as it is.
                           return p.param.isEmpty() ? std::string("en") : p.param.toStdString();
                         });
