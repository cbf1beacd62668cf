#pragma once
// The mini control window: a small borderless window over the taskbar with
// the transport commands and the playing file's name and position.

#include "platform/toolkit/Form.h"

class QLabel;
namespace toolkit {
class TTimer;
}

class TMiniControlForm : public toolkit::TForm {
  Q_OBJECT
 public:
  TMiniControlForm();

  QLabel* Image1;
  QLabel* PlayLabel;
  QLabel* StopLabel;
  QLabel* PauseLabel;
  QLabel* RewindLabel;
  QLabel* PreviousLabel;
  QLabel* NextLabel;
  toolkit::TTimer* CloseTimer;
  QLabel* ZRLabel1;
  QLabel* FileLabel;
  QLabel* MiniPosLabel;
  QLabel* ZRLabel2;

  // Shows or hides the four audio transport labels and the position together.
  void setAudioLabelsVisible(bool on);

 protected:
  void FormShow() override;
};

extern TMiniControlForm* MiniControlForm;
