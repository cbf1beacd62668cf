#pragma once
// The whole program opened at a temporary media folder, which can be shown
// (so the lists are laid out and the pointer can be aimed at their rows), and
// helpers that press the mouse on a list's rows as the user does.

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTabWidget>

#include "app/MainUnit.h"
#include "support/ProgramFixture.h"

class FilesFixture : public testsupport::ProgramFixture {
 protected:
  // The program starts at the media folder.
  void SetUp() override {
    ProgramFixture::SetUp();
    ASSERT_TRUE(testsupport::writeFile(baseFile("History.ini"), (media() + "\r\n").toUtf8()));
  }
  // Small files of these names (the lists go by names only).
  void addFiles(const QStringList& names, const QString& folder = {}) {
    for (const QString& n : names)
      ASSERT_TRUE(testsupport::writeFile((folder.isEmpty() ? media() : folder) + "/" + n, "x"));
  }
  void startShown() {
    start();
    MainForm->show();
    MainForm->PageControl1->setCurrentWidget(MainForm->FilesTab);
    testsupport::pump(50);
  }

  // The centre of a row, in the list's viewport; rows past the end lie below
  // the last entry.
  static QPoint rowPoint(QAbstractItemView* list, int row) {
    const QRect first = list->visualRect(list->model()->index(0, 0));
    const int h = first.isValid() ? first.height() : 16;
    return QPoint(20, h * row + h / 2);
  }
  static void send(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton b) {
    QMouseEvent e(type, p, w->mapToGlobal(p), b, type == QEvent::MouseButtonRelease ? Qt::NoButton : b,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  // A right click: press, release, then the context menu the platform raises.
  static void rightClick(QAbstractItemView* list, const QPoint& p) {
    QWidget* v = list->viewport();
    send(v, QEvent::MouseButtonPress, p, Qt::RightButton);
    send(v, QEvent::MouseButtonRelease, p, Qt::RightButton);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, p, v->mapToGlobal(p));
    QApplication::sendEvent(v, &menu);
  }
  static void doubleClick(QAbstractItemView* list, const QPoint& p) {
    QWidget* v = list->viewport();
    send(v, QEvent::MouseButtonPress, p, Qt::LeftButton);
    send(v, QEvent::MouseButtonRelease, p, Qt::LeftButton);
    send(v, QEvent::MouseButtonDblClick, p, Qt::LeftButton);
    send(v, QEvent::MouseButtonRelease, p, Qt::LeftButton);
  }
};
