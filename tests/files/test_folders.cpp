// Folder browsing: History.ini across starts, the recent-folder box, the
// shortcut panels and the file count.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "app/MainUnit.h"
#include "files/FolderHistory.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "support/ProgramFixture.h"

using testsupport::ProgramFixture;
using testsupport::readFile;
using testsupport::writeFile;

namespace {
QStringList entries() {
  QStringList e;
  for (int i = 0; i < MainForm->FavDirCombo->count(); ++i) e << MainForm->FavDirCombo->itemText(i);
  return e;
}
}  // namespace

TEST(FolderHistoryLines, OpenFolderFirstThenRecentWithoutRepeats) {
  EXPECT_EQ(files::historyToSave("/d", {"/m", "/m", "/M", "/d", ""}), QList<QByteArray>({"/d", "/m", "/M", ""}));
}

class FoldersTest : public ProgramFixture {
 protected:
  QString dir(const QString& name) {
    const QString p = media() + "/" + name;
    QDir().mkpath(p);
    return p;
  }
};

TEST_F(FoldersTest, FirstStartOpensTheRootAndCloseWritesOneLine) {
  start();
  EXPECT_EQ(MainForm->FileListBox1->Directory(), "/");
  EXPECT_EQ(MainForm->FavDirCombo->currentText(), "");
  EXPECT_EQ(MainForm->FavDirCombo->count(), 0);
  stop();
  EXPECT_EQ(readFile(baseFile("History.ini")), "/\r\n");
}

TEST_F(FoldersTest, RepeatsDifferingInCaseAreKeptAndTheOpenFolderGoesFirst) {
  const QString music = dir("music"), upper = dir("MUSIC"), other = dir("other");
  ASSERT_TRUE(writeFile(baseFile("History.ini"), (music + "\r\n" + music + "\r\n" + upper).toUtf8()));
  start();
  EXPECT_EQ(entries(), QStringList({music, music, upper}));
  EXPECT_EQ(MainForm->FileListBox1->Directory(), music);
  EXPECT_EQ(MainForm->FavDirCombo->currentText(), music);
  MainForm->DirectoryListBox1->setDirectory(other);
  stop();
  EXPECT_EQ(readFile(baseFile("History.ini")), (other + "\r\n" + music + "\r\n" + upper + "\r\n").toUtf8());
}

// Folder names in bytes that are not valid UTF-8 show with a replacement
// character; each goes back as the bytes it was read as, and repeats are
// still found byte for byte (two names that show alike both stay).
TEST_F(FoldersTest, LinesThatDoNotDecodeAreWrittenBackByteForByte) {
  const QByteArray latin1 = "/music/caf\xe9", other = "/music/caf\xff";
  const QByteArray open = QFile::encodeName(media());
  ASSERT_TRUE(writeFile(baseFile("History.ini"),
                        open + "\r\n" + latin1 + "\r\n" + other + "\r\n" + latin1 + "\r\n/ok\r\n"));
  start();
  EXPECT_EQ(entries()[1], entries()[2]);
  stop();
  EXPECT_EQ(readFile(baseFile("History.ini")), open + "\r\n" + latin1 + "\r\n" + other + "\r\n/ok\r\n");
}

// A History.ini planted as a link is not written through at close; the
// failure reaches stderr once, however often the save runs.
TEST_F(FoldersTest, AHistoryLinkIsNotWrittenThroughAndTheFailureIsReportedOnce) {
  const QString target = media() + "/elsewhere.txt";
  ASSERT_TRUE(writeFile(target, "keep\r\n"));
  ASSERT_TRUE(QFile::link(target, baseFile("History.ini")));
  testing::internal::CaptureStderr();
  start();
  MainForm->SaveFolderHistory();
  stop();
  const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
  EXPECT_EQ(err.count("zarvel: cannot save " + baseFile("History.ini") + ": Not a regular file\n"), 1)
      << err.toStdString();
  EXPECT_EQ(readFile(target), "keep\r\n");
  EXPECT_TRUE(QFileInfo(baseFile("History.ini")).isSymLink());
}

TEST_F(FoldersTest, ADeletedFirstFolderOpensTheRootAndTheRestIsWrittenBack) {
  ASSERT_TRUE(writeFile(baseFile("History.ini"), (media() + "/gone\r\n/a\r\n\r\n/b\r\n").toUtf8()));
  start();
  EXPECT_EQ(MainForm->FileListBox1->Directory(), "/");
  EXPECT_EQ(MainForm->FavDirCombo->currentText(), "");
  EXPECT_EQ(entries(), QStringList({"/a", "", "/b"}));
  stop();
  EXPECT_EQ(readFile(baseFile("History.ini")), "/\r\n/a\r\n\r\n/b\r\n");
}

TEST_F(FoldersTest, ChoosingAMissingOrBlankRecentFolderReportsAndDropsIt) {
  const QString music = dir("music");
  ASSERT_TRUE(writeFile(baseFile("History.ini"), (music + "\r\n/no/such/folder\r\n\r\n" + media()).toUtf8()));
  start();
  testsupport::MessageCatcher boxes;
  auto choose = [](const QString& text) {
    MainForm->FavDirCombo->setCurrentIndex(MainForm->FavDirCombo->findText(text));
    MainForm->FavDirComboClick();
  };
  choose("/no/such/folder");
  choose("");
  EXPECT_EQ(boxes.texts, QStringList({"Directory Does Not Exist..", "Directory Does Not Exist.."}));
  EXPECT_EQ(entries(), QStringList({music, media()}));
  EXPECT_EQ(MainForm->FileListBox1->Directory(), music);
  choose(media());
  EXPECT_EQ(MainForm->FileListBox1->Directory(), media());
  stop();
  EXPECT_EQ(readFile(baseFile("History.ini")), (media() + "\r\n" + music + "\r\n").toUtf8());
}

TEST_F(FoldersTest, ClearThenCloseLeavesExactlyOneLine) {
  ASSERT_TRUE(writeFile(baseFile("History.ini"), (media() + "\r\n/a\r\n/b\r\n").toUtf8()));
  start();
  {
    testsupport::MessageCatcher no(false);
    MainForm->ClearDirectoryHistory1->trigger();
    EXPECT_EQ(no.texts, QStringList({"Clear Recent Directory List?"}));
    EXPECT_EQ(no.captions, QStringList({"Question"}));
    EXPECT_EQ(MainForm->FavDirCombo->count(), 3);
  }
  testsupport::MessageCatcher yes(true);
  MainForm->ClearDirectoryHistory1->trigger();
  EXPECT_EQ(MainForm->FavDirCombo->count(), 0);
  EXPECT_EQ(MainForm->FavDirCombo->currentText(), "");
  stop();
  EXPECT_EQ(readFile(baseFile("History.ini")), (media() + "\r\n").toUtf8());
}

TEST_F(FoldersTest, TheCountFollowsTheFolderAndTheCurrentMediaName) {
  const QString a = dir("a"), b = dir("b");
  for (const char* n : {"x.mp3", "y.mp3", "z.mp3"}) ASSERT_TRUE(writeFile(a + "/" + n, "1"));
  ASSERT_TRUE(writeFile(b + "/y.mp3", "1"));
  ASSERT_TRUE(writeFile(baseFile("History.ini"), (dir("empty") + "\r\n").toUtf8()));
  start();
  EXPECT_EQ(MainForm->FileCountPanel->Caption(), "0 File/s");
  MainForm->CurrentMediaPath = b + "/y.mp3";
  MainForm->DirectoryListBox1->setDirectory(a);  // only the name is compared
  EXPECT_EQ(MainForm->FileCountPanel->Caption(), "2/3 File/s");
  EXPECT_EQ(MainForm->FileListBox1->ItemIndex(), 1);
  MainForm->CurrentMediaPath = "http://example.org/y.mp3x";
  MainForm->RefreshList1Click();
  EXPECT_EQ(MainForm->FileCountPanel->Caption(), "3 File/s");

  // Given files from two folders: the one from the other folder is found by
  // its entry, its path from the list's folder.
  ASSERT_TRUE(writeFile(b + "/w.mp3", "1"));
  ASSERT_TRUE(MainForm->OpenGivenFiles({a + "/z.mp3", b + "/w.mp3"}));
  EXPECT_EQ(MainForm->FileCountPanel->Caption(), "1/2 File/s");
  MainForm->CurrentMediaPath = b + "/w.mp3";
  MainForm->UpdateFileCount();
  EXPECT_EQ(MainForm->FileCountPanel->Caption(), "2/2 File/s");
  EXPECT_EQ(MainForm->FileListBox1->ItemIndex(), 1);
}

// The lists begin at the working folder: a start folder that is the working
// folder itself (the root at a first start from "/", or the History.ini
// folder) is not moved to, yet its count and its playlist are shown.
TEST_F(FoldersTest, AStartFolderThatIsTheWorkingFolderShowsItsCountAndPlaylist) {
  const QString here = dir("here");
  for (const char* n : {"a.mp3", "b.mp3"}) ASSERT_TRUE(writeFile(here + "/" + n, "1"));
  ASSERT_TRUE(writeFile(here + "/PlayList.zrpl", "b.mp3\r\n"));
  const struct {
    QString workingFolder;
    QByteArray history;  // empty: no History.ini
    QString count;       // empty: any count of the root's media files
    QStringList playlist;
  } cases[] = {
      {here, (here + "\r\n").toUtf8(), "2 File/s", {"b.mp3"}},
      {"/", {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.workingFolder.toStdString());
    QFile::remove(baseFile("History.ini"));
    if (!c.history.isEmpty()) ASSERT_TRUE(writeFile(baseFile("History.ini"), c.history));
    ASSERT_TRUE(QDir::setCurrent(c.workingFolder));
    start();
    EXPECT_EQ(MainForm->FileListBox1->Directory(), c.workingFolder);
    const QString caption = MainForm->FileCountPanel->Caption();
    if (c.count.isEmpty())
      EXPECT_EQ(caption, QStringLiteral("%1 File/s").arg(MainForm->FileListBox1->count()));
    else
      EXPECT_EQ(caption, c.count);
    QStringList panel;
    for (int i = 0; i < MainForm->PlayListBox->count(); ++i) panel << MainForm->PlayListBox->item(i)->text();
    if (c.workingFolder != "/") EXPECT_EQ(panel, c.playlist);
    stop();
  }
}

TEST_F(FoldersTest, OneClickOnAnAncestorMovesUpAtOnce) {
  const QString deep = dir("one/two");
  ASSERT_TRUE(writeFile(baseFile("History.ini"), (deep + "\r\n").toUtf8()));
  start();
  auto* list = MainForm->DirectoryListBox1;
  int ancestor = -1;
  for (int i = 0; i < list->count(); ++i)
    if (list->itemPath(i) == media()) ancestor = i;
  ASSERT_GE(ancestor, 0);
  list->setCurrentIndex(list->model()->index(ancestor, 0));
  MainForm->DirectoryListBox1Click();
  EXPECT_EQ(MainForm->FileListBox1->Directory(), media());
}

TEST_F(FoldersTest, ShortcutPanelsOpenTheirFoldersAndLookPressedWhileHeld) {
  QDir().mkpath(home() + "/Desktop");
  start();
  MainForm->DesktopDirPanelClick();
  EXPECT_EQ(MainForm->FileListBox1->Directory(), home() + "/Desktop");
  const QString before = MainForm->FileListBox1->Directory();
  MainForm->DocumentsDirPanelClick();  // no Documents folder was found: ignored
  EXPECT_EQ(MainForm->FileListBox1->Directory(), before);

  auto* p = MainForm->DocumentsDirPanel;
  MainForm->DesktopDirPanelMouseDown(p, Qt::RightButton);
  EXPECT_EQ(p->bevelOuter(), toolkit::Bevel::None);
  MainForm->DesktopDirPanelMouseDown(p, Qt::LeftButton);
  EXPECT_EQ(p->bevelOuter(), toolkit::Bevel::Lowered);
  EXPECT_EQ(p->Color(), toolkit::btnFaceColor());
  MainForm->DesktopDirPanelMouseUp(p);
  EXPECT_EQ(p->bevelOuter(), toolkit::Bevel::None);
  EXPECT_EQ(p->Color(), MainForm->ListColour);
}

// Keys go to the box itself, as the window delivers them (the box forwards
// them to its text); the whole program's check under X is tests/e2e.
TEST_F(FoldersTest, OnlyAChoiceFromTheDropDownMovesTheListsOrDropsAnEntry) {
  const QString music = dir("music"), other = dir("other"), gone = media() + "/gone";
  const QStringList history{music, other, gone};
  ASSERT_TRUE(writeFile(baseFile("History.ini"), (history.join("\r\n") + "\r\n").toUtf8()));
  start();
  MainForm->show();
  MainForm->activateWindow();
  auto* box = MainForm->FavDirCombo;
  box->setFocus();
  testsupport::pump(20);
  auto key = [](QWidget* to, int k, const QString& text = {}) {
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent e(t, k, Qt::NoModifier, text);
      QApplication::sendEvent(to, &e);
    }
  };
  auto type = [&](const QString& text) {
    box->lineEdit()->selectAll();
    for (QChar c : text) key(box, 0, c);
  };
  testsupport::MessageCatcher boxes;
  type(other.toUpper());  // matches an entry without regard to case
  key(box, Qt::Key_Return);
  type(other);
  key(box, Qt::Key_Return);
  key(box, Qt::Key_Down);
  type(gone);
  MainForm->FileListBox1->setFocus();  // leaving the box
  testsupport::pump(20);
  EXPECT_TRUE(boxes.texts.isEmpty());
  EXPECT_EQ(MainForm->FileListBox1->Directory(), music);
  EXPECT_EQ(entries(), history);

  // Chosen in the open list with Enter: reported, dropped, and the box empty.
  auto choose = [&](int row) {
    box->setFocus();
    box->showPopup();
    testsupport::pump(20);
    box->view()->setCurrentIndex(box->model()->index(row, 0));
    key(box->view(), Qt::Key_Return);
    testsupport::pump(20);
  };
  choose(2);
  EXPECT_EQ(boxes.texts, QStringList({"Directory Does Not Exist.."}));
  EXPECT_EQ(entries(), QStringList({music, other}));
  EXPECT_EQ(box->currentText(), "");
  EXPECT_EQ(MainForm->FileListBox1->Directory(), music);
  choose(1);
  EXPECT_EQ(MainForm->FileListBox1->Directory(), other);
  EXPECT_EQ(box->currentText(), other);
}

// The recent-folder box reads as the other Files-tab lists do: its text and
// its drop-down rows are bold, and grow and shrink with Use Large Text as
// theirs do.
TEST_F(FoldersTest, RecentFolderBoxIsBoldAndFollowsLargeText) {
  const QString music = dir("music");
  ASSERT_TRUE(writeFile(baseFile("History.ini"), (music + "\r\n").toUtf8()));
  start();
  MainForm->show();
  testsupport::pump(20);
  auto* box = MainForm->FavDirCombo;
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    const QFontInfo list(MainForm->FileListBox1->font());
    for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(box->lineEdit()),
                       static_cast<QWidget*>(box->view())}) {
      const QFontInfo shown(w->font());
      EXPECT_TRUE(shown.bold()) << w->metaObject()->className();
      EXPECT_EQ(shown.pixelSize(), list.pixelSize()) << w->metaObject()->className();
    }
  };
  check("at start");
  MainForm->UseLargeTextClick();
  check("large");
  MainForm->UseLargeTextClick();
  check("small again");
}
