// The main window's life cycle: construction, creation, closing, the exit
// commands, large text, the command-line file and the tab change.
#include "app/MainUnit.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>

#include "app/CommandLine.h"
#include "app/MenuBinding.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/ListColours.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/Timer.h"
#include "platform/toolkit/TrayIcon.h"
#include "playback/MediaRules.h"
#include "playback/ResumeStore.h"
#include "viewers/GamesTab.h"

// Set at the start of the constructor and cleared by the destructor, so it is null whenever no
// main window exists. During construction it already points to a window that is only partly built.
TMainForm* MainForm = nullptr;

TMainForm::TMainForm() : QMainWindow(nullptr) {
  MainForm = this;
  // The order is needed: the tray icon below takes TrayPopup from buildMenus, and loadPictures
  // assigns to the buttons that buildLayout creates.
  buildMenus();
  buildLayout();
  loadPictures();

  TrayIcon1 = new toolkit::TTrayIcon(this);
  TrayIcon1->setIcon(QIcon(QStringLiteral(":/images/zarvel.svg")));
  TrayIcon1->setTip(QStringLiteral("Zarvel"));
  TrayIcon1->setPopupMenu(TrayPopup);
  setWindowIcon(QIcon(QStringLiteral(":/images/zarvel.svg")));

  ScrollPosTimer = new toolkit::TTimer(this, 500, false);
  ScrollMovTimer = new toolkit::TTimer(this, 1000, false);
  BufferTimer = new toolkit::TTimer(this, 500, true);
  FileDelayTimer = new toolkit::TTimer(this, 1000, false);
  PreparingTimer = new toolkit::TTimer(this, 750, false);
  // Stays off until TakeCommandLineFile enables it.
  LoadUpTimer = new toolkit::TTimer(this, 1000, false);

  // 1. Accept files dropped from the shell.
  shell::acceptDroppedFiles(this, [this](const shell::TDropMessage& m) { DropFilesMessage(m); });
  // 2. The base folder: the program's folder with its trailing separator.
  BaseFolder = shell::folderPart(shell::programPath());
  // 3.
  ListColour = QColor(187, 208, 238);
  PreparingBlink = 0;
  GamesNavigation = false;
  // 4.
  MediaMask = playback::mediaMask();

  // The connect calls come after the menus, controls and timers because they use those members as
  // senders.
  connectHandlers();
  connectPlaybackHandlers();
  connectFilesHandlers();
  connectFileActionHandlers();
  connectPlaylistHandlers();
  connectDiscHandlers();
  connectStreamHandlers();
  connectKeyBindings();
  connectScreenHandlers();
  connectSeekTip();
  connectScreenSaver();
}

TMainForm::~TMainForm() {
  if (auto* app = toolkit::Application()) {
    // The callback set in FormCreate captures this window. The application object can outlive the
    // window, so the callback is removed before it could run on a destroyed one.
    app->OnMinimize = nullptr;
    app->noteMinimized(false);
  }
  if (MainForm == this) MainForm = nullptr;
}

void TMainForm::connectHandlers() {
  using menus::bindClick;
  bindClick(ExitF41, this, &TMainForm::ExitF41Click);
  bindClick(Exit1, this, &TMainForm::Exit1Click);
  bindClick(UseLargeText, this, &TMainForm::UseLargeTextClick);
  // The same option stands in two menus; one handler serves both and keeps their marks equal.
  bindClick(UseLargeText1, this, &TMainForm::UseLargeTextClick);
  bindClick(ShowHide, this, &TMainForm::TrayIcon1Click);
  bindClick(ZarvelHomePage1, this, &TMainForm::ZarvelHomePage1Click);
  bindClick(MinimizeToSystemTray, this, &TMainForm::MinimizeToSystemTrayClick);
  bindClick(ShowMiniControls, this, &TMainForm::ShowMiniControlsClick);
  bindClick(About1, this, &TMainForm::About1Click);
  bindClick(Homepage, this, &TMainForm::HomepageClick);
  connect(TrayIcon1, &toolkit::TTrayIcon::OnClick, this, &TMainForm::TrayIcon1Click);
  connect(TrayIcon1, &toolkit::TTrayIcon::OnMouseMove, this, &TMainForm::TrayIcon1MouseMove);
  connect(TrayPopup, &QMenu::aboutToShow, this, &TMainForm::TrayPopupPopup);
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
  connect(LoadUpTimer, &QTimer::timeout, this, &TMainForm::LoadUpTimerTimer);
}

// LoadOptions must come before the steps that read check marks: the Play All look, the large text
// and the playlist's visibility all follow from the loaded options.
void TMainForm::FormCreate() {
  // 1. Minimising through the application's event (the tray icon is shown
  // once the window is painted: see Startup).
  toolkit::Application()->OnMinimize = [this] { OnApplicationMinimize(); };
  // 2.
  MediaTimeLabel->setText(QString());
  // 3.
  FileListBox1->setMask(MediaMask);
  // 4. The list colour on the Files tab's lists and shortcut panels, with
  // their black text, whatever colours the desktop's theme gives.
  for (QWidget* w : std::initializer_list<QWidget*>{DirectoryListBox1, FileListBox1, DriveComboBox1, FavDirCombo,
                                                    DesktopDirPanel, DocumentsDirPanel, PlayListBox})
    toolkit::paintInListColours(w, ListColour);
  // 5. Recent folders and the start folder.
  LoadFolderHistory();
  // 6. The Options check marks.
  LoadOptions();
  // 7.
  if (PlayAllFiles1->isChecked()) PlayAllButton->assign(playall_dn);
  // 8.
  if (UseLargeText->isChecked()) {
    UseLargeText->setChecked(true);
    UseLargeText1->setChecked(true);
    // Replaces the designed 12-pixel size with 11 points. Without the option the lists keep the
    // designed size until the option is switched.
    applyListFontSize(11);
  }
  // 9.
  PlayListPanel->setVisible(ShowPlayList->isChecked());
  // The heading tells the user to drag files to the playlist, so it shows only together with it.
  FileListPanelTop->setVisible(ShowPlayList->isChecked());
  // 10. Unmuted at full volume.
  ApplyPlayerSettings();
  // 11.
  FindUserFolders();
  // 12. A file named on the command line is opened a second later, once every
  // window exists.
  TakeCommandLineFiles(app::parseCommandLine(shell::commandLine()).files);
  // 13. Sized for the screen and centred on the desktop.
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    // Resized first, since centring depends on the final size.
    resize(windowSizeForScreen(s->geometry().width()));
    toolkit::centreOnScreen(this);
  }
  // 14. The Screen tab in front, its page with the keys.
  PageControl1->setCurrentWidget(ScreenTab);
  // With the focus on the tab bar, Left and Right would change tabs instead of seeking.
  ScreenPanel->setFocus(Qt::OtherFocusReason);
}

QSize TMainForm::windowSizeForScreen(int screenWidth) {
  // The comparison is strict: a screen 800 wide gets 640 by 480, one 1024 wide gets 800 by 560.
  return screenWidth > 800 ? QSize(800, 560) : QSize(640, 480);
}

void TMainForm::closeEvent(QCloseEvent* e) {
  // Quitting can send the window another close event. The flag makes FormClose run once, so the
  // saving and the closing of the player are not repeated.
  if (!closing_) {
    closing_ = true;
    FormClose();
  }
  e->accept();
  QCoreApplication::quit();
}

void TMainForm::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // This event also comes for maximising and full screen, so the actual state is passed on.
  // Changes while the window is hidden are not reported.
  if (e->type() == QEvent::WindowStateChange && isVisible())
    if (auto* app = toolkit::Application()) app->noteMinimized(isMinimized());
}

// The medium is noted before the player is closed, while the player still has it open. The screen
// saver is updated last, when nothing plays any more.
void TMainForm::FormClose() {
  TrayIcon1->Hide();
  SaveFolderHistory();
  SaveOptions();
  NoteLeavingMedia(false);
  WindowsMediaPlayer1->close();
  UpdateScreenSaver();
}

// Both exit commands go through close(), so closeEvent does the saving just as it does for the
// window's own close button.
void TMainForm::ExitF41Click() { close(); }

void TMainForm::Exit1Click() { close(); }

void TMainForm::applyListFontSize(int points) {
  for (QWidget* w : std::initializer_list<QWidget*>{DesktopDirPanel, DocumentsDirPanel, DirectoryListBox1,
                                                    FileListBox1, FavDirCombo, DriveComboBox1, PlayListBox}) {
    // Works on a copy of each control's font, so family and boldness stay. The point size takes
    // the place of any pixel size set before.
    QFont f = w->font();
    f.setPointSize(points);
    w->setFont(f);
  }
}

void TMainForm::UseLargeTextClick() {
  // The new state is the opposite of the mark as found, so the mark must not have been switched
  // before this handler runs. Both marks are then set from the one value.
  const bool large = !UseLargeText->isChecked();
  UseLargeText->setChecked(large);
  UseLargeText1->setChecked(large);
  applyListFontSize(large ? 11 : 9);
  RefreshList1Click();
}

void TMainForm::TakeCommandLineFile(const QString& path) {
  const QFileInfo arg(path);
  // An empty path, a missing file or a folder is ignored, and the window starts with nothing to
  // play.
  if (path.isEmpty() || !arg.isFile()) return;
  // Made absolute at once, so a relative argument keeps its meaning if the current folder changes
  // before the timer fires.
  CurrentMediaPath = QDir::toNativeSeparators(arg.absoluteFilePath());
  FileListBox1->setFileName(shell::folderPart(CurrentMediaPath));
  UpdateFileCount();
  LoadUpTimer->setEnabled(true);
}

void TMainForm::LoadUpTimerTimer() {
  // The timer repeats, so it is switched off first; left on, it would start the file again every
  // second.
  LoadUpTimer->setEnabled(false);
  PlayFile();
}

void TMainForm::PageControl1Change() {
  // Cleared on every tab change, including a change to the Games tab, before its page is opened.
  GamesNavigation = false;
  if (PageControl1->currentWidget() == GamesTab) viewers::openGamesPage(this);
}
