#include "platform/web/ShockwaveFlash.h"

#include <QFileInfo>
#include <QPalette>

#include "platform/web/EngineView.h"
#include "platform/web/RufflePage.h"
#include "platform/web/WebEngine.h"

namespace web {

TShockwaveFlash::TShockwaveFlash(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setFocusPolicy(Qt::StrongFocus);
}

void TShockwaveFlash::Play() {
  Playing = true;
  if (!engineAvailable() || Movie.isEmpty()) return;
  if (!view_) {
    view_ = createEngineView(this);
    if (!view_) return;
    view_->setPageBackground(QColor::fromRgb(BackgroundColor));
  }
  RuffleSettings s;
  s.backgroundColor = QColor::fromRgb(BackgroundColor).name();
  s.quality = Quality2.toLower();
  s.scale = Scale.left(1).toLower() + Scale.mid(1);  // "ShowAll" is Ruffle's "showAll"
  s.wmode = WMode.toLower();
  s.menu = Menu;
  // The movie reads its own file and folder and Ruffle's; a movie from the
  // web reads no local file, only itself, fetched by the program.
  RuffleSetup setup;
  LocalAccess access;
  access.folders << setup.folder;
  if (isWebAddress(Movie)) {
    setup.webAddress = access.webAddress = Movie;
  } else if (const QString path = flashLocalPath(Movie); !path.isEmpty()) {
    access.files << path;
    access.folders << QFileInfo(path).absolutePath();
  }
  view_->load(view_->serve(access, rufflePlayerPage(setup, Movie, s)));
  view_->setFocus();
}

}  // namespace web
