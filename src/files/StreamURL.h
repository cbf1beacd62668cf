#pragma once
// The stream address dialog: an address box with its history, Open and Close.
// It sends the address by its text to the game screen, the FLV window or the
// main window's player, never through the file route.

#include <QStringList>

#include "platform/toolkit/Form.h"

class QComboBox;
class QLabel;
class QPushButton;

class TStreamURLForm : public toolkit::TForm {
  Q_OBJECT
 public:
  TStreamURLForm();

  QComboBox* URLCombo;
  QPushButton* OpenUrlButton;
  QPushButton* CloseButton;
  QLabel* Label1;

  void OpenUrlButtonClick();
  void CloseButtonClick();

  // The address box's entries, the history; setting them keeps the box's text.
  QStringList entries() const;
  void setEntries(const QStringList& entries);
  // The history file in the base folder.
  static QString historyFile();

 protected:
  void FormShow() override;
  void FormActivate() override;

 private:
  void takeClipboardText();
  void openInPlayer(const QString& address);
};

extern TStreamURLForm* StreamURLForm;
