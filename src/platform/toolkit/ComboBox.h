#pragma once
// An editable drop-down box whose Click is raised only when an entry is
// chosen from its drop-down list (with the pointer, or with Enter in the
// open list). Typing, Enter in the text, the arrow keys, the wheel and leaving
// the box change at most the text: they never raise Click and never add an
// entry. Its text and its drop-down rows are drawn in the box's own font,
// whatever font the window's style sheet gives the parts of a box.

#include <QComboBox>

namespace toolkit {

// Inline completion that only suggests: the rest of a remembered entry shows
// selected after the typed text, and the next key replaces it. End, Right or
// a click in the text take it; leaving the box with it still untaken drops
// it, so the box keeps what was typed. For an editable box with its own
// completer.
void suggestCompletionsOnly(QComboBox* box);

class TComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TComboBox(QWidget* parent);

  void hidePopup() override;

 protected:
  void changeEvent(QEvent* e) override;

 signals:
  void Click(int index);  // the entry chosen from the drop-down

 private:
  // The row the list held as it closed: the list reports a choice right after
  // closing itself, and only that report is a choice from the drop-down.
  int closingRow_ = -1;
};

}  // namespace toolkit
