#include "files/StreamURL.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TStreamURLForm* StreamURLForm = nullptr;

TStreamURLForm::TStreamURLForm() : TForm(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("Open Stream URL"));
  setFixedSize(400, 139);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(12);
  setFont(f);
  URLCombo = new QComboBox(this);
  URLCombo->setEditable(true);
  URLCombo->setGeometry(24, 24, 353, 23);
  OpenUrlButton = new QPushButton(QStringLiteral("Open"), this);
  OpenUrlButton->setGeometry(224, 56, 73, 25);
  OpenUrlButton->setAutoDefault(false);
  CloseButton = new QPushButton(QStringLiteral("Close"), this);
  CloseButton->setGeometry(304, 56, 73, 25);
  CloseButton->setAutoDefault(false);
  Label1 = new QLabel(QStringLiteral("Type or Paste a valid media web address.."), this);
  Label1->move(16, 112);
  Label1->adjustSize();
  connect(CloseButton, &QPushButton::clicked, this, [this] { close(); });
}
