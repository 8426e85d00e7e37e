#pragma once
// TPopupListBox: the drop-down list of values that a TZendry opens under a
// parameter. A standard list box whose window is a top-level popup (WS_POPUP,
// not WS_CHILD), created hidden and without a parent; the control gives it a
// parent when it shows it (TZendry::ShowParamList).
//
// While it is shown it holds the keyboard. Enter writes the selected entry
// through the control's CommitParamValue, a left-button release (of a press
// in the list) through SelectParamValue; both, and Escape, give the keyboard
// focus back to the control and hide the list. Losing the activation (a
// press outside it, another window becoming active) only hides it.
//
// Something other than a control (a view's item delegate) opens it with
// ShowValues and a choice callback instead: the same list, the same keys,
// the chosen entry handed to the callback.

#include <cstdint>
#include <functional>
#include <string>

#include <QPoint>
#include <QPointer>

#include "toolkit/controls/ItemTracker.h"
#include "toolkit/controls/ListBox.h"

class TStrings;
class TZendry;

class TPopupListBox : public TListBox {
  Q_OBJECT

 public:
  explicit TPopupListBox(QWidget* Owner = nullptr);

  // The list's width from its entries: 10 pixels more than the widest, plus
  // the scroll bar when there is one, but no wider than the screen it
  // stands on (its available area).
  void FitListWidth();
  // What entry Index shows: its text, or, when that is wider than the
  // list's client area, as much of it as fits followed by "…". A choice
  // writes the whole text.
  std::string DrawnItemText(int32_t Index) override;
  // Moves the list from where it stands onto the available area of the
  // screen it starts on: left far enough to end at the right edge; above
  // AboveBottom (its bottom edge there) when it would pass the bottom edge;
  // never beyond the left or top edge.
  void KeepOnScreen(int32_t AboveBottom);

  // What a choice does when no control opened the list: Committed is true
  // for Enter, false for a left-button release. Called after the list has
  // hidden and given the keyboard back, only when an entry is selected.
  using TChoice = std::function<void(const std::string& Value, bool Committed)>;
  // Whether a press at the screen point Global is on what opened the list
  // (the pressed parameter): such a press closes the list and goes no
  // further, as a press on a combo box closes the combo's list instead of
  // opening it again.
  using TOpenerTest = std::function<bool(QPoint Global)>;
  // Opens the list for Owner: owned by it (a popup over it, in its font when
  // it is a list box), its top-left at the screen point (X, Y), kept on the
  // screen (above AboveBottom, a screen row, when it would pass the bottom),
  // filled with Values, the entry equal to Current (ASCII letters ignoring
  // case) selected, holding the keyboard. Enter, a release and Escape give
  // the keyboard back to Owner. Choice replaces any control's write-back.
  // With EndAtX the list's right edge, not its left, is at X. A press that
  // IsOpener says is on what opened the list only closes it.
  void ShowValues(QWidget* Owner, int32_t X, int32_t Y, int32_t AboveBottom, const TStrings& Values,
                  const std::string& Current, TChoice Choice, bool EndAtX = false, TOpenerTest IsOpener = nullptr);

  const std::string& ParamHref() const { return FParamHref; }
  TZendry* ParamOwner() const { return FParamOwner; }
  // The item whose parameter the list edits (the pressed item), followed
  // through the owner's edits while the list is open; -1 once it is gone.
  int32_t ParamIndex() const { return FParamItem.Index(); }

 protected:
  void CreateParams(TCreateParams& Params) override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void ActivationChanged(bool Active) override;
  // A press on the parameter the list was opened for only closes it.
  bool PassesPressOn(QPoint Global) override;
  // The whole text of an entry shown cut short, as its hint.
  bool HintShow(THintInfo& Info) override;

 private:
  friend class TZendry;
  // Hides the list and gives the keyboard focus back to the control.
  void CloseToOwner();

  // The steps of showing, shared by the control and ShowValues. With EndAtX
  // the list's right edge, not its left, is at X (a right-to-left layout).
  void Open(QWidget* Owner, int32_t X, int32_t Y, int32_t AboveBottom, const TStrings& Values,
            const std::string& Current, bool EndAtX = false);
  // The selected entry to whoever opened the list.
  void Choose(const std::string& Value, bool Committed);

  std::string FParamHref;
  QPointer<TZendry> FParamOwner;  // not owned; null once it is gone
  TItemTracker FParamItem;
  TChoice FChoice;
  TOpenerTest FIsOpener;
  bool FOpening = false;  // between Open's first step and its last
  bool FClosing = false;  // hiding itself on Enter, Escape or a release
  QPointer<QWidget> FFocusBack;  // who gets the keyboard back
};
