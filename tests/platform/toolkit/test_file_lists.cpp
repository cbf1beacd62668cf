/*
 * Runs the file list, the folder list and the drive picker against a real folder tree made afresh
 * for each test. A path given to the file list or a choice in the picker goes through the folder
 * list, which raises Change and takes the lists bound to it along. Tests count the signals to tell
 * a real move or a user's selection from a call that changes nothing. Mouse tests need the lists
 * shown first, since they aim at row positions. A long folder is read partly at once and partly by
 * a worker, so its test also waits and switches folders midway.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

#include "platform/shell/FileNames.h"
#include "platform/toolkit/FileCtrl.h"
#include "support/TestSupport.h"

namespace {

using toolkit::TDirectoryListBox;
using toolkit::TDriveComboBox;
using toolkit::TFileListBox;

// A failed assertion here returns from touch alone; the calling test goes on with the failure
// recorded. Callers count on missing parent folders being made, as with b/deep/x.mp3 in SetUp.
void touch(const QString& path) { ASSERT_TRUE(testsupport::writeFile(path, {})) << qPrintable(path); }

// Mouse events of an item view arrive at its viewport, so they are sent there and the position is
// in viewport coordinates. A release reports no button still held, as a real one does.
void sendMouse(QAbstractItemView& view, QEvent::Type type, const QPoint& pos,
               Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent e(type, pos, view.viewport()->mapToGlobal(pos), button,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &e);
}

void click(QAbstractItemView& view, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton) {
  sendMouse(view, QEvent::MouseButtonPress, pos, button);
  sendMouse(view, QEvent::MouseButtonRelease, pos, button);
}

void sendKey(QWidget& w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&w, &press);
}

// The row has a useful rectangle only once the view is laid out, so callers run showBoth first.
QPoint rowCentre(const QAbstractItemView& view, int row) {
  return view.visualRect(view.model()->index(row, 0)).center();
}

// Gives the first match, or -1. The chain of parent folders stands above the subfolders, so a
// parent of the same name would be found instead.
int rowOf(const TDirectoryListBox& dirs, const QString& text) {
  for (int i = 0; i < dirs.count(); ++i)
    if (dirs.itemText(i) == text) return i;
  return -1;
}

// A folder "music" holding a few files and subfolders, and the three lists
// bound together as the main window binds them.
class FileListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    music = QDir::cleanPath(temp.path()) + QStringLiteral("/music");
    for (const char* name : {"b.mp3", "A.MP3", "a.mp3", "Zed.wav", "notes.txt", ".hidden.mp3", "b/deep/x.mp3",
                             "A/y.mp3", "c/z.mp3", ".cache/w.mp3", "folder.mp3/v.mp3"})
      touch(music + u'/' + QString::fromLatin1(name));
    ASSERT_TRUE(QFile::link(music + QStringLiteral("/b.mp3"), music + QStringLiteral("/link.mp3")));
    ASSERT_TRUE(QFile::link(music + QStringLiteral("/gone"), music + QStringLiteral("/dead.mp3")));

    files = std::make_unique<TFileListBox>(nullptr);
    dirs = std::make_unique<TDirectoryListBox>(nullptr);
    drives = std::make_unique<TDriveComboBox>(nullptr);
    files->setMask(QStringLiteral("*.mp3;*.wav"));
    dirs->setFileList(files.get());
    dirs->setDriveCombo(drives.get());
    // Counting starts after the lists are bound, so a signal raised while binding them would not
    // show in a test's numbers.
    QObject::connect(dirs.get(), &TDirectoryListBox::Change, [this] { ++changes; });
    QObject::connect(files.get(), &TFileListBox::Click, [this] { ++fileClicks; });
    QObject::connect(dirs.get(), &TDirectoryListBox::Click, [this] { ++dirClicks; });
  }

  void showBoth() {
    files->resize(300, 400);
    dirs->resize(300, 400);
    files->show();
    dirs->show();
    QApplication::processEvents();
  }

  // Members are destroyed from the last to the first, so the lists are gone before the folder they
  // show is removed.
  QTemporaryDir temp;
  QString music;
  std::unique_ptr<TFileListBox> files;
  std::unique_ptr<TDirectoryListBox> dirs;
  std::unique_ptr<TDriveComboBox> drives;
  int changes = 0, fileClicks = 0, dirClicks = 0;
};

TEST_F(FileListsTest, FileListHoldsMatchingFilesInNameOrder) {
  files->setDirectory(music);
  // Folders, hidden files, dangling links and other extensions are left out;
  // a link to a file counts. Equal but for case: upper case first.
  EXPECT_EQ(files->items(), QStringList({"A.MP3", "a.mp3", "b.mp3", "link.mp3", "Zed.wav"}));
  files->setMask(QStringLiteral("*.TXT"));
  EXPECT_EQ(files->items(), QStringList({"notes.txt"}));
}

TEST_F(FileListsTest, EntriesPutInAreSortedAndBoundsAreChecked) {
  files->clear();
  for (const char* name : {"c.mp3", "A.mp3", "b.mp3", "B.mp3", "a.mp3"})
    files->add(QString::fromLatin1(name));
  EXPECT_EQ(files->items(), QStringList({"A.mp3", "a.mp3", "B.mp3", "b.mp3", "c.mp3"}));
  files->remove(0);
  EXPECT_EQ(files->item(0), QStringLiteral("a.mp3"));
  EXPECT_EQ(files->count(), 4);
  EXPECT_THROW(files->item(4), std::out_of_range);
  EXPECT_THROW(files->remove(-1), std::out_of_range);
}

TEST_F(FileListsTest, SameFolderIsNotReReadButUpdateIs) {
  files->setDirectory(music);
  // Counting makes the first read happen now; put off until after new.mp3 is written, it would
  // find that file and the check below would fail.
  EXPECT_EQ(files->count(), 5);  // read on first use
  touch(music + QStringLiteral("/new.mp3"));
  files->setDirectory(music);
  files->setDirectory(music + u'/');
  EXPECT_FALSE(files->items().contains(QStringLiteral("new.mp3")));
  files->Update();
  EXPECT_TRUE(files->items().contains(QStringLiteral("new.mp3")));
}

TEST_F(FileListsTest, FileNameOfAFileMovesTheListsAndSelectsIt) {
  files->setFileName(QDir::toNativeSeparators(music + QStringLiteral("/b.mp3")));
  EXPECT_EQ(dirs->Directory(), QDir::toNativeSeparators(music));
  EXPECT_EQ(files->Directory(), QDir::toNativeSeparators(music));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(files->ItemIndex(), 2);
  EXPECT_EQ(files->FileName(), QDir::toNativeSeparators(music + QStringLiteral("/b.mp3")));

  // The same folder again: no change event, the entries stay (the playlist
  // relies on this), and the file is selected among them.
  files->clear();
  files->add(QStringLiteral("x.mp3"));
  files->add(QStringLiteral("b.mp3"));
  files->setFileName(music + QStringLiteral("/b.mp3"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(files->items(), QStringList({"b.mp3", "x.mp3"}));
  // Entries are sorted as they are put in, so b.mp3 stands at row 0 though it came second; a fresh
  // read would have put it at row 2.
  EXPECT_EQ(files->ItemIndex(), 0);

  // A folder path moves all three lists there, with nothing selected.
  files->setFileName(music + QStringLiteral("/A"));
  EXPECT_EQ(dirs->Directory(), QDir::toNativeSeparators(music + QStringLiteral("/A")));
  EXPECT_EQ(files->items(), QStringList({"y.mp3"}));
  EXPECT_EQ(files->ItemIndex(), -1);
  EXPECT_EQ(files->FileName(), QString());
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(drives->Drive().isEmpty());
  EXPECT_TRUE(dirs->Directory().startsWith(drives->Drive()));
}

TEST_F(FileListsTest, SelectionFromCodeRaisesNoClickAndRootPathsHaveOneSeparator) {
  files->setDirectory(music);
  files->setItemIndex(1);
  EXPECT_EQ(files->ItemIndex(), 1);
  files->setItemIndex(-1);
  EXPECT_EQ(files->ItemIndex(), -1);
  EXPECT_EQ(files->FileName(), QString());
  EXPECT_EQ(fileClicks, 0);

  files->setDirectory(QDir::rootPath());
  // Empties out the root's own files, so that x.mp3 is sure to be row 0.
  files->clear();
  files->add(QStringLiteral("x.mp3"));
  files->setItemIndex(0);
  // The root ends in a separator already: on Unix the path is /x.mp3, not //x.mp3.
  EXPECT_EQ(files->FileName(), QDir::toNativeSeparators(QDir::rootPath() + QStringLiteral("x.mp3")));
}

TEST_F(FileListsTest, FileListMouse) {
  files->setDirectory(music);
  showBoth();
  // MouseDown comes before the list's own handling, with the pointer position.
  int selectedAtMouseDown = -2;
  QPoint downAt;
  QObject::connect(files.get(), &TFileListBox::MouseDown,
                   [&](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
                     selectedAtMouseDown = files->ItemIndex();
                     downAt = {x, y};
                   });
  const QPoint second = rowCentre(*files, 1);
  click(*files, second);
  // Reading -1 instead of the starting -2 shows that the handler ran, and that it ran before the
  // press selected row 1.
  EXPECT_EQ(selectedAtMouseDown, -1);
  EXPECT_EQ(downAt, second);
  EXPECT_EQ(files->ItemIndex(), 1);
  EXPECT_EQ(fileClicks, 1);
  click(*files, second);
  EXPECT_EQ(fileClicks, 1) << "no change, no click";

  int dblClicks = 0;
  QObject::connect(files.get(), &TFileListBox::DblClick, [&] { ++dblClicks; });
  sendMouse(*files, QEvent::MouseButtonDblClick, second);
  EXPECT_EQ(dblClicks, 1);

  const QPoint below(5, rowCentre(*files, files->count() - 1).y() + 100);
  EXPECT_EQ(files->ItemAtPos(second), 1);
  EXPECT_EQ(files->ItemAtPos(below), -1);
  // Below the last entry too; a click there keeps the selection.
  click(*files, below);
  EXPECT_EQ(files->ItemIndex(), 1);
  EXPECT_EQ(fileClicks, 1);
  sendMouse(*files, QEvent::MouseButtonDblClick, below);
  EXPECT_EQ(dblClicks, 2);
  EXPECT_EQ(files->ItemIndex(), 1);
}

TEST_F(FileListsTest, DragCarriesTheNamesInTheFileListFormat) {
  files->setDirectory(music);
  showBoth();
  EXPECT_TRUE(files->dragEnabled());
  EXPECT_EQ(files->dragDropMode(), QAbstractItemView::DragOnly);
  std::unique_ptr<QMimeData> mime(files->model()->mimeData({files->model()->index(2, 0)}));
  ASSERT_TRUE(mime);
  EXPECT_TRUE(mime->hasFormat(QString::fromLatin1(TFileListBox::kMimeType)));
  EXPECT_EQ(mime->text(), QStringLiteral("b.mp3"));
}

TEST_F(FileListsTest, GlyphsOnlyForEntriesReadFromTheFolder) {
  files->setDirectory(music);
  const auto glyph = [&](int row) {
    return files->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull() ? 0 : 1;
  };
  files->add(QStringLiteral("0.mp3"));  // put in from elsewhere: row 0
  EXPECT_EQ(glyph(0), 0);
  // The digit sorts before the letters, so the entries read from the folder have moved down by one
  // and row 1 is now A.MP3.
  EXPECT_EQ(glyph(1), 1);
  files->setShowGlyphs(false);
  EXPECT_EQ(glyph(1), 0);
}

TEST_F(FileListsTest, FolderListShowsChainThenSubfolders) {
  dirs->setDirectory(QDir::toNativeSeparators(music + u'/'));
  EXPECT_EQ(dirs->Directory(), QDir::toNativeSeparators(music));
  EXPECT_EQ(changes, 1);
  const int current = dirs->ItemIndex();
  // An absolute path starts with a slash, which would give an empty first part and make the count
  // one too high. For /tmp/x/music there are three parts: the root is row 0 and music is row 3.
  const QStringList parts = music.split(u'/', Qt::SkipEmptyParts);
  ASSERT_EQ(current, parts.size()) << "root plus one entry per part";
  EXPECT_EQ(dirs->itemText(0), QDir::toNativeSeparators(QDir::rootPath()));
  EXPECT_EQ(dirs->itemPath(0), QDir::toNativeSeparators(QDir::rootPath()));
  EXPECT_EQ(dirs->itemText(current), QStringLiteral("music"));
  EXPECT_EQ(dirs->itemPath(current - 1), QDir::toNativeSeparators(temp.path()));
  QStringList subfolders;
  for (int i = current + 1; i < dirs->count(); ++i) subfolders << dirs->itemText(i);
  // .cache is left out as hidden, while folder.mp3 belongs here since it is a folder whatever its
  // name.
  EXPECT_EQ(subfolders, QStringList({"A", "b", "c", "folder.mp3"}));
  EXPECT_EQ(dirs->itemPath(current + 2), QDir::toNativeSeparators(music + QStringLiteral("/b")));

  // The same text, the same folder written otherwise, a missing folder: nothing.
  dirs->setDirectory(music);
  dirs->setDirectory(music + QStringLiteral("/A/.."));
  dirs->setDirectory(music + QStringLiteral("/missing"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(dirs->Directory(), QDir::toNativeSeparators(music));
  EXPECT_EQ(dirClicks, 0);

  dirs->setDirectory(QDir::rootPath());
  EXPECT_EQ(dirs->Directory(), QDir::toNativeSeparators(QDir::rootPath()));
  EXPECT_EQ(dirs->ItemIndex(), 0);
  EXPECT_EQ(files->Directory(), dirs->Directory());
  EXPECT_EQ(changes, 2);
}

TEST_F(FileListsTest, FolderListOpensOnClickEnterAndDoubleClick) {
  dirs->setDirectory(music);
  showBoth();
  // The main window opens the selected entry on every click.
  QObject::connect(dirs.get(), &TDirectoryListBox::Click,
                   [this] { dirs->setDirectory(dirs->itemPath(dirs->ItemIndex())); });
  // The position is taken before the click, because opening b refills the list and the row under
  // that point changes.
  const QPoint atB = rowCentre(*dirs, rowOf(*dirs, QStringLiteral("b")));
  click(*dirs, atB);
  EXPECT_EQ(dirClicks, 1);
  EXPECT_EQ(dirs->Directory(), QDir::toNativeSeparators(music + QStringLiteral("/b")));
  // Under the pointer there is now "deep"; the double click of which that
  // press was the first half opens the selected folder, so nothing moves.
  ASSERT_EQ(dirs->itemText(dirs->count() - 1), QStringLiteral("deep"));
  // A real double click comes as press, release, double click and release; the click above was the
  // first two.
  sendMouse(*dirs, QEvent::MouseButtonDblClick, atB);
  sendMouse(*dirs, QEvent::MouseButtonRelease, atB);
  EXPECT_EQ(dirs->Directory(), QDir::toNativeSeparators(music + QStringLiteral("/b")));
  // One for music and one for b; the double click added none, as b was already open.
  EXPECT_EQ(changes, 2);
}

TEST_F(FileListsTest, FolderListKeyboard) {
  dirs->setDirectory(music);
  showBoth();
  // The selection starts at music, the last folder of the chain, so one step down reaches its
  // first subfolder.
  sendKey(*dirs, Qt::Key_Down);
  EXPECT_EQ(dirClicks, 1);
  EXPECT_EQ(dirs->itemText(dirs->ItemIndex()), QStringLiteral("A"));
  EXPECT_EQ(dirs->Directory(), QDir::toNativeSeparators(music)) << "moving the selection opens nothing";
  sendKey(*dirs, Qt::Key_Return);
  EXPECT_EQ(dirs->Directory(), QDir::toNativeSeparators(music + QStringLiteral("/A")));
  EXPECT_EQ(files->items(), QStringList({"y.mp3"}));
  EXPECT_EQ(changes, 2);
}

TEST_F(FileListsTest, DrivePickerListsRootFirstAndMovesTheFolderList) {
  dirs->setDirectory(music);
  ASSERT_GE(drives->count(), 1);
  EXPECT_EQ(drives->itemText(0), QDir::toNativeSeparators(QDir::rootPath()));
  // A combo box raises activated only for a choice by the user, so the test emits it itself to
  // stand for one.
  emit drives->activated(0);
  EXPECT_EQ(dirs->Directory(), QDir::toNativeSeparators(QDir::rootPath()));
  EXPECT_EQ(drives->currentIndex(), 0);
  EXPECT_EQ(changes, 2);
}

// A long folder: the first slice is shown at once (sorted), the rest comes
// from the worker; then the whole list is there, the name selected in the
// first part is still selected, and Loaded is raised once.
TEST_F(FileListsTest, ALongFolderShowsItsFirstEntriesThenTheWholeList) {
  const QString many = temp.path() + QStringLiteral("/many");
  QStringList expected;
  for (int i = 0; i < 300; ++i) {
    // The files are made from 299 down to 000, so prepending each name gives the expected list in
    // rising order. Three padded digits make text order and number order agree.
    const QString name = QStringLiteral("%1 track.mp3").arg(299 - i, 3, 10, QLatin1Char('0'));
    touch(many + u'/' + name);
    expected.prepend(name);
  }
  touch(many + QStringLiteral("/notes.txt"));
  // The slice is shared by the whole class, not set per list. At 40 against some 300 entries the
  // read must split, and a larger value is set again at the end.
  TFileListBox::setReadSliceForTesting(40);
  int loaded = 0;
  QObject::connect(files.get(), &TFileListBox::Loaded, [&] { ++loaded; });

  files->setDirectory(many);
  ASSERT_TRUE(files->isLoading());
  const int first = files->count();
  EXPECT_GT(first, 0);
  // notes.txt may be among the entries of the first slice without fitting the mask, and a folder
  // gives its entries in no fixed order, so only bounds can be checked.
  EXPECT_LE(first, 40);
  QStringList shown;
  for (int i = 0; i < first; ++i) shown << files->item(i);
  QStringList sortedShown = shown;
  sortedShown.sort();
  EXPECT_EQ(shown, sortedShown);
  files->setItemIndex(first - 1);
  // The name is kept rather than the row, since entries merged in later can push it further down.
  const QString chosen = files->item(first - 1);

  ASSERT_TRUE(testsupport::waitUntil([&] { return loaded == 1; }, 5000));
  EXPECT_FALSE(files->isLoading());
  EXPECT_EQ(files->items(), expected);
  EXPECT_EQ(files->item(files->ItemIndex()), chosen);
  EXPECT_EQ(fileClicks, 0);

  // A folder change in the middle drops the old read: no late list, no
  // second Loaded.
  files->setDirectory(temp.path() + QStringLiteral("/nothing"));
  // The step by way of another folder is needed, as naming the current folder again would start no
  // read.
  files->setDirectory(many);
  ASSERT_TRUE(files->isLoading());
  files->setDirectory(music);
  EXPECT_FALSE(files->isLoading());
  // Gives a result of the dropped read time to turn up.
  testsupport::pump(300);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(files->items(), QStringList({"A.MP3", "a.mp3", "b.mp3", "link.mp3", "Zed.wav"}));

  // Asking for every entry waits for a read still going on.
  files->setDirectory(many);
  EXPECT_EQ(files->items().size(), 300);

  // Through the folder list, one read serves both lists: the subfolders are
  // all there once the files are.
  for (const char* sub : {"many/aa", "many/zz"}) ASSERT_TRUE(QDir(temp.path()).mkpath(QString::fromLatin1(sub)));
  // Moves both lists away first, so that going to many is a real change and the new subfolders are
  // read.
  dirs->setDirectory(music);
  loaded = 0;
  dirs->setDirectory(many);
  ASSERT_TRUE(testsupport::waitUntil([&] { return loaded == 1; }, 5000));
  EXPECT_NE(rowOf(*dirs, "aa"), -1);
  EXPECT_EQ(rowOf(*dirs, "zz"), rowOf(*dirs, "aa") + 1);
  EXPECT_EQ(dirs->itemText(dirs->ItemIndex()), "many");
  // Left at 40, the slice would stay in force for tests that run after this one in the same
  // process.
  TFileListBox::setReadSliceForTesting(20000);
}

// A name that is not UTF-8 is listed, shown with U+FFFD, and its text gives
// back its own bytes for the path.
TEST_F(FileListsTest, ANameThatIsNotUtf8IsListedAndKeepsItsBytes) {
  const QByteArray raw = QFile::encodeName(music) + "/\xff\xfe.mp3";
  const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  files->setDirectory(music);
  const int row = int(files->items().size()) - 1;  // lone surrogates sort after every letter
  EXPECT_EQ(shell::encodeName(files->item(row)), QByteArray("\xff\xfe.mp3"));
  // The view shows the stray bytes as U+FFFD, as fromUtf8 does, whereas item() keeps text that
  // turns back into the bytes.
  EXPECT_EQ(files->model()->index(row, 0).data().toString(), QString::fromUtf8("\xff\xfe.mp3"));
  files->setItemIndex(row);
  EXPECT_EQ(shell::encodeName(files->FileName()), raw);
  EXPECT_TRUE(shell::pathInfo(files->FileName()).exists);
  EXPECT_EQ(files->lastIndexOf(files->item(row)), row);
  files->setFileName(files->FileName());
  EXPECT_EQ(files->ItemIndex(), row);
}

}  // namespace
