#include "platform/toolkit/ListEvents.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>

namespace toolkit {

TListEvents::TListEvents(QAbstractItemView* list) : QObject(list), viewport_(list->viewport()) {
  list->setAcceptDrops(true);
  list->viewport()->setAcceptDrops(true);
  list->viewport()->installEventFilter(this);
}

bool TListEvents::eventFilter(QObject* watched, QEvent* e) {
  // The viewport's last events come while the list is being destroyed, when
  // it can no longer be asked anything: only the pointer kept is compared.
  if (watched != viewport_) return false;
  switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // A refused drag is left unaccepted, so it goes on to the window (files
      // from a file manager are opened there).
      auto* d = static_cast<QDropEvent*>(e);
      if (!accepts(d->source())) return false;
      d->setDropAction(Qt::CopyAction);
      d->accept();
      return true;
    }
    case QEvent::Drop: {
      auto* d = static_cast<QDropEvent*>(e);
      if (!accepts(d->source())) return false;
      // Copy, never move: the source list keeps its entry.
      d->setDropAction(Qt::CopyAction);
      d->accept();
      if (OnDragDrop) OnDragDrop(d->source(), d->mimeData());
      return true;
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      const QPoint p = m->position().toPoint();
      emit MouseDown(m->button(), p.x(), p.y());
      return false;
    }
    case QEvent::MouseButtonDblClick: {
      auto* m = static_cast<QMouseEvent*>(e);
      const QPoint p = m->position().toPoint();
      emit MouseDown(m->button(), p.x(), p.y());
      if (m->button() == Qt::LeftButton) emit DblClick();
      return false;
    }
    default:
      return false;
  }
}

int itemAtPos(const QAbstractItemView* list, const QPoint& pos) {
  const QModelIndex i = list->indexAt(pos);
  return i.isValid() ? i.row() : -1;
}

int selectedRow(const QAbstractItemView* list) {
  const QModelIndexList selected = list->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void selectRow(QAbstractItemView* list, int row) {
  QAbstractItemModel* model = list->model();
  if (row < 0 || row >= model->rowCount()) {
    list->selectionModel()->clear();
    return;
  }
  const QModelIndex i = model->index(row, 0);
  list->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
  list->scrollTo(i);
}

QPoint popupPointOf(const QAbstractItemView* list) {
  const QRect r = list->visualRect(list->currentIndex());
  const QPoint local = r.isValid() && list->viewport()->rect().intersects(r) ? r.bottomLeft() : QPoint(0, 0);
  return list->viewport()->mapToGlobal(local);
}

}  // namespace toolkit
