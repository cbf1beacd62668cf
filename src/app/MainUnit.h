#pragma once
// The main window: three tabs (Screen, Files, Games), the button strip, the
// status bar, the menus and the six timers. Its handlers are defined across
// the subsystem folders; this header declares them all, grouped by subsystem.

#include <QByteArray>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>

#include "files/FileActionRules.h"
#include "platform/shell/Shell.h"
#include "platform/toolkit/ComboBox.h"
#include "platform/toolkit/ImageButton.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QScrollBar;
class QTabWidget;
class QTimer;

namespace media {
class TWindowsMediaPlayer;
}
namespace playback {
class ResumeStore;
}
namespace shell {
class ScreenSaverInhibitor;
}
namespace web {
class TWebBrowser;
}
namespace toolkit {
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TPanel;
class TSplitter;
class TTimer;
class TTrayIcon;
}  // namespace toolkit

class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  TMainForm();
  ~TMainForm() override;

  // Runs once the window is fully built (the entry calls it right after
  // construction, as the toolkit's creation event does).
  void FormCreate();

  // --- shared state -------------------------------------------------------
  QString BaseFolder;         // the program's folder, trailing separator kept
  QString CurrentMediaPath;   // path or address of the media being opened
  QString FlashMoviePath;     // what the game screen plays
  QString DesktopFolder;      // found at start-up; may be empty
  QString DocumentsFolder;
  QString MediaMask;
  QColor ListColour;
  int PreparingBlink = 0;
  bool GamesNavigation = false;
  bool VolumeDrag = false;
  // Where the data files the program writes live (the base folder, or the
  // user's folders when the base folder cannot be written): settings
  // (History.ini, Options.ini, StreamURLs.ini, RenameOpt.ini) and pages made
  // for this run (temp.html).
  QString dataFile(const QString& name) const;
  QString runtimeFile(const QString& name) const;
  // A file shipped beside the program (FLVPlayer.swf): the base folder, a
  // separator and the name.
  QString programFile(const QString& name) const { return BaseFolder + shell::separator() + name; }
  // Saves a settings file at dataFile(name); a failure keeps the old file and
  // is reported once on stderr. True when saved.
  bool saveSettingsFile(const QString& name, const QStringList& lines) const;
  bool saveSettingsFile(const QString& name, const QList<QByteArray>& lines) const;

  // --- controls -------------------------------------------------------------
  QTabWidget* PageControl1;
  QWidget* ScreenTab;
  QWidget* FilesTab;
  QWidget* GamesTab;
  toolkit::TPanel* ScreenPanel;
  QLabel* BackImage;
  media::TWindowsMediaPlayer* WindowsMediaPlayer1;

  toolkit::TPanel* Panel2;
  toolkit::TDriveComboBox* DriveComboBox1;
  QLabel* Label1;
  toolkit::TComboBox* FavDirCombo;
  toolkit::TPanel* Panel1;
  toolkit::TPanel* Panel3;
  toolkit::TPanel* DesktopDirPanel;
  toolkit::TPanel* DocumentsDirPanel;
  QLabel* Image3;
  QLabel* Image4;
  toolkit::TDirectoryListBox* DirectoryListBox1;
  toolkit::TSplitter* Splitter2;
  toolkit::TPanel* FileListPanel;
  toolkit::TPanel* FileListPanelTop;
  toolkit::TFileListBox* FileListBox1;
  toolkit::TSplitter* Splitter1;
  toolkit::TPanel* PlayListPanel;
  toolkit::TPanel* Panel5;
  toolkit::TPanel* ClosePlayList;
  QListWidget* PlayListBox;
  web::TWebBrowser* GameBrowser;

  toolkit::TPanel* ButtonPanel;
  QScrollBar* ScrollBar1;
  QLabel* Image1;
  toolkit::TImageButton* MuteButton;
  toolkit::TImageButton* VolumeImage;
  toolkit::TPanel* TrackVolPanel;
  toolkit::TImageButton* PlayButton;
  toolkit::TImageButton* StopButton;
  toolkit::TImageButton* PauseButton;
  toolkit::TImageButton* RewindButton;
  toolkit::TImageButton* PrevButton;
  toolkit::TImageButton* NextButton;
  toolkit::TImageButton* PlayAllButton;
  QLabel* MediaTimeLabel;

  toolkit::TPanel* StatusPanel;
  toolkit::TPanel* Panel4;
  QProgressBar* BufferProgress;
  toolkit::TPanel* MediaStatusLabel;
  toolkit::TPanel* FileCountPanel;
  toolkit::TPanel* FileSizePanel;

  // The hidden pictures that supply the buttons' two looks.
  toolkit::TButtonLook mute_up, mute_dn, play_up, play_dn, stop_up, stop_dn, pause_up, pause_dn, rewind_up,
      rewind_dn, prev_up, prev_dn, next_up, next_dn, playall_up, playall_dn;

  QMenuBar* MainMenu1;
  QMenu* File1;
  QAction *OpenURL1, *LoadCD1, *LoadDVD1, *LoadVCD1, *ExitF41;
  QMenu* Options1;
  QAction *ClearDirectoryHistory1, *ClearURLHistory1, *MinimizeToSystemTray, *PlayAllFiles1, *ConfirmDelete,
      *ShowMiniControls, *UseLargeText, *ShowPlayList;
  QMenu* Help1;
  QAction *About1, *Homepage;

  toolkit::TTrayIcon* TrayIcon1;
  QMenu* TrayPopup;
  QAction *ShowHide, *ZarvelHomePage1, *Exit1;
  QMenu* FilePopup;
  QAction *Play1, *RefreshList1, *UseLargeText1, *AddtoPlaylist1, *RenameFiles, *DeleteFiletoRecycleBin1,
      *OpenCurrentFolder1, *CopyPathtoClipboard1;
  QMenu* PlayListPopup;
  QAction *LoadPlayList, *RemoveFromPlayList, *ClearPlayList;
  // The Screen tab's popup: the tracks and speed of the file playing now.
  QMenu* ScreenPopup;
  QMenu *Subtitles1, *Audio1, *Speed1;
  QAction *NoSubtitles1, *LoadSubtitleFile1, *SubtitleDelayLater1, *SubtitleDelayEarlier1, *SubtitleLarger1,
      *SubtitleSmaller1, *FullScreen1;
  QAction* AlwaysStartFromBeginning;

  toolkit::TTimer* ScrollPosTimer;
  toolkit::TTimer* ScrollMovTimer;
  toolkit::TTimer* BufferTimer;
  toolkit::TTimer* FileDelayTimer;
  toolkit::TTimer* PreparingTimer;
  toolkit::TTimer* LoadUpTimer;

  // --- app: life cycle, layout and commands (app/MainUnit.cpp) -------------
  void FormClose();
  void ExitF41Click();
  void Exit1Click();
  void UseLargeTextClick();
  void LoadUpTimerTimer();
  // Takes a file as the command line's: an existing file opens a second later.
  void TakeCommandLineFile(const QString& path);
  // Takes the command line's files (app/CommandLineFiles.cpp): as
  // OpenGivenFiles, the first opening a second later.
  void TakeCommandLineFiles(const QStringList& paths);
  // Several files or a playlist's entries fill the file list in their order,
  // a folder shows in the Files tab; the current media path is then the
  // first file to play (true), unless there is none.
  bool OpenGivenFiles(const QStringList& paths);
  void PageControl1Change();
  void applyListFontSize(int points);
  // The window size for a screen of the given width.
  static QSize windowSizeForScreen(int screenWidth);

  // --- app: options and settings files (app/Options.cpp) -------------------
  void LoadOptions();
  void SaveOptions();
  void ApplyPlayerSettings();
  void FindUserFolders();

  // --- app: the player among the desktop's programs (app/DesktopSession.cpp)
  // Shows the window (from the tray too), restored and in front.
  void BringToFront();

  // --- app: tray icon and windows brought to the front (app/Tray.cpp) ------
  void OnApplicationMinimize();
  void TrayIcon1Click();
  void TrayPopupPopup();
  void TrayIcon1MouseMove();
  void MinimizeToSystemTrayClick();
  void ShowMiniControlsClick();
  void ZarvelHomePage1Click();
  void About1Click();
  void HomepageClick();

  // --- app: keys and the wheel (app/KeyBindings.cpp) -----------------------
  // Runs the command of a key pressed with the focus on `focus` (null: on
  // nothing); false when the key is left to the control.
  bool FormKeyDown(QWidget* focus, int key, Qt::KeyboardModifiers shift, bool repeated);

  // --- playback: opening media (playback/PlayFile.cpp) ---------------------
  void PlayFile();
  void FileListBox1DblClick();
  void Play1Click();
  void DropFilesMessage(const shell::TDropMessage& message);

  // --- playback: transport and status (playback/Transport.cpp) -------------
  void PlayButtonClick();
  void StopButtonClick();
  void PauseButtonClick();
  void RewindButtonClick();
  void PrevButtonClick();
  void NextButtonClick();
  void PlayAllButtonClick();
  void PlayAllFiles1Click();
  void WindowsMediaPlayer1StatusChange();
  void WindowsMediaPlayer1MediaError();
  void WindowsMediaPlayer1DoubleClick();
  void ScreenPanelResize();
  void FitPlayerToScreenPanel();
  void UpdateMediaStatus();
  void BufferTimerTimer();
  void PreparingTimerTimer();
  void FileDelayTimerTimer();
  // Play or pause by the state, and full screen on and off, for the keys.
  void PlayPause();
  void ToggleFullScreen();

  // --- playback: the Screen tab's popup, tracks and speed (playback/ScreenMenu.cpp)
  // The media the popup was readied for, taken by ScreenPopupPopup.
  QString ScreenPopupChoice;
  // Readies the Screen tab's popup (ScreenPopupPopup) and opens it at a
  // global point; the right click and the menu key go through here.
  void ShowScreenPopup(const QPoint& globalPos);
  void ScreenPopupPopup();
  void SubtitleTrackClick(qint64 id);
  void AudioTrackClick(qint64 id);
  void LoadSubtitleFile1Click();
  void SubtitleDelayBy(double seconds);
  void SubtitleSizeBy(double factor);
  void SetSpeed(double speed);
  void ChangeSpeedBy(int direction);
  void CycleSubtitles();
  void CycleAudio();
  void SubtitleError(const QString& path);
  // Loads a subtitle file into the video playing; false when none plays.
  bool LoadSubtitleIntoVideo(const QString& path);

  // --- playback: where a file was left (playback/Resume.cpp) ---------------
  // Keeps (or forgets) where the open file is, as it is left; `ended`: it
  // played to its end.
  void NoteLeavingMedia(bool ended);
  // Where the file opens: the kept position, or 0.
  double ResumePositionFor(const QString& path);

  // --- app: the screen kept awake while a video plays (app/ScreenAwake.cpp)
  void UpdateScreenSaver();

  // --- playback: seek bar, time and volume (playback/SeekVolume.cpp) -------
  void ScrollPosTimerTimer();
  void ScrollBar1Scroll(int& scrollPos);
  void ScrollMovTimerTimer();
  void VolumeImageMouseDown(int x);
  void VolumeImageMouseMove(int x);
  void VolumeImageMouseUp();
  void MuteButtonClick();
  // The keys' and the wheel's ways in: the thumb moved by a number of
  // seconds, the volume set (bar and player) or moved by steps of the bar.
  void SeekBy(int seconds);
  // The time under the pointer over the seek bar, as a tooltip that follows it.
  void ScrollBar1MouseMove(const QPoint& pos);
  void SetVolume(int volume);
  void ChangeVolumeBy(int steps);

  // --- files: folders and recent folders (files/Folders.cpp) ---------------
  void LoadFolderHistory();
  void SaveFolderHistory();
  void DirectoryListBox1Click();
  void DirectoryListBox1Change();
  void FavDirComboClick();
  void DesktopDirPanelClick();
  void DocumentsDirPanelClick();
  void DesktopDirPanelMouseDown(toolkit::TPanel* panel, Qt::MouseButton button);
  void DesktopDirPanelMouseUp(toolkit::TPanel* panel);
  void ClearDirectoryHistory1Click();
  void RefreshList1Click();
  void UpdateFileCount();
  // Selects the file-list entry of the file at `path` and shows "i/n File/s":
  // the last entry equal to its name, else (a given list's file from another
  // folder) the last equal to its path from the list's folder.
  void ShowPositionOf(const QString& path);

  // --- files: file actions (files/FileActions.cpp) -------------------------
  // The entry the file popup's commands act on, taken by FilePopupPopup.
  files::FileChoice FilePopupChoice;
  void FileListBox1MouseDown(Qt::MouseButton button, int x, int y);
  // Readies the file popup (FilePopupPopup) and opens it at a global point;
  // every way of opening the popup goes through here.
  void ShowFilePopup(const QPoint& globalPos);
  void FilePopupPopup();
  void RenameFilesClick();
  void DeleteFiletoRecycleBin1Click();
  // Removes the chosen file's entry, if the list still shows its folder and
  // holds it; a selection on another entry stays there.
  void RemoveFileEntry(const files::FileChoice& choice);
  void OpenCurrentFolder1Click();
  void CopyPathtoClipboard1Click();
  void ConfirmDeleteClick();

  // --- files: discs (files/Discs.cpp) ---------------------------------------
  void LoadCD1Click();
  void LoadDVD1Click();
  void LoadVCD1Click();

  // --- files: stream addresses (files/StreamCommands.cpp) ------------------
  void OpenURL1Click();
  void ClearURLHistory1Click();

  // --- files: the playlist (files/Playlist.cpp) ----------------------------
  // The entry and folder the playlist popup's commands act on.
  files::PlayListChoice PlayListPopupChoice;
  // Takes the playlist popup's choice and opens the popup at a global point.
  void ShowPlayListPopup(const QPoint& globalPos);
  bool PlayListBoxDragOver(QObject* source);
  // `dragged`: the file-list entry the drag carries.
  void PlayListBoxDragDrop(QObject* source, const QString& dragged);
  void PlayListBoxMouseDown(Qt::MouseButton button, int x, int y);
  void PlayListBoxDblClick();
  void AddtoPlaylist1Click();
  void RemoveFromPlayListClick();
  void ClearPlayListClick();
  void LoadPlayListClick();
  void ShowPlayListClick();
  void ClosePlayListClick();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  // Construction helpers (app/MainLayout.cpp, app/MainMenus.cpp).
  void buildLayout();
  void buildScreenTab();
  void buildFilesTab();
  void buildButtonPanel();
  void buildStatusBar();
  void loadPictures();
  void setTabOrderOfWindow();
  void buildMenus();
  void connectHandlers();
  void connectPlaybackHandlers();
  void connectFilesHandlers();
  void connectFileActionHandlers();
  void connectPlaylistHandlers();
  void connectDiscHandlers();
  void connectStreamHandlers();
  void connectKeyBindings();
  void buildScreenPopup();
  void connectScreenHandlers();
  void connectSeekTip();
  void connectScreenSaver();
  // The places files were left at, read on first use (playback/Resume.cpp).
  playback::ResumeStore& resumeStore();
  std::unique_ptr<playback::ResumeStore> resume_;
  shell::ScreenSaverInhibitor* screenSaver_ = nullptr;
  void openNeighbourEntry(int (*pick)(int selected, int count));
  // Hidden in the tray: the place and size it left, and the check that brings
  // it back if the tray goes away meanwhile (app/Tray.cpp).
  void watchTrayWhileHidden();
  QRect trayPlace_;
  bool trayWatched_ = false;
  bool closing_ = false;
};

extern TMainForm* MainForm;
