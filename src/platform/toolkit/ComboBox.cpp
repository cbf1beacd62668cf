#include "platform/toolkit/ComboBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace toolkit {

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // Enter in the text and leaving the box would pick the entry that matches
  // the text in any letter case; here they leave the entries alone.
  disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  // activated() also follows the arrow keys, the wheel and the completer;
  // only the choice the list reports as it closes counts.
  connect(this, &QComboBox::activated, this, [this](int index) {
    const bool fromList = closingRow_ >= 0 && index == closingRow_;
    closingRow_ = -1;
    if (fromList) emit Click(index);
  });
}

void TComboBox::changeEvent(QEvent* e) {
  QComboBox::changeEvent(e);
  // Under a style sheet (the page control has one) the text and the list keep
  // the application's font when the box's font is set: hand it on.
  if (e->type() == QEvent::FontChange) {
    lineEdit()->setFont(font());
    view()->setFont(font());
  }
}

void TComboBox::hidePopup() {
  const QModelIndex current = view()->currentIndex();
  closingRow_ = current.isValid() ? current.row() : -1;
  QComboBox::hidePopup();
  QTimer::singleShot(0, this, [this] { closingRow_ = -1; });
}

}  // namespace toolkit
