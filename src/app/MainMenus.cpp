// The main menu and the three popup menus, with every item and check mark.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "app/MainUnit.h"
#include "platform/toolkit/SourceText.h"

namespace {

// The caption is shown in the interface's language; the English one stays
// with the item (toolkit::sourceText), for the files that store captions.
QAction* item(QMenu* menu, const char* caption, bool checkable = false, bool checked = false) {
  auto* a = menu->addAction(QCoreApplication::translate("TMainForm", caption));
  toolkit::setSourceText(a, caption);
  a->setCheckable(checkable);
  a->setChecked(checked);
  return a;
}

// Shows the key that runs an item from the list beside it. The key is bound
// to the menu alone: the list's own key handling runs the command.
void showKey(QAction* a, QKeyCombination key) {
  a->setShortcut(QKeySequence(key));
  a->setShortcutContext(Qt::WidgetShortcut);
}

// An item chosen by an accessibility client is triggered without the menu;
// the menu closes after it all the same, as after a click.
void closeAfterChoice(QMenu* menu) {
  QObject::connect(menu, &QMenu::triggered, menu, &QMenu::hide, Qt::QueuedConnection);
}

}  // namespace

void TMainForm::buildMenus() {
  MainMenu1 = new QMenuBar(this);
  setMenuBar(MainMenu1);

  // The menus' mnemonics (Alt+F, Alt+O, Alt+H) are in their titles only: the
  // items' captions are stored and shown as they are.
  File1 = MainMenu1->addMenu(tr("&File"));
  OpenURL1 = item(File1, QT_TRANSLATE_NOOP("TMainForm", "Open URL..."));
  File1->addSeparator();
  LoadCD1 = item(File1, QT_TRANSLATE_NOOP("TMainForm", "Load Audio CD..."));
  LoadDVD1 = item(File1, QT_TRANSLATE_NOOP("TMainForm", "Load Video DVD..."));
  LoadVCD1 = item(File1, QT_TRANSLATE_NOOP("TMainForm", "Load Video VCD..."));
  File1->addSeparator();
  ExitF41 = item(File1, QT_TRANSLATE_NOOP("TMainForm", "Exit          F4"));

  Options1 = MainMenu1->addMenu(tr("&Options"));
  ClearDirectoryHistory1 = item(Options1, QT_TRANSLATE_NOOP("TMainForm", "Clear Directory History..."));
  ClearURLHistory1 = item(Options1, QT_TRANSLATE_NOOP("TMainForm", "Clear URL History..."));
  Options1->addSeparator();
  MinimizeToSystemTray =
      item(Options1, QT_TRANSLATE_NOOP("TMainForm", "Minimize To System Tray"), true, true);
  PlayAllFiles1 = item(Options1, QT_TRANSLATE_NOOP("TMainForm", "Play All Files"), true, true);
  ConfirmDelete = item(Options1, QT_TRANSLATE_NOOP("TMainForm", "Confirm Delete Files"), true, true);
  ShowMiniControls = item(Options1, QT_TRANSLATE_NOOP("TMainForm", "Show Mini Controls"), true, true);
  UseLargeText = item(Options1, QT_TRANSLATE_NOOP("TMainForm", "Use Large Text"), true, false);
  ShowPlayList = item(Options1, QT_TRANSLATE_NOOP("TMainForm", "Show PlayList"), true, false);
  // Off unless chosen: a file left before its end opens again where it was.
  AlwaysStartFromBeginning =
      item(Options1, QT_TRANSLATE_NOOP("TMainForm", "Always Start From the Beginning"), true, false);

  Help1 = MainMenu1->addMenu(tr("&Help"));
  About1 = item(Help1, QT_TRANSLATE_NOOP("TMainForm", "About..."));
  Homepage = item(Help1, QT_TRANSLATE_NOOP("TMainForm", "Zarvel Homepage..."));

  TrayPopup = new QMenu(this);
  ShowHide = item(TrayPopup, QT_TRANSLATE_NOOP("TMainForm", "Hide"));
  TrayPopup->addSeparator();
  ZarvelHomePage1 = item(TrayPopup, QT_TRANSLATE_NOOP("TMainForm", "Zarvel HomePage"));
  Exit1 = item(TrayPopup, QT_TRANSLATE_NOOP("TMainForm", "Exit"));

  FilePopup = new QMenu(this);
  Play1 = item(FilePopup, QT_TRANSLATE_NOOP("TMainForm", "Play"));
  RefreshList1 = item(FilePopup, QT_TRANSLATE_NOOP("TMainForm", "Refresh List"));
  UseLargeText1 = item(FilePopup, QT_TRANSLATE_NOOP("TMainForm", "Use Large Text"), true, false);
  FilePopup->addSeparator();
  AddtoPlaylist1 = item(FilePopup, QT_TRANSLATE_NOOP("TMainForm", "Add to Playlist"));
  RenameFiles = item(FilePopup, QT_TRANSLATE_NOOP("TMainForm", "Rename Files"));
  DeleteFiletoRecycleBin1 = item(FilePopup, QT_TRANSLATE_NOOP("TMainForm", "Delete File to Recycle Bin"));
  FilePopup->addSeparator();
  OpenCurrentFolder1 = item(FilePopup, QT_TRANSLATE_NOOP("TMainForm", "Open Current Folder"));
  CopyPathtoClipboard1 = item(FilePopup, QT_TRANSLATE_NOOP("TMainForm", "Copy Path to Clipboard"));
  showKey(Play1, Qt::Key_Enter);
  showKey(DeleteFiletoRecycleBin1, Qt::Key_Delete);

  PlayListPopup = new QMenu(this);
  LoadPlayList = item(PlayListPopup, QT_TRANSLATE_NOOP("TMainForm", "Load List"));
  RemoveFromPlayList = item(PlayListPopup, QT_TRANSLATE_NOOP("TMainForm", "Remove From List"));
  PlayListPopup->addSeparator();
  ClearPlayList = item(PlayListPopup, QT_TRANSLATE_NOOP("TMainForm", "Clear All"));

  for (QMenu* popup : {TrayPopup, FilePopup, PlayListPopup}) closeAfterChoice(popup);
  buildScreenPopup();
}
