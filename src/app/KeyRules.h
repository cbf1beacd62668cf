#pragma once
// Which command a key runs in the main window, by the kind of control that
// has the focus. Text boxes keep every key; lists, drop-down boxes and the tab
// bar keep the keys they move with; buttons keep Space and Enter; whatever a
// control does not use is the player's.

#include <Qt>

namespace keys {

enum class Focus {
  Window,  // nothing of its own: the window, a panel
  Screen,  // the Screen tab's page: the video or the background picture
  Button,  // an image button or a panel used as a button
  Volume,  // the volume image: the arrows move it
  SeekBar,
  TabBar,
  List,  // the folder list
  FileList,
  PlayList,
  ComboBox,   // a drop-down list that cannot be typed in
  TextEntry,  // anything that is typed in, a web page included
  MenuBar,    // walked with the keys after Alt
};

enum class Command {
  None,
  PlayPause,
  SeekBack,
  SeekForward,
  VolumeUp,
  VolumeDown,
  Mute,
  FullScreen,
  LeaveFullScreen,
  Previous,
  Next,
  Rewind,
  PlaySelected,    // the file list's selected entry
  DeleteSelected,  // "Delete File to Recycle Bin" on the file list's entry
  OpenPopup,       // the focused list's popup menu, on its selected entry; the Screen tab's popup
  SpeedDown,       // a step of the Speed menu slower
  SpeedUp,
  SpeedNormal,
  CycleSubtitles,  // the next subtitle track, "None" among them
  CycleAudio,
  Pause,  // pauses what plays; nothing otherwise
  Stop,
};

Command commandFor(int key, Qt::KeyboardModifiers modifiers, Focus focus);
// The command of a media key (XF86AudioPlay, ...); None for any other key.
Command mediaKeyCommand(int key);

// How far Left and Right, and a notch of the wheel over the seek bar, move.
inline constexpr int kSeekSeconds = 5;

// Whether holding the key down repeats the command (seeking and the volume
// do; the others run once per press).
bool repeats(Command c);

// A desktop service that listens to the media keys without taking them
// (one that takes them, as an X11 key grab does, keeps them from the window)
// sends the same command over the media controls' bus as the window gets
// the key: of two alike commands from the two within kEchoMs, the second is
// the echo of the first and is dropped, whichever came first.
enum class Source { Window, Bus };
inline constexpr qint64 kEchoMs = 500;
class EchoFilter {
 public:
  // Whether the command runs; Play, Pause and PlayPause count as alike.
  bool take(Command c, Source from, qint64 nowMs);

 private:
  Command last_ = Command::None;
  Source from_ = Source::Window;
  qint64 at_ = 0;
};
// The one the main window and the media controls share.
EchoFilter& mediaEchoes();

}  // namespace keys
