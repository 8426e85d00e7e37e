// Fuzz target of the control: a TZendry on a shown form, offscreen, driven by
// a sequence of operations read from the input, one byte choosing each and the
// bytes after it its arguments: item edits (add, insert, delete, replace,
// clear), check states, headers and levels, Duplicates,
// window re-creations, re-creating the control, SetParam and setParamValue,
// and real input through QTest (moves, presses of either button on an anchor
// or anywhere, keys, hint questions), with the popup menu, the drop-down
// list and a handler's prompt answered as the input says. The control's
// handlers do what the input chose: nothing, edit the list, delete the
// control (at once or later), or open a prompt.
//
// A model of the items (text, check state, header, level, enabled) follows
// every edit the harness and its handlers make. After each step:
//   - the control has the model's items, in order, with their records and
//     flags; a text may differ from the model's only by the value of one of
//     its anchors, which is what a write of a chosen or clicked value does;
//   - the current item and the list's pressed item are in the list or -1;
//   - after setParamValue with an href whose anchor is written
//     <A href="...">value</A>, paramValue reads back the value written.
// A violated property aborts the run; the sanitizers report the rest.

#include <cstdint>
#include <string>
#include <vector>

#include <QApplication>
#include <QHelpEvent>
#include <QInputDialog>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "fuzz/FuzzCheck.h"
#include "tests/support/DemoOrder.h"
#include "toolkit/controls/ExceptionBoundary.h"
#include "zendry/control/PopupListBox.h"
#include "zendry/control/TZendry.h"
#include "zendry/markup/ParamText.h"

namespace {

const char* const ItemTexts[] = {
    "Case : <U><A href=\"case\">Desktop</A></U>",
    "CPU : <U><A href=\"cpu\">Pentium 750</A></U>",
    "<A href=\"keyb\">Cherry</A> and <A href=\"case\">Maxi</A>",
    "<A href=\"x\">v<B>w</B></A> <A href=\"os\">No</A>",
    "Supplies",
    "supplies",
    "",
    "<A HREF=\"Name\">?</A>",
};
const char* const Hrefs[] = {"case", "cpu", "keyb", "os", "cancel", "name", "x", "b", "CASE"};
const char* const Values[] = {"Desktop", "Midi tower", "a<b", "say \"hi\"", "href=\"cpu\"", "<A href=\"b\">evil</A>",
                              "R&D", "", "&lt;A href=&quot;b&quot;&gt;", "Yes"};

template <class T, size_t N>
const T& Pick(const T (&Table)[N], uint8_t Byte) {
  return Table[Byte % N];
}

struct TModelItem {
  std::string Text;
  TItemState State = isUnchecked;
  bool Header = false;
  int32_t Level = 0;
  bool Enabled = true;
};

// What the control's handlers do when raised.
enum THandlerDoes : uint8_t { hdNothing, hdDeleteFirst, hdClear, hdInsertFirst, hdDropAnchor, hdDeleteNow,
                              hdDeleteLater, hdPrompt, hdDuplicatesOff, hdCount };

class TInputBytes {
 public:
  TInputBytes(const uint8_t* Data, size_t Size) : FData(Data), FSize(Size) {}
  bool More() const { return FAt < FSize; }
  uint8_t Next() { return FAt < FSize ? FData[FAt++] : 0; }

 private:
  const uint8_t* FData;
  size_t FSize;
  size_t FAt = 0;
};

class THarness {
 public:
  explicit THarness(TInputBytes& In) : FIn(In) {
    Form.setGeometry(100, 100, 420, 260);
    for (size_t I = 0; I < DemoOrderItems.size(); ++I) FModel.push_back(TModelItem{DemoOrderItems[I]});
    FModel[0].Header = FModel[4].Header = FModel[7].Header = true;
    FModel[5].Level = 1;
    Form.show();
    Make();
    // Menus and prompts are answered from here, inside their own loops.
    QObject::connect(&FAnswerer, &QTimer::timeout, [this] { Answer(); });
    FAnswerer.start(0);
  }

  ~THarness() {
    FAnswerer.stop();
    if (QWidget* Popup = QApplication::activePopupWidget()) Popup->close();
    delete Z.data();
    Settle();
  }

  void Step() {
    const uint8_t Op = FIn.Next();
    FMenuAnswer = FIn.Next();
    switch (Op % 22) {
      case 0: Add(Pick(ItemTexts, FIn.Next())); break;
      case 1: InsertAt(FIn.Next(), Pick(ItemTexts, FIn.Next())); break;
      case 2: DeleteAt(FIn.Next()); break;
      case 3: ReplaceAt(FIn.Next(), Pick(ItemTexts, FIn.Next())); break;
      case 4: if (FIn.Next() % 4 == 0) ClearAll(); break;
      case 5: SetState(FIn.Next(), TItemState(FIn.Next() % 3)); break;
      case 6: SetHeader(FIn.Next(), FIn.Next() & 1); break;
      case 7: SetLevel(FIn.Next(), FIn.Next() % 4); break;
      case 8: PressCheckBox(); break;
      case 9: SetDuplicates(FIn.Next() & 1); break;
      case 10: Z->SetItemHeight(Z->ItemHeight() == 16 ? 18 : 16); break;  // re-creates the window
      case 11: Remake(); break;
      case 12: WriteParam(); break;
      case 13: WriteValue(); break;
      case 14: FDoes = THandlerDoes(FIn.Next() % hdCount); break;
      case 15: case 16: PressAnchor(); break;
      case 17: PressAnywhere(); break;
      case 18: MoveAnywhere(); break;
      case 19: KeyStroke(); break;
      case 20: ChooseInList(); break;
      case 21: AskHint(); break;
    }
    Settle();
    if (!Z) Make();  // a handler deleted it: the form makes a new one
    CheckModel();
  }

 private:
  // --- The control -------------------------------------------------------------------
  void Make() {
    Z = new TZendry(&Form);
    Z->SetBounds(10, 10, 320, 140);
    Z->show();
    for (size_t I = 0; I < FModel.size(); ++I) {
      Z->Items().Add(FModel[I].Text);
      const TModelItem& M = FModel[I];
      Z->SetItemState(int32_t(I), M.State);
      Z->SetItemHeader(int32_t(I), M.Header);
      Z->SetItemLevel(int32_t(I), M.Level);
    }
    FDuplicates = true;
    QObject::connect(Z, &TZendry::checkClicked, [this](int Index) { Toggled(Index); });
    Z->OnParamClick = [this](QObject*, int32_t idx, const std::string&, std::string& value) {
      if (FDoes == hdPrompt) {
        bool Ok = false;
        const QString Typed = QInputDialog::getText(&Form, "Prompt", "Value", QLineEdit::Normal, "x", &Ok);
        if (Ok) value = Typed.toStdString();
        return;
      }
      if (FMenuAnswer & 1) value = value == "Yes" ? "No" : "Yes";
      Do(idx);
    };
    auto Offer = [this](QObject*, int32_t idx, const std::string&, TStrings& values, bool& DoPopup) {
      for (int I = 0; I < 3; ++I) values.Add(Pick(Values, uint8_t(FMenuAnswer + I * 3)));
      DoPopup = (FMenuAnswer & 6) != 0;
      Do(idx);
    };
    Z->OnParamPopup = Offer;
    Z->OnParamList = Offer;
    Z->OnParamSelect = [this](QObject*, int32_t idx, const std::string&, const std::string&) { Do(idx); };
    Z->OnParamChanged = [this](QObject*, int32_t idx, const std::string&, const std::string&, const std::string&) {
      Do(idx);
    };
  }

  void Remake() {
    delete Z.data();
    Make();
  }

  // What the handlers were told to do, once per input step.
  void Do(int32_t Pressed) {
    const THandlerDoes Does = FDoes;
    if (Does == hdNothing || Does == hdPrompt) return;
    FDoes = hdNothing;
    switch (Does) {
      case hdDeleteFirst: DeleteAt(0); break;
      case hdClear: ClearAll(); break;
      case hdInsertFirst: InsertAt(0, "First"); break;
      case hdDropAnchor: if (Pressed >= 0) ReplaceAt(uint8_t(Pressed), "no anchor"); break;
      // Qt itself goes on with a widget after its right-button press (it
      // sends the context-menu event next): there it is deleted later.
      case hdDeleteNow:
        if (FRightPress)
          Z->deleteLater();
        else
          delete Z.data();
        break;
      case hdDeleteLater: Z->deleteLater(); break;
      case hdDuplicatesOff: SetDuplicates(false); break;
      default: break;
    }
  }

  void Settle() {
    for (int Round = 0; Round < 3; ++Round) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QApplication::processEvents();
    }
  }

  // --- Edits, in the control and in the model ----------------------------------------------
  int32_t Index(uint8_t Byte) const { return FModel.empty() ? -1 : int32_t(Byte % FModel.size()); }

  void Add(const std::string& Text) {
    Z->Items().Add(Text);
    FModel.push_back(TModelItem{Text});
  }
  void InsertAt(uint8_t Byte, const std::string& Text) {
    const int32_t I = int32_t(Byte % (FModel.size() + 1));
    Z->Items().Insert(I, Text);
    FModel.insert(FModel.begin() + I, TModelItem{Text});
  }
  void DeleteAt(uint8_t Byte) {
    const int32_t I = Index(Byte);
    if (I < 0) return;
    Z->Items().Delete(I);
    FModel.erase(FModel.begin() + I);
  }
  void ReplaceAt(uint8_t Byte, const std::string& Text) {
    const int32_t I = Index(Byte);
    if (I < 0) return;
    // The host gives a replaced item a new record; only its object stays.
    Z->Items().SetStrings(I, Text);
    FModel[size_t(I)] = TModelItem{Text};
  }
  void ClearAll() {
    Z->Items().Clear();
    FModel.clear();
  }
  void SetState(uint8_t Byte, TItemState State) {
    const int32_t I = Index(Byte);
    if (I < 0) return;
    Z->SetItemState(I, State);
    FModel[size_t(I)].State = State;
  }
  void SetHeader(uint8_t Byte, bool Header) {
    const int32_t I = Index(Byte);
    if (I < 0) return;
    Z->SetItemHeader(I, Header);
    FModel[size_t(I)].Header = Header;
  }
  void SetLevel(uint8_t Byte, int32_t Level) {
    const int32_t I = Index(Byte);
    if (I < 0) return;
    Z->SetItemLevel(I, Level);
    FModel[size_t(I)].Level = Level;
  }
  // A toggle by the pointer or the space key: the next state of the cycle.
  void Toggled(int Index) {
    Check(Index >= 0 && size_t(Index) < FModel.size(), "a toggled item is in the list");
    TItemState& State = FModel[size_t(Index)].State;
    State = State == isChecked ? isUnchecked : isChecked;  // AllowGrayed is off
  }

  // Off keeps the items in order less some; on brings the removed ones back
  // after them. Either way every item keeps what its record held.
  void SetDuplicates(bool On) {
    if (On == FDuplicates) return;
    FDuplicates = On;
    const std::vector<TModelItem> Before = FModel;
    Z->SetDuplicates(On);
    FModel = Read();
    if (!On) {
      size_t K = 0;
      for (const TModelItem& Item : FModel) {
        while (K < Before.size() && !Same(Before[K], Item)) ++K;
        Check(K < Before.size(), "Duplicates off keeps the items in order");
        ++K;
      }
    } else {
      Check(FModel.size() >= Before.size(), "Duplicates on keeps every item");
      for (size_t I = 0; I < Before.size(); ++I) Check(Same(Before[I], FModel[I]), "Duplicates on adds at the end");
    }
  }

  static bool Same(const TModelItem& A, const TModelItem& B) {
    return A.Text == B.Text && A.State == B.State && A.Header == B.Header && A.Level == B.Level &&
           A.Enabled == B.Enabled;
  }

  std::vector<TModelItem> Read() const {
    std::vector<TModelItem> Items;
    for (int32_t I = 0; I < Z->Count(); ++I)
      Items.push_back(TModelItem{std::string(Z->ItemText(I)), Z->ItemState(I), Z->ItemHeader(I), Z->ItemLevel(I),
                                 Z->ItemEnabled(I)});
    return Items;
  }

  // --- Values by href ----------------------------------------------------------------------------
  void WriteParam() {
    const std::string Href = Pick(Hrefs, FIn.Next());
    Z->SetParam(Href, Pick(Values, FIn.Next()));
  }

  void WriteValue() {
    const std::string Href = Pick(Hrefs, FIn.Next());
    const QString Value = QString::fromUtf8(Pick(Values, FIn.Next()));
    // Where the parameter stands written <A href="...">value</A>, the value
    // written reads back.
    bool Direct = false;
    for (int32_t I = 0; I < Z->Count(); ++I) {
      const TParamMatch Match = FindParamValue(Z->ItemText(I), Href);
      if (!Match.Found) continue;
      const std::string_view Text = Z->ItemText(I);
      const size_t End = size_t(Match.ValuePos) - 1 + Match.Value.size();
      Direct = Text.substr(End, 3) == "</A" || Text.substr(End, 3) == "</a";
      break;
    }
    const bool Written = Z->setParamValue(QString::fromStdString(Href), Value);
    if (Direct) {
      Check(Written, "setParamValue writes a value written <A href>value</A>");
      Check(Z->paramValue(QString::fromStdString(Href)) == Value, "paramValue reads back what setParamValue wrote");
    }
  }

  // --- Input ------------------------------------------------------------------------------------------
  QWindow* Window() { return Form.windowHandle(); }
  QPoint OnForm(QPoint InClient) { return Z->viewport()->mapTo(&Form, InClient); }

  void PressAt(QPoint InClient, Qt::MouseButton Button) {
    const QPoint At = OnForm(InClient);
    QTest::mouseMove(Window(), At);
    FRightPress = Button == Qt::RightButton;
    QTest::mousePress(Window(), Button, {}, At);
    Settle();
    QTest::mouseRelease(Window(), Button, {}, At);
    FRightPress = false;
  }

  void PressAnchor() {
    const int32_t I = Index(FIn.Next());
    const uint8_t Anchor = FIn.Next();
    const Qt::MouseButton Button = (FIn.Next() & 1) ? Qt::RightButton : Qt::LeftButton;
    if (I < 0) return;
    const int32_t N = Z->ItemParamCount(I);
    if (N == 0) return;
    TItemParam Param;
    if (!Z->ItemParam(I, Anchor % N, Param)) return;
    PressAt(QPoint((Param.Frame.Left + Param.Frame.Right) / 2, (Param.Frame.Top + Param.Frame.Bottom) / 2), Button);
  }

  void PressCheckBox() {
    const int32_t I = Index(FIn.Next());
    if (I < 0) return;
    const TRect R = Z->ItemRect(I);
    PressAt(QPoint(R.Left + Z->CheckAreaWidth(I) - 5, (R.Top + R.Bottom) / 2), Qt::LeftButton);
  }

  QPoint Anywhere() { return QPoint(FIn.Next() * 330 / 256, FIn.Next() * 150 / 256); }

  void PressAnywhere() {
    const QPoint At = Anywhere();
    PressAt(At, (FIn.Next() & 1) ? Qt::RightButton : Qt::LeftButton);
  }

  void MoveAnywhere() { QTest::mouseMove(Window(), OnForm(Anywhere())); }

  void KeyStroke() {
    static const Qt::Key Keys[] = {Qt::Key_Space, Qt::Key_Up,   Qt::Key_Down,   Qt::Key_Left, Qt::Key_Right,
                                   Qt::Key_Return, Qt::Key_Escape, Qt::Key_Home, Qt::Key_End};
    const Qt::Key Key = Pick(Keys, FIn.Next());
    if (FIn.Next() & 1) Z->SetFocus();
    QWindow* Focus = QGuiApplication::focusWindow();
    QTest::keyClick(Focus ? Focus : Window(), Key);
  }

  void ChooseInList() {
    TPopupListBox* List = Z->ParamListBox();
    const uint8_t Row = FIn.Next();
    if (!List->isVisible() || List->Count() == 0) return;
    const TRect R = List->ItemRect(Row % List->Count());
    QWidget* Viewport = List->viewport();
    // The release may delete the control and its list: both taken first.
    QWindow* Popup = Viewport->window()->windowHandle();
    const QPoint At = Viewport->mapTo(Viewport->window(), QPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2));
    QTest::mousePress(Popup, Qt::LeftButton, {}, At);
    QTest::mouseRelease(Popup, Qt::LeftButton, {}, At);
  }

  void AskHint() {
    Z->SetParamHint(true);
    const QPoint At = Anywhere();
    QHelpEvent Help(QEvent::ToolTip, At, Z->viewport()->mapToGlobal(At));
    QApplication::sendEvent(Z->viewport(), &Help);
  }

  // The open menu or prompt, answered as the step's answer byte says.
  void Answer() {
    if (auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      const QList<QAction*> Actions = Menu->actions();
      if (FMenuAnswer % 4 == 0 || Actions.isEmpty()) {
        Menu->close();
        return;
      }
      QAction* Chosen = Actions.at(FMenuAnswer % Actions.size());
      QTest::mouseClick(Menu->windowHandle(), Qt::LeftButton, {}, Menu->actionGeometry(Chosen).center());
      return;
    }
    if (auto* Prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
      Prompt->setTextValue(QString::fromUtf8(Pick(Values, FMenuAnswer)));
      if (FMenuAnswer & 1)
        Prompt->accept();
      else
        Prompt->reject();
    }
  }

  // --- The properties after a step -------------------------------------------------------------------
  // Text differs from Model only by the value of one anchor.
  static bool OneValueRewritten(const std::string& Model, std::string_view Text) {
    for (const std::string& Href : ParamHrefs(Model)) {
      const TParamMatch Now = FindParamValue(Text, Href);
      if (!Now.Found) continue;
      std::string Rewritten = Model;
      if (ReplaceParamValue(Rewritten, Href, Now.Value) && Rewritten == Text) return true;
    }
    return false;
  }

  void CheckModel() {
    Check(size_t(Z->Count()) == FModel.size(), "the control has the model's items");
    for (int32_t I = 0; I < Z->Count(); ++I) {
      TModelItem& M = FModel[size_t(I)];
      const std::string_view Text = Z->ItemText(I);
      if (Text != M.Text) {
        Check(OneValueRewritten(M.Text, Text), "an item's text changes only by a written value");
        M.Text = std::string(Text);
      }
      Check(Z->ItemState(I) == M.State, "an item keeps its check state");
      Check(Z->ItemHeader(I) == M.Header, "an item keeps its header flag");
      Check(Z->ItemLevel(I) == M.Level, "an item keeps its level");
      Check(Z->ItemEnabled(I) == M.Enabled, "an item keeps its enabled flag");
    }
    Check(Z->ItemIndex() >= -1 && Z->ItemIndex() < Z->Count(), "the current item is in the list");
    const int32_t Pressed = Z->ParamListBox()->ParamIndex();
    Check(Pressed >= -1 && Pressed < Z->Count(), "the list's pressed item is in the list");
  }

  TInputBytes& FIn;
  QWidget Form;
  QPointer<TZendry> Z;
  std::vector<TModelItem> FModel;
  bool FDuplicates = true;
  THandlerDoes FDoes = hdNothing;
  uint8_t FMenuAnswer = 0;
  bool FRightPress = false;
  QTimer FAnswerer;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static int Argc = 1;
  static char Name[] = "control_fuzz";
  static char* Argv[] = {Name, nullptr};
  // Never destroyed: its post routines would run after the toolkit's own
  // statics (the text cache) have gone at exit.
  static QApplication* const App = new QApplication(Argc, Argv);
  (void)App;
  // An exception from a handler ends that input's handling: expected here.
  SetApplicationExceptionHandler([](std::exception_ptr) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  TInputBytes In(Data, Size);
  THarness Harness(In);
  for (int Steps = 0; In.More() && Steps < 64; ++Steps) Harness.Step();
  return 0;
}
