// TCustomListBox: Qt's input events turned into the list's own steps, each
// inside the event boundary, and the list's own keys and pointer tracking.
#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QPointer>
#include <QWindow>

#include "toolkit/controls/CustomListBox.h"
#include "toolkit/controls/ExceptionBoundary.h"
#include "toolkit/controls/HandOff.h"
#include "toolkit/controls/PopupMenu.h"

namespace {

bool ButtonOf(Qt::MouseButton Pressed, TMouseButton& Button) {
  switch (Pressed) {
    case Qt::LeftButton: Button = mbLeft; return true;
    case Qt::RightButton: Button = mbRight; return true;
    case Qt::MiddleButton: Button = mbMiddle; return true;
    default: return false;
  }
}

}  // namespace

// --- The host's own handling, raised before a control's ----------------------------------
// A handler may delete the list (HandOff.h): each is called through a copy,
// and whoever calls one of these steps asks afterwards whether the list is
// still there before touching it.

void TCustomListBox::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  (void)THandOff(this).Call(OnMouseDown, this, Button, Shift, X, Y);
}

void TCustomListBox::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  (void)THandOff(this).Call(OnMouseMove, this, Shift, X, Y);
}

void TCustomListBox::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  (void)THandOff(this).Call(OnMouseUp, this, Button, Shift, X, Y);
}

void TCustomListBox::KeyDown(uint16_t& Key, TShiftState Shift) {
  if (!THandOff(this).Call(OnKeyDown, this, Key, Shift)) return;
  if (Key != 0) NavigateKey(Key);
}

void TCustomListBox::KeyPress(char16_t& Key) { (void)THandOff(this).Call(OnKeyPress, this, Key); }

void TCustomListBox::KeyUp(uint16_t& Key, TShiftState Shift) { (void)THandOff(this).Call(OnKeyUp, this, Key, Shift); }

bool TCustomListBox::HintShow(THintInfo&) { return true; }

void TCustomListBox::Click() { (void)THandOff(this).Call(OnClick, this); }

void TCustomListBox::DblClick() { (void)THandOff(this).Call(OnDblClick, this); }

void TCustomListBox::DoEnter() { (void)THandOff(this).Call(OnEnter, this); }

void TCustomListBox::DoExit() { (void)THandOff(this).Call(OnExit, this); }

void TCustomListBox::NavigateKey(uint16_t Key) {
  const int32_t N = Count();
  if (N == 0) return;
  const int32_t Current = FItemIndex;
  const int32_t From = std::max(0, Current);
  const int32_t Page = std::max(1, VisibleItemCount() - 1);
  int32_t Next;
  switch (Key) {
    case VK_UP: case VK_LEFT: Next = Current < 0 ? 0 : std::max(0, Current - 1); break;
    case VK_DOWN: case VK_RIGHT: Next = Current < 0 ? 0 : std::min(N - 1, Current + 1); break;
    case VK_PRIOR: Next = std::max(0, From - Page); break;
    case VK_NEXT: Next = std::min(N - 1, From + Page); break;
    case VK_HOME: Next = 0; break;
    case VK_END: Next = N - 1; break;
    default: return;
  }
  if (Next == Current) {
    MakeItemVisible(Next);
    return;
  }
  SetItemIndex(Next);
  Click();
}

// --- Qt's events -------------------------------------------------------------------------

void TCustomListBox::PressAt(QMouseEvent* Event, bool Double) {
  TMouseButton Button;
  if (!ButtonOf(Event->button(), Button)) return;
  const QPoint P = Event->position().toPoint();
  TShiftState Shift = ShiftStateOf(Event->modifiers(), Event->buttons());
  if (Double) Shift.Include(ssDouble);
  FPressedButtons |= Event->button();
  const THandOff Self(this);
  RunGuarded([&] {
    if (Button == mbLeft) {
      if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
      FTracking = true;
      FTrackChanged = false;
      const int32_t Index = ItemAtPos(TPoint{P.x(), P.y()}, true);
      if (Index >= 0 && Index != FItemIndex) {
        SetItemIndex(Index);
        FTrackChanged = true;
      }
    }
    MouseDown(Button, Shift, P.x(), P.y());
    if (Double && Button == mbLeft && Self.Alive()) DblClick();
  });
}

void TCustomListBox::mousePressEvent(QMouseEvent* Event) {
  PressAt(Event, false);
  Event->accept();
}

void TCustomListBox::mouseDoubleClickEvent(QMouseEvent* Event) {
  PressAt(Event, true);
  Event->accept();
}

void TCustomListBox::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint P = Event->position().toPoint();
  RunGuarded([&] {
    if (FTracking && (Event->buttons() & Qt::LeftButton) && Count() > 0) {
      const int32_t Index = ItemFromPoint(P.x(), P.y()).Index;
      if (Index != FItemIndex) {
        SetItemIndex(Index);
        FTrackChanged = true;
      }
    }
    MouseMove(ShiftStateOf(Event->modifiers(), Event->buttons()), P.x(), P.y());
  });
  Event->accept();
}

void TCustomListBox::mouseReleaseEvent(QMouseEvent* Event) {
  TMouseButton Button;
  if (!ButtonOf(Event->button(), Button)) return;
  // Only the list that got the press hears its release. Qt sees to that,
  // except while a popup is open: then the release of the press that opened
  // it comes to the popup.
  if (!(FPressedButtons & Event->button())) {
    Event->accept();
    return;
  }
  FPressedButtons &= ~Event->button();
  const QPoint P = Event->position().toPoint();
  const THandOff Self(this);
  RunGuarded([&] {
    const bool Changed = Button == mbLeft && FTracking && FTrackChanged;
    if (Button == mbLeft) FTracking = false;
    MouseUp(Button, ShiftStateOf(Event->modifiers(), Event->buttons()), P.x(), P.y());
    if (Changed && Self.Alive()) Click();
  });
  Event->accept();
}

void TCustomListBox::keyPressEvent(QKeyEvent* Event) {
  const uint16_t Virtual = VirtualKeyOf(Event->key());
  const TShiftState Shift = ShiftStateOf(Event->modifiers());
  const QString Text = Event->text();
  bool Consumed = true;
  const THandOff Self(this);
  RunGuarded([&] {
    uint16_t Key = Virtual;
    if (Key != 0) KeyDown(Key, Shift);
    if (!Self.Alive()) return;
    if (!Text.isEmpty()) {
      char16_t Char = char16_t(Text.at(0).unicode());
      KeyPress(Char);
    }
    // Enter and Escape belong to the dialog around the list (its default
    // and cancel buttons) unless the list's handling cleared the key.
    Consumed = !((Virtual == VK_RETURN || Virtual == VK_ESCAPE) && Key != 0);
  });
  Event->setAccepted(Consumed);
}

void TCustomListBox::keyReleaseEvent(QKeyEvent* Event) {
  const uint16_t Virtual = VirtualKeyOf(Event->key());
  if (Virtual == 0 || Event->isAutoRepeat()) return;
  const TShiftState Shift = ShiftStateOf(Event->modifiers());
  RunGuarded([&] {
    uint16_t Key = Virtual;
    KeyUp(Key, Shift);
  });
  Event->accept();
}

void TCustomListBox::HandleHintEvent(QEvent* Event) {
  auto* Help = static_cast<QHelpEvent*>(Event);
  if (!FShowHint) {
    CancelHint();
    Event->ignore();
    return;
  }
  THintInfo Info;
  Info.CursorPos = TPoint{Help->pos().x(), Help->pos().y()};
  Info.HintPos = DefaultHintPos(TPoint{Help->globalPos().x(), Help->globalPos().y()});
  Info.HintStr = FHint;
  bool Show = false;
  const THandOff Self(this);
  RunGuarded([&] { Show = HintShow(Info); });
  if (!Self.Alive()) return;
  if (Show && !Info.HintStr.empty())
    ShowHintText(Info.HintStr, Info.HintPos, viewport());
  else
    CancelHint();
  Event->accept();
}

bool TCustomListBox::viewportEvent(QEvent* Event) {
  switch (Event->type()) {
    case QEvent::ToolTip:
      HandleHintEvent(Event);
      return true;
    case QEvent::Leave: {
      const THandOff Self(this);
      RunGuarded([&] { MouseLeave(); });
      if (!Self.Alive()) return true;
      break;
    }
    default:
      break;
  }
  return QAbstractScrollArea::viewportEvent(Event);
}

void TCustomListBox::focusInEvent(QFocusEvent* Event) {
  QAbstractScrollArea::focusInEvent(Event);
  InvalidateItem(FItemIndex, false);
  if (Count() == 0) Invalidate();
  RunGuarded([&] { DoEnter(); });
}

void TCustomListBox::focusOutEvent(QFocusEvent* Event) {
  QAbstractScrollArea::focusOutEvent(Event);
  InvalidateItem(FItemIndex, false);
  if (Count() == 0) Invalidate();
  RunGuarded([&] { DoExit(); });
}

void TCustomListBox::changeEvent(QEvent* Event) {
  QAbstractScrollArea::changeEvent(Event);
  if (Event->type() == QEvent::ActivationChange && !IsPopupWindow()) {
    const bool Active = isActiveWindow();
    RunGuarded([&] { ActivationChanged(Active); });
  } else if (Event->type() == QEvent::EnabledChange || Event->type() == QEvent::PaletteChange ||
             Event->type() == QEvent::LayoutDirectionChange) {
    // Disabled items, system colours and a mirrored layout are drawn anew; a
    // palette change comes with the application's too, unless this list has
    // its own.
    Invalidate();
  } else if (Event->type() == QEvent::FontChange && FParentFont) {
    RunGuarded([&] { TakeWidgetFont(); });
  }
}

void TCustomListBox::contextMenuEvent(QContextMenuEvent* Event) {
  if (!FPopupMenu) {
    Event->ignore();
    return;
  }
  const QPoint P = Event->globalPos();
  RunGuarded([&] { FPopupMenu->Popup(P.x(), P.y()); });
  Event->accept();
}

void TCustomListBox::resizeEvent(QResizeEvent* Event) {
  QAbstractScrollArea::resizeEvent(Event);
  FErasePending = true;
  SyncScrollBar();
}

void TCustomListBox::showEvent(QShowEvent* Event) {
  QAbstractScrollArea::showEvent(Event);
  HandleNeeded();
  FErasePending = true;
  if (IsPopupWindow()) PopupActivation(true);
}

void TCustomListBox::hideEvent(QHideEvent* Event) {
  QAbstractScrollArea::hideEvent(Event);
  FPressedButtons = Qt::NoButton;
  FTracking = false;
  PopupActivation(false);
}

// --- A popup list's activation ----------------------------------------------------------

bool TCustomListBox::IsPopupWindow() const { return isWindow() && windowType() == Qt::Popup; }

void TCustomListBox::PopupActivation(bool Active) {
  // Qt sends a popup no activation changes of its own: it is active while
  // it is open.
  if (Active == FPopupActive) return;
  FPopupActive = Active;
  RunGuarded([&] { ActivationChanged(Active); });
}

bool TCustomListBox::event(QEvent* Event) {
  // While a popup is open, Qt gives it every press, also those outside it;
  // they come to the list itself (not to its client area), where a scroll
  // area would drop them.
  const QEvent::Type Type = Event->type();
  if (FPopupActive && (Type == QEvent::MouseButtonPress || Type == QEvent::MouseButtonDblClick)) {
    const auto* Press = static_cast<const QMouseEvent*>(Event);
    if (!rect().contains(Press->position().toPoint())) {
      ClosePopupForPress(*Press);
      Event->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(Event);
}

namespace {

// A press or release at the screen point Global, made as it is delivered
// and sent to Window. Made at once and posted, it would not keep its place:
// Qt shares a new event's point with the device's, and the next event of
// the device (the release, when it follows the press at once, as a tap on a
// touchpad's does) writes its own window's position into it, so the press
// would reach the right widget at the position the release had in the list.
void ReplayPointer(QWindow* Window, QEvent::Type Type, QPointF Global, Qt::MouseButton Button,
                   Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers, const QPointingDevice* Device) {
  const QPointF Local = Window->mapFromGlobal(Global);
  QMouseEvent Event(Type, Local, Local, Global, Button, Buttons, Modifiers, Device);
  QCoreApplication::sendEvent(Window, &Event);
}

}  // namespace

void TCustomListBox::ClosePopupForPress(const QMouseEvent& Press) {
  // A press outside an open popup list deactivates it (it hides) and is
  // then the press of the window under the pointer, as if the list had not
  // been there. Qt itself replays such a press on some platforms only, so it
  // is told not to, and the list replays it everywhere, once.
  setAttribute(Qt::WA_NoMouseReplay);
  const QPointF Global = Press.globalPosition();
  const bool PassOn = PassesPressOn(Global.toPoint());
  hide();
  if (!PassOn) return;
  QWidget* Under = QApplication::widgetAt(Global.toPoint());
  if (!Under) return;
  QWidget* Top = Under->window();
  const QWidget* Modal = QApplication::activeModalWidget();
  if (Modal && Top != Modal) return;
  QWindow* Handle = Top->windowHandle();
  if (!Handle) return;
  // The release may still come to this list's window, before the press has
  // been replayed: eventFilter passes it on after the press.
  if (QWindow* Own = windowHandle()) Own->installEventFilter(this);
  const Qt::MouseButton Button = Press.button();
  FReplayPending |= Button;
  const QPointer<TCustomListBox> Self(this);
  QMetaObject::invokeMethod(
      Handle,
      [Self, Handle, Global, Button, Buttons = Press.buttons(), Modifiers = Press.modifiers(),
       Device = Press.pointingDevice()] {
        if (Self) Self->FReplayPending &= ~Button;
        ReplayPointer(Handle, QEvent::MouseButtonPress, Global, Button, Buttons, Modifiers, Device);
      },
      Qt::QueuedConnection);
  FReplayWindow = Handle;
}

bool TCustomListBox::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::MouseButtonRelease && Watched == windowHandle() && FReplayWindow) {
    const auto* Release = static_cast<const QMouseEvent*>(Event);
    if (FReplayPending & Release->button()) {
      FReplayPending &= ~Release->button();
      QWindow* Handle = FReplayWindow;
      QMetaObject::invokeMethod(
          Handle,
          [Handle, Global = Release->globalPosition(), Button = Release->button(), Buttons = Release->buttons(),
           Modifiers = Release->modifiers(), Device = Release->pointingDevice()] {
            ReplayPointer(Handle, QEvent::MouseButtonRelease, Global, Button, Buttons, Modifiers, Device);
          },
          Qt::QueuedConnection);
      return true;
    }
  }
  return QAbstractScrollArea::eventFilter(Watched, Event);
}
