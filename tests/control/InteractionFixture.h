#pragma once
// A TZendry on a shown form, offscreen, driven with real input events: the
// pointer is moved with QTest (which moves the platform's cursor, so Qt
// itself delivers the moves, the enter and the leave), buttons and keys are
// QTest presses and clicks, and hint queries are QEvent::ToolTip help events.
// What the user would see is read back: the viewport's cursor, the regions
// the viewport repainted, the tool tip's text and place, and every event the
// control raised, in order, as one line of text each.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ControlFixtures.h"
#include "toolkit/controls/ExceptionBoundary.h"
#include "toolkit/qt/QtMeasureCanvas.h"
#include "zendry/control/CheckMetrics.h"
#include "zendry/control/TZendry.h"

// The control, with its hit test within a test's reach.
class TProbeZendry : public TZendry {
 public:
  using TZendry::TZendry;
  using TZendry::ParamAtPos;
  void Disable(int32_t Index) { SetItemEnabled(Index, false); }
  // Every owner-draw request that reached item painting: the item and the
  // check state it had then.
  std::vector<std::pair<int32_t, TItemState>> Drawn;

 protected:
  void PaintItem(int32_t Index, const TRect& Rect, uint32_t State) override {
    Drawn.emplace_back(Index, ItemState(Index));
    TZendry::PaintItem(Index, Rect, State);
  }
};

// The union of the regions a widget painted since the last Take.
class TPaintRecorder : public QObject {
 public:
  explicit TPaintRecorder(QWidget* Widget) { Widget->installEventFilter(this); }
  QRegion Take() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QRegion Painted = FPainted;
    FPainted = QRegion();
    return Painted;
  }

 protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) FPainted += static_cast<QPaintEvent*>(Event)->region();
    return false;
  }

 private:
  QRegion FPainted;
};

class InteractionTest : public ::testing::Test {
 protected:
  // The form stands well inside the offscreen screen, so that no tool tip is
  // pushed back onto it; the list leaves room on the form to move out to.
  void SetUp() override {
    Form = std::make_unique<QWidget>();
    Form->setGeometry(100, 100, 420, 260);
    Zendry = new TProbeZendry(Form.get());
    Zendry->SetBounds(10, 10, 320, 140);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Zendry->SetFocus();
    Paints = std::make_unique<TPaintRecorder>(Viewport());
    SetApplicationExceptionHandler([this](std::exception_ptr Error) {
      Reported.push_back(ExceptionMessage(Error));
    });
    // Park the pointer on the form, off the list.
    QTest::mouseMove(Form.get(), QPoint(400, 240));
  }

  void TearDown() override {
    SetApplicationExceptionHandler(nullptr);
    QToolTip::hideText();
    Paints.reset();
    Form.reset();
    QCoreApplication::processEvents();
  }

  QWidget* Viewport() const { return Zendry->viewport(); }

  void SetItems(std::initializer_list<std::string_view> Texts) {
    Zendry->Items().Clear();
    for (std::string_view Text : Texts) Zendry->Items().Add(Text);
    Settle();
  }

  // Lets posted work (repaints, the scroll bar) run, and forgets what it painted.
  // Showing the scroll bar resizes the viewport, which paints again later.
  void Settle() {
    for (int Round = 0; Round < 10; ++Round) {
      QTest::qWait(1);
      if (Paints->Take().isEmpty()) return;
    }
  }

  // Where plain text Text, drawn right after the plain text Before, lies in
  // item Index's first line: its left and right edges and the middle of its
  // glyph band. Measured with the control's font on the viewport's own
  // metrics, as the control draws it.
  struct TSpan {
    int Left, Right, Top, Bottom;
    QPoint Middle() const { return QPoint((Left + Right) / 2, (Top + Bottom) / 2); }
    QPoint At(int X) const { return QPoint(X, (Top + Bottom) / 2); }
    QRect Box() const { return QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)); }
  };
  TSpan Span(int32_t Index, std::string_view Before, std::string_view Text) {
    TQtMeasureCanvas Canvas(Viewport());
    Canvas.SetFont(Zendry->Font());
    const TRect Item = Zendry->ItemRect(Index);
    const int Start = Item.Left + Zendry->CheckAreaWidth(Index) + 1 + Canvas.TextWidth(Before);
    const int Height = Canvas.TextHeight("gh");
    return TSpan{Start, Start + Canvas.TextWidth(Text), Item.Top, Item.Top + Height};
  }
  int TextWidth(std::string_view Text) {
    TQtMeasureCanvas Canvas(Viewport());
    Canvas.SetFont(Zendry->Font());
    return Canvas.TextWidth(Text);
  }
  // The middle of item Index's row at client x X.
  QPoint RowPoint(int32_t Index, int X) const {
    const TRect R = Zendry->ItemRect(Index);
    return QPoint(X, (R.Top + R.Bottom) / 2);
  }

  // --- Input ---------------------------------------------------------------------------
  void MoveTo(QPoint ClientPoint) { QTest::mouseMove(Viewport(), ClientPoint); }
  // Out of the list onto the form around it.
  void MoveOffList() { QTest::mouseMove(Form.get(), QPoint(400, 240)); }
  // A press where the pointer is: it is moved there first, as a hand would.
  void Press(QPoint ClientPoint, Qt::MouseButton Button = Qt::LeftButton) {
    MoveTo(ClientPoint);
    QTest::mousePress(Viewport(), Button, Qt::NoModifier, ClientPoint);
    QTest::mouseRelease(Viewport(), Button, Qt::NoModifier, ClientPoint);
  }
  void DoubleClickAt(QPoint ClientPoint) {
    MoveTo(ClientPoint);
    DoubleClick(Viewport(), ClientPoint);
  }
  // The toolkit's hint question at a client point, as Qt asks it when the
  // pointer has rested there.
  void AskHint(QPoint ClientPoint) {
    QHelpEvent Help(QEvent::ToolTip, ClientPoint, Viewport()->mapToGlobal(ClientPoint));
    QApplication::sendEvent(Viewport(), &Help);
  }
  // The tool tip shown now, if any: its window.
  static QWidget* ShownTip() {
    for (QWidget* W : QApplication::topLevelWidgets())
      if (W->inherits("QTipLabel") && W->isVisible()) return W;
    return nullptr;
  }
  static bool TipHidden() {
    return QTest::qWaitFor([] { return ShownTip() == nullptr; }, 2000);
  }

  Qt::CursorShape Shape() const { return Viewport()->cursor().shape(); }

  // --- Events ----------------------------------------------------------------------------
  // Every parameter event, the check clicks and the host's press, as lines.
  void LogEvents() {
    Zendry->OnMouseDown = [this](QObject*, TMouseButton B, TShiftState, int32_t, int32_t) {
      Log.push_back("down " + std::to_string(int(B)));
    };
    Zendry->OnCheckClick = [this](QObject*) { Log.push_back("check"); };
    Zendry->OnParamClick = [this](QObject* S, int32_t Idx, const std::string& Href, std::string& Value) {
      Sender(S);
      Log.push_back("click " + std::to_string(Idx) + " " + Href + " " + Value);
    };
    Zendry->OnParamChanged = [this](QObject* S, int32_t Idx, const std::string& Href, const std::string& Old,
                                    const std::string& New) {
      Sender(S);
      Log.push_back("changed " + std::to_string(Idx) + " " + Href + " " + Old + " -> " + New);
    };
    Zendry->OnParamPopup = [this](QObject* S, int32_t Idx, const std::string& Href, TStrings& Values, bool& Do) {
      Sender(S);
      Log.push_back("popup " + std::to_string(Idx) + " " + Href + (Values.Count() == 0 && !Do ? "" : " ?"));
    };
    Zendry->OnParamList = [this](QObject* S, int32_t Idx, const std::string& Href, TStrings& Values, bool& Do) {
      Sender(S);
      Log.push_back("list " + std::to_string(Idx) + " " + Href + (Values.Count() == 0 && !Do ? "" : " ?"));
    };
    Zendry->OnParamEnter = [this](QObject* S, int32_t Idx, const std::string& Href, const std::string& Value) {
      Sender(S);
      Log.push_back("enter " + std::to_string(Idx) + " " + Href + " " + Value);
    };
    Zendry->OnParamExit = [this](QObject* S, int32_t Idx, const std::string& Href, const std::string& Value) {
      Sender(S);
      Log.push_back("exit " + std::to_string(Idx) + " " + Href + " " + Value);
    };
  }
  void Sender(QObject* S) { EXPECT_EQ(S, static_cast<QObject*>(Zendry)); }
  std::vector<std::string> TakeLog() {
    std::vector<std::string> Taken;
    Taken.swap(Log);
    return Taken;
  }

  std::unique_ptr<QWidget> Form;
  TProbeZendry* Zendry = nullptr;
  std::unique_ptr<TPaintRecorder> Paints;
  std::vector<std::string> Log;
  std::vector<std::string> Reported;  // exceptions caught at the event boundary
};

using Lines = std::vector<std::string>;

inline QRect ToQRect(const TRect& R) { return QRect(QPoint(R.Left, R.Top), QPoint(R.Right - 1, R.Bottom - 1)); }
