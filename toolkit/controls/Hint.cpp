#include "toolkit/controls/Hint.h"

#include <QString>
#include <QToolTip>

namespace {

// QToolTip puts a tip this far right of and below the point it is given.
constexpr int TipOffsetX = 2;
constexpr int TipOffsetY = 16;

}  // namespace

TPoint DefaultHintPos(TPoint ScreenPos) { return TPoint{ScreenPos.X + TipOffsetX, ScreenPos.Y + TipOffsetY}; }

void ShowHintText(const std::string& Text, TPoint HintPos, QWidget* Widget) {
  if (Text.empty()) {
    QToolTip::hideText();
    return;
  }
  QToolTip::showText(QPoint(HintPos.X - TipOffsetX, HintPos.Y - TipOffsetY), QString::fromStdString(Text), Widget);
}

void CancelHint() { QToolTip::hideText(); }
