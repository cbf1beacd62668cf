#include "viewers/ImageUnit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <exception>
#include <functional>

#include "app/MainUnit.h"
#include "platform/shell/Shell.h"
#include "platform/toolkit/AlignLayout.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Dialogs.h"
#include "platform/toolkit/FileCtrl.h"
#include "platform/toolkit/ImageButton.h"
#include "platform/toolkit/Panel.h"
#include "platform/toolkit/PictureView.h"
#include "viewers/ImageFit.h"

TImageViewerForm* ImageViewerForm = nullptr;

namespace {

QString captionText() { return QCoreApplication::translate("TImageViewerForm", "Zarvel - Image Viewer"); }
QString hintText() {
  return QCoreApplication::translate("TImageViewerForm",
                                     "Use Left/Right Mouse Buttons for Next/Prev Image..");
}
QString closeHintText() { return QCoreApplication::translate("TImageViewerForm", "Close   "); }

// The standard error box, over the window it belongs to.
void showErrorBox(const QString& text, QWidget* owner) {
  if (toolkit::TApplication* app = toolkit::Application())
    app->ShowException(text, owner);
  else
    toolkit::ShowError(text, owner);
}

// A picture that cannot be read ends the step it interrupts and is shown in
// the standard error box over the viewer; the window goes on.
template <class F>
void reportErrors(QWidget* viewer, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    showErrorBox(QString::fromUtf8(e.what()), viewer);
  }
}

QFont arial(bool bold = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(12);  // 9 pt
  f.setBold(bold);
  return f;
}

QPushButton* glyphButton(QWidget* parent, const QString& picture, const QRect& r, const QString& name) {
  auto* b = new QPushButton(parent);
  b->setGeometry(r);
  b->setIcon(QIcon(toolkit::loadPicture(picture, QSize(24, 24))));
  b->setIconSize(QSize(24, 24));
  b->setAccessibleName(name);
  return b;
}

}  // namespace

// --- the scroll box -----------------------------------------------------------

namespace viewers {

ImageScrollBox::ImageScrollBox(QWidget* parent) : QScrollArea(parent), canvas_(new QWidget) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(false);
  setWidget(canvas_);
  canvas_->setAutoFillBackground(true);
  viewport()->setAutoFillBackground(true);
  viewport()->setBackgroundRole(QPalette::Window);
  horizontalScrollBar()->setTracking(true);
  verticalScrollBar()->setTracking(true);
  viewport()->installEventFilter(this);
  canvas_->installEventFilter(this);
  setColor(toolkit::btnFaceColor());
}

void ImageScrollBox::setChild(QWidget* child) {
  child_ = child;
  child->setParent(canvas_);
  child->installEventFilter(this);
  relayout();
}

void ImageScrollBox::setChildFills(bool on) {
  fills_ = on;
  relayout();
}

void ImageScrollBox::setColor(const QColor& c) {
  color_ = c;
  for (QWidget* w : {viewport(), canvas_}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
  }
}

bool ImageScrollBox::eventFilter(QObject* watched, QEvent* e) {
  const QEvent::Type t = e->type();
  if ((watched == child_ && (t == QEvent::Move || t == QEvent::Resize)) ||
      (watched == viewport() && t == QEvent::Resize))
    relayout();
  // The second press of a double click is a press too.
  if ((watched == canvas_ || watched == viewport()) &&
      (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)) {
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint p = viewport()->mapFromGlobal(m->globalPosition().toPoint());
    emit MouseDown(m->button(), m->modifiers(), p.x(), p.y());
    return true;
  }
  return QScrollArea::eventFilter(watched, e);
}

void ImageScrollBox::relayout() {
  if (relayingOut_ || !child_) return;
  relayingOut_ = true;
  const QSize view = viewport()->size();
  if (fills_) {
    canvas_->resize(view);
    child_->setGeometry(canvas_->rect());
  } else {
    // The scroll range reaches the child's right and bottom edges.
    const QRect g = child_->geometry();
    canvas_->resize(qMax(view.width(), g.right() + 1), qMax(view.height(), g.bottom() + 1));
  }
  relayingOut_ = false;
}

}  // namespace viewers

// --- the window -------------------------------------------------------------

TImageViewerForm::TImageViewerForm() {
  setWindowTitle(captionText());
  resize(762, 486);
  setMinimumSize(300, 300);
  setFont(arial());
  buildLayout();
  connectHandlers();
}

void TImageViewerForm::buildLayout() {
  HintPanel = new toolkit::TPanel(this, hintText());
  HintPanel->setFont(arial(true));
  restoreHintPanel();

  ScrollBox1 = new viewers::ImageScrollBox(this);
  Image1 = new toolkit::TImage(ScrollBox1->canvas());
  Image1->setGeometry(0, 0, 100, 100);
  Image1->setAutoSize(true);
  ScrollBox1->setChild(Image1);

  Panel2 = new toolkit::TPanel(this);
  Panel2->setBevel(toolkit::Bevel::Lowered, toolkit::Bevel::Lowered);

  Panel1 = new toolkit::TPanel(this);
  ControlPanel = new toolkit::TPanel(Panel1);
  ControlPanel->setGeometry(88, 2, 129, 39);
  LeftButton = glyphButton(ControlPanel, QStringLiteral("arrow_left"), {8, 0, 33, 33}, tr("Previous"));
  LeftButton->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  FullScreenButton =
      glyphButton(ControlPanel, QStringLiteral("fullscreen"), {48, 0, 33, 33}, tr("FullScreen"));
  FullScreenButton->setToolTip(tr("FullScreen"));
  RightButton = glyphButton(ControlPanel, QStringLiteral("arrow_right"), {88, 0, 33, 33}, tr("Next"));
  RightButton->setFocusPolicy(Qt::ClickFocus);

  StatusBar1 = new QStatusBar(this);

  HourGlassImage = new toolkit::TImage(this);
  HourGlassImage->setGeometry(0, 0, 95, 35);
  HourGlassImage->Picture().Assign(std::make_unique<toolkit::TBitmap>(
      toolkit::loadPicture(QStringLiteral("hourglass"), QSize(95, 35)).toImage()));
  HourGlassImage->hide();

  // Bottom controls stack upwards in the order they are added.
  toolkit::AlignLayout* l = toolkit::alignLayout(this);
  l->add(HintPanel, toolkit::Align::Top, 25);
  l->add(StatusBar1, toolkit::Align::Bottom, 19);
  l->add(Panel1, toolkit::Align::Bottom, 37);
  l->add(Panel2, toolkit::Align::Bottom, 5);
  l->add(ScrollBox1, toolkit::Align::Client);
}

void TImageViewerForm::connectHandlers() {
  connect(LeftButton, &QPushButton::clicked, this,
          [this] { reportErrors(this, [this] { LeftButtonClick(); }); });
  connect(RightButton, &QPushButton::clicked, this,
          [this] { reportErrors(this, [this] { RightButtonClick(); }); });
  connect(FullScreenButton, &QPushButton::clicked, this,
          [this] { reportErrors(this, [this] { FullScreenButtonClick(); }); });
  connect(HintPanel, &toolkit::TPanel::Click, this,
          [this] { reportErrors(this, [this] { HintPanelClick(); }); });
  connect(Image1, &toolkit::TImage::MouseDown, this, &TImageViewerForm::Image1MouseDown);
  // Escape closes the viewer, leaving full screen first so that the window
  // opens windowed next time.
  onEscape([this] {
    reportErrors(this, [this] {
      if (BorderStyle() == TBorderStyle::bsNone) HintPanelClick();
      close();
    });
  });
  connect(ScrollBox1, &viewers::ImageScrollBox::MouseDown, this, &TImageViewerForm::ScrollBox1MouseDown);
  connectKeys();
}

void TImageViewerForm::connectKeys() {
  // The keys of a picture viewer, each doing what its button or click does.
  // Shortcuts of the window go before a focused button, which would take
  // Space for a press of its own.
  const auto bind = [this](std::initializer_list<Qt::Key> keys, const std::function<void()>& action) {
    for (const Qt::Key key : keys)
      connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, action);
  };
  bind({Qt::Key_Left, Qt::Key_PageUp, Qt::Key_Backspace}, [this] { LeftButton->click(); });
  bind({Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Space}, [this] { RightButton->click(); });
  bind({Qt::Key_Home}, [this] { reportErrors(this, [this] { showPictureAt(0); }); });
  bind({Qt::Key_End}, [this] {
    reportErrors(this, [this] { showPictureAt(PictureList ? int(PictureList->size()) - 1 : 0); });
  });
  // Full screen and back, as its button and the Close bar do.
  bind({Qt::Key_F, Qt::Key_F11}, [this] {
    if (BorderStyle() == TBorderStyle::bsNone)
      reportErrors(this, [this] { HintPanelClick(); });
    else
      FullScreenButton->click();
  });
}

void TImageViewerForm::showEvent(QShowEvent* e) {
  // Showing runs before the window is on the screen: a picture that cannot
  // be read is reported once the window is there, in a box over it.
  try {
    TForm::showEvent(e);
  } catch (const std::exception& error) {
    const QString text = QString::fromUtf8(error.what());
    QTimer::singleShot(0, this, [this, text] { showErrorBox(text, isVisible() ? this : nullptr); });
  }
}

void TImageViewerForm::resizeEvent(QResizeEvent* e) {
  TForm::resizeEvent(e);
  FormResize();
}

// --- showing and closing ------------------------------------------------------

void TImageViewerForm::FormShow() {
  if (!shownBefore_) {
    shownBefore_ = true;
    centreOnScreen();
  }
  PictureList = QStringList();
  const toolkit::TFileListBox* files = MainForm->FileListBox1;
  for (const QString& name : files->items())
    if (viewers::isPictureName(name)) PictureList->append(name);

  // One separator, also when the list shows a root folder, so that the
  // current media path is found in the list there too.
  PictureFolder = files->Directory();
  if (!PictureFolder.endsWith(shell::separator())) PictureFolder += shell::separator();

  PictureIndex = 0;
  for (int i = 0; i < PictureList->size(); ++i)
    if (PictureFolder + PictureList->at(i) == MainForm->CurrentMediaPath) PictureIndex = i;

  OpenedPicturePath = MainForm->CurrentMediaPath;
  try {
    Image1->Picture().LoadFromFile(OpenedPicturePath);
  } catch (...) {
    // The texts left from a picture shown before would name that one.
    setWindowTitle(captionText());
    StatusBar1->clearMessage();
    throw;
  }
  CenterImage();
  if (PictureList->isEmpty()) return;
  showCaptionAndStatus();
}

void TImageViewerForm::FormClose() {
  Image1->Picture().Assign(nullptr);
  Image1->resize(100, 100);
  PictureList.reset();
  StatusBar1->show();
  Panel1->show();
  Panel2->show();
  ScrollBox1->setColor(toolkit::btnFaceColor());
  // Closing from full screen leaves it entirely: the next showing is
  // windowed, at the size and place the window had before.
  const bool wasFullScreen = borderStyle_ == TBorderStyle::bsNone;
  setBorderStyle(TBorderStyle::bsSizeable);
  setImageFillsBox(false);
  HintPanel->show();
  if (wasFullScreen) {
    restoreHintPanel();
    setGeometry(savedBounds_);
  }
}

void TImageViewerForm::FormActivate() {
  // Nothing to hide: the program has no separate taskbar window, the main
  // window carries its own taskbar button.
}

void TImageViewerForm::FormResize() {
  CenterImage();
  // Qt paints every window double-buffered already.
  ControlPanel->move(width() / 2 - ControlPanel->width() / 2, ControlPanel->y());
}

// --- caption, centring, paging ------------------------------------------------

void TImageViewerForm::showCaptionAndStatus() {
  const int n = PictureList ? int(PictureList->size()) : 0;
  if (n == 0) return;
  setWindowTitle(QStringLiteral("%1 :%2/%3").arg(captionText()).arg(PictureIndex + 1).arg(n));
  StatusBar1->showMessage(QStringLiteral("%1%2 | %3x%4")
                              .arg(PictureFolder, PictureList->at(PictureIndex))
                              .arg(Image1->Picture().Width())
                              .arg(Image1->Picture().Height()));
}

void TImageViewerForm::CenterImage() {
  // An image that fills the box is placed by the box.
  if (ScrollBox1->childFills()) return;
  const int bw = ScrollBox1->width();
  const int bh = ScrollBox1->height();
  const int left = Image1->Picture().Width() < bw ? bw / 2 - Image1->width() / 2 : 0;
  const int top = Image1->Picture().Height() < bh ? bh / 2 - Image1->height() / 2 : 0;
  Image1->move(left, top);
}

void TImageViewerForm::page(int step) {
  if (!PictureList || PictureList->isEmpty()) return;
  // Both directions wrap around.
  const int n = int(PictureList->size());
  int index = PictureIndex + step;
  if (index < 0) index = n - 1;
  if (index >= n) index = 0;
  showPictureAt(index);
}

void TImageViewerForm::showPictureAt(int index) {
  if (!PictureList || index < 0 || index >= PictureList->size()) return;
  const bool windowed = borderStyle_ == TBorderStyle::bsSizeable;
  if (windowed) {
    Image1->Picture().Assign(nullptr);
    Image1->resize(100, 100);
  }
  PictureIndex = index;
  const QString path = PictureFolder + PictureList->at(PictureIndex);
  if (windowed) {
    Image1->Picture().LoadFromFile(path);
    CenterImage();
  } else {
    FullScreenPicturePath = path;
    LoadFittedPicture();
  }
  showCaptionAndStatus();
}

void TImageViewerForm::LeftButtonClick() { page(-1); }

void TImageViewerForm::RightButtonClick() { page(+1); }

void TImageViewerForm::Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
  if (button == Qt::LeftButton) LeftButton->click();
  if (button == Qt::RightButton) RightButton->click();
}

void TImageViewerForm::ScrollBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
  if (button == Qt::LeftButton) LeftButton->click();
  if (button == Qt::RightButton) RightButton->click();
}

// --- full screen ------------------------------------------------------------

void TImageViewerForm::setBorderStyle(TBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  // The window goes full screen itself: it holds no native video child that
  // re-creating it would lose.
  if (style == TBorderStyle::bsNone) {
    setWindowState(windowState() | Qt::WindowFullScreen);
    // Full screen is the window manager's to grant; with none (a bare X
    // server) the window is placed over the screen by hand.
    QTimer::singleShot(250, this, [this] {
      const QScreen* s = screen();
      if (borderStyle_ == TBorderStyle::bsNone && isVisible() && s && frameGeometry() != s->geometry())
        setGeometry(s->geometry());
    });
  } else {
    setWindowState(windowState() & ~Qt::WindowFullScreen);
  }
}

void TImageViewerForm::setImageFillsBox(bool on) {
  ScrollBox1->setChildFills(on);
  Image1->setCenter(on);
  Image1->setAutoSize(!on);
}

void TImageViewerForm::restoreHintPanel() {
  HintPanel->setCaption(hintText());
  HintPanel->setAlignment(Qt::AlignCenter);
  HintPanel->setColor(Qt::lightGray);  // clSilver
  HintPanel->setFontColor(Qt::black);
}

void TImageViewerForm::FullScreenButtonClick() {
  FullScreenPicturePath = !PictureList || PictureList->isEmpty()
                              ? OpenedPicturePath
                              : PictureFolder + PictureList->at(PictureIndex);
  savedBounds_ = geometry();
  HintPanel->setCaption(closeHintText());
  HintPanel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  HintPanel->setColor(Qt::black);
  HintPanel->setFontColor(Qt::white);
  StatusBar1->hide();
  Panel1->hide();
  Panel2->hide();
  ScrollBox1->setColor(Qt::black);
  setImageFillsBox(true);
  setBorderStyle(TBorderStyle::bsNone);
  LoadFittedPicture();
}

void TImageViewerForm::HintPanelClick() {
  if (HintPanel->Caption() != closeHintText()) return;
  setBorderStyle(TBorderStyle::bsSizeable);
  setGeometry(savedBounds_);
  StatusBar1->show();
  Panel1->show();
  Panel2->show();
  ScrollBox1->setColor(toolkit::btnFaceColor());
  setImageFillsBox(false);
  restoreHintPanel();
  if (layout()) layout()->activate();
  // The screen-fitted picture stays until the next paging step.
  CenterImage();
}

void TImageViewerForm::LoadFittedPicture() {
  Image1->Picture().Assign(nullptr);
  Image1->Picture().Assign(HourGlassImage->Picture().Graphic());
  // The placeholder is painted before the decode.
  if (toolkit::TApplication* app = toolkit::Application()) app->ProcessMessages();

  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  const QSize screenSize = s ? s->geometry().size() : QSize();
  Image1->Picture().Assign(viewers::loadFittedPicture(FullScreenPicturePath, screenSize));
}
