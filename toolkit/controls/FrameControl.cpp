#include "toolkit/controls/FrameControl.h"

#include <algorithm>

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

void DrawCheckFrameControl(QPainter& Painter, const QWidget& Widget, const TRect& Glyph, uint32_t Flags) {
  QStyleOptionButton Option;
  Option.rect = QRect(Glyph.Left, Glyph.Top, std::max(0, Glyph.Width()), std::max(0, Glyph.Height()));
  Option.direction = Widget.layoutDirection();
  Option.fontMetrics = Widget.fontMetrics();
  Option.palette = Widget.palette();
  const bool Inactive = (Flags & DFCS_INACTIVE) != 0;
  // The style paints with the palette's current group; the active one keeps
  // the glyph the same whether or not the window has the focus.
  Option.palette.setCurrentColorGroup(Inactive ? QPalette::Disabled : QPalette::Active);
  Option.state = Inactive ? QStyle::State_None : QStyle::State_Enabled;
  if (Flags & DFCS_CHECKED)
    Option.state |= (Flags & DFCS_BUTTON3STATE) ? QStyle::State_NoChange : QStyle::State_On;
  else
    Option.state |= QStyle::State_Off;
  Painter.save();
  Widget.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &Option, &Painter, &Widget);
  Painter.restore();
}
