// The rename dialog over real files: Rename File, Format All, the options
// file across restarts, and the popup command that shows it modally.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <tuple>
#include <utility>

#include "app/MainUnit.h"
#include "platform/toolkit/FileCtrl.h"
#include "rename/RenameUnit.h"
#include "support/ProgramFixture.h"

// Readable failures for Qt strings and lists of them.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using testsupport::MessageCatcher;
using testsupport::ProgramFixture;
using testsupport::waitUntil;

namespace {

const QString kRenameQuestion = "Rename File?";
const QString kUnable = "Unable to Rename File";
const QString kExists = "File Name Already Exists, Please use Different One..";
const QString kInvalid = "Please Enter a Valid File Name..";

QStringList filesIn(const QString& dir) {
  return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
}

}  // namespace

class RenameDialogTest : public ProgramFixture {
 protected:
  TRenameForm* dlg() { return RenameForm; }

  // Files with their names as content, so a test can tell which went where.
  void makeFiles(const QString& dir, const QStringList& names) {
    for (const QString& n : names) ASSERT_TRUE(testsupport::writeFile(dir + "/" + n, n.toUtf8()));
  }
  // Opens the folder in the main window's list and, given a name, opens the
  // file popup on that entry (which is what Rename Files hands the dialog).
  void openIn(const QString& dir, const QString& name = {}) {
    MainForm->FileListBox1->setFileName(name.isEmpty() ? dir : dir + "/" + name);
    ASSERT_EQ(MainForm->FileListBox1->Directory(), QDir::toNativeSeparators(dir));
    if (name.isEmpty()) return;
    MainForm->FilePopupPopup();
    dlg()->ChosenFile = MainForm->FilePopupChoice.path;
  }
  // Shows the dialog without a modal loop, for the tests that call its
  // handlers one by one.
  void showFor(const QString& dir, const QString& name) {
    openIn(dir, name);
    ASSERT_EQ(MainForm->FileListBox1->FileName(), dir + "/" + name);
    dlg()->show();
  }
  bool closed() {
    return waitUntil([&] { return !dlg()->isVisible(); }, 3000);
  }
  void typeName(const QString& text) { dlg()->NameEdit->setText(text); }
  // The main window's list, as the folder is on disk (it shows what
  // matches the media mask).
  QStringList listed() { return MainForm->FileListBox1->items(); }
};

TEST_F(RenameDialogTest, RenameFileFormatsTheTypedNameAndLowersTheExtension) {
  struct Case {
    QString file, typed, result;
  };
  // No option is checked: the rules still lower the extension, halve pairs
  // of spaces and trim.
  const Case cases[] = {
      {"Song.MP3", "song", "song.mp3"},  // only the case changes: the file itself
      {"Song.MP3", " My   Song ", "My  Song.mp3"},
      {"clip.AVI", "New Clip", "New Clip.avi"},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    const QString dir = media() + "/" + c.typed.trimmed() + "_case";
    ASSERT_TRUE(QDir().mkpath(dir));
    makeFiles(dir, {c.file, "other.mp3"});
    MainForm->CurrentMediaPath = "/elsewhere/playing.mp3";
    showFor(dir, c.file);
    EXPECT_EQ(dlg()->NameEdit->text(), QFileInfo(c.file).completeBaseName());
    typeName(c.typed);
    MessageCatcher messages;
    dlg()->RenameButtonClick();
    EXPECT_EQ(messages.texts, QStringList{kRenameQuestion});
    EXPECT_EQ(messages.captions, QStringList{"Question"});
    EXPECT_TRUE(closed());
    QStringList expected{c.result, "other.mp3"};
    expected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(filesIn(dir), expected);
    EXPECT_EQ(testsupport::readFile(dir + "/" + c.result), c.file.toUtf8());
    EXPECT_EQ(MainForm->CurrentMediaPath, "/elsewhere/playing.mp3");
  }
}

TEST_F(RenameDialogTest, EnterInTheNameBoxAsksAndNoCancelsEmptyNameIsRefused) {
  makeFiles(media(), {"Song.MP3"});
  start();
  showFor(media(), "Song.MP3");
  typeName("Tune");
  auto key = [this](QEvent::Type type, int k) {
    QKeyEvent e(type, k, Qt::NoModifier);
    QCoreApplication::sendEvent(dlg()->NameEdit, &e);
  };
  {
    // The release of an Enter pressed elsewhere (the menu that opened the
    // dialog) does nothing; other keys neither.
    MessageCatcher messages;
    key(QEvent::KeyRelease, Qt::Key_Return);
    key(QEvent::KeyPress, Qt::Key_A);
    key(QEvent::KeyRelease, Qt::Key_A);
    EXPECT_TRUE(messages.texts.isEmpty());
  }
  {
    MessageCatcher messages(false);  // No
    key(QEvent::KeyPress, Qt::Key_Return);
    key(QEvent::KeyRelease, Qt::Key_Return);
    key(QEvent::KeyRelease, Qt::Key_Return);  // a second release without a press
    EXPECT_EQ(messages.texts, QStringList{kRenameQuestion});
  }
  // Empty, or spaces only (the rules trim them to nothing, which would leave
  // the extension alone: a hidden file), or a name that begins with a dot.
  for (const QString& typed : {QString(), QString("   "), QString(".Tune")}) {
    SCOPED_TRACE(typed.toStdString());
    MessageCatcher messages;
    typeName(typed);
    dlg()->RenameButton->click();
    EXPECT_EQ(messages.texts, QStringList{kInvalid});
  }
  EXPECT_TRUE(dlg()->isVisible());
  EXPECT_EQ(filesIn(media()), QStringList{"Song.MP3"});
}

TEST_F(RenameDialogTest, PreviewShowsTheFormattedNameAndTheRenameTakesItOnce) {
  makeFiles(media(), {"my song.MP3", "your_song.mp3"});
  start();
  showFor(media(), "my song.MP3");
  dlg()->BegEdit->setText("01 - ");
  dlg()->AddToBeg->click();
  dlg()->ConvertFirstLetter->click();
  EXPECT_EQ(dlg()->NameEdit->text(), "01 - My Song");
  MessageCatcher messages;
  dlg()->RenameButtonClick();
  ASSERT_TRUE(closed());
  EXPECT_EQ(filesIn(media()), QStringList({"01 - My Song.mp3", "your_song.mp3"}));

  // With the preview off the name box keeps the old name, and the rules are
  // applied when the file is renamed.
  showFor(media(), "your_song.mp3");
  dlg()->PreviewOptions->click();
  dlg()->ConvertUnderScore->click();
  EXPECT_EQ(dlg()->NameEdit->text(), "your_song");
  dlg()->RenameButtonClick();
  ASSERT_TRUE(closed());
  EXPECT_EQ(filesIn(media()), QStringList({"01 - My Song.mp3", "01 - Your Song.mp3"}));
  // The list shows the folder as it now is.
  EXPECT_EQ(listed(), QStringList({"01 - My Song.mp3", "01 - Your Song.mp3"}));
}

TEST_F(RenameDialogTest, AnotherExistingFileIsNeverReplaced) {
  makeFiles(media(), {"Other Song.mp3", "Song.mp3"});
  start();
  showFor(media(), "Song.mp3");
  dlg()->PreviewOptions->click();
  dlg()->ConvertUnderScore->click();
  typeName("Other_Song");
  MessageCatcher messages;
  dlg()->RenameButtonClick();
  EXPECT_EQ(messages.texts, QStringList({kRenameQuestion, kExists}));
  testsupport::pump(50);
  EXPECT_TRUE(dlg()->isVisible());
  EXPECT_EQ(dlg()->NameEdit->text(), "Other Song");
  EXPECT_EQ(testsupport::readFile(media() + "/Other Song.mp3"), "Other Song.mp3");
  EXPECT_EQ(testsupport::readFile(media() + "/Song.mp3"), "Song.mp3");
}

TEST_F(RenameDialogTest, SameNameButForCaseOfAnotherFileIsRefusedNotReplaced) {
  // Both names exist on a file system that tells case apart: the existence
  // test lets a change of case pass, and the rename itself refuses.
  makeFiles(media(), {"Song.MP3", "song.mp3"});
  start();
  showFor(media(), "Song.MP3");
  typeName("song");
  MessageCatcher messages;
  dlg()->RenameButtonClick();
  EXPECT_EQ(messages.texts, QStringList({kRenameQuestion, kUnable}));
  EXPECT_TRUE(closed());
  EXPECT_EQ(testsupport::readFile(media() + "/Song.MP3"), "Song.MP3");
  EXPECT_EQ(testsupport::readFile(media() + "/song.mp3"), "song.mp3");
}

TEST_F(RenameDialogTest, NamesThatLeaveTheFolderAreRefusedAndNothingMoves) {
  const QString dir = media() + "/music";
  ASSERT_TRUE(QDir().mkpath(dir + "/sub"));
  makeFiles(dir, {"Song.mp3"});
  start();
  const QStringList refused{kRenameQuestion, kUnable};
  const QStringList invalid{kInvalid};  // a name beginning with a dot: the dialog stays
  const std::tuple<QString, std::function<void()>, QStringList> cases[] = {
      {"../Song", [] {}, invalid},
      {"sub/Song", [] {}, refused},
      {"..", [] {}, invalid},
      {".", [] {}, invalid},
      {"/", [] {}, refused},
      // A prefix that climbs out of the folder, shown by the preview.
      {"",
       [&] {
         dlg()->BegEdit->setText("../");
         if (!dlg()->AddToBeg->isChecked()) dlg()->AddToBeg->click();
       },
       invalid},
      {"",
       [&] {
         dlg()->BegEdit->setText("x/../");
         if (!dlg()->AddToBeg->isChecked()) dlg()->AddToBeg->click();
       },
       refused},
  };
  for (const auto& [typed, setUp, expected] : cases) {
    SCOPED_TRACE(typed.toStdString());
    showFor(dir, "Song.mp3");
    if (!typed.isEmpty()) typeName(typed);
    setUp();
    MessageCatcher messages;
    dlg()->RenameButtonClick();
    EXPECT_EQ(messages.texts, expected);
    if (expected == invalid) dlg()->close();
    EXPECT_TRUE(closed());
    EXPECT_EQ(filesIn(dir), QStringList{"Song.mp3"});
    EXPECT_EQ(filesIn(dir + "/sub"), QStringList{});
    EXPECT_EQ(filesIn(media()), QStringList{});
    if (dlg()->AddToBeg->isChecked()) dlg()->AddToBeg->click();
  }
}

TEST_F(RenameDialogTest, DatFilesAreNeverRenamed) {
  makeFiles(media(), {"movie_one.DAT", "movie_two.mp3"});
  start();
  showFor(media(), "movie_one.DAT");
  dlg()->ConvertUnderScore->click();
  EXPECT_EQ(dlg()->NameEdit->text(), "movie one");
  MessageCatcher messages;
  dlg()->RenameButtonClick();
  EXPECT_EQ(messages.texts, QStringList{kRenameQuestion});
  ASSERT_TRUE(closed());
  EXPECT_EQ(filesIn(media()), QStringList({"movie_one.DAT", "movie_two.mp3"}));
  EXPECT_EQ(listed(), QStringList({"movie_one.DAT", "movie_two.mp3"}));  // the refresh on closing

  showFor(media(), "movie_one.DAT");
  dlg()->FormatAllClick();
  EXPECT_EQ(filesIn(media()), QStringList({"movie two.mp3", "movie_one.DAT"}));
}

// Format All through the popup command, the dialog modal: `during` runs
// again and again while the run goes on (the run's pauses handle events),
// with the position of the progress bar.
class FormatAllTest : public RenameDialogTest {
 protected:
  void runModal(const std::function<void(int position)>& during) {
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
      if (dlg()->formatAllRunning()) during(dlg()->ProgressBar1->value());
    });
    sampler.start(0);
    QTimer::singleShot(0, dlg(), [&] { dlg()->FormatAll->click(); });
    MainForm->RenameFilesClick();  // returns when the dialog has closed
    EXPECT_FALSE(dlg()->isVisible());
  }
};

TEST_F(FormatAllTest, RenamesEveryEntryByTheCheckedRulesShowingItsIndex) {
  const QStringList names{"a_first-take.MP3", "b_second_AND_third.avi", "c_tom_and_jerry.AVI", "d_old.dat"};
  makeFiles(media(), names);
  start();
  openIn(media(), names[0]);
  dlg()->show();
  for (QCheckBox* box :
       {dlg()->ConvertUnderScore, dlg()->SeparateDashes, dlg()->ConvertAnd, dlg()->ConvertFirstLetter})
    box->click();
  dlg()->close();
  openIn(media(), names[0]);  // the entry right-clicked to open the dialog

  MessageCatcher messages;
  // The bar's positions seen while an entry is taken up under its old name,
  // that is while it is being renamed.
  std::map<QString, std::set<int>> positions;
  runModal([&](int position) {
    const int index = MainForm->FileListBox1->ItemIndex();
    const QString selected = index < 0 ? QString() : MainForm->FileListBox1->item(index);
    const QString path = media() + "/" + selected;
    if (names.contains(selected) && dlg()->OldPath == path && QFile::exists(path))
      positions[selected].insert(position);
    EXPECT_FALSE(dlg()->FormatAll->isEnabled());
    EXPECT_FALSE(dlg()->OptionGroup->isEnabled());
    EXPECT_FALSE(dlg()->NameEdit->isEnabled());
    EXPECT_FALSE(dlg()->RenameButton->isEnabled());
    EXPECT_TRUE(dlg()->CancelButton->isEnabled());
  });
  EXPECT_EQ(messages.texts,
            QStringList({"Format Rename All 4 Files?", "Finished Formatting All File Names.."}));
  const std::map<QString, std::set<int>> expected{
      {names[0], {0}}, {names[1], {1}}, {names[2], {2}}, {names[3], {3}}};
  EXPECT_EQ(positions, expected);
  EXPECT_EQ(dlg()->ProgressBar1->value(), 0);
  EXPECT_EQ(dlg()->ProgressBar1->maximum(), 4);
  EXPECT_TRUE(dlg()->FormatAll->isEnabled());
  const QStringList after{"A First - Take.mp3", "B Second And Third.avi", "C Tom & Jerry.avi", "d_old.dat"};
  EXPECT_EQ(filesIn(media()), after);
  EXPECT_EQ(listed(), after);
  EXPECT_EQ(testsupport::readFile(media() + "/C Tom & Jerry.avi"), "c_tom_and_jerry.AVI");
}

TEST_F(FormatAllTest, NamesTheRulesEmptyOutAreLeftAndTheSelectionMovingElsewhereChangesNothing) {
  // The rules would leave "!!!.mp3" as ".mp3" and "#.live.mp3" as ".live.mp3",
  // both hidden: those two stay as they are. Meanwhile something else (the
  // play-all chain) keeps selecting the last entry.
  const QStringList names{"!!!.mp3", "#.live.mp3", "a_b!.mp3", "z_z.mp3"};
  makeFiles(media(), names);
  start();
  dlg()->ConvertUnderScore->setChecked(true);
  dlg()->RemoveOther->setChecked(true);
  openIn(media(), names[0]);
  MessageCatcher messages;
  runModal([&](int) { MainForm->FileListBox1->setItemIndex(MainForm->FileListBox1->count() - 1); });
  EXPECT_EQ(messages.texts, QStringList({"Format Rename All 4 Files?", "Finished Formatting All File Names.."}));
  const QStringList after{"!!!.mp3", "#.live.mp3", "a b.mp3", "z z.mp3"};
  EXPECT_EQ(filesIn(media()), after);
  EXPECT_EQ(listed(), after);
  for (const QString& n : names) {
    const QString now = after[names.indexOf(n)];
    EXPECT_EQ(testsupport::readFile(media() + "/" + now), n.toUtf8()) << now.toStdString();
  }
  dlg()->ConvertUnderScore->setChecked(false);
  dlg()->RemoveOther->setChecked(false);
}

TEST_F(RenameDialogTest, FormatAllTakesEachEntryOnceWhenRenamedEntriesMoveInTheList) {
  // Each new name sorts after every old one: the list reorders as the run
  // goes, and still no file is skipped or formatted twice.
  makeFiles(media(), {"a_1.mp3", "b_2.mp3", "c_3.mp3"});
  start();
  showFor(media(), "a_1.mp3");
  dlg()->BegEdit->setText("z ");
  dlg()->AddToBeg->click();
  dlg()->ConvertUnderScore->click();
  MessageCatcher messages;
  dlg()->FormatAllClick();
  EXPECT_EQ(messages.texts,
            QStringList({"Format Rename All 3 Files?", "Finished Formatting All File Names.."}));
  EXPECT_EQ(filesIn(media()), QStringList({"z a 1.mp3", "z b 2.mp3", "z c 3.mp3"}));
  EXPECT_TRUE(closed());
}

TEST_F(FormatAllTest, CancelStopsAtTheNextEntryTheCloseBoxDoesNot) {
  const QStringList names{"a_1.mp3", "b_2.mp3", "c_3.mp3", "d_4.mp3"};
  struct Case {
    const char* what;
    std::function<void()> press;
    QStringList after, messages;
  };
  const Case cases[] = {
      {"Cancel",
       [&] { dlg()->CancelButton->click(); },
       {"a 1.mp3", "b 2.mp3", "c_3.mp3", "d_4.mp3"},
       {"Format Rename All 4 Files?", "Action Canceled.."}},
      {"close box",
       [&] { dlg()->close(); },
       {"a 1.mp3", "b 2.mp3", "c 3.mp3", "d 4.mp3"},
       {"Format Rename All 4 Files?", "Finished Formatting All File Names.."}},
  };
  start();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString dir = media() + "/" + QString::number(++n);
    ASSERT_TRUE(QDir().mkpath(dir));
    makeFiles(dir, names);
    openIn(dir, names[0]);
    if (!dlg()->ConvertUnderScore->isChecked()) dlg()->ConvertUnderScore->setChecked(true);
    MessageCatcher messages;
    bool pressed = false;
    runModal([&](int position) {
      if (position == 1 && !pressed) {
        pressed = true;
        c.press();
      }
    });
    EXPECT_TRUE(pressed);
    EXPECT_EQ(messages.texts, c.messages);
    EXPECT_EQ(filesIn(dir), c.after);
    EXPECT_EQ(listed(), c.after);
    EXPECT_EQ(dlg()->ProgressBar1->value(), 0);
    EXPECT_TRUE(dlg()->FormatAll->isEnabled());
  }
}

TEST_F(RenameDialogTest, FormatAllRefusals) {
  const QString windows = media() + "/C:\\WINDOWS";
  const QString media2 = windows + "/Media";
  ASSERT_TRUE(QDir().mkpath(media2));
  makeFiles(media2, {"ding_dong.mp3"});
  makeFiles(media(), {"ding_dong.mp3"});
  start();
  struct Case {
    QString folder;
    QCheckBox* option;
    QString message;
  };
  const Case cases[] = {
      // Only boxes outside the eight auto-format options.
      {media(), nullptr, "One or More, 'Auto Format Options', must be Selected First.."},
      {media2, dlg()->ConvertUnderScore,
       "For System Safety, Zarvel Does not allow the Renaming of Files within the Windows Folder.."},
  };
  dlg()->Custom->setChecked(true);
  dlg()->AddToBeg->setChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    showFor(c.folder, "ding_dong.mp3");
    if (c.option) c.option->setChecked(true);
    MessageCatcher messages;
    dlg()->FormatAll->click();
    EXPECT_EQ(messages.texts, QStringList{c.message});
    EXPECT_TRUE(dlg()->FormatAll->isEnabled());
    EXPECT_EQ(filesIn(c.folder), QStringList{"ding_dong.mp3"});
    dlg()->close();
  }
}

TEST_F(RenameDialogTest, CheckedBoxesAreSavedInControlOrderAndCheckedAgainAfterARestart) {
  makeFiles(media(), {"Song.mp3"});
  start();
  openIn(media(), "Song.mp3");
  dlg()->show();
  QStringList captions;
  for (QCheckBox* box : dlg()->optionBoxes()) {
    captions << box->text();
    box->setChecked(true);
  }
  dlg()->CancelButton->click();
  ASSERT_TRUE(closed());
  EXPECT_EQ(testsupport::readFile(baseFile("RenameOpt.ini")),
            "Convert 'And' to Symbol\r\n"
            "Convert Full Stops '.' to Spaces\r\n"
            "Convert Brackets ( ) to Spaces\r\n"
            "Remove Other Symbols  '  ` ! @ # $ % etc \r\n"
            "Remove Apostrophes and Comas  ',\r\n"
            "Separate Dashes  '  -  '\r\n"
            "Convert Underscores '_'  to Spaces\r\n"
            "Make First Character of each Word UpperCase\r\n"
            "Preview with Options\r\n"
            "Custom Replace This:\r\n"
            "Add This to Beginning:\r\n");

  // Preview off, two boxes on: the file holds those two.
  dlg()->show();
  for (QCheckBox* box : dlg()->optionBoxes())
    box->setChecked(box == dlg()->RemoveOther || box == dlg()->AddToBeg);
  dlg()->close();
  EXPECT_EQ(testsupport::readFile(baseFile("RenameOpt.ini")),
            "Remove Other Symbols  '  ` ! @ # $ % etc \r\nAdd This to Beginning:\r\n");
  stop();

  // Lines that miss a caption by case or by a space check nothing.
  ASSERT_TRUE(testsupport::writeFile(baseFile("RenameOpt.ini"),
                                     "Remove Other Symbols  '  ` ! @ # $ % etc \r\nAdd This to Beginning:\r\n"
                                     "convert 'and' to symbol\r\nSeparate Dashes '  -  '\r\njunk\r\n"));
  start();
  auto checked = [&] {
    QStringList on;
    for (QCheckBox* box : dlg()->optionBoxes())
      if (box->isChecked()) on << box->text();
    return on;
  };
  EXPECT_EQ(checked(), QStringList{"Preview with Options"});
  openIn(media(), "Song.mp3");
  dlg()->show();
  EXPECT_EQ(checked(), QStringList({"Remove Other Symbols  '  ` ! @ # $ % etc ", "Preview with Options",
                                    "Add This to Beginning:"}));
  EXPECT_EQ(dlg()->NameEdit->text(), "Song");
  dlg()->close();
}

TEST_F(RenameDialogTest, PopupCommandShowsTheDialogModallyOnTheSelectedFile) {
  makeFiles(media(), {"Song.MP3", "Zong.mp3"});
  start();
  bindRenameCommand(MainForm);
  bindRenameCommand(MainForm);  // a second binding changes nothing
  openIn(media(), "Song.MP3");
  // The selection moves on while the popup is open: the dialog still takes
  // up the entry the popup was opened on.
  MainForm->FileListBox1->setItemIndex(1);
  int shown = 0;
  QString name;
  std::function<void()> whenShown = [&] {
    if (!dlg()->isVisible()) return QTimer::singleShot(5, dlg(), whenShown);
    ++shown;
    name = dlg()->NameEdit->text();
    EXPECT_EQ(dlg()->windowModality(), Qt::ApplicationModal);
    dlg()->CancelButton->click();
  };
  QTimer::singleShot(0, dlg(), whenShown);
  MainForm->RenameFiles->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(name, "Song");
  EXPECT_FALSE(dlg()->isVisible());
  EXPECT_TRUE(dlg()->StopFlag);
  EXPECT_EQ(dlg()->windowTitle(), "Rename File/s");
  EXPECT_EQ(filesIn(media()), QStringList({"Song.MP3", "Zong.mp3"}));

  // A chosen file gone before the command runs: no dialog.
  ASSERT_TRUE(QFile::remove(media() + "/Song.MP3"));
  MainForm->RenameFiles->trigger();
  EXPECT_EQ(shown, 1);
}

// Each showing puts the focus in the name box with the whole name selected,
// so the first key typed replaces it, whichever button was used last time;
// Escape cancels as Cancel does. Real key and pointer events to the window.
TEST_F(RenameDialogTest, OpensWithTheWholeNameSelectedAndEscapeCancels) {
  makeFiles(media(), {"My Song.mp3", "Other.mp3"});
  start();
  const struct {
    const char* file;
    QPushButton* TRenameForm::*lastUsed;  // focused and clicked before the dialog closed
  } cases[] = {{"My Song.mp3", nullptr}, {"Other.mp3", &TRenameForm::CancelButton}, {"My Song.mp3", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    showFor(media(), c.file);
    dlg()->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return dlg()->isActiveWindow(); }, 3000));
    EXPECT_EQ(QApplication::focusWidget(), dlg()->NameEdit);
    EXPECT_EQ(dlg()->NameEdit->selectedText(), QFileInfo(c.file).completeBaseName());
    QTest::keyClicks(QApplication::focusWidget(), "x");
    EXPECT_EQ(dlg()->NameEdit->text(), "x");
    if (c.lastUsed) {
      QPushButton* b = dlg()->*c.lastUsed;
      b->setFocus(Qt::TabFocusReason);
      QTest::mouseClick(b, Qt::LeftButton);
    } else {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    EXPECT_TRUE(closed());
    EXPECT_TRUE(dlg()->StopFlag);
    // Closing wrote the options and refreshed the list, as Cancel does.
    EXPECT_TRUE(QFile::exists(baseFile("RenameOpt.ini")));
    QFile::remove(baseFile("RenameOpt.ini"));
  }
  EXPECT_EQ(filesIn(media()), QStringList({"My Song.mp3", "Other.mp3"}));
}
