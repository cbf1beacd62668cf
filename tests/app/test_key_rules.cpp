// Which command a key runs, by the control that has the focus.
#include <gtest/gtest.h>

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
