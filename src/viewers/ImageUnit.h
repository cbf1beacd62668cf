#pragma once
// The image viewer: shows a picture, pages through the pictures of the main
// window's file list, and goes full screen with pictures fitted to the screen.

#include <QColor>
#include <QRect>
#include <QScrollArea>
#include <QStringList>
#include <optional>

#include "platform/toolkit/Form.h"

class QPushButton;
class QStatusBar;

namespace toolkit {
class TImage;
class TPanel;
}  // namespace toolkit

namespace viewers {

// The box the picture sits in. Its scroll range reaches the far edges of its
// child; a child set to fill it follows the box's visible size instead.
class ImageScrollBox : public QScrollArea {
  Q_OBJECT
 public:
  explicit ImageScrollBox(QWidget* parent);
  // The widget children are placed on.
  QWidget* canvas() const { return canvas_; }
  void setChild(QWidget* child);
  void setChildFills(bool on);
  bool childFills() const { return fills_; }
  QColor Color() const { return color_; }
  void setColor(const QColor& c);

 signals:
  // A press on the box itself (not on its child); x and y in the box's
  // visible area.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void relayout();
  QWidget* canvas_;
  QWidget* child_ = nullptr;
  QColor color_;
  bool fills_ = false;
  bool relayingOut_ = false;
};

}  // namespace viewers

enum class TBorderStyle { bsNone, bsSizeable };

class TImageViewerForm : public toolkit::TForm {
  Q_OBJECT
 public:
  TImageViewerForm();

  toolkit::TPanel* HintPanel;
  viewers::ImageScrollBox* ScrollBox1;
  toolkit::TImage* Image1;
  toolkit::TPanel* Panel2;
  toolkit::TPanel* Panel1;
  toolkit::TPanel* ControlPanel;
  QPushButton* LeftButton;
  QPushButton* FullScreenButton;
  QPushButton* RightButton;
  QStatusBar* StatusBar1;
  toolkit::TImage* HourGlassImage;  // never shown: the placeholder while a picture decodes

  // The bare names of the file list's pictures, in list order; present from
  // showing to closing.
  std::optional<QStringList> PictureList;
  QString PictureFolder;  // the file list's folder with a trailing separator
  int PictureIndex = 0;   // the shown entry of PictureList
  QString FullScreenPicturePath;
  // The picture opened, taken when the window was shown: full screen with no
  // list shows it, whatever the main window opens or fails to open meanwhile.
  QString OpenedPicturePath;

  // Full-screen mode is exactly a border style of none.
  TBorderStyle BorderStyle() const { return borderStyle_; }

  // --- handlers -------------------------------------------------------------
  void FormShow() override;
  void FormClose() override;
  void FormActivate() override;
  void FormResize();
  void LeftButtonClick();
  void RightButtonClick();
  void FullScreenButtonClick();
  void HintPanelClick();
  void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void ScrollBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

  // Places Image1 in ScrollBox1: centred where it is smaller than the box,
  // at the edge where it is not.
  void CenterImage();
  // Decodes FullScreenPicturePath fitted to the screen into Image1, with the
  // placeholder shown meanwhile.
  void LoadFittedPicture();

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void buildLayout();
  void connectHandlers();
  void connectKeys();
  // One step back or on through the list, wrapping at its ends.
  void page(int step);
  // Shows the list's entry at index, as paging does.
  void showPictureAt(int index);
  void showCaptionAndStatus();
  void setBorderStyle(TBorderStyle style);
  void setImageFillsBox(bool on);
  void restoreHintPanel();

  TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
  QRect savedBounds_;
  bool shownBefore_ = false;
};

extern TImageViewerForm* ImageViewerForm;
