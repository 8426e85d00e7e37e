#pragma once
// TPopupListBox: the drop-down list of values that a TZendry opens under a
// parameter. A standard list box whose window is a top-level popup (WS_POPUP,
// not WS_CHILD), created hidden and without a parent; the control gives it a
// parent when it first shows it.

#include <string>

#include "toolkit/controls/ListBox.h"

class TZendry;

class TPopupListBox : public TListBox {
  Q_OBJECT

 public:
  explicit TPopupListBox(QWidget* Owner = nullptr);

  // The list's width from its entries: 10 pixels more than the widest, plus
  // the scroll bar when there is one.
  void FitListWidth();

  const std::string& ParamHref() const { return FParamHref; }
  TZendry* ParamOwner() const { return FParamOwner; }

 protected:
  void CreateParams(TCreateParams& Params) override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void ActivationChanged(bool Active) override;

 private:
  friend class TZendry;
  std::string FParamHref;
  TZendry* FParamOwner = nullptr;  // not owned
};
