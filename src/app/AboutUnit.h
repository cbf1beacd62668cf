#pragma once
// The About window: version, release year, creator, the home page link and
// the licence text.

#include "platform/toolkit/Form.h"

class QFrame;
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
  QFrame* Bevel1;
  QLabel* Image1;
  QLabel* Label6;
  QLabel* Label7;

  void Button1Click();
  void URLLabelClick();

 protected:
  void FormActivate() override;
  void FormShow() override;
  // Enter presses the focused button (a button outside a dialog does not by
  // itself).
  void keyPressEvent(QKeyEvent* e) override;
};

// The program's home page: the address the Help and tray menus open and the
// About window's link shows. It starts as kHomepageAddress.
extern const QString kHomepageAddress;
QString homepageAddress();
void setHomepageAddress(const QString& address);

extern TAboutForm* AboutForm;
