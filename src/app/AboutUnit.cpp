#include "app/AboutUnit.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/MainUnit.h"
#include "platform/toolkit/ImageButton.h"

TAboutForm* AboutForm = nullptr;

const QString kHomepageAddress = QStringLiteral("https://zarvel.example.org/");

namespace {
const char* const kLicence =
    "Zarvel is free to use, copy and share for any purpose, at no charge.\n\n"
    "The program is provided as it is, without warranty of any kind. In no event shall its authors be "
    "liable for any claim, damages or other liability arising from its use.\n\n"
    "Media played with the program remain the property of their owners; you are responsible for having "
    "the right to play them.";

class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
  }
};

QLabel* textLabel(QWidget* parent, const QString& text, const QRect& r) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(r.x(), r.y(), qMax(r.width(), l->sizeHint().width()), r.height());
  return l;
}
}  // namespace

TAboutForm::TAboutForm() : TForm(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("About"));
  setFixedSize(466, 406);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(11);
  setFont(f);

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setGeometry(384, 336, 65, 25);
  Memo1 = new QPlainTextEdit(QString::fromUtf8(kLicence), this);
  Memo1->setGeometry(16, 160, 433, 153);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Label1 = textLabel(this, QStringLiteral("Version: 8.0 - 10th year anniversary edition"), {184, 24, 209, 14});
  Label2 = textLabel(this, QStringLiteral("Release Date: 2011"), {184, 48, 93, 14});
  Label3 = textLabel(this, QStringLiteral("Home:"), {184, 120, 30, 14});
  auto* link = new ClickLabel(kHomepageAddress, this);
  link->setGeometry(216, 120, 230, 14);
  QFont lf = f;
  lf.setUnderline(true);
  link->setFont(lf);
  QPalette lp = link->palette();
  lp.setColor(QPalette::WindowText, Qt::red);
  link->setPalette(lp);
  link->setCursor(Qt::PointingHandCursor);
  link->setToolTip(QStringLiteral("Click to View"));
  link->onClick = [this] { URLLabelClick(); };
  URLLabel = link;
  Label4 = textLabel(this, QStringLiteral("Thank you for playing your media with Zarvel."), {16, 344, 273, 14});
  auto* bevel = new QFrame(this);
  bevel->setGeometry(16, 328, 433, 1);
  bevel->setFrameShape(QFrame::HLine);
  bevel->setFrameShadow(QFrame::Sunken);
  Image1 = new QLabel(this);
  Image1->setGeometry(16, 24, 136, 101);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(toolkit::loadPicture(QStringLiteral("logo"), QSize(136, 101)));
  Label6 = textLabel(this, QStringLiteral("Created By: The Zarvel developers"), {184, 72, 125, 14});
  Label7 = textLabel(this, QStringLiteral("Dedicated to: everyone who still keeps a music folder"), {184, 96, 173, 14});
  setTabOrder(Button1, Memo1);
  connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);
}

void TAboutForm::Button1Click() { close(); }

void TAboutForm::URLLabelClick() {
  MainForm->Homepage->trigger();
  close();
}
