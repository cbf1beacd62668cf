#include "viewers/ImageUnit.h"

#include <QLabel>

#include "platform/toolkit/AlignLayout.h"

TImageViewerForm* ImageViewerForm = nullptr;

TImageViewerForm::TImageViewerForm() {
  setWindowTitle(QStringLiteral("Zarvel - Image Viewer"));
  resize(762, 486);
  setMinimumSize(300, 300);
  Image1 = new QLabel(this);
  Image1->setAlignment(Qt::AlignCenter);
  toolkit::alignLayout(this)->add(Image1, toolkit::Align::Client);
}
