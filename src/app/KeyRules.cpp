/*
 * Turns a key press, its modifiers and the kind of control with the focus into one player command,
 * or none. commandFor asks in a fixed order: media keys, popup keys, the file list's own keys, the
 * keys the focused control uses, and last the player's table, so an earlier meaning hides a later
 * one. A separate filter remembers the last accepted command and drops its echo from the other
 * source; since that memory is shared, both sources have to ask the same filter.
 */
#include "app/KeyRules.h"

namespace keys {

namespace {

bool movesInList(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

// Letters and digits find entries by their first characters in lists and
// drop-down boxes.
bool typesAhead(int key) {
  // Relies on Qt's codes for A to Z and for 0 to 9 being consecutive. M, F, V and B therefore
  // never reach the player from a list, while F11 lies outside both ranges and still switches full
  // screen.
  return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

// What the control with the focus keeps for itself.
bool keptByControl(int key, Focus focus) {
  switch (focus) {
    case Focus::TextEntry:
      return true;
    case Focus::List:
    case Focus::FileList:
    case Focus::PlayList:
      return movesInList(key) || typesAhead(key);
    case Focus::ComboBox:
      // Left and Right are left out so that they seek: Right on a drop-down box gives SeekForward,
      // while Down stays with the box.
      return (movesInList(key) && key != Qt::Key_Left && key != Qt::Key_Right) || typesAhead(key) ||
             key == Qt::Key_Space;
    case Focus::TabBar:
      return key == Qt::Key_Left || key == Qt::Key_Right;
    case Focus::Button:
      return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    default:
      return false;
  }
}

// The focus matters for Left and Right alone: on the volume image they change the volume,
// elsewhere they seek.
Command playerCommand(int key, Focus focus) {
  switch (key) {
    case Qt::Key_Space:
      return Command::PlayPause;
    case Qt::Key_Left:
      return focus == Focus::Volume ? Command::VolumeDown : Command::SeekBack;
    case Qt::Key_Right:
      return focus == Focus::Volume ? Command::VolumeUp : Command::SeekForward;
    case Qt::Key_Up:
      return Command::VolumeUp;
    case Qt::Key_Down:
      return Command::VolumeDown;
    case Qt::Key_M:
      return Command::Mute;
    case Qt::Key_F:
    case Qt::Key_F11:
      return Command::FullScreen;
    case Qt::Key_Escape:
      return Command::LeaveFullScreen;
    case Qt::Key_PageUp:
      return Command::Previous;
    case Qt::Key_PageDown:
      return Command::Next;
    case Qt::Key_Home:
      return Command::Rewind;
    case Qt::Key_BracketLeft:
      return Command::SpeedDown;
    case Qt::Key_BracketRight:
      return Command::SpeedUp;
    case Qt::Key_Backspace:
      return Command::SpeedNormal;
    case Qt::Key_V:
      return Command::CycleSubtitles;
    case Qt::Key_B:
      return Command::CycleAudio;
    default:
      return Command::None;
  }
}

}  // namespace

// The keyboard's media keys, which type nothing: the player's wherever the
// focus is.
Command mediaKeyCommand(int key) {
  switch (key) {
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaTogglePlayPause:
      return Command::PlayPause;
    case Qt::Key_MediaPause:
      return Command::Pause;
    case Qt::Key_MediaStop:
      return Command::Stop;
    case Qt::Key_MediaNext:
      return Command::Next;
    case Qt::Key_MediaPrevious:
      return Command::Previous;
    case Qt::Key_VolumeMute:
      return Command::Mute;
    case Qt::Key_VolumeUp:
      return Command::VolumeUp;
    case Qt::Key_VolumeDown:
      return Command::VolumeDown;
    default:
      return Command::None;
  }
}

Command commandFor(int key, Qt::KeyboardModifiers modifiers, Focus focus) {
  // Asked before the focus and the modifiers are looked at, so a media key works in a text box and
  // with Ctrl held.
  if (const Command media = mediaKeyCommand(key); media != Command::None) return media;
  if (focus == Focus::TextEntry || focus == Focus::MenuBar) return Command::None;
  // The keypad's keys are the same keys; a layout that reaches "[" through
  // another group (AltGr) gives the same key.
  modifiers &= ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  // Has to come before the modifier test below, which would turn Shift+F10 away.
  if (focus == Focus::FileList || focus == Focus::PlayList || focus == Focus::Screen) {
    if ((key == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
        (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier))
      return Command::OpenPopup;
  }
  if (modifiers != Qt::NoModifier) return Command::None;
  // Modifiers are already ruled out here, so Shift+Delete or Ctrl+Enter does nothing to the
  // selected file.
  if (focus == Focus::FileList) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return Command::PlaySelected;
    if (key == Qt::Key_Delete) return Command::DeleteSelected;
  }
  if (keptByControl(key, focus)) return Command::None;
  return playerCommand(key, focus);
}

// A toggle such as Mute must not repeat: holding the key would flip it back and forth.
bool repeats(Command c) {
  switch (c) {
    case Command::SeekBack:
    case Command::SeekForward:
    case Command::VolumeUp:
    case Command::VolumeDown:
      return true;
    default:
      return false;
  }
}

namespace {
Command echoKind(Command c) { return c == Command::Pause ? Command::PlayPause : c; }
}  // namespace

// Example: PlayPause from the window at 1000 runs; Pause from the bus at 1200 is the same kind,
// 200 ms later, and is dropped. Two alike commands from one source both run, as does an echo
// exactly 500 ms late. Both callers must take nowMs from the same clock.
bool EchoFilter::take(Command c, Source from, qint64 nowMs) {
  const Command kind = echoKind(c);
  if (kind == last_ && from != from_ && nowMs - at_ < kEchoMs) {
    last_ = Command::None;  // one echo per command
    return false;
  }
  last_ = kind;
  from_ = from;
  at_ = nowMs;
  return true;
}

EchoFilter& mediaEchoes() {
  static EchoFilter filter;
  return filter;
}

}  // namespace keys
