// The main window's controls, built in code with the designed sizes,
// captions and hints.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "app/MainUnit.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/toolkit/Accessibility.h"
#include "platform/toolkit/AlignLayout.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/Splitter.h"
#include "platform/web/WebBrowser.h"
#include "playback/PlayerStatus.h"

using toolkit::Align;
using toolkit::TPanel;

namespace {

// The size is in pixels, not points, so the text keeps fitting the fixed pixel rectangles below
// whatever the screen's resolution.
QFont arial(int px, bool bold = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

// Tabs appear in the order of the calls, so the callers' order is the order on screen.
QWidget* page(QTabWidget* tabs, const QString& caption) {
  auto* w = new QWidget(tabs);
  tabs->addTab(w, caption);
  return w;
}

TPanel* statusPanel(QWidget* parent, const QString& caption, const QString& hint) {
  auto* p = new TPanel(parent, caption);
  p->setBevel(toolkit::Bevel::None, toolkit::Bevel::Lowered);
  p->setHint(hint);
  return p;
}

}  // namespace

// Runs after buildMenus and before loadPictures, which gives pictures to the buttons made here. No
// handler is connected yet, so nothing done to the controls here calls back into the window's
// handlers.
void TMainForm::buildLayout() {
  setWindowTitle(QStringLiteral("Zarvel v8.0"));
  resize(808, 560);
  // The same size as the smaller result of windowSizeForScreen, so that resize is never cut short
  // by this limit.
  setMinimumSize(640, 480);
  setFont(arial(12));

  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* layout = toolkit::alignLayout(central);

  // Bottom-aligned controls stack upwards in the order they are laid out.
  StatusPanel = new TPanel(central);
  // Added before the button panel, which puts it at the very bottom edge with the 56-pixel button
  // panel above it.
  layout->add(StatusPanel, Align::Bottom, 19);
  buildStatusBar();
  ButtonPanel = new TPanel(central);
  layout->add(ButtonPanel, Align::Bottom, 56);
  buildButtonPanel();

  PageControl1 = new QTabWidget(central);
  PageControl1->setDocumentMode(true);
  PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 65px; height: 30px; }"));
  PageControl1->setAccessibleName(tr("Pages"));
  // Takes the height that the two bottom strips, 19 + 56 = 75 pixels together, leave over.
  layout->add(PageControl1, Align::Client);
  ScreenTab = page(PageControl1, tr("Screen"));
  FilesTab = page(PageControl1, tr("Files"));
  GamesTab = page(PageControl1, tr("Games"));
  buildScreenTab();
  buildFilesTab();
  // The browser is only created here; PageControl1Change calls openGamesPage when the tab comes to
  // the front.
  GameBrowser = new web::TWebBrowser(GamesTab);
  GameBrowser->setAccessibleName(tr("Games"));
  toolkit::alignLayout(GamesTab)->add(GameBrowser, Align::Client);
  // The first page added, Screen, became current by itself. Moving to Files here makes
  // FormCreate's later switch to Screen a real change, so currentChanged is emitted then, with the
  // handlers connected.
  PageControl1->setCurrentWidget(FilesTab);
  // Needs every control in its list to exist, so it stays behind all the build calls.
  setTabOrderOfWindow();
}

// Tab walks the window from the top down: the tabs, what the page shown holds
// (controls of hidden pages are passed over), the seek bar and the buttons.
void TMainForm::setTabOrderOfWindow() {
  // A control added to the window needs a place in this list as well; otherwise its position in
  // the Tab chain follows from when it was created.
  QWidget* const order[] = {PageControl1->tabBar(),
                            ScreenPanel,
                            GameBrowser,
                            DriveComboBox1,
                            FavDirCombo,
                            DesktopDirPanel,
                            DocumentsDirPanel,
                            DirectoryListBox1,
                            FileListBox1,
                            ClosePlayList,
                            PlayListBox,
                            ScrollBar1,
                            MuteButton,
                            VolumeImage,
                            PlayButton,
                            StopButton,
                            PauseButton,
                            RewindButton,
                            PrevButton,
                            NextButton,
                            PlayAllButton};
  // Links each control to the one before it, from the front: 21 controls make 20 pairs. Qt builds
  // the chain correctly only when the pairs are given in this order, a to b and then b to c.
  for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void TMainForm::buildScreenTab() {
  ScreenPanel = new TPanel(ScreenTab);
  ScreenPanel->setColor(Qt::black);
  ScreenPanel->setAccessibleName(tr("Screen"));
  // The page takes the keys at start: the arrows seek, the menu key opens
  // its popup.
  ScreenPanel->setFocusPolicy(Qt::StrongFocus);
  toolkit::alignLayout(ScreenTab)->add(ScreenPanel, Align::Client);
  BackImage = new QLabel(ScreenPanel);
  // The picture is centred and not stretched, so on a page larger than 320 by 240 the panel's
  // black surrounds it.
  BackImage->setAlignment(Qt::AlignCenter);
  BackImage->setPixmap(toolkit::loadPicture(QStringLiteral("back"), QSize(320, 240)));
  BackImage->setAccessibleName(tr("Background picture"));
  ScreenPanel->children()->add(BackImage, Align::Client);
  WindowsMediaPlayer1 = new media::TWindowsMediaPlayer(ScreenPanel);
  WindowsMediaPlayer1->setToolTip(tr("Double Click for Full Screen"));
  WindowsMediaPlayer1->setAccessibleName(tr("Double Click for Full Screen"));
  // The picture and the player are both laid out over the whole panel. With the player hidden at
  // first, the picture is what the page shows.
  WindowsMediaPlayer1->hide();
  ScreenPanel->children()->add(WindowsMediaPlayer1, Align::Client);
}

void TMainForm::buildFilesTab() {
  // The order of the add calls on this layout shapes the page: the top strip takes the full width
  // first, then the left and right panels with their splitters, and the file list gets the
  // remainder.
  auto* tab = toolkit::alignLayout(FilesTab);
  Panel2 = new TPanel(FilesTab);
  tab->add(Panel2, Align::Top, 33);
  DriveComboBox1 = new toolkit::TDriveComboBox(Panel2);
  DriveComboBox1->setFont(arial(12, true));
  DriveComboBox1->setAccessibleName(tr("Drives"));
  // As wide as Panel1 below it, 217 pixels, so the drive box lines up with the folder column.
  Panel2->children()->addFixed(DriveComboBox1, {0, 8, 217, 21});
  Label1 = new QLabel(tr("Recent Directorys:"), Panel2);
  Label1->setFont(arial(11));
  // Ends at 224 + 94 = 318, two pixels before the drop-down box that starts at 320. A longer
  // translated caption has no more room than that.
  Panel2->children()->addFixed(Label1, {224, 12, 94, 14});
  FavDirCombo = new toolkit::TComboBox(Panel2);
  FavDirCombo->setFont(arial(12, true));
  FavDirCombo->setAccessibleName(tr("Recent Directorys:"));
  Panel2->children()->addFixed(FavDirCombo, {320, 8, 466, 23}, true, 800);

  Panel1 = new TPanel(FilesTab);
  tab->add(Panel1, Align::Left, 217);
  Panel3 = new TPanel(Panel1);
  Panel3->setBevel(toolkit::Bevel::Lowered, toolkit::Bevel::Lowered);
  // Holds two shortcuts of 22 pixels each, 44 in all, which leaves 5 of the 49 for the panel's
  // bevels.
  Panel1->children()->add(Panel3, Align::Top, 49);
  // Makes one shortcut row and returns its panel; the icon's label goes back through the
  // reference, straight into the member passed in. Rows are top-aligned, so the first call gives
  // the upper row.
  auto shortcut = [this](const QString& caption, const QString& icon, QLabel*& image) {
    auto* p = new TPanel(Panel3, caption);
    p->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    p->setFont(arial(12, true));
    p->setActsAsButton(true);
    // The eight spaces at the front of the caption only make room for the icon. A screen reader
    // gets the name without them, "Desktop" for the first row.
    p->setAccessibleName(caption.trimmed());
    Panel3->children()->add(p, Align::Top, 22);
    image = new QLabel(p);
    // Placed by hand inside the row: 2 + 17 = 19 pixels, within the row's height of 22. As a child
    // of the row it moves along with it.
    image->setGeometry(2, 2, 17, 17);
    image->setPixmap(toolkit::loadPicture(icon, QSize(17, 17)));
    return p;
  };
  DesktopDirPanel = shortcut(tr("        Desktop"), QStringLiteral("desktop"), Image3);
  DocumentsDirPanel = shortcut(tr("        Documents"), QStringLiteral("documents"), Image4);
  DirectoryListBox1 = new toolkit::TDirectoryListBox(Panel1);
  DirectoryListBox1->setFont(arial(12, true));
  DirectoryListBox1->setAccessibleName(tr("Folders"));
  Panel1->children()->add(DirectoryListBox1, Align::Client);
  // Added after Panel1, so it lands on that panel's inner edge. The last argument is true for the
  // splitter of the left panel and false for that of the right one.
  Splitter2 = new toolkit::TSplitter(FilesTab, tab, Panel1, true);
  tab->add(Splitter2, Align::Left, 5);

  // The playlist sits right of the file list; its splitter is right-aligned
  // beside it, so the playlist panel is laid out first.
  PlayListPanel = new TPanel(FilesTab);
  tab->add(PlayListPanel, Align::Right, 274);
  Splitter1 = new toolkit::TSplitter(FilesTab, tab, PlayListPanel, false);
  tab->add(Splitter1, Align::Right, 5);
  Panel5 = new TPanel(PlayListPanel, tr("Build a PlayList"));
  PlayListPanel->children()->add(Panel5, Align::Top, 22);
  ClosePlayList = new TPanel(Panel5, QStringLiteral("X"));
  ClosePlayList->setBevel(toolkit::Bevel::None, toolkit::Bevel::Raised);
  ClosePlayList->setHint(tr("Close PlayList"));
  // Without a name of its own a screen reader would have just the caption, "X".
  ClosePlayList->setAccessibleName(tr("Close PlayList"));
  ClosePlayList->setActsAsButton(true);
  Panel5->children()->add(ClosePlayList, Align::Right, 18);
  PlayListBox = new QListWidget(PlayListPanel);
  PlayListBox->setAccessibleName(tr("Build a PlayList"));
  PlayListBox->setFont(arial(12, true));
  // Lets Qt measure one item and use its size for the whole list, which keeps long playlists
  // quick. The items must all be the same size for this to hold.
  PlayListBox->setUniformItemSizes(true);
  // Makes the list emit customContextMenuRequested instead of showing a menu itself, so the window
  // chooses the popup.
  PlayListBox->setContextMenuPolicy(Qt::CustomContextMenu);
  PlayListPanel->children()->add(PlayListBox, Align::Client);

  FileListPanel = new TPanel(FilesTab);
  // Laid out last, as it takes what the others leave: at a width of 808 with the playlist shown,
  // 808 - 217 - 5 - 274 - 5 = 307 pixels.
  tab->add(FileListPanel, Align::Client);
  FileListPanelTop = new TPanel(FileListPanel, tr(" Drag Files From Here to There >"));
  FileListPanelTop->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  FileListPanel->children()->add(FileListPanelTop, Align::Top, 22);
  FileListBox1 = new toolkit::TFileListBox(FileListPanel);
  FileListBox1->setFont(arial(12, true));
  FileListBox1->setShowGlyphs(true);
  FileListBox1->setAccessibleName(tr("Files"));
  FileListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  FileListPanel->children()->add(FileListBox1, Align::Client);

  // The drive box, the folder list and the file list are linked in both directions, so a change in
  // one can reach its neighbours. This waits until all three exist.
  DriveComboBox1->setDirList(DirectoryListBox1);
  DirectoryListBox1->setDriveCombo(DriveComboBox1);
  DirectoryListBox1->setFileList(FileListBox1);
  FileListBox1->setDirList(DirectoryListBox1);
}

void TMainForm::buildButtonPanel() {
  auto* strip = ButtonPanel->children();
  // Created before the other controls on the panel: Qt stacks later siblings above earlier ones,
  // so the picture stays behind the buttons.
  Image1 = new QLabel(ButtonPanel);
  // Stretches the 808-pixel picture when the window is wider or narrower than that.
  Image1->setScaledContents(true);
  Image1->setPixmap(toolkit::loadPicture(QStringLiteral("buttonstrip"), QSize(808, 56)));
  strip->add(Image1, Align::Client);
  ScrollBar1 = new QScrollBar(Qt::Horizontal, ButtonPanel);
  // With both ends at 0 the handle has nowhere to go; the bar can be moved only once a range has
  // been set.
  ScrollBar1->setRange(0, 0);
  // A click in the groove moves one second; with a page step of 0 it would
  // not move at all.
  ScrollBar1->setPageStep(1);
  ScrollBar1->setSingleStep(1);
  ScrollBar1->setAccessibleName(tr("Seek"));
  // Tab reaches the bar but a click does not, so seeking with the mouse leaves the focus on the
  // control that had it.
  ScrollBar1->setFocusPolicy(Qt::TabFocus);
  // A styled bar loses the native focus drawing, so the two focus rules supply a visible one. The
  // arrow buttons are given no width, and the height of 8 matches the space the bar gets in the
  // layout.
  ScrollBar1->setStyleSheet(QStringLiteral(
      "QScrollBar:horizontal { height: 8px; background: #1b2a3a; border: none; }"
      "QScrollBar::handle:horizontal { background: #9fc4e8; min-width: 14px; border-radius: 3px; }"
      "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0px; }"
      "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }"
      "QScrollBar:horizontal:focus { background: #34506e; }"
      "QScrollBar::handle:horizontal:focus { background: #ffffff; }"));
  strip->add(ScrollBar1, Align::Top, 8);
  // Every button has its top at 14, six pixels below the seek bar, and a default one ends at 14 +
  // 32 = 46 of the panel's 56. Only the left edge differs from call to call, so neighbours must be
  // spaced by the caller.
  auto button = [&](int left, const QString& hint, int w = 32, int h = 32) {
    auto* b = new toolkit::TImageButton(ButtonPanel, hint);
    strip->addFixed(b, {left, 14, w, h});
    return b;
  };
  MuteButton = button(8, tr("Mute"));
  MuteButton->setToggle(true);  // stays pressed while muted
  VolumeImage = button(50, tr("Volume"), 23, 24);
  // The volume is a value, not a command: the arrows move it, Space does not
  // press it.
  VolumeImage->setPressedByKeys(false);
  // Gives assistive tools a value from 0 to 100 in the volume's own steps; a value they set goes
  // to SetVolume. The level bar below has the same range but is given no setter.
  toolkit::setAccessibleRange(VolumeImage, 0, 100, playback::kVolumeStep, [this](int v) { SetVolume(v); });
  TrackVolPanel = new TPanel(ButtonPanel);
  TrackVolPanel->setColor(QColor(0x3c, 0xe0, 0x8a));
  TrackVolPanel->setAccessibleName(tr("Volume level"));
  toolkit::setAccessibleRange(TrackVolPanel, 0, 100, playback::kVolumeStep);
  // Sits just under the volume image, which ends at 14 + 24 = 38, and shares its right edge: 48 +
  // 25 = 50 + 23 = 73.
  strip->addFixed(TrackVolPanel, {48, 40, 25, 3});
  PlayButton = button(80, tr("Play"));
  StopButton = button(112, tr("Stop"));
  PauseButton = button(144, tr("Pause"));
  // Ends at 176 + 32 = 208, so a gap of 8 pixels sets the file buttons, from 216 on, apart from
  // the playback buttons, which touch one another.
  RewindButton = button(176, tr("Rewind"));
  PrevButton = button(216, tr("Previous File"));
  NextButton = button(248, tr("Next File"));
  PlayAllButton = button(280, tr("Play All Files"));
  PlayAllButton->setToggle(true);
  MediaTimeLabel = new QLabel(tr("Ready..."), ButtonPanel);
  MediaTimeLabel->setFont(arial(12, true));
  // Changes a copy of the label's palette and sets it back, which keeps its other colours.
  QPalette p = MediaTimeLabel->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  MediaTimeLabel->setPalette(p);
  // Set as the description, not the name, so that the label's changing text is still what a screen
  // reader announces.
  MediaTimeLabel->setAccessibleDescription(tr("Time"));
  // Ends at 328 + 300 = 628, inside the window's minimum width of 640.
  strip->addFixed(MediaTimeLabel, {328, 22, 300, 16});
}

// Right-aligned cells stack leftwards in the order they are added, so the icon is at the far right
// and the file size is the innermost. They take 19 + 4 * 90 = 379 pixels, which at the minimum
// width of 640 leaves 261 for the panel's own text on the left.
void TMainForm::buildStatusBar() {
  StatusPanel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  StatusPanel->setFont(arial(11));
  StatusPanel->setAccessibleDescription(tr("File"));
  auto* bar = StatusPanel->children();
  Panel4 = new TPanel(StatusPanel);
  Panel4->setPixmap(toolkit::loadPicture(QStringLiteral("status"), QSize(19, 19)));
  Panel4->setAccessibleName(tr("Status icon"));
  bar->add(Panel4, Align::Right, 19);
  BufferProgress = new QProgressBar(StatusPanel);
  BufferProgress->setRange(0, 100);
  BufferProgress->setValue(0);
  BufferProgress->setTextVisible(false);
  BufferProgress->setToolTip(tr("Buffer Progress"));
  BufferProgress->setAccessibleName(tr("Buffer Progress"));
  bar->add(BufferProgress, Align::Right, 90);
  MediaStatusLabel = statusPanel(StatusPanel, tr("Ready.."), tr("Media Status"));
  bar->add(MediaStatusLabel, Align::Right, 90);
  FileCountPanel = statusPanel(StatusPanel, QString(), tr("File Selected/Count"));
  bar->add(FileCountPanel, Align::Right, 90);
  FileSizePanel = statusPanel(StatusPanel, QString(), tr("File Size"));
  bar->add(FileSizePanel, Align::Right, 90);
}

// Needs the buttons from buildLayout. Each button has two looks, flagged false for up and true for
// down, kept in members so that handlers can swap them without loading again.
void TMainForm::loadPictures() {
  using toolkit::loadLook;
  mute_up = loadLook(QStringLiteral("mute_up"), false);
  mute_dn = loadLook(QStringLiteral("mute_dn"), true);
  play_up = loadLook(QStringLiteral("play_up"), false);
  play_dn = loadLook(QStringLiteral("play_dn"), true);
  stop_up = loadLook(QStringLiteral("stop_up"), false);
  stop_dn = loadLook(QStringLiteral("stop_dn"), true);
  pause_up = loadLook(QStringLiteral("pause_up"), false);
  pause_dn = loadLook(QStringLiteral("pause_dn"), true);
  rewind_up = loadLook(QStringLiteral("rewind_up"), false);
  rewind_dn = loadLook(QStringLiteral("rewind_dn"), true);
  prev_up = loadLook(QStringLiteral("prev_up"), false);
  prev_dn = loadLook(QStringLiteral("prev_dn"), true);
  next_up = loadLook(QStringLiteral("next_up"), false);
  next_dn = loadLook(QStringLiteral("next_dn"), true);
  playall_up = loadLook(QStringLiteral("playall_up"), false);
  playall_dn = loadLook(QStringLiteral("playall_dn"), true);
  // The buttons' design-time looks.
  MuteButton->assign(mute_up);
  // The volume image has a single look, loaded at the 23 by 24 pixels the control was laid out
  // with.
  VolumeImage->assign({toolkit::loadPicture(QStringLiteral("volume"), QSize(23, 24)), false});
  PlayButton->assign(play_up);
  StopButton->assign(stop_up);
  PauseButton->assign(pause_up);
  RewindButton->assign(rewind_up);
  PrevButton->assign(prev_up);
  NextButton->assign(next_up);
  PlayAllButton->assign(playall_up);
}
