#include "platform/toolkit/ComboBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace toolkit {

namespace {

// Notes the text and selection that the completer's suggestion left, and at
// the loss of focus takes the suggestion back out if it is still as shown.
class SuggestionOnly : public QObject {
 public:
  explicit SuggestionOnly(QComboBox* box) : QObject(box), box_(box) {
    // The text shows the typed part up to the cursor and the suggestion's
    // rest, selected (the same whether the text took the suggestion before
    // this runs or after).
    connect(box->completer(), qOverload<const QString&>(&QCompleter::highlighted), this,
            [this](const QString& suggestion) {
              const QLineEdit* edit = box_->lineEdit();
              const int typed = edit->cursorPosition();
              shown_ = edit->text().left(typed) + suggestion.mid(typed);
              typedLength_ = suggestion.size() > typed ? typed : -1;
            });
    // The box forwards its focus events to its text without the filters, so
    // both are watched.
    box->installEventFilter(this);
    box->lineEdit()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) dropUntaken();
    return false;
  }

 private:
  void dropUntaken() {
    QLineEdit* edit = box_->lineEdit();
    const bool untaken = typedLength_ >= 0 && edit->text() == shown_ &&
                         edit->selectionStart() == typedLength_ && edit->selectionEnd() == shown_.size();
    typedLength_ = -1;
    if (untaken) edit->del();
  }

  QComboBox* box_;
  QString shown_;         // the text with the suggestion
  int typedLength_ = -1;  // where the suggestion begins; -1: none pending
};

}  // namespace

void suggestCompletionsOnly(QComboBox* box) {
  if (box->lineEdit() && box->completer()) new SuggestionOnly(box);
}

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
