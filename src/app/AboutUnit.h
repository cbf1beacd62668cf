#pragma once
// The About window: version, release year, creator, the home page link and
// the licence text.

#include "platform/toolkit/Form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TAboutForm : public toolkit::TForm {
  Q_OBJECT
 public:
  TAboutForm();

  QPushButton* Button1;
  QPlainTextEdit* Memo1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* URLLabel;
  QLabel* Label4;
  QLabel* Image1;
  QLabel* Label6;
  QLabel* Label7;

  void Button1Click();
  void URLLabelClick();
};

// The program's home page address, opened by the Help and tray menus.
extern const QString kHomepageAddress;

extern TAboutForm* AboutForm;
