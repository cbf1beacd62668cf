#pragma once
// Makes a translated caption fit the control laid out for the English one:
// a control whose text needs more room takes the free room beside it (up to
// its nearest neighbour or its parent's edge, never over another control);
// a text that still does not fit is cut with an ellipsis and given whole in
// the tooltip.

#include <QWidget>

namespace toolkit {

// The width the control's caption needs, or 0 for a control without one
// (a picture, an empty or a wrapped label).
int captionWidth(const QWidget* control);

// The width the control's caption has now.
int captionRoom(const QWidget* control);

// Fits every label's, button's and check box's caption under `root`; a
// caption is cut only where `shorten` allows (a translated one: the English
// captions are kept whole).
void fitCaptions(QWidget* root, bool shorten);

}  // namespace toolkit
