#include "viewers/ShockScreen.h"

#include "platform/toolkit/AlignLayout.h"
#include "platform/toolkit/Panel.h"

TShockScreenForm* ShockScreenForm = nullptr;

TShockScreenForm::TShockScreenForm() : TForm(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("Game Screen"));
  setWindowState(Qt::WindowMaximized);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  auto* layout = toolkit::alignLayout(this);
  Panel1 = new toolkit::TPanel(this);
  Panel1->setColor(Qt::black);
  layout->add(Panel1, toolkit::Align::Top, 25);
  CloseScreen = new toolkit::TPanel(Panel1, QStringLiteral("Close"));
  CloseScreen->setColor(Qt::black);
  CloseScreen->setFontColor(Qt::white);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(13);
  f.setBold(true);
  CloseScreen->setFont(f);
  CloseScreen->setCursor(Qt::PointingHandCursor);
  CloseScreen->setHint(QStringLiteral("Close Game Window"));
  CloseScreen->setActsAsButton(true);
  Panel1->children()->add(CloseScreen, toolkit::Align::Right, 75);
  connect(CloseScreen, &toolkit::TPanel::Click, this, &TShockScreenForm::CloseScreenClick);
}

void TShockScreenForm::CloseScreenClick() { close(); }
