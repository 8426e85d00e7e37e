#pragma once
// What the toolkit's input handlers are given: mouse buttons, the shift
// state, key codes (the desktop's virtual keys) and the event types that a
// control publishes for them.

#include <cstdint>
#include <functional>

#include <Qt>

class QObject;

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

enum TShiftFlag : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

// A set of TShiftFlag values.
class TShiftState {
 public:
  constexpr TShiftState() = default;
  constexpr TShiftState(std::initializer_list<TShiftFlag> Flags) {
    for (TShiftFlag Flag : Flags) Include(Flag);
  }
  constexpr bool Contains(TShiftFlag Flag) const { return (Bits & Bit(Flag)) != 0; }
  constexpr void Include(TShiftFlag Flag) { Bits = uint8_t(Bits | Bit(Flag)); }
  constexpr bool Empty() const { return Bits == 0; }
  friend constexpr bool operator==(TShiftState, TShiftState) = default;

 private:
  static constexpr uint8_t Bit(TShiftFlag Flag) { return uint8_t(1u << Flag); }
  uint8_t Bits = 0;
};

// Virtual key codes.
constexpr uint16_t VK_BACK = 8;
constexpr uint16_t VK_TAB = 9;
constexpr uint16_t VK_RETURN = 13;
constexpr uint16_t VK_SHIFT = 16;
constexpr uint16_t VK_CONTROL = 17;
constexpr uint16_t VK_MENU = 18;
constexpr uint16_t VK_ESCAPE = 27;
constexpr uint16_t VK_SPACE = 32;
constexpr uint16_t VK_PRIOR = 33;  // Page Up
constexpr uint16_t VK_NEXT = 34;   // Page Down
constexpr uint16_t VK_END = 35;
constexpr uint16_t VK_HOME = 36;
constexpr uint16_t VK_LEFT = 37;
constexpr uint16_t VK_UP = 38;
constexpr uint16_t VK_RIGHT = 39;
constexpr uint16_t VK_DOWN = 40;
constexpr uint16_t VK_INSERT = 45;
constexpr uint16_t VK_DELETE = 46;
constexpr uint16_t VK_F1 = 112;

// The virtual key of a Qt key: letters and digits as their upper-case ASCII
// codes, function keys from VK_F1; 0 for a key without one.
uint16_t VirtualKeyOf(int QtKey);
TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons = Qt::NoButton);

// Event types. Sender is always the control that raises the event.
using TNotifyEvent = std::function<void(QObject* Sender)>;
using TMouseEvent = std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;
using TMouseMoveEvent = std::function<void(QObject* Sender, TShiftState Shift, int32_t X, int32_t Y)>;
using TKeyEvent = std::function<void(QObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(QObject* Sender, char16_t& Key)>;
using TMeasureItemEvent = std::function<void(QObject* Sender, int32_t Index, int32_t& Height)>;
using TDragDropEvent = std::function<void(QObject* Sender, QObject* Source, int32_t X, int32_t Y)>;
using TDragOverEvent = std::function<void(QObject* Sender, QObject* Source, int32_t X, int32_t Y, bool& Accept)>;
using TEndDragEvent = std::function<void(QObject* Sender, QObject* Target, int32_t X, int32_t Y)>;
using TStartDragEvent = std::function<void(QObject* Sender)>;
