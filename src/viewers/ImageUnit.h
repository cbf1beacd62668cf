#pragma once
// The image viewer: shows the pictures of the file list, pages through them
// and goes full screen.

#include "platform/toolkit/Form.h"

class QLabel;

class TImageViewerForm : public toolkit::TForm {
  Q_OBJECT
 public:
  TImageViewerForm();
  QLabel* Image1;
};

extern TImageViewerForm* ImageViewerForm;
