#pragma once
// The Flash control: a web view showing one Ruffle player. Its properties
// keep the control's names; those Ruffle has a counterpart for are handed
// to it when Play loads the movie.

#include <QPointer>

#include "platform/web/EngineView.h"
#include <QString>
#include <QWidget>

namespace web {

class TShockwaveFlash : public QWidget {
  Q_OBJECT
 public:
  explicit TShockwaveFlash(QWidget* parent);

  int AlignMode = 0;
  int BackgroundColor = 0;  // 0xRRGGBB
  bool EmbedMovie = false;
  int FrameNum = -1;
  bool Loop = true;
  bool Menu = true;
  bool Playing = false;
  int Quality = 1;
  QString Quality2 = QStringLiteral("High");
  QString Scale = QStringLiteral("ShowAll");
  int ScaleMode = 0;
  QString WMode = QStringLiteral("Window");
  QString Movie;

  // Loads Movie and starts it from its beginning.
  void Play();
  bool hasEngine() const { return view_ != nullptr; }

 private:
  QPointer<EngineView> view_;
};

}  // namespace web
