/*
 * Builds a fixed-size window of labels, a licence text and an OK button placed by pixel, and keeps
 * the program's home page address. The address lives in one function-local string:
 * setHomepageAddress replaces it and, when AboutForm is set, updates the link shown there, while a
 * form built later reads it in its constructor. OK closes the window; a click on the link first
 * triggers MainForm's Homepage action, so MainForm must exist by then.
 */
#include "app/AboutUnit.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "app/MainUnit.h"
#include "platform/toolkit/ImageButton.h"

TAboutForm* AboutForm = nullptr;

const QString kHomepageAddress = QStringLiteral("https://zarvel.example.org/");

namespace {
// Filled from kHomepageAddress at the first call and returned by reference, so an assignment
// changes this copy and leaves the constant as it was.
QString& homepageSetting() {
  static QString address = kHomepageAddress;
  return address;
}

// The macro marks the text for translation without translating it; tr(kLicence) in the constructor
// looks it up. The context must stay the class's name, or the lookup finds nothing and the English
// text shows.
const char* const kLicence = QT_TRANSLATE_NOOP(
    "TAboutForm",
    "ZARVEL USER LICENCE AGREEMENT\n"
    "\n"
    "Please read this agreement before using the program. By installing, copying or using Zarvel you "
    "accept its terms.\n"
    "\n"
    "1. Use. You may use Zarvel on any number of computers, at home or at work, at no charge.\n"
    "\n"
    "2. Copies. You may copy the program and give copies to others, provided that each copy is whole and "
    "unchanged, carries this agreement, and is given free of charge.\n"
    "\n"
    "3. Media. The program plays, shows and renames files that belong to you or to others. Media played "
    "with the program remain the property of their owners; you alone are responsible for having the "
    "right to play, copy or rename them.\n"
    "\n"
    "4. Games. The games and movies reached from the program's Games page are the work of their own "
    "makers and are offered as they are.\n"
    "\n"
    "5. No warranty. The program is provided as it is, without warranty of any kind, express or implied, "
    "including the warranties of fitness for a particular purpose and of freedom from faults.\n"
    "\n"
    "6. Limitation of liability. In no event shall the authors be liable for any claim, damages or other "
    "liability, whether in contract, tort or otherwise, arising from the use of the program or from "
    "being unable to use it, including lost files and lost time.\n"
    "\n"
    "7. Termination. This agreement ends by itself if you fail to keep its terms; you must then delete "
    "every copy of the program in your keeping.\n"
    "\n"
    "Thank you for choosing Zarvel.");

class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    // Qt sends the release to the widget that took the press, so the position check lets the user
    // cancel by dragging off. Calling an empty onClick would throw.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
  }
};

// A bevel drawn as a sunken line along its bottom edge.
class BottomLine : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The last two rows: in Bevel1, 9 pixels high, the dark line lies at y 7 and the light one at
    // y 8.
    const int y = height() - 2;
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(0, y, width() - 1, y);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(0, y + 1, width() - 1, y + 1);
  }
};

// A label at its designed place, widened if its text needs more room.
template <typename Label = QLabel>
Label* textLabel(QWidget* parent, const QString& text, const QRect& r) {
  auto* l = new Label(text, parent);
  // The larger width wins: a translation needing 50 pixels where 30 were planned gets 50. The
  // height stays as given.
  l->setGeometry(r.x(), r.y(), qMax(r.width(), l->sizeHint().width()), r.height());
  return l;
}
}  // namespace

QString homepageAddress() { return homepageSetting(); }

void setHomepageAddress(const QString& address) {
  homepageSetting() = address;
  if (AboutForm) AboutForm->URLLabel->setText(address);
}

// CustomizeWindowHint drops the default title bar hints, so the window asks for just the title,
// system menu and close button named here.
TAboutForm::TAboutForm()
    : TForm(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(tr("About"));
  setWindowIcon(QIcon(QStringLiteral(":/images/zarvel.svg")));
  // Closing it while the main window is in the tray must not end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(466, 406);
  setAutoFillBackground(true);
  // White, with black texts, whatever the desktop's palette: a dark theme's
  // light text would not show on it.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(11);
  // Set before the labels are made: textLabel measures each text in the font inherited from the
  // form, so setting it later would leave widths measured in another font.
  setFont(f);

  Button1 = new QPushButton(tr("OK"), this);
  Button1->setGeometry(384, 336, 65, 25);
  Memo1 = new QPlainTextEdit(tr(kLicence), this);
  Memo1->setGeometry(16, 160, 433, 153);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Label1 = textLabel(this, tr("Version: 8.0 - 10th year anniversary edition"), {184, 24, 209, 14});
  Label2 = textLabel(this, tr("Release Date: 2011"), {184, 48, 93, 14});
  Label3 = textLabel(this, tr("Home:"), {184, 120, 30, 14});
  auto* link = textLabel<ClickLabel>(this, homepageAddress(), {216, 120, 163, 14});
  QFont lf = f;
  lf.setUnderline(true);
  link->setFont(lf);
  QPalette lp = link->palette();
  lp.setColor(QPalette::WindowText, Qt::red);
  link->setPalette(lp);
  link->setCursor(Qt::PointingHandCursor);
  link->setToolTip(tr("Click to View"));
  link->onClick = [this] { URLLabelClick(); };
  URLLabel = link;
  Label4 = textLabel(this, tr("Thank you for playing your media with Zarvel."), {16, 344, 273, 14});
  Bevel1 = new BottomLine(this);
  Bevel1->setGeometry(16, 320, 433, 9);
  Image1 = new QLabel(this);
  Image1->setGeometry(16, 24, 136, 101);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(toolkit::loadPicture(QStringLiteral("logo"), QSize(136, 101)));
  Label6 = textLabel(this, tr("Created By: The Zarvel developers"), {184, 72, 125, 14});
  Label7 = textLabel(this, tr("Dedicated to: everyone who still keeps a music folder"), {184, 96, 173, 14});
  setTabOrder(Button1, Memo1);
  connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);
  onEscape([this] { close(); });
}

void TAboutForm::FormActivate() {
  // The program has no separate taskbar window to hide: the main window
  // carries its own taskbar button.
}

// Puts the focus on OK, so that keyPressEvent finds a button there and Enter closes the window.
void TAboutForm::FormShow() { Button1->setFocus(); }

void TAboutForm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // With the focus on the licence text, or nowhere, the cast gives null and Enter does nothing.
    // animateClick shows the button pressed before it emits clicked, which leads to Button1Click.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->animateClick();
  } else {
    TForm::keyPressEvent(e);
  }
}

void TAboutForm::Button1Click() { close(); }

void TAboutForm::URLLabelClick() {
  // The label's text is for display alone; the action decides what opens.
  MainForm->Homepage->trigger();
  close();
}
