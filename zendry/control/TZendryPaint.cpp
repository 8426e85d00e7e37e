// TZendry: item painting. The owner-draw request becomes the item's check box
// at its level (none for a header), its text area filled in the window or
// highlight colours, its markup drawn by DrawMarkup, and with ShowSelection a
// focus rectangle; the erase step carries the paint suppression.
//
// Each item paints within its own rectangle (the last one down to the bottom
// of the client area), so text that the markup rotates, shadows or sets in a
// font taller than the row never reaches a neighbour, which a repaint of the
// hovered anchor alone would not mend. An exception from DrawMarkup (a bitmap
// file that exists but cannot be read) stays inside the item: it keeps what
// was painted, the failure is reported once per text as a warning, and the
// other items paint as usual.
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include <QPainter>
#include <QPixmap>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QtGlobal>

#include "toolkit/controls/CanvasBinding.h"
#include "toolkit/controls/ExceptionBoundary.h"
#include "toolkit/controls/FrameControl.h"
#include "toolkit/qt/QtCanvas.h"
#include "zendry/control/CheckMetrics.h"
#include "zendry/control/TZendry.h"
#include "zendry/markup/DrawMarkup.h"
#include "zendry/markup/ElideMarkup.h"
#include "zendry/markup/MarkupLayout.h"

namespace {

TRect Intersection(const TRect& A, const TRect& B) {
  return TRect{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
               std::min(A.Bottom, B.Bottom)};
}

// The longest part of a failing text that a warning quotes.
constexpr size_t QuotedTextLength = 200;

}  // namespace

void TZendry::HandleDrawItem(const TDrawItemStruct& Request) {
  if (Request.ItemID < 0 || !Request.DC) return;
  const int32_t Index = Request.ItemID;
  TRect TextArea = Request.ItemRect;
  if (!ItemHeader(Index)) {
    if (ItemDirection() == tdRightToLeft)
      TextArea.Right -= CheckAreaWidth(Index);
    else
      TextArea.Left += CheckAreaWidth(Index);
  }
  TCanvasBinding Binding(*this, *Request.DC);
  TRect Own = Request.ItemRect;
  if (Index == Count() - 1) Own.Bottom = std::max(Own.Bottom, ClientRect().Bottom);
  // What the item draws goes through the canvas (the style's glyphs through
  // its painter, which it hands out clipped), so the clip need not be set on
  // the painter for what lies inside it.
  if (TQtCanvas* Bound = BoundCanvas())
    Bound->SetDrawingClip(Own);
  else
    Canvas().SetClipRect(Own);
  PaintItem(Index, TextArea, Request.ItemState);
}

void TZendry::PaintItem(int32_t Index, const TRect& Rect, uint32_t State) {
  if (FSkipPaintCount > 0) return;
  TCanvas& C = Canvas();
  TRect R = Rect;

  const bool LookEnabled = Enabled() && ItemEnabled(Index);
  if (!ItemHeader(Index))
    PaintCheckBox(CheckCell(R), ItemState(Index), LookEnabled);

  const bool Selected = (State & odSelected) && FShowSelection;
  TFont Font = C.Font();
  TColor Param;
  if (Selected) {
    C.SetBrushColor(clHighlight);
    C.SetPenColor(clHighlight);
    Font.Color = clHighlightText;
    Param = clHighlightText;
  } else {
    C.SetBrushColor(clWindow);
    C.SetPenColor(clWindow);
    Font.Color = clWindowText;
    Param = FParamColor;
  }
  // A disabled look greys the whole text, its parameters too: a green value in
  // a greyed item would read as one the user can still change.
  if (!LookEnabled) Font.Color = Param = clGrayText;
  C.SetFont(Font);

  if (Index == Count() - 1) R.Bottom = ClientRect().Bottom;
  C.Rectangle(R);

  // The item is painted with the hover, the keyboard's parameter focus (on
  // the focused, current, item only) and the selection's colours.
  TMarkupPaintOptions Paint;
  Paint.FocusAnchor = (State & odFocused) ? ParamFocus() : -1;
  Paint.HoverAnchor = Index == FHoverItem ? FHoverAnchor : -1;
  Paint.Hover = FHover;
  Paint.Selected = Selected;
  Paint.ParamColor = Param;
  Paint.HoverColor = FHoverColor;
  Paint.HoverFontColor = FHoverFontColor;
  Paint.ShadowColor = FShadowColor;
  Paint.ShadowOffset = FShadowOffset;
  const int32_t Focus = Paint.FocusAnchor;
  try {
    if (FElide) {
      TMarkupOptions Options;
      static_cast<TMarkupPaintOptions&>(Options) = Paint;
      Options.Images = FImages;
      Options.LayoutDirection = ItemDirection();
      TMarkupResults Results;
      DrawMarkupElided(C, ItemText(Index), R, maPaint, Options, Results);
    } else {
      PaintItemMarkup(Index, C, R, Paint);
    }
  } catch (...) {
    ReportPaintFailure(Index, std::current_exception());
  }

  // The focus is on the item or on one of its parameters, not on both: the
  // two dotted frames would cancel each other where they meet. Without
  // ShowSelection, a keyboard user still sees the current item: the style's
  // focus frame around its own row, until the pointer is used.
  if (!(State & odFocused) || Focus >= 0) return;
  if (FShowSelection)
    C.DrawFocusRect(R);
  else if (FFocusVisible)
    DrawFocusFrame(Rect);
}

void TZendry::DrawFocusFrame(const TRect& R) {
  QPainter* DC = CanvasPainter();
  if (!DC) return;
  // The style draws straight onto the painter: the canvas's clip first.
  TCanvas& C = Canvas();
  C.SetClipRect(C.ClipRect());
  QStyleOptionFocusRect Option;
  Option.initFrom(this);
  Option.rect = QRect(R.Left, R.Top, R.Width(), R.Height());
  Option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
  Option.backgroundColor = palette().color(QPalette::Base);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Option, DC, this);
}

void TZendry::ReportPaintFailure(int32_t Index, std::exception_ptr Error) {
  const std::string_view Text = ItemText(Index);
  if (!FPaintFailures.emplace(Text).second) return;
  const std::string Quoted(Text.substr(0, QuotedTextLength));
  qWarning("TZendry: item %d painted in part: %s (text: %s%s)", Index, ExceptionMessage(Error).c_str(),
           Quoted.c_str(), Text.size() > QuotedTextLength ? "..." : "");
}

void TZendry::PaintCheckBox(const TRect& Cell, TItemState CheckState, bool Enabled) {
  TCanvas& C = Canvas();
  TQtCanvas* Bound = BoundCanvas();
  if (!Bound) return;
  TRect G;
  G.Left = Cell.Left + (Cell.Width() - CheckWidth()) / 2;
  G.Top = Cell.Top + (Cell.Height() - CheckHeight()) / 2;
  G.Right = G.Left + CheckWidth();
  G.Bottom = G.Top + CheckHeight();

  uint32_t Flags = DFCS_BUTTONCHECK;
  if (CheckState == isChecked)
    Flags |= DFCS_CHECKED;
  else if (CheckState != isUnchecked)
    Flags |= DFCS_BUTTON3STATE | DFCS_CHECKED;
  if (!Enabled) Flags |= DFCS_INACTIVE;

  // The glyph of each look is drawn once and copied from then on, where the
  // painter maps pixels onto whole device pixels; elsewhere it is drawn.
  if (const QPixmap* Glyph = CheckGlyph(Bound->PainterState(), Flags)) {
    Bound->DrawPixmap(QPoint(G.Left, G.Top), *Glyph);
    return;
  }
  DrawCheckGlyph(C, Bound->Painter(), G, Flags);
}

void TZendry::DrawCheckGlyph(TCanvas& C, QPainter& DC, const TRect& G, uint32_t Flags) {
  const std::optional<TRect> Saved = C.ClipRect();
  if (!FFlat) {
    // The glyph goes straight onto the painter: the clip in force is the
    // canvas's own again first.
    C.SetClipRect(Saved);
    DrawFrameControl(DC, G, DFC_BUTTON, Flags, this);
    return;
  }
  // Only the inside of the glyph shows: its two-pixel border is clipped away.
  const TRect Inside{G.Left + 2, G.Top + 2, G.Right - 2, G.Bottom - 2};
  C.SetClipRect(Saved ? Intersection(*Saved, Inside) : Inside);
  DrawFrameControl(DC, G, DFC_BUTTON, Flags, this);
  C.SetClipRect(Saved);
  // A one-pixel frame right around the visible inside; the outermost ring of
  // the glyph's rectangle is left as it was.
  const TBrushStyle BrushStyle = C.BrushStyle();
  const TColor BrushColor = C.BrushColor();
  const TColor PenColor = C.PenColor();
  C.SetBrushStyle(bsClear);
  C.SetPenColor(clBtnShadow);
  C.Rectangle(TRect{G.Left + 1, G.Top + 1, G.Right - 1, G.Bottom - 1});
  C.SetBrushStyle(BrushStyle);
  C.SetBrushColor(BrushColor);
  C.SetPenColor(PenColor);
}

const QPixmap* TZendry::CheckGlyph(const QPainter& DC, uint32_t Flags) {
  // Only a painter that moves by whole pixels and scales by a whole ratio
  // puts a copied glyph on the very device pixels the style would draw.
  const QTransform Device = DC.deviceTransform();
  if (Device.type() > QTransform::TxScale || Device.m11() != Device.m22() || Device.m11() < 1 ||
      Device.m11() != std::floor(Device.m11()) || Device.dx() != std::floor(Device.dx()) ||
      Device.dy() != std::floor(Device.dy()))
    return nullptr;
  const TCheckGlyphKey Key{Flags, FFlat, style(), palette().cacheKey(), viewport()->palette().cacheKey(),
                           Device.m11(), CheckWidth(), CheckHeight()};
  for (const TCheckGlyph& Glyph : FCheckGlyphs)
    if (Glyph.Key == Key) return &Glyph.Pixmap;
  // A look seen for the first time: the style (or the palette) may have
  // changed, so the glyphs of older looks go when there are many.
  if (FCheckGlyphs.size() >= MaxCheckGlyphs) FCheckGlyphs.clear();
  QPixmap Pixmap(int(CheckWidth() * Key.Ratio), int(CheckHeight() * Key.Ratio));
  Pixmap.setDevicePixelRatio(Key.Ratio);
  Pixmap.fill(Qt::transparent);
  {
    QPainter Painter(&Pixmap);
    TQtCanvas Glyph(Painter);
    Glyph.SetPalette(viewport()->palette());
    Glyph.SetFont(Font());
    DrawCheckGlyph(Glyph, Painter, TRect{0, 0, CheckWidth(), CheckHeight()}, Flags);
  }
  FCheckGlyphs.push_back(TCheckGlyph{Key, std::move(Pixmap)});
  return &FCheckGlyphs.back().Pixmap;
}

bool TZendry::EraseBackground(QPainter& DC, const TRect& Rect) {
  const bool Erased = FSkipPaintCount > 0 ? false : EraseCheckAreas(DC, Rect);
  FSkipPaintCount = 0;
  return Erased;
}

bool TZendry::EraseCheckAreas(QPainter& DC, const TRect& Rect) {
  // Every item of the paint fills its text area itself (the last one down
  // to the bottom), right after this erase: only what no item fills, the
  // check areas, is erased, so that each row's background is filled once.
  const int32_t N = Count();
  if (N == 0) return TCustomListBox::EraseBackground(DC, Rect);
  const int32_t Row = std::max(1, ItemHeight());
  const int32_t First = std::clamp(TopIndex() + std::max(0, Rect.Top) / Row, 0, N - 1);
  for (int32_t I = First; I < N; ++I) {
    TRect Strip = ItemRect(I);
    if (Strip.Top >= Rect.Bottom) break;
    if (I == N - 1) Strip.Bottom = std::max(Strip.Bottom, ClientHeight());
    if (ItemDirection() == tdRightToLeft)
      Strip.Left = Strip.Right - CheckAreaWidth(I);
    else
      Strip.Right = Strip.Left + CheckAreaWidth(I);
    Strip = Intersection(Strip, Rect);
    if (!Strip.IsEmpty()) TCustomListBox::EraseBackground(DC, Strip);
  }
  // Above the first item (a paint that starts above it cannot happen, but a
  // rectangle reaching past the client area may).
  const TRect Above = Intersection(Rect, TRect{Rect.Left, Rect.Top, Rect.Right, ItemRect(First).Top});
  if (!Above.IsEmpty()) TCustomListBox::EraseBackground(DC, Above);
  return true;
}
