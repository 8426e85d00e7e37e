#include "demo/Uzendry.h"

#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QScreen>

#include "demo/DialogFont.h"
#include "zendry/markup/ValueText.h"
#include "toolkit/qt/QtBitmapLoader.h"

namespace {

// The image list's strip, from the program's resources, with the strip of
// the same pictures at twice the pixels that a HiDPI screen shows.
void LoadDemoImages(TImageList& Images) {
  const QImage Strip(QStringLiteral(":/demo/demo-images.png"));
  Images.AddStrip(BitmapFromQImage(Strip));
  const QImage Detailed(QStringLiteral(":/demo/demo-images@2x.png"));
  Images.SetDetailStrip(BitmapFromQImage(Detailed), 2);
}

// The control's strings are UTF-8.
QString Text(const std::string& S) { return QString::fromStdString(S); }

}  // namespace

TForm1::TForm1(QWidget* Parent) : QWidget(Parent) {
  // The resources of the form's library, linked statically.
  Q_INIT_RESOURCE(DemoImages);
  setupUi(this);

  // A dialog frame: fixed size, no minimise or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(360, 369);
  // The stored face where it is installed, else the nearest sans face; the
  // list takes it too (its ParentFont), and the labels size to their text.
  setFont(DialogFont(font()));
  for (QLabel* Label : {Label1, Label2, Label3}) Label->adjustSize();

  ChooseHoverColors();
  LoadDemoImages(ImageList1);
  Zendry1->SetImages(&ImageList1);
  BindZendryEvents();
  FollowDirection();

  if (const QScreen* Screen = QGuiApplication::primaryScreen())
    move(Screen->availableGeometry().center() - rect().center());

  FormCreate(this);
}

// clRed on clInfoBk, as the form stores them, on a light palette; where
// the palette is dark (its text lighter than its ground), the tooltip's own
// pair, which it sets to be read together: red on a dark tooltip ground
// reads at 3:1.
void TForm1::ChooseHoverColors() {
  const QPalette& P = palette();
  const bool Dark = P.color(QPalette::WindowText).lightness() > P.color(QPalette::Window).lightness();
  Zendry1->SetHoverColor(clInfoBk);
  Zendry1->SetHoverFontColor(Dark ? clInfoText : clRed);
}

void TForm1::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  if (Event->type() == QEvent::PaletteChange) ChooseHoverColors();
  if (Event->type() == QEvent::LayoutDirectionChange) FollowDirection();
}

void TForm1::FollowDirection() {
  if ((layoutDirection() == Qt::RightToLeft) == FMirrored) return;
  FMirrored = !FMirrored;
  for (QWidget* Parent : {static_cast<QWidget*>(this), static_cast<QWidget*>(GroupBox1)})
    for (QWidget* Child : Parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!Child->isWindow()) Child->move(Parent->width() - Child->x() - Child->width(), Child->y());
}

void TForm1::BindZendryEvents() {
  Zendry1->OnParamClick = [this](QObject* Sender, int32_t idx, const std::string& href, std::string& value) {
    Zendry1ParamClick(Sender, idx, href, value);
  };
  Zendry1->OnParamPopup = [this](QObject* Sender, int32_t idx, const std::string& href, TStrings& values,
                                 bool& DoPopup) { Zendry1ParamPopup(Sender, idx, href, values, DoPopup); };
  Zendry1->OnParamList = [this](QObject* Sender, int32_t idx, const std::string& href, TStrings& values,
                                bool& DoPopup) { Zendry1ParamList(Sender, idx, href, values, DoPopup); };
  Zendry1->OnParamSelect = [this](QObject* Sender, int32_t idx, const std::string& href, const std::string& value) {
    Zendry1ParamSelect(Sender, idx, href, value);
  };
  Zendry1->OnParamHint = [this](QObject* Sender, const std::string& href, std::string& hintvalue, bool& showhint) {
    Zendry1ParamHint(Sender, href, hintvalue, showhint);
  };
  Zendry1->OnParamEnter = [this](QObject* Sender, int32_t idx, const std::string& href, const std::string& value) {
    Zendry1ParamEnter(Sender, idx, href, value);
  };
  Zendry1->OnParamExit = [this](QObject* Sender, int32_t idx, const std::string& href, const std::string& value) {
    Zendry1ParamExit(Sender, idx, href, value);
  };
}

void TForm1::FormCreate(QObject*) {
  Zendry1->SetItemHeader(0, true);
  Zendry1->SetItemHeader(4, true);
  Zendry1->SetItemLevel(5, 1);
  Zendry1->SetItemHeader(7, true);
}

// "os" and "cancel" toggle between "Yes" and "No"; "name" is typed into the
// prompt, which shows the current value as the item draws it.
void TForm1::Zendry1ParamClick(QObject*, int32_t, const std::string& href, std::string& value) {
  if (href == "os" || href == "cancel") {
    value = value == "Yes" ? "No" : "Yes";
  } else if (href == "name") {
    bool Ok = false;
    const QString Typed = QInputDialog::getText(this, QStringLiteral("Customer"), QStringLiteral("Name"),
                                                QLineEdit::Normal, Text(ShownValue(value)), &Ok);
    if (Ok) value = MarkupValue(Typed.toStdString());
  }
}

void TForm1::Zendry1ParamPopup(QObject*, int32_t, const std::string& href, TStrings& values, bool& DoPopup) {
  if (href == "case") {
    DoPopup = true;
    for (const char* Value : {"Desktop", "Midi tower", "Maxi tower"}) values.Add(Value);
  } else if (href == "keyb") {
    DoPopup = true;
    for (const char* Value : {"Cherry", "Logitech", "Noname"}) values.Add(Value);
  }
}

void TForm1::Zendry1ParamList(QObject*, int32_t, const std::string& href, TStrings& values, bool& DoPopup) {
  if (href == "cpu") {
    DoPopup = true;
    for (const char* Value :
         {"Pentium 750", "Pentium 800", "Pentium 900", "Pentium 950", "AMD 650", "AMD 750", "AMD 900"})
      values.Add(Value);
  }
}

void TForm1::Zendry1ParamSelect(QObject*, int32_t, const std::string&, const std::string& value) {
  StatusBar1->showMessage(Text("Last selection : " + value));
}

void TForm1::Zendry1ParamHint(QObject*, const std::string& href, std::string& hintvalue, bool&) {
  hintvalue.clear();
  if (href == "os")
    hintvalue = "Price of the OS is added to the total system price when Windows is choosen";
  else if (href == "cpu")
    hintvalue = "Specify AMD Athlon type or Intel Pentium III type";
}

void TForm1::Zendry1ParamEnter(QObject*, int32_t, const std::string& href, const std::string& value) {
  StatusBar1->showMessage(Text(href + " = " + ShownValue(value)));
}

void TForm1::Zendry1ParamExit(QObject*, int32_t, const std::string&, const std::string&) {
  StatusBar1->clearMessage();
}

void TForm1::Button2Click() {
  Edit1->setText(Zendry1->paramValue(QStringLiteral("case")));
  Edit2->setText(Zendry1->paramValue(QStringLiteral("cpu")));
  Edit3->setText(Zendry1->paramValue(QStringLiteral("keyb")));
}

void TForm1::Button3Click() {
  Zendry1->setParamValue(QStringLiteral("case"), Edit1->text());
  Zendry1->setParamValue(QStringLiteral("cpu"), Edit2->text());
  Zendry1->setParamValue(QStringLiteral("keyb"), Edit3->text());
}
