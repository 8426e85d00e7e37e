// The demo program end to end, as a person uses it: the pointer and the
// keyboard at the places where the parameters are drawn, and only what the
// window shows: the status bar, the items as drawn, the edit boxes, the open
// menu, list, prompt and hint.
#include <string>
#include <vector>

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "DemoPerson.h"
#include "demo/ExceptionBox.h"
#include "toolkit/controls/CustomListBox.h"
#include "toolkit/controls/ExceptionBoundary.h"

namespace {

// The demo's item rows.
constexpr int CaseRow = 1, CpuRow = 2, KeybRow = 3, OsRow = 5, CancelRow = 6, NameRow = 8;

std::string CaseItem(const std::string& Value) { return "Case : <U><A href=\"case\">" + Value + "</A></U>"; }
std::string CpuItem(const std::string& Value) { return "CPU : <U><A href=\"cpu\">" + Value + "</A></U>"; }
std::string KeybItem(const std::string& Value) { return "Keyboard : <U><A href=\"keyb\">" + Value + "</A></U>"; }
std::string OsItem(const std::string& Value) {
  return "<IMG src=\"idx:1\">OS installed : <U><A href=\"os\">" + Value + "</A></U>";
}
std::string CancelItem(const std::string& Value) {
  return "<IMG src=\"idx:2\">Order cancelled : <U><A href=\"cancel\">" + Value + "</A></U>";
}
std::string NameItem(const std::string& Value) {
  return "Customer name : <U><A href=\"name\">" + Value + "</A></U>";
}

const std::vector<std::string> Processors = {"Pentium 750", "Pentium 800", "Pentium 900", "Pentium 950",
                                             "AMD 650",     "AMD 750",     "AMD 900"};

const QString CpuHint = "Specify AMD Athlon type or Intel Pentium III type";
const QString OsHint = "Price of the OS is added to the total system price when Windows is choosen";

// The hint shown once Expected has had the time to come: it comes after the
// toolkit's delay, and a hint cancelled before it goes only a moment later.
QString HintShown(const QString& Expected) {
  auto Hint = [] { return QToolTip::isVisible() ? QToolTip::text() : QString(); };
  TDemoPerson::WaitUntil([&] { return Hint() == Expected; }, 3000);
  return Hint();
}

::testing::AssertionResult SamePixels(const QImage& Shown, const QImage& Expected) {
  if (Shown.size() != Expected.size())
    return ::testing::AssertionFailure() << "the sizes differ: " << Shown.width() << "x" << Shown.height() << " against "
                                         << Expected.width() << "x" << Expected.height();
  int Differing = 0;
  QPoint First;
  for (int Y = 0; Y < Shown.height(); ++Y)
    for (int X = 0; X < Shown.width(); ++X)
      if (Shown.pixel(X, Y) != Expected.pixel(X, Y) && Differing++ == 0) First = QPoint(X, Y);
  if (Differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Differing << " pixels differ, the first at " << First.x() << "," << First.y()
                                       << ": " << std::hex << Shown.pixel(First) << " against "
                                       << Expected.pixel(First);
}

QLineEdit* PromptEdit(QWidget& Dialog) { return Dialog.findChild<QLineEdit*>(); }
QString PromptLabel(QWidget& Dialog) {
  const QLabel* Label = Dialog.findChild<QLabel*>();
  return Label ? Label->text() : QString();
}
QPushButton* DialogButton(QWidget& Dialog, QDialogButtonBox::StandardButton Which) {
  const QDialogButtonBox* Box = Dialog.findChild<QDialogButtonBox*>();
  return Box ? Box->button(Which) : nullptr;
}

class DemoEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    // As the program starts: the window, the message box for a handler's
    // exception, shown.
    InstallExceptionBox(&Form);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
  }
  void TearDown() override {
    if (QWidget* Popup = QApplication::activePopupWidget()) Popup->close();
    SetApplicationExceptionHandler({});
    QApplication::processEvents();
  }

  // Item Row shows Markup as a fresh window draws it, with the pointer away.
  void ExpectItem(int Row, const std::string& Markup) {
    Person.MoveAway();
    EXPECT_TRUE(SamePixels(Person.ShownRow(Row), TDemoPerson::ExpectedRow(Row, Markup)))
        << "item " << Row << " does not show " << Markup;
  }

  // Presses item Row's parameter and releases the button there.
  void ClickParameter(int Row) {
    const QPoint At = Person.OnParameter(Row);
    Person.Click(*Form.Zendry1->viewport(), At);
  }

  TForm1 Form;
  TDemoPerson Person{Form};
  QWidget& Client = *Form.Zendry1->viewport();
};

TEST_F(DemoEndToEnd, EveryParameterAsAPersonUsesIt) {
  // Resting on "Desktop": its href and value in the status bar, and no hint.
  const QPoint Desktop = Person.OnParameter(CaseRow);
  Person.Move(Client, Desktop);
  EXPECT_EQ(Person.Status(), "case = Desktop");
  QTest::qWait(1000);  // past the toolkit's hint delay
  EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
  // Off the parameters, the status bar is empty again.
  Person.Move(Client, QPoint(Desktop.x(), 4));  // on the header's plain text
  EXPECT_EQ(Person.Status(), "");

  // The case from the popup menu, with the pointer.
  std::vector<std::string> Offered;
  Person.AnswerMenu([&](QMenu& Menu) {
    Offered = TDemoPerson::Entries(Menu);
    const QRect Entry = Menu.actionGeometry(Menu.actions().value(1));
    Person.Click(Menu, Entry.center());
  });
  ClickParameter(CaseRow);
  EXPECT_EQ(Offered, (std::vector<std::string>{"Desktop", "Midi tower", "Maxi tower"}));
  EXPECT_EQ(Person.Status(), "Last selection : Midi tower");
  ExpectItem(CaseRow, CaseItem("Midi tower"));

  // The keyboard from the menu, with the keys.
  Person.AnswerMenu([&](QMenu& Menu) {
    Offered = TDemoPerson::Entries(Menu);
    Person.Key(Qt::Key_Down);
    Person.Key(Qt::Key_Down);
    Person.Key(Qt::Key_Return);
  });
  ClickParameter(KeybRow);
  EXPECT_EQ(Offered, (std::vector<std::string>{"Cherry", "Logitech", "Noname"}));
  EXPECT_EQ(Person.Status(), "Last selection : Logitech");
  ExpectItem(KeybRow, KeybItem("Logitech"));

  // The processor from the drop-down list, with the keys: it opens on the
  // current value, and Enter takes the one moved to.
  ClickParameter(CpuRow);
  TCustomListBox* List = TDemoPerson::OpenList();
  ASSERT_NE(List, nullptr) << "no list opened";
  EXPECT_EQ(TDemoPerson::Entries(*List), Processors);
  EXPECT_EQ(List->ItemIndex(), 0);
  for (int I = 0; I < 6; ++I) Person.Key(Qt::Key_Down);
  EXPECT_EQ(List->ItemIndex(), 6);
  Person.Key(Qt::Key_Return);
  EXPECT_EQ(TDemoPerson::OpenList(), nullptr);
  EXPECT_EQ(Person.Status(), "Last selection : AMD 900");
  ExpectItem(CpuRow, CpuItem("AMD 900"));

  // And with the pointer: it opens on "AMD 900" now, and a click takes it.
  const QPoint Cpu = Person.OnParameter(CpuRow);
  Person.Move(Client, Cpu);
  EXPECT_EQ(Person.Status(), "cpu = AMD 900");
  Person.Press(Client, Cpu);
  Person.Release(Client, Cpu);
  List = TDemoPerson::OpenList();
  ASSERT_NE(List, nullptr) << "no list opened";
  EXPECT_EQ(List->ItemIndex(), 6);
  const TRect Amd900 = List->ItemRect(6);
  const QPoint OnAmd900((Amd900.Left + Amd900.Right) / 2, (Amd900.Top + Amd900.Bottom) / 2);
  Person.Click(*List->viewport(), OnAmd900);
  EXPECT_EQ(TDemoPerson::OpenList(), nullptr);
  EXPECT_EQ(Person.Status(), "Last selection : AMD 900");
  ExpectItem(CpuRow, CpuItem("AMD 900"));

  // "Yes" and "No" toggle at each click; the images stay.
  const struct {
    int Row;
    std::string (*Item)(const std::string&);
    const char* Shows[3];
  } Toggles[] = {{OsRow, OsItem, {"Yes", "No", "Yes"}}, {CancelRow, CancelItem, {"No", "Yes", "No"}}};
  for (const auto& Toggle : Toggles) {
    for (int Click = 1; Click <= 2; ++Click) {
      SCOPED_TRACE(Toggle.Shows[Click]);
      ClickParameter(Toggle.Row);
      ExpectItem(Toggle.Row, Toggle.Item(Toggle.Shows[Click]));
    }
  }

  // The customer's name, typed into the prompt: OK takes it...
  QString Shown, Caption, Label;
  Person.AnswerDialog([&](QWidget& Dialog) {
    Caption = Dialog.windowTitle();
    Label = PromptLabel(Dialog);
    if (QLineEdit* Edit = PromptEdit(Dialog)) Shown = Edit->text();
    Person.Key(Qt::Key_A, Qt::ControlModifier);
    Person.Type("Ada Lovelace");
    if (QPushButton* Ok = DialogButton(Dialog, QDialogButtonBox::Ok)) Person.Click(*Ok);
  });
  ClickParameter(NameRow);
  EXPECT_EQ(Caption, "Customer");
  EXPECT_EQ(Label, "Name");
  EXPECT_EQ(Shown, "?");
  ExpectItem(NameRow, NameItem("Ada Lovelace"));
  // ...Cancel keeps the name there was.
  Person.AnswerDialog([&](QWidget& Dialog) {
    if (QLineEdit* Edit = PromptEdit(Dialog)) Shown = Edit->text();
    Person.Type(" King");
    if (QPushButton* Cancel = DialogButton(Dialog, QDialogButtonBox::Cancel)) Person.Click(*Cancel);
  });
  ClickParameter(NameRow);
  EXPECT_EQ(Shown, "Ada Lovelace");
  ExpectItem(NameRow, NameItem("Ada Lovelace"));

  // The hints: over the processor value, then over the OS's "Yes".
  Person.Move(Client, Person.OnParameter(CpuRow));
  EXPECT_EQ(Person.Status(), "cpu = AMD 900");
  EXPECT_EQ(HintShown(CpuHint), CpuHint);
  Person.Move(Client, Person.OnParameter(OsRow));
  EXPECT_EQ(Person.Status(), "os = Yes");
  EXPECT_EQ(HintShown(OsHint), OsHint);
  Person.MoveAway();
  EXPECT_EQ(Person.Status(), "");

  // "Get" shows the values as they are now.
  Person.Click(*Form.Button2);
  EXPECT_EQ(Form.Edit1->text(), "Midi tower");
  EXPECT_EQ(Form.Edit2->text(), "AMD 900");
  EXPECT_EQ(Form.Edit3->text(), "Logitech");

  // "Set" writes what the boxes hold: a processor the list does not offer,
  // and a value with markup characters, drawn as typed...
  Person.TypeInto(*Form.Edit2, "Pentium 4");
  Person.TypeInto(*Form.Edit3, "<none> & \"more\"");
  Person.Click(*Form.Button3);
  ExpectItem(CaseRow, CaseItem("Midi tower"));
  ExpectItem(CpuRow, CpuItem("Pentium 4"));
  ExpectItem(KeybRow, KeybItem("&lt;none&gt; &amp; &quot;more&quot;"));
  // ...and "Get" gives them back as they were typed.
  Person.TypeInto(*Form.Edit3, "typed over");
  Person.Click(*Form.Button2);
  EXPECT_EQ(Form.Edit2->text(), "Pentium 4");
  EXPECT_EQ(Form.Edit3->text(), "<none> & \"more\"");
  // The processor list has no entry for it: it opens with none selected.
  ClickParameter(CpuRow);
  List = TDemoPerson::OpenList();
  ASSERT_NE(List, nullptr) << "no list opened";
  EXPECT_EQ(List->ItemIndex(), -1);
  Person.Key(Qt::Key_Escape);
  EXPECT_EQ(TDemoPerson::OpenList(), nullptr);

  // Empty boxes empty the three values; "Get" then gives empty texts.
  for (QLineEdit* Edit : {Form.Edit1, Form.Edit2, Form.Edit3}) Person.TypeInto(*Edit, "");
  Person.Click(*Form.Button3);
  ExpectItem(CaseRow, CaseItem(""));
  ExpectItem(CpuRow, CpuItem(""));
  ExpectItem(KeybRow, KeybItem(""));
  for (QLineEdit* Edit : {Form.Edit1, Form.Edit2, Form.Edit3}) Person.TypeInto(*Edit, "x");
  Person.Click(*Form.Button2);
  for (QLineEdit* Edit : {Form.Edit1, Form.Edit2, Form.Edit3}) EXPECT_EQ(Edit->text(), "");
}

}  // namespace
