/*
 * Builds a black frameless window with a thin bar on top and a panel below, and runs one Flash
 * control in that panel per showing. FormShow drops any leftover control before making the next,
 * then sets its options, its movie path and starts it. The Close bar and Escape both end in
 * CloseScreenClick, and FormClose repeats the release for closes that come by another way.
 */
#include "viewers/ShockScreen.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/MainUnit.h"
#include "platform/toolkit/AlignLayout.h"
#include "platform/toolkit/Panel.h"
#include "platform/web/ShockwaveFlash.h"

TShockScreenForm* ShockScreenForm = nullptr;

TShockScreenForm::TShockScreenForm() : TForm(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  setWindowTitle(tr("Game Screen"));
  setWindowState(Qt::WindowMaximized);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  auto* layout = toolkit::alignLayout(this);
  Panel1 = new toolkit::TPanel(this);
  Panel1->setColor(Qt::black);
  layout->add(Panel1, toolkit::Align::Top, 25);
  CloseScreen = new toolkit::TPanel(Panel1, tr("Close"));
  CloseScreen->setColor(Qt::black);
  CloseScreen->setFontColor(Qt::white);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(13);
  f.setBold(true);
  CloseScreen->setFont(f);
  CloseScreen->setCursor(Qt::PointingHandCursor);
  CloseScreen->setHint(tr("Close Game Window"));
  CloseScreen->setActsAsButton(true);
  Panel1->children()->add(CloseScreen, toolkit::Align::Right, 75);
  ShockPanel = new toolkit::TPanel(this);
  ShockPanel->setColor(Qt::black);
  layout->add(ShockPanel, toolkit::Align::Client);
  connect(CloseScreen, &toolkit::TPanel::Click, this, &TShockScreenForm::CloseScreenClick);
  onEscape([this] { CloseScreenClick(); });
}

// With no primary screen the window keeps the size it had. MainForm->FlashMoviePath is read here,
// so it must be set before the window is shown.
void TShockScreenForm::FormShow() {
  if (QScreen* s = QGuiApplication::primaryScreen()) resize(s->geometry().size());
  BringToFront();
  freeFlash();
  auto* flash = new web::TShockwaveFlash(ShockPanel);
  ShockwaveFlash1 = flash;
  toolkit::alignLayout(ShockPanel)->add(flash, toolkit::Align::Client);
  flash->show();
  flash->AlignMode = 0;
  flash->BackgroundColor = 0;
  flash->EmbedMovie = false;
  flash->FrameNum = -1;
  flash->Loop = true;
  flash->Menu = false;
  flash->Playing = true;
  flash->Quality = 1;
  flash->Quality2 = QStringLiteral("High");
  flash->Scale = QStringLiteral("ShowAll");
  flash->ScaleMode = 0;
  flash->WMode = QStringLiteral("Window");
  flash->setFocus();
  // The path is assigned after the other options and just before Play, so the movie starts with
  // them in place.
  flash->Movie = MainForm->FlashMoviePath;
  flash->Play();
}

void TShockScreenForm::CloseScreenClick() {
  freeFlash();
  close();
}

// The control goes with every close, not only through the Close bar, so a
// system close never leaves a player running under the next one.
void TShockScreenForm::FormClose() { freeFlash(); }

void TShockScreenForm::FormActivate() {
  // Nothing to hide: the main window carries the program's taskbar button.
}

// Can run twice in one close, from CloseScreenClick and then FormClose: the second call finds a
// null pointer, and deleting null does nothing.
void TShockScreenForm::freeFlash() {
  delete ShockwaveFlash1.data();
  ShockwaveFlash1.clear();
}
