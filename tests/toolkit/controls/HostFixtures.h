#pragma once
// Probes for the list-box host: a derived list box that logs the steps the
// host calls, in order, and helpers that show a widget offscreen and let its
// pending paints happen.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "toolkit/controls/CustomListBox.h"
#include "toolkit/controls/ListError.h"

// Shows Widget at the given size and waits until it is painted, active and
// focused, so later paints are only those a test causes.
inline void ShowSettled(QWidget& Widget, int Width = 120, int Height = 100) {
  Widget.resize(Width, Height);
  Widget.show();
  (void)QTest::qWaitForWindowExposed(&Widget);
  Widget.activateWindow();
  (void)QTest::qWaitForWindowActive(&Widget);
  QApplication::processEvents();
}

// A double click as the window system delivers it: press, release, the
// second press as a double click, release.
inline void DoubleClick(QWidget* Widget, QPoint Pos) {
  const QPointF Local(Pos), Global(Widget->mapToGlobal(Local));
  const auto Send = [&](QEvent::Type Type, Qt::MouseButtons Held) {
    QMouseEvent Event(Type, Local, Global, Qt::LeftButton, Held, Qt::NoModifier);
    QApplication::sendEvent(Widget, &Event);
  };
  Send(QEvent::MouseButtonPress, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, Qt::NoButton);
  Send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, Qt::NoButton);
}

// Each call must raise EListError with exactly its message.
inline void ExpectListErrors(const std::vector<std::pair<const char*, std::function<void()>>>& Cases) {
  for (const auto& [Message, Call] : Cases) {
    try {
      Call();
      ADD_FAILURE() << "no error for " << Message;
    } catch (const EListError& E) {
      EXPECT_STREQ(E.what(), Message);
    }
  }
}

inline std::string RectText(const TRect& R) {
  return std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) + "," +
         std::to_string(R.Bottom);
}

// A list box that logs its hooks, its window steps, its paint steps and its
// input handlers. Each override logs, then does the host's own handling.
class TRecordingListBox : public TCustomListBox {
 public:
  // Owner-drawn at the fixed height of 16, without a border: a client area
  // as large as the widget.
  explicit TRecordingListBox(QWidget* Owner = nullptr) : TCustomListBox(Owner) {
    SetBorderStyle(bsNone);
    SetStyle(lbOwnerDrawFixed);
  }

  std::vector<std::string> Log;
  bool LogPaint = true;
  // Run inside the named handler, after it logged (to throw, say).
  std::function<void()> InMouseDown, InKeyDown, InDrawItem;
  std::function<bool(THintInfo&)> InHintShow;

  using TCustomListBox::AddString;
  using TCustomListBox::CreateParams;
  using TCustomListBox::ReadItemData;
  using TCustomListBox::WriteItemData;

 protected:
  TItemData ReadItemData(int32_t Index) override {
    Log.push_back("read " + std::to_string(Index));
    return TCustomListBox::ReadItemData(Index);
  }
  void WriteItemData(int32_t Index, TItemData Value) override {
    Log.push_back("write " + std::to_string(Index) + "=" + std::to_string(Value));
    TCustomListBox::WriteItemData(Index, Value);
  }
  void RemoveItem(int32_t Index) override {
    Log.push_back("remove " + std::to_string(Index));
    TCustomListBox::RemoveItem(Index);
  }
  void ClearAllItems() override {
    Log.push_back("clear");
    TCustomListBox::ClearAllItems();
  }
  void DestroyWnd() override {
    Log.push_back("destroy");
    TCustomListBox::DestroyWnd();
  }
  void WMDestroy() override {
    Log.push_back("wm_destroy " + std::to_string(Count()));
    TCustomListBox::WMDestroy();
  }
  void CreateWnd() override {
    Log.push_back("create");
    TCustomListBox::CreateWnd();
    Log.push_back("created " + std::to_string(Count()));
  }
  bool EraseBackground(QPainter& DC, const TRect& Rect) override {
    if (LogPaint) Log.push_back("erase " + RectText(Rect));
    return TCustomListBox::EraseBackground(DC, Rect);
  }
  void HandleDrawItem(const TDrawItemStruct& Request) override {
    if (LogPaint) {
      std::string Entry = "draw " + std::to_string(Request.ItemID);
      if (Request.ItemState & odSelected) Entry += " selected";
      if (Request.ItemState & odFocused) Entry += " focused";
      Log.push_back(Entry);
    }
    if (InDrawItem) InDrawItem();
    TCustomListBox::HandleDrawItem(Request);
  }
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override {
    TCustomListBox::MouseDown(Button, Shift, X, Y);
    Log.push_back(std::string("down ") + (Button == mbLeft ? "left" : Button == mbRight ? "right" : "middle") +
                  (Shift.Contains(ssDouble) ? " double" : "") + " current=" + std::to_string(ItemIndex()));
    if (InMouseDown) InMouseDown();
  }
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override {
    TCustomListBox::MouseUp(Button, Shift, X, Y);
    Log.push_back("up");
  }
  void MouseLeave() override { Log.push_back("leave"); }
  void KeyDown(uint16_t& Key, TShiftState Shift) override {
    Log.push_back("keydown " + std::to_string(Key));
    if (InKeyDown) InKeyDown();
    TCustomListBox::KeyDown(Key, Shift);
  }
  void KeyPress(char16_t& Key) override {
    TCustomListBox::KeyPress(Key);
    Log.push_back("keypress " + std::to_string(int(Key)));
  }
  bool HintShow(THintInfo& Info) override {
    Log.push_back("hint " + std::to_string(Info.CursorPos.X) + "," + std::to_string(Info.CursorPos.Y) + " '" +
                  Info.HintStr + "'");
    return InHintShow ? InHintShow(Info) : TCustomListBox::HintShow(Info);
  }
  void Click() override {
    Log.push_back("click " + std::to_string(ItemIndex()));
    TCustomListBox::Click();
  }
};
