#pragma once
// The mini control window: a small borderless window over the taskbar with
// the transport commands and the playing file's name and position. It closes
// itself 4 seconds after it appeared or after the mouse last moved over its
// picture or a transport label.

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

  void CloseTimerTimer();
  void Image1MouseMove();
  void LabelMove(QLabel* label);
  void PlayLabelClick();
  void StopLabelClick();
  void PauseLabelClick();
  void RewindLabelClick();
  void PreviousLabelClick();
  void NextLabelClick();

 protected:
  void FormShow() override;
  void FormActivate() override;
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void restartCountdown();
  static void setTextColour(QLabel* label, const QColor& colour);
};

extern TMiniControlForm* MiniControlForm;
