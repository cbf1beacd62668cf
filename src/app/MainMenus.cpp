// The main menu and the three popup menus, with every item and check mark.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/MainUnit.h"

namespace {

QAction* item(QMenu* menu, const QString& caption, bool checkable = false, bool checked = false) {
  auto* a = menu->addAction(caption);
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
  File1 = MainMenu1->addMenu(QStringLiteral("&File"));
  OpenURL1 = item(File1, QStringLiteral("Open URL..."));
  File1->addSeparator();
  LoadCD1 = item(File1, QStringLiteral("Load Audio CD..."));
  LoadDVD1 = item(File1, QStringLiteral("Load Video DVD..."));
  LoadVCD1 = item(File1, QStringLiteral("Load Video VCD..."));
  File1->addSeparator();
  ExitF41 = item(File1, QStringLiteral("Exit          F4"));

  Options1 = MainMenu1->addMenu(QStringLiteral("&Options"));
  ClearDirectoryHistory1 = item(Options1, QStringLiteral("Clear Directory History..."));
  ClearURLHistory1 = item(Options1, QStringLiteral("Clear URL History..."));
  Options1->addSeparator();
  MinimizeToSystemTray = item(Options1, QStringLiteral("Minimize To System Tray"), true, true);
  PlayAllFiles1 = item(Options1, QStringLiteral("Play All Files"), true, true);
  ConfirmDelete = item(Options1, QStringLiteral("Confirm Delete Files"), true, true);
  ShowMiniControls = item(Options1, QStringLiteral("Show Mini Controls"), true, true);
  UseLargeText = item(Options1, QStringLiteral("Use Large Text"), true, false);
  ShowPlayList = item(Options1, QStringLiteral("Show PlayList"), true, false);
  // Off unless chosen: a file left before its end opens again where it was.
  AlwaysStartFromBeginning = item(Options1, QStringLiteral("Always Start From the Beginning"), true, false);

  Help1 = MainMenu1->addMenu(QStringLiteral("&Help"));
  About1 = item(Help1, QStringLiteral("About..."));
  Homepage = item(Help1, QStringLiteral("Zarvel Homepage..."));

  TrayPopup = new QMenu(this);
  ShowHide = item(TrayPopup, QStringLiteral("Hide"));
  TrayPopup->addSeparator();
  ZarvelHomePage1 = item(TrayPopup, QStringLiteral("Zarvel HomePage"));
  Exit1 = item(TrayPopup, QStringLiteral("Exit"));

  FilePopup = new QMenu(this);
  Play1 = item(FilePopup, QStringLiteral("Play"));
  RefreshList1 = item(FilePopup, QStringLiteral("Refresh List"));
  UseLargeText1 = item(FilePopup, QStringLiteral("Use Large Text"), true, false);
  FilePopup->addSeparator();
  AddtoPlaylist1 = item(FilePopup, QStringLiteral("Add to Playlist"));
  RenameFiles = item(FilePopup, QStringLiteral("Rename Files"));
  DeleteFiletoRecycleBin1 = item(FilePopup, QStringLiteral("Delete File to Recycle Bin"));
  FilePopup->addSeparator();
  OpenCurrentFolder1 = item(FilePopup, QStringLiteral("Open Current Folder"));
  CopyPathtoClipboard1 = item(FilePopup, QStringLiteral("Copy Path to Clipboard"));
  showKey(Play1, Qt::Key_Enter);
  showKey(DeleteFiletoRecycleBin1, Qt::Key_Delete);

  PlayListPopup = new QMenu(this);
  LoadPlayList = item(PlayListPopup, QStringLiteral("Load List"));
  RemoveFromPlayList = item(PlayListPopup, QStringLiteral("Remove From List"));
  PlayListPopup->addSeparator();
  ClearPlayList = item(PlayListPopup, QStringLiteral("Clear All"));

  for (QMenu* popup : {TrayPopup, FilePopup, PlayListPopup}) closeAfterChoice(popup);
  buildScreenPopup();
}
