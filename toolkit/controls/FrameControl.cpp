/*
 * Paints a check box through QStyle by translating the DFCS bits into style option flags.
 */
#include "toolkit/controls/FrameControl.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

void DrawFrameControl(QPainter& DC, const TRect& Glyph, uint32_t Type, uint32_t State, const QWidget* Widget) {
  if (Type != DFC_BUTTON || Glyph.IsEmpty()) return;
  QStyleOptionButton Option;
  if (Widget) Option.initFrom(Widget);
  Option.rect = QRect(Glyph.Left, Glyph.Top, Glyph.Width(), Glyph.Height());
  // initFrom copied the widget's live state; these flags are cleared so that State alone decides
  // them and no focus or hover shows.
  Option.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange | QStyle::State_HasFocus |
                    QStyle::State_MouseOver | QStyle::State_Enabled);
  if (!(State & DFCS_INACTIVE)) Option.state |= QStyle::State_Enabled;
  // DFCS_BUTTON3STATE counts only together with DFCS_CHECKED: 0x0408 draws partly checked, 0x0008
  // alone draws unchecked.
  if (!(State & DFCS_CHECKED))
    Option.state |= QStyle::State_Off;
  else if (State & DFCS_BUTTON3STATE)
    Option.state |= QStyle::State_NoChange;
  else
    Option.state |= QStyle::State_On;
  Option.palette.setCurrentColorGroup((State & DFCS_INACTIVE) ? QPalette::Disabled : QPalette::Active);
  QStyle* Style = Widget ? Widget->style() : QApplication::style();
  // A style may change the pen, brush or other painter settings, so they are put back for the
  // caller.
  DC.save();
  Style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &Option, &DC, Widget);
  DC.restore();
}
