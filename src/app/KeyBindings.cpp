// The main window's keys and the wheel: the keys every player has, wherever
// the focus is outside text boxes and web pages; Enter, Delete and the menu
// key in the lists; the wheel over the volume and the seek bar.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QWheelEvent>
#include <functional>

#include "app/KeyRules.h"
#include "app/MainUnit.h"
#include "platform/media/WindowsMediaPlayer.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/KeyPress.h"
#include "platform/toolkit/ListEvents.h"
#include "platform/toolkit/Panel.h"
#include "platform/web/WebBrowser.h"

namespace {

keys::Focus focusKindOf(const TMainForm& f, const QWidget* w) {
  using keys::Focus;
  if (!w || w == &f) return Focus::Window;
  if (w == f.GameBrowser || f.GameBrowser->isAncestorOf(w)) return Focus::TextEntry;
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
      qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
    return Focus::TextEntry;
  if (qobject_cast<const QMenuBar*>(w)) return Focus::MenuBar;
  if (auto* c = qobject_cast<const QComboBox*>(w))
    return c->isEditable() ? Focus::TextEntry : Focus::ComboBox;
  if (w == f.FileListBox1) return Focus::FileList;
  if (w == f.PlayListBox) return Focus::PlayList;
  if (qobject_cast<const QAbstractItemView*>(w)) return Focus::List;
  if (qobject_cast<const QTabBar*>(w)) return Focus::TabBar;
  if (w == f.VolumeImage) return Focus::Volume;
  if (w == f.ScrollBar1) return Focus::SeekBar;
  if (w == f.ScreenPanel || f.ScreenPanel->isAncestorOf(w)) return Focus::Screen;
  if (qobject_cast<const toolkit::TImageButton*>(w)) return Focus::Button;
  if (auto* p = qobject_cast<const toolkit::TPanel*>(w); p && p->actsAsButton()) return Focus::Button;
  return Focus::Window;
}

// Sees each key press of the main window once, at the control with the focus
// (at the window when none has it), before that control does.
class KeyFilter : public QObject {
 public:
  explicit KeyFilter(TMainForm* form) : QObject(form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    // The menu key has opened the list's popup already; the toolkit's own
    // keyboard popup request that follows it would open it a second time.
    if (e->type() == QEvent::ContextMenu)
      return static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard &&
             (watched == form_->FileListBox1 || watched == form_->PlayListBox || watched == form_->ScreenPanel);
    if (e->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != form_ || QApplication::activePopupWidget() || QApplication::activeModalWidget())
      return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus ? w != focus : w != form_) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    return form_->FormKeyDown(focus, k->key(), k->modifiers(), k->isAutoRepeat());
  }

 private:
  TMainForm* form_;
};

// Takes the wheel over a control and hands on whole notches, up positive.
class Wheel : public QObject {
 public:
  Wheel(QWidget* control, std::function<void(int)> onNotches)
      : QObject(control), onNotches_(std::move(onNotches)) {
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Wheel) return false;
    if (const int n = toolkit::wheelNotches(static_cast<QWheelEvent*>(e), rest_)) onNotches_(n);
    return true;
  }

 private:
  std::function<void(int)> onNotches_;
  int rest_ = 0;
};

}  // namespace

void TMainForm::connectKeyBindings() {
  qApp->installEventFilter(new KeyFilter(this));
  // The wheel: over the seek bar as the arrow keys, over the volume image and
  // its level bar a step of the bar a notch.
  new Wheel(ScrollBar1, [this](int n) { SeekBy(n * keys::kSeekSeconds); });
  for (QWidget* volume : std::initializer_list<QWidget*>{VolumeImage, TrackVolPanel})
    new Wheel(volume, [this](int n) { ChangeVolumeBy(n); });
  // Over the video the volume, too: the background picture and the player's
  // own area here, mpv's window through the player.
  new Wheel(ScreenPanel, [this](int n) { ChangeVolumeBy(n); });
  connect(WindowsMediaPlayer1, &media::TWindowsMediaPlayer::OnWheel, this, [this](int n) { ChangeVolumeBy(n); });
  // Ctrl+O opens the File menu's opener, "Open URL..."; Ctrl+Q is Exit.
  for (const auto& [key, action] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_O), OpenURL1},
                                    std::pair{QKeySequence(Qt::CTRL | Qt::Key_Q), ExitF41}}) {
    auto* shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, action, &QAction::trigger);
  }
  // The pages change by Ctrl+Tab and Ctrl+PageDown (and back with Shift, or
  // Ctrl+PageUp) wherever the focus is; the tab bar's own arrows act only
  // once Tab has moved the focus to it.
  auto turnPage = [this](int by) {
    const int n = PageControl1->count();
    PageControl1->setCurrentIndex((PageControl1->currentIndex() + by + n) % n);
  };
  for (const auto& [key, by] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
    auto* shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [turnPage, by = by] { turnPage(by); });
  }
}

bool TMainForm::FormKeyDown(QWidget* focus, int key, Qt::KeyboardModifiers shift, bool repeated) {
  using keys::Command;
  const Command command = keys::commandFor(key, shift, focusKindOf(*this, focus));
  if (command == Command::None) return false;
  if (repeated && !keys::repeats(command)) return true;
  if (keys::mediaKeyCommand(key) != Command::None &&
      !keys::mediaEchoes().take(command, keys::Source::Window, QDateTime::currentMSecsSinceEpoch()))
    return true;
  switch (command) {
    case Command::PlayPause:
      PlayPause();
      break;
    case Command::SeekBack:
      SeekBy(-keys::kSeekSeconds);
      break;
    case Command::SeekForward:
      SeekBy(keys::kSeekSeconds);
      break;
    case Command::VolumeUp:
      ChangeVolumeBy(1);
      break;
    case Command::VolumeDown:
      ChangeVolumeBy(-1);
      break;
    case Command::Mute:
      MuteButtonClick();
      break;
    case Command::Pause:
      if (WindowsMediaPlayer1->playState() == 3) PauseButtonClick();
      break;
    case Command::Stop:
      StopButtonClick();
      break;
    case Command::FullScreen:
      ToggleFullScreen();
      break;
    case Command::LeaveFullScreen:
      if (!WindowsMediaPlayer1->fullScreen()) return false;
      WindowsMediaPlayer1->setFullScreen(false);
      break;
    case Command::Previous:
      PrevButtonClick();
      break;
    case Command::Next:
      NextButtonClick();
      break;
    case Command::Rewind:
      RewindButtonClick();
      break;
    case Command::PlaySelected:
      // The entry the keyboard is on counts as chosen when none is selected.
      if (FileListBox1->ItemIndex() < 0) {
        if (!FileListBox1->currentIndex().isValid()) return false;
        FileListBox1->setItemIndex(FileListBox1->currentIndex().row());
      }
      FileListBox1DblClick();
      break;
    case Command::DeleteSelected:
      // Offered as the popup would offer it: only for an existing file
      // outside the guarded folders.
      FilePopupPopup();
      if (DeleteFiletoRecycleBin1->isEnabled()) DeleteFiletoRecycleBin1Click();
      break;
    case Command::OpenPopup:
      if (focus == FileListBox1)
        ShowFilePopup(toolkit::popupPointOf(FileListBox1));
      else if (focus == PlayListBox)
        ShowPlayListPopup(toolkit::popupPointOf(PlayListBox));
      else
        ShowScreenPopup(ScreenPanel->mapToGlobal(ScreenPanel->rect().center()));
      break;
    case Command::SpeedDown:
      ChangeSpeedBy(-1);
      break;
    case Command::SpeedUp:
      ChangeSpeedBy(1);
      break;
    case Command::SpeedNormal:
      SetSpeed(1.0);
      break;
    case Command::CycleSubtitles:
      CycleSubtitles();
      break;
    case Command::CycleAudio:
      CycleAudio();
      break;
    case Command::None:
      break;
  }
  return true;
}
