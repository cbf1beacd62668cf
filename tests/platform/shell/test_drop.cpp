// Files dropped from a file manager: whatever action the source proposes, the
// window takes the drop as a copy (or a link), never as a move, so a source
// that deletes its file after a move keeps it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "platform/shell/Shell.h"

namespace {
// The keys a user holds to make the toolkit propose that action.
Qt::KeyboardModifiers keysFor(Qt::DropAction proposed) {
  switch (proposed) {
    case Qt::MoveAction:
      return Qt::ShiftModifier;
    case Qt::LinkAction:
      return Qt::ControlModifier | Qt::ShiftModifier;
    default:
      return Qt::ControlModifier;
  }
}
}  // namespace

TEST(DroppedFiles, TakenAsACopyOrALinkAndNeverAsAMove) {
  const struct {
    Qt::DropActions offered;
    Qt::DropAction proposed;
    bool taken;
    Qt::DropAction answer;
  } cases[] = {
      {Qt::MoveAction | Qt::CopyAction, Qt::MoveAction, true, Qt::CopyAction},
      {Qt::MoveAction | Qt::CopyAction | Qt::LinkAction, Qt::MoveAction, true, Qt::CopyAction},
      {Qt::CopyAction, Qt::CopyAction, true, Qt::CopyAction},
      {Qt::MoveAction | Qt::LinkAction, Qt::MoveAction, true, Qt::LinkAction},
      {Qt::LinkAction, Qt::LinkAction, true, Qt::LinkAction},
      {Qt::MoveAction, Qt::MoveAction, false, Qt::IgnoreAction},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "offered " << int(c.offered) << ", proposed " << int(c.proposed));
    QWidget window;
    QStringList received;
    shell::acceptDroppedFiles(&window, [&](const shell::TDropMessage& m) { received += m.files; });
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/music/a b.mp3"))});
    const QPoint at(5, 5);
    const Qt::KeyboardModifiers keys = keysFor(c.proposed);

    QDragEnterEvent enter(at, c.offered, &mime, Qt::LeftButton, keys);
    ASSERT_EQ(enter.proposedAction(), c.proposed);
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_EQ(enter.isAccepted(), c.taken);
    if (c.taken) EXPECT_EQ(enter.dropAction(), c.answer);

    QDragMoveEvent move(at, c.offered, &mime, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(&window, &move);
    EXPECT_EQ(move.isAccepted(), c.taken);
    if (c.taken) EXPECT_EQ(move.dropAction(), c.answer);

    QDropEvent drop(at, c.offered, &mime, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(&window, &drop);
    EXPECT_EQ(drop.isAccepted(), c.taken);
    if (c.taken) EXPECT_EQ(drop.dropAction(), c.answer);
    EXPECT_EQ(received, c.taken ? QStringList{QStringLiteral("/music/a b.mp3")} : QStringList());
  }
}
