// Which command a key runs, by the control that has the focus.
#include <gtest/gtest.h>

#include <vector>

#include "app/KeyRules.h"

using keys::Command;
using keys::Focus;

namespace {

struct Case {
  int key;
  Qt::KeyboardModifiers modifiers;
  Focus focus;
  Command expected;
};

const Case kCases[] = {
    // The player's keys where nothing of the focus uses them.
    {Qt::Key_Space, Qt::NoModifier, Focus::Window, Command::PlayPause},
    {Qt::Key_Left, Qt::NoModifier, Focus::Window, Command::SeekBack},
    {Qt::Key_Right, Qt::NoModifier, Focus::SeekBar, Command::SeekForward},
    {Qt::Key_Up, Qt::NoModifier, Focus::Window, Command::VolumeUp},
    {Qt::Key_Down, Qt::KeypadModifier, Focus::Window, Command::VolumeDown},
    {Qt::Key_M, Qt::NoModifier, Focus::Window, Command::Mute},
    {Qt::Key_F, Qt::NoModifier, Focus::Window, Command::FullScreen},
    {Qt::Key_F11, Qt::NoModifier, Focus::Button, Command::FullScreen},
    {Qt::Key_Escape, Qt::NoModifier, Focus::FileList, Command::LeaveFullScreen},
    {Qt::Key_PageUp, Qt::NoModifier, Focus::Window, Command::Previous},
    {Qt::Key_PageDown, Qt::NoModifier, Focus::Button, Command::Next},
    {Qt::Key_Home, Qt::NoModifier, Focus::SeekBar, Command::Rewind},
    // Text boxes and web pages keep every key.
    {Qt::Key_Space, Qt::NoModifier, Focus::TextEntry, Command::None},
    {Qt::Key_Delete, Qt::NoModifier, Focus::TextEntry, Command::None},
    {Qt::Key_Menu, Qt::NoModifier, Focus::TextEntry, Command::None},
    {Qt::Key_Right, Qt::NoModifier, Focus::MenuBar, Command::None},
    {Qt::Key_Space, Qt::NoModifier, Focus::MenuBar, Command::None},
    // Lists keep their moves and their type-ahead; Space is the player's.
    {Qt::Key_Down, Qt::NoModifier, Focus::FileList, Command::None},
    {Qt::Key_Right, Qt::NoModifier, Focus::List, Command::None},
    {Qt::Key_Home, Qt::NoModifier, Focus::PlayList, Command::None},
    {Qt::Key_PageDown, Qt::NoModifier, Focus::FileList, Command::None},
    {Qt::Key_M, Qt::NoModifier, Focus::FileList, Command::None},
    {Qt::Key_Space, Qt::NoModifier, Focus::FileList, Command::PlayPause},
    // The file list's own commands; the menu key in both lists.
    {Qt::Key_Return, Qt::NoModifier, Focus::FileList, Command::PlaySelected},
    {Qt::Key_Enter, Qt::KeypadModifier, Focus::FileList, Command::PlaySelected},
    {Qt::Key_Delete, Qt::NoModifier, Focus::FileList, Command::DeleteSelected},
    {Qt::Key_Delete, Qt::NoModifier, Focus::PlayList, Command::None},
    {Qt::Key_Return, Qt::NoModifier, Focus::List, Command::None},
    {Qt::Key_Menu, Qt::NoModifier, Focus::FileList, Command::OpenPopup},
    {Qt::Key_F10, Qt::ShiftModifier, Focus::PlayList, Command::OpenPopup},
    {Qt::Key_F10, Qt::NoModifier, Focus::FileList, Command::None},
    {Qt::Key_Menu, Qt::NoModifier, Focus::Window, Command::None},
    // The Screen tab's page: the player's keys and its popup.
    {Qt::Key_Menu, Qt::NoModifier, Focus::Screen, Command::OpenPopup},
    {Qt::Key_F10, Qt::ShiftModifier, Focus::Screen, Command::OpenPopup},
    {Qt::Key_Right, Qt::NoModifier, Focus::Screen, Command::SeekForward},
    // Speed and tracks, where the other player keys act and only there.
    {Qt::Key_BracketRight, Qt::NoModifier, Focus::Screen, Command::SpeedUp},
    {Qt::Key_BracketLeft, Qt::GroupSwitchModifier, Focus::Window, Command::SpeedDown},
    {Qt::Key_Backspace, Qt::NoModifier, Focus::Button, Command::SpeedNormal},
    {Qt::Key_V, Qt::NoModifier, Focus::Screen, Command::CycleSubtitles},
    {Qt::Key_B, Qt::NoModifier, Focus::SeekBar, Command::CycleAudio},
    {Qt::Key_V, Qt::NoModifier, Focus::FileList, Command::None},
    {Qt::Key_BracketRight, Qt::NoModifier, Focus::TextEntry, Command::None},
    {Qt::Key_Backspace, Qt::NoModifier, Focus::TextEntry, Command::None},
    {Qt::Key_B, Qt::ControlModifier, Focus::Window, Command::None},
    // Drop-down boxes keep their moves, Space and type-ahead; the tab bar its
    // arrows across; buttons Space and Enter.
    {Qt::Key_Up, Qt::NoModifier, Focus::ComboBox, Command::None},
    {Qt::Key_Space, Qt::NoModifier, Focus::ComboBox, Command::None},
    {Qt::Key_Right, Qt::NoModifier, Focus::ComboBox, Command::SeekForward},
    {Qt::Key_Left, Qt::NoModifier, Focus::TabBar, Command::None},
    {Qt::Key_Down, Qt::NoModifier, Focus::TabBar, Command::VolumeDown},
    {Qt::Key_Space, Qt::NoModifier, Focus::Button, Command::None},
    {Qt::Key_Return, Qt::NoModifier, Focus::Button, Command::None},
    // On the volume every arrow moves the volume, and Space is not a press.
    {Qt::Key_Left, Qt::NoModifier, Focus::Volume, Command::VolumeDown},
    {Qt::Key_Right, Qt::NoModifier, Focus::Volume, Command::VolumeUp},
    {Qt::Key_Space, Qt::NoModifier, Focus::Volume, Command::PlayPause},
    // Combinations belong to the menus and the controls.
    {Qt::Key_F, Qt::AltModifier, Focus::Window, Command::None},
    {Qt::Key_Right, Qt::ControlModifier, Focus::Window, Command::None},
    {Qt::Key_Space, Qt::ShiftModifier, Focus::Window, Command::None},
    {Qt::Key_F4, Qt::NoModifier, Focus::Window, Command::None},
    // The media keys type nothing: they are the player's wherever the focus is.
    {Qt::Key_MediaPlay, Qt::NoModifier, Focus::TextEntry, Command::PlayPause},
    {Qt::Key_MediaTogglePlayPause, Qt::NoModifier, Focus::FileList, Command::PlayPause},
    {Qt::Key_MediaPause, Qt::NoModifier, Focus::MenuBar, Command::Pause},
    {Qt::Key_MediaStop, Qt::ShiftModifier, Focus::Window, Command::Stop},
    {Qt::Key_MediaNext, Qt::NoModifier, Focus::ComboBox, Command::Next},
    {Qt::Key_MediaPrevious, Qt::NoModifier, Focus::List, Command::Previous},
    {Qt::Key_VolumeMute, Qt::NoModifier, Focus::Button, Command::Mute},
    {Qt::Key_VolumeUp, Qt::NoModifier, Focus::TextEntry, Command::VolumeUp},
    {Qt::Key_VolumeDown, Qt::NoModifier, Focus::SeekBar, Command::VolumeDown},
};

}  // namespace

TEST(KeyRules, CommandByKeyAndFocus) {
  for (const Case& c : kCases)
    EXPECT_EQ(keys::commandFor(c.key, c.modifiers, c.focus), c.expected)
        << "key 0x" << std::hex << c.key << " modifiers 0x" << c.modifiers.toInt() << std::dec << " focus "
        << int(c.focus);
}

TEST(KeyRules, OnlySeekingAndTheVolumeRepeat) {
  EXPECT_TRUE(keys::repeats(Command::SeekForward));
  EXPECT_TRUE(keys::repeats(Command::VolumeDown));
  for (Command c : {Command::PlayPause, Command::Mute, Command::FullScreen, Command::Next,
                    Command::DeleteSelected, Command::OpenPopup})
    EXPECT_FALSE(keys::repeats(c));
}

// A command from the window's key and the same from the bus (a desktop
// service that listens to the keys without taking them) run once, whichever
// comes first; commands of other kinds, from one source, or further apart run.
TEST(KeyRules, AMediaKeysEchoOverTheBusRunsOnce) {
  using keys::Source;
  struct Step {
    Command c;
    Source from;
    qint64 at;
    bool runs;
  };
  const std::vector<std::vector<Step>> cases = {
      {{Command::PlayPause, Source::Window, 0, true}, {Command::PlayPause, Source::Bus, 40, false}},
      {{Command::PlayPause, Source::Bus, 0, true}, {Command::PlayPause, Source::Window, 40, false}},
      {{Command::Pause, Source::Window, 0, true}, {Command::PlayPause, Source::Bus, 10, false}},
      {{Command::Next, Source::Window, 0, true}, {Command::Next, Source::Window, 100, true}},
      {{Command::Next, Source::Window, 0, true}, {Command::Previous, Source::Bus, 10, true}},
      {{Command::Stop, Source::Window, 0, true}, {Command::Stop, Source::Bus, keys::kEchoMs, true}},
      {{Command::Next, Source::Window, 0, true},
       {Command::Next, Source::Bus, 10, false},
       {Command::Next, Source::Bus, 20, true}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    keys::EchoFilter filter;
    for (const Step& s : cases[i]) EXPECT_EQ(filter.take(s.c, s.from, s.at), s.runs) << "case " << i << " at " << s.at;
  }
}
