#include "platform/web/ShockwaveFlash.h"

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
  const QUrl folder = ruffleFolderUrl();
  view_->setHtml(rufflePlayerPage(folder, flashMovieUrl(Movie), s), folder);
  view_->setFocus();
}

}  // namespace web
