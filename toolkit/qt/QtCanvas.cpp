#include "toolkit/qt/QtCanvas.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <utility>

#include <QBrush>
#include <QPainter>
#include <QList>
#include <QTransform>

#include "toolkit/qt/QtBitmapLoader.h"
#include "toolkit/qt/QtCoordinates.h"
#include "toolkit/qt/QtSystemColors.h"

namespace {

// A cell or line wider than this is cut to what can show before it is drawn.
constexpr int64_t WideExtent = 1 << 15;
// A long run's characters are drawn in stretches of at most this many units.
constexpr qsizetype SliceUnits = 1024;

}  // namespace

TQtCanvas::TQtCanvas(QPainter& Painter) : TQtMeasuringCanvas(Painter.device()), FPainter(Painter) {
  FShapesRuns = true;  // what it measures it draws
  FOwnClipOnly = !FPainter.hasClipping();
  FGlyphsToPixels = FPainter.deviceTransform().type() <= QTransform::TxTranslate;
  FPainter.save();
  ResetPainter();
  FReset.Pen = FPainter.pen();
  FReset.Brush = FPainter.brush();
  FReset.Font = FPainter.font();
  FReset.Background = FPainter.background();
  FReset.BackgroundMode = FPainter.backgroundMode();
  FReset.Hints = FPainter.renderHints();
  FReset.Opacity = FPainter.opacity();
  FReset.World = FPainter.worldTransform();
  FReset.WorldEnabled = FPainter.worldMatrixEnabled();
  FReset.ViewEnabled = FPainter.viewTransformEnabled();
  FReset.Window = FPainter.window();
  FReset.Viewport = FPainter.viewport();
}

TQtCanvas::~TQtCanvas() {
  DrawHeldGlyphs();
  FPainter.restore();
}

qreal TQtCanvas::DeviceRatio() const {
  const QTransform Device = FPainter.deviceTransform();
  if (Device.type() > QTransform::TxScale || Device.m11() != Device.m22() || Device.m11() <= 0) return 1;
  return Device.m11();
}

QColor TQtCanvas::Resolve(TColor Color) const {
  if (Color == clNone) return QColor();
  // The canvas's own palette and a colour of its own never resolve otherwise:
  // the last four such colours are kept.
  if (!FPalette && IsSystemColor(Color)) return ResolveColor(Color);
  for (const TResolved& Each : FResolved)
    if (Each.Color == Color) return Each.Value;
  TResolved& Slot = FResolved[FNextResolved];
  FNextResolved = uint8_t((FNextResolved + 1) % std::size(FResolved));
  Slot.Value = FPalette ? ResolveColor(Color, *FPalette) : ResolveColor(Color);
  Slot.Color = Color;
  return Slot.Value;
}

void TQtCanvas::ResetPainter() {
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  FPainter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  FPainter.setBrushOrigin(0, 0);  // tiles are laid from their own origin
  // A run reads in its own direction, whatever the widget's: the engine cuts
  // lines where the direction changes and places the pieces itself, so a
  // left-to-right word keeps its trailing blank at its right on a
  // right-to-left widget, and a right-to-left piece keeps its marks at its left.
  FPainter.setLayoutDirection(Qt::LayoutDirectionAuto);
  // Qt turns an intersection with no clipping in force into a replacement, so
  // this honours the painter's own clip when it has one.
  if (FClip) FPainter.setClipRect(ToQRect(*FClip), Qt::IntersectClip);
  FRunClip.reset();
  FClipPending = false;
}

void TQtCanvas::ApplyPendingClip() {
  DrawHeldGlyphs();
  FClipPending = false;
  if (FClip) FPainter.setClipRect(ToQRect(*FClip), Qt::ReplaceClip);
}

bool TQtCanvas::ClipHolds(const QRect& Reach) const { return !FClip || ToQRect(*FClip).contains(Reach); }

QRect TQtCanvas::VisibleArea() const {
  QRect Area(-MaxCoordinate, -MaxCoordinate, 2 * MaxCoordinate, 2 * MaxCoordinate);
  if (const QPaintDevice* Device = FPainter.device()) {
    bool Invertible = false;
    // A widget's size is in its own coordinates, while the device transform
    // of a widget's paint event also holds the widget's offset in its window
    // (painting goes to the window's backing store) and the screen's device
    // pixel ratio: for a widget the painter's own transform maps to that
    // size. Images and pixmaps give their size in device pixels, which the
    // device transform (with their ratio) reaches.
    const QTransform ToDevice =
        Device->devType() == QInternal::Widget ? FPainter.combinedTransform() : FPainter.deviceTransform();
    const QTransform ToLogical = ToDevice.inverted(&Invertible);
    if (Invertible) Area &= ToLogical.mapRect(QRectF(0, 0, Device->width(), Device->height())).toAlignedRect();
  }
  if (FPainter.hasClipping()) Area &= FPainter.clipBoundingRect().toAlignedRect();
  if (FClipPending && FClip) Area &= ToQRect(*FClip);
  return Area;
}

// --- Text ------------------------------------------------------------------------

bool TQtCanvas::ClipRun(const std::optional<QRect>& Run) {
  std::optional<QRect> Clip;
  if (FClip) Clip = ToQRect(*FClip);
  if (Run) Clip = Clip ? (*Clip & *Run) : *Run;
  if (Run && Clip->isEmpty()) return false;
  if (Run == FRunClip && !FClipPending) return true;
  DrawHeldGlyphs();
  FClipPending = false;
  FRunClip = Run;
  // With no clip of the painter's own, the canvas clip is the painter's whole
  // clip, so it is replaced rather than saved and restored.
  if (Clip)
    FPainter.setClipRect(*Clip, Qt::ReplaceClip);
  else
    FPainter.setClipping(false);
  return true;
}

void TQtCanvas::DrawRun(std::string_view Text, const TRect& Rect, TTextPlacement Placement) {
  if (FInfo.PixelSize == 0 || Text.empty() || Rect.IsEmpty()) return;
  const QColor Ink = Resolve(FFont.Color);
  const QColor Back = FBrushStyle == bsSolid ? Resolve(FBrushColor) : QColor();
  if (!Ink.isValid() && !Back.isValid()) return;

  const QRect Bounds = ToQRect(Rect);
  const int32_t CellHeight = Placement == tpBottomLeft ? FInfo.Height + FInfo.Leading : FInfo.Height;
  const int32_t Left = Bounds.left();
  const int32_t Top = Placement == tpBottomLeft ? Bounds.top() + Bounds.height() - CellHeight : Bounds.top();
  // The glyphs sit below the leading, which lies at the top of the cell.
  const int32_t Baseline = Top + (CellHeight - FInfo.Height) + FInfo.Ascent;
  const int32_t Angle = FFont.Rotation % 360;
  if (Angle != 0) return DrawTurnedRun(Text, Bounds, Left, Top, Baseline, CellHeight, Angle, Ink, Back);

  TTextCache::TRun* Run = HeldRun(Text);
  const TShapedRun* Glyphs = nullptr;
  if (Ink.isValid() && Run) {
    Glyphs = FCache.Shaped(*Run);
    if (!Glyphs && FCache.HoldsGlyphs())
      Glyphs = &FCache.SetShaped(*Run, ShapeRun(
          CurrentQFont(), [this]() -> const QFontMetrics& { return Metrics(); }, FInfo.TabWidth, Text));
    // The glyphs are laid out left to right, as drawText lays them out on a
    // painter that reads so, or that takes the direction from such a text.
    const Qt::LayoutDirection Direction = FPainter.layoutDirection();
    if (Glyphs && !(Glyphs->Drawable && (Direction == Qt::LeftToRight ||
                                         (Direction == Qt::LayoutDirectionAuto && !Glyphs->RightToLeft))))
      Glyphs = nullptr;
  }
  const int64_t Width = Run ? Run->Advance : Advance(Text);
  // Nothing shows beyond the coordinates Qt is given: a wider cell ends there.
  const QRect Cell(Left, Top, int32_t(std::min<int64_t>(Width, MaxCoordinate - Left)), CellHeight);

  // What the run can paint: its filled cell, its glyphs and their lines.
  QRect Reach = Back.isValid() ? Cell : QRect();
  bool Known = FGlyphsToPixels;
  if (Ink.isValid()) {
    if (Glyphs)
      Reach |= Glyphs->Ink.translated(Left, Baseline);
    else
      Known = false;
    if (Decorated() && Cell.width() > 0) {
      // The lines' rows, with one to spare above and below.
      const qreal Half = std::max<qreal>(FInfo.LineThickness, 1) / 2;
      qreal Above = FInfo.UnderlineY, Below = FInfo.UnderlineY;
      if (!FFont.Style.Contains(fsUnderline)) Above = Below = FInfo.StrikeOutY;
      if (FFont.Style.Contains(fsStrikeOut)) Above = std::min(Above, FInfo.StrikeOutY);
      Reach |= QRectF(Left, Baseline + Above - Half, Cell.width(), Below - Above + 2 * Half)
                   .toAlignedRect()
                   .adjusted(0, -1, 0, 1);
    }
  }
  if (!FOwnClipOnly) {
    // Over a painter clip of the host's own, a clip is cut from it and given back.
    const bool Scoped = !Known || !(Reach.isEmpty() || Bounds.contains(Reach));
    DrawHeldGlyphs();
    if (Scoped) {
      FPainter.save();
      FPainter.setClipRect(Bounds, Qt::IntersectClip);
    }
    PaintRun(Text, Glyphs, Cell, Baseline, Ink, Back);
    if (Scoped) FPainter.restore();
    return;
  }
  // Any clip that cuts what the run paints as Bounds cuts it will do, so the
  // clip in force stays when it does, and a clip set opens the sides of Bounds
  // that the run does not reach over: the runs of a line then share it.
  if (!Known) {
    if (!ClipRun(Bounds)) return;
  } else if (!Reach.isEmpty() && !(FRunClip && FRunClip->contains(Reach))) {
    if (Bounds.contains(Reach)) {
      // A clip not set yet stays so for what it would not cut.
      if (!(FClipPending && ClipHolds(Reach))) ClipRun(std::nullopt);
    } else {
      QRect Clip = Bounds;
      if (Reach.left() >= Bounds.left()) Clip.setLeft(-MaxCoordinate);
      if (Reach.top() >= Bounds.top()) Clip.setTop(-MaxCoordinate);
      if (Reach.right() <= Bounds.right()) Clip.setRight(MaxCoordinate);
      if (Reach.bottom() <= Bounds.bottom()) Clip.setBottom(MaxCoordinate);
      if (!ClipRun(Clip)) return;
    }
  }
  PaintRun(Text, Glyphs, Cell, Baseline, Ink, Back);
}

void TQtCanvas::SetInkPen(const QColor& Ink) {
  // One pen per colour and width, so setting it again is a pointer
  // comparison. Glyphs take only the pen's colour; its flat cap and width
  // are those of the underline and strike-out.
  const qreal Width = Decorated() ? FInfo.LineThickness : 1;
  if (FInkPen.color() != Ink || FInkPen.widthF() != Width) {
    // Glyphs held are drawn in the pen they came in.
    DrawHeldGlyphs();
    FInkPen = QPen(Ink, Width, Qt::SolidLine, Qt::FlatCap);
  }
  FPainter.setPen(FInkPen);
}

void TQtCanvas::DrawGlyphs(const QPointF& Origin, const QGlyphRun& Glyphs) {
  // Glyphs with lines of their own (none that ShapeRun makes) are drawn at once.
  const QGlyphRun::GlyphRunFlags Lines = QGlyphRun::GlyphRunFlags(QGlyphRun::Overline) | QGlyphRun::Underline | QGlyphRun::StrikeOut;
  if (FGroups == 0 || !FOwnClipOnly || (Glyphs.flags() & Lines)) {
    DrawHeldGlyphs();
    FPainter.drawGlyphRun(Origin, Glyphs);
    return;
  }
  if (FHeld.Parts > 0 && !(Glyphs.flags() == FHeld.Flags && Glyphs.rawFont() == FHeld.Font)) DrawHeldGlyphsNow();
  if (FHeld.Parts == 0) {
    FHeld.Parts = 1;
    FHeld.Origin = Origin;
    FHeld.First = Glyphs;
    FHeld.Font = Glyphs.rawFont();
    FHeld.Flags = Glyphs.flags();
    return;
  }
  // Positions move by whole pixels (the origins' difference), which leaves
  // them exactly where drawing each part from its own origin puts them.
  const auto Append = [this](const QGlyphRun& Part, const QPointF& Shift) {
    const QList<quint32> Indexes = Part.glyphIndexes();
    const QList<QPointF> Positions = Part.positions();
    const qsizetype Count = std::min(Indexes.size(), Positions.size());
    for (qsizetype I = 0; I < Count; ++I) {
      FHeld.Indexes.push_back(Indexes[I]);
      FHeld.Positions.push_back(Positions[I] + Shift);
    }
  };
  if (FHeld.Parts == 1) {
    FHeld.Indexes.clear();
    FHeld.Positions.clear();
    Append(FHeld.First, QPointF());
  }
  Append(Glyphs, Origin - FHeld.Origin);
  ++FHeld.Parts;
}

void TQtCanvas::DrawHeldGlyphsNow() {
  const int32_t Parts = std::exchange(FHeld.Parts, 0);
  if (Parts == 1) return FPainter.drawGlyphRun(FHeld.Origin, FHeld.First);
  FHeld.Joined.setRawFont(FHeld.Font);
  FHeld.Joined.setFlags(FHeld.Flags);
  FHeld.Joined.setRawData(FHeld.Indexes.data(), FHeld.Positions.data(), int(FHeld.Indexes.size()));
  FPainter.drawGlyphRun(FHeld.Origin, FHeld.Joined);
}

void TQtCanvas::GroupRuns(bool Group) {
  if (Group) {
    ++FGroups;
    return;
  }
  if (FGroups > 0 && --FGroups == 0) DrawHeldGlyphs();
}

void TQtCanvas::PaintRun(std::string_view Text, const TShapedRun* Glyphs, const QRect& Cell, int32_t Baseline,
                         const QColor& Ink, const QColor& Back) {
  if (Back.isValid()) {
    DrawHeldGlyphs();
    FPainter.fillRect(Cell, Back);
  }
  if (!Ink.isValid()) return;
  SetInkPen(Ink);
  if (Glyphs) {
    const QPointF Origin(Cell.left(), Baseline);
    for (const QGlyphRun& Part : Glyphs->Glyphs) DrawGlyphs(Origin, Part);
  } else {
    DrawHeldGlyphs();
    FPainter.setFont(CurrentQFont());
    DrawPlainText(Text, Cell.left(), Baseline);
  }
  if (Decorated()) {
    DrawHeldGlyphs();
    DrawLines(Cell.left(), Baseline, Cell.width());
  }
}

void TQtCanvas::DrawLines(int32_t Left, int32_t Baseline, int64_t Width) {
  qreal From = Left, To = qreal(Left) + qreal(Width);
  if (Width > WideExtent) {
    const QRect Area = VisibleArea();
    From = std::max<qreal>(From, Area.left() - 1);
    To = std::min<qreal>(To, qreal(Area.right()) + 2);
  }
  if (!(From < To)) return;
  // Flat caps: the lines cover From .. To - 1, the whole cell.
  if (FFont.Style.Contains(fsUnderline))
    FPainter.drawLine(QLineF(From, Baseline + FInfo.UnderlineY, To, Baseline + FInfo.UnderlineY));
  if (FFont.Style.Contains(fsStrikeOut))
    FPainter.drawLine(QLineF(From, Baseline + FInfo.StrikeOutY, To, Baseline + FInfo.StrikeOutY));
}

void TQtCanvas::DrawPlainText(std::string_view Text, int32_t Left, int32_t Baseline) {
  if (Text.size() <= LongRunText) {
    // drawText at a point neither expands tabs nor reads "&" as a mnemonic.
    WalkTabs(Metrics(), FInfo.TabWidth, Text, [&](int32_t Offset, std::string_view Part) {
      FPainter.drawText(QPoint(Left + Offset, Baseline), QStringOfUtf8(Part));
    });
    return;
  }
  // A long run: only the characters that can show are drawn, each stretch of
  // them from the position the walk gives its first. The margin holds what
  // glyphs reach beyond their advance (italic overhangs, marks).
  const QRect Area = VisibleArea();
  const int64_t Margin = int64_t(FInfo.Height) + 2;
  if (Area.isEmpty() || Baseline + 2 * Margin < Area.top() || Baseline - 2 * Margin > Area.bottom()) return;
  const int64_t From64 = (int64_t(Area.left()) - Left - Margin) * 64;
  const int64_t To64 = (int64_t(Area.right()) + 1 - Left + Margin) * 64;
  // Characters without advance could pile up at one point; past a few per
  // pixel nothing more would show.
  const int64_t MaxUnits = 8 * ((To64 - From64) / 64) + SliceUnits;
  QString Slice;
  int64_t SliceLeft64 = 0, Drawn = 0;
  const auto Flush = [&] {
    if (Slice.isEmpty()) return;
    FPainter.drawText(QPointF(Left + qreal(SliceLeft64) / 64, Baseline), Slice);
    Drawn += Slice.size();
    Slice.clear();
  };
  WalkLong(Text, [&](const QChar* Units, int Count, int64_t Left64, int32_t Advance64) {
    if (Count == 0 || Left64 + Advance64 < From64 || Left64 > To64 || Drawn >= MaxUnits) return Flush();
    if (Slice.isEmpty()) SliceLeft64 = Left64;
    Slice.append(Units, Count);
    if (Slice.size() >= SliceUnits) Flush();
  });
  Flush();
}

void TQtCanvas::DrawTurnedRun(std::string_view Text, const QRect& Bounds, int32_t Left, int32_t Top,
                              int32_t Baseline, int32_t CellHeight, int32_t Angle, const QColor& Ink,
                              const QColor& Back) {
  EndRunClip();
  const int64_t Width = Advance(Text);
  const QRect Cell(Left, Top, int32_t(std::min<int64_t>(Width, MaxCoordinate - Left)), CellHeight);
  FPainter.save();
  // A line is only as tall as its unrotated text, so a turned run would
  // rarely fit the run rectangle: it is clipped to the rectangle's columns
  // only, and above and below by the canvas clip alone.
  FPainter.setClipRect(QRect(Bounds.left(), -MaxCoordinate, Bounds.width(), 2 * MaxCoordinate), Qt::IntersectClip);
  // Turned counter-clockwise on the screen (whose y axis points down) about
  // the left end of the baseline, so the text keeps its baseline's start;
  // then moved right by as much as the turned cell reaches left of the
  // run's start (the glyphs' tops at 90 degrees), which would be clipped.
  QTransform Turn;
  Turn.translate(Left, Baseline);
  Turn.rotate(-double(Angle));
  Turn.translate(-Left, -Baseline);
  const int32_t Reach = Left - qRound(Turn.mapRect(QRectF(Cell)).left());
  FPainter.translate(std::max(0, Reach), 0);
  FPainter.setTransform(Turn, true);
  if (Back.isValid()) FPainter.fillRect(Width > WideExtent ? Cell & VisibleArea() : Cell, Back);
  if (Ink.isValid()) {
    FPainter.setFont(CurrentQFont());
    SetInkPen(Ink);
    DrawPlainText(Text, Left, Baseline);
    if (Decorated()) DrawLines(Left, Baseline, Cell.width());
  }
  FPainter.restore();
}

// --- Shapes --------------------------------------------------------------------

void TQtCanvas::Rectangle(const TRect& Rect) {
  const QRect R = ToQRect(Rect);
  EndRunClip(&R);
  if (R.isEmpty()) return;
  QColor Fill;
  if (FBrushStyle == bsSolid) {
    Fill = Resolve(FBrushColor);
    if (Fill.isValid()) FPainter.fillRect(R, Fill);
  }
  const QColor Pen = Resolve(FPenColor);
  if (!Pen.isValid()) return;
  // Opaque edges in the fill's own colour would only paint its pixels again
  // (a list item's background is drawn so).
  if (Pen == Fill && Pen.alpha() == 255) return;
  // Edges as one-pixel fills: exact pixels whatever the painter's pen model.
  FPainter.fillRect(QRect(R.left(), R.top(), R.width(), 1), Pen);
  if (R.height() > 1) FPainter.fillRect(QRect(R.left(), R.bottom(), R.width(), 1), Pen);
  if (R.height() > 2) {
    FPainter.fillRect(QRect(R.left(), R.top() + 1, 1, R.height() - 2), Pen);
    if (R.width() > 1) FPainter.fillRect(QRect(R.right(), R.top() + 1, 1, R.height() - 2), Pen);
  }
}

void TQtCanvas::LineTo(int32_t X, int32_t Y) {
  EndRunClip();
  const TPoint From = FPenPos;
  MoveTo(X, Y);
  const TPoint To = FPenPos;
  const QColor Pen = Resolve(FPenColor);
  if (!Pen.isValid() || From == To) return;
  if (From.Y == To.Y) {
    const int32_t Left = To.X > From.X ? From.X : To.X + 1;
    FPainter.fillRect(QRect(Left, From.Y, std::abs(To.X - From.X), 1), Pen);
  } else if (From.X == To.X) {
    const int32_t Top = To.Y > From.Y ? From.Y : To.Y + 1;
    FPainter.fillRect(QRect(From.X, Top, 1, std::abs(To.Y - From.Y)), Pen);
  } else {
    // A flat cap leaves the end point out, as for the straight cases; one
    // pixel wide on a HiDPI device too.
    QPen Line(Pen, DeviceRatio(), Qt::SolidLine, Qt::FlatCap);
    Line.setCosmetic(true);
    FPainter.save();
    FPainter.setPen(Line);
    FPainter.drawLine(QPoint(From.X, From.Y), QPoint(To.X, To.Y));
    FPainter.restore();
  }
}

void TQtCanvas::DrawFocusRect(const TRect& Rect) {
  EndRunClip();
  const QRect R = ToQRect(Rect);
  if (R.isEmpty()) return;
  // Only the part that can show is walked: the device, and the clip in force.
  const QRect Visible = R & VisibleArea();
  if (Visible.isEmpty()) return;

  // Every other pixel of the border, on a checkerboard fixed to the
  // coordinates, so that drawing the same rectangle again inverts the same
  // pixels back. The four edges do not overlap: no pixel is inverted twice.
  // Each dot is a whole pixel, however many device pixels it covers.
  QList<QRect> Dots;
  const auto Row = [&](int Y) {
    if (Y < Visible.top() || Y > Visible.bottom()) return;
    for (int X = Visible.left(); X <= Visible.right(); ++X)
      if (((X + Y) & 1) == 0) Dots << QRect(X, Y, 1, 1);
  };
  const auto Column = [&](int X) {
    if (X < Visible.left() || X > Visible.right()) return;
    for (int Y = std::max(R.top() + 1, Visible.top()); Y <= std::min(R.bottom() - 1, Visible.bottom()); ++Y)
      if (((X + Y) & 1) == 0) Dots << QRect(X, Y, 1, 1);
  };
  Row(R.top());
  if (R.height() > 1) Row(R.bottom());
  Column(R.left());
  if (R.width() > 1) Column(R.right());
  if (Dots.isEmpty()) return;

  FPainter.save();
  // Difference with white inverts each channel of an opaque pixel: 255 - c,
  // which a second pass turns back into c.
  FPainter.setCompositionMode(QPainter::CompositionMode_Difference);
  FPainter.setRenderHint(QPainter::Antialiasing, false);
  FPainter.setPen(Qt::NoPen);
  FPainter.setBrush(Qt::white);
  FPainter.drawRects(Dots);
  FPainter.restore();
}

// --- Clipping ------------------------------------------------------------------

void TQtCanvas::SetDrawingClip(const TRect& Clip) {
  DrawHeldGlyphs();
  FClip = Clip;
  if (ResetInPlace(/*Pending*/ true)) return;
  FPainter.restore();
  FPainter.save();
  ResetPainter();
}

void TQtCanvas::SetClipRect(const std::optional<TRect>& Clip) {
  DrawHeldGlyphs();
  FClip = Clip;
  if (ResetInPlace(/*Pending*/ false)) return;
  // Back to the painter's own state of construction, its clipping exact.
  FPainter.restore();
  FPainter.save();
  ResetPainter();
}

bool TQtCanvas::ResetInPlace(bool Pending) {
  // A restore and save cost as much as a row's text: most clips set (one per
  // list item) find the painter as the canvas left it, its pen and font
  // aside, and set those back instead.
  if (!FOwnClipOnly) return false;
  const QPainter& P = FPainter;
  if (P.compositionMode() != QPainter::CompositionMode_SourceOver || P.renderHints() != FReset.Hints ||
      P.brushOrigin() != QPointF(0, 0) || P.layoutDirection() != Qt::LayoutDirectionAuto ||
      P.opacity() != FReset.Opacity || P.backgroundMode() != FReset.BackgroundMode ||
      P.worldMatrixEnabled() != FReset.WorldEnabled || P.viewTransformEnabled() != FReset.ViewEnabled ||
      P.worldTransform() != FReset.World || P.window() != FReset.Window || P.viewport() != FReset.Viewport ||
      P.background() != FReset.Background)
    return false;
  if (P.pen() != FReset.Pen) FPainter.setPen(FReset.Pen);
  if (P.brush() != FReset.Brush) FPainter.setBrush(FReset.Brush);
  if (P.font() != FReset.Font) FPainter.setFont(FReset.Font);
  // With no clip of the painter's own, the canvas clip is the painter's whole
  // clip; one left pending leaves the painter unclipped until it is set.
  FClipPending = Pending && FClip;
  if (FClip && !Pending)
    FPainter.setClipRect(ToQRect(*FClip), Qt::ReplaceClip);
  else if (P.hasClipping())
    FPainter.setClipping(false);
  FRunClip.reset();
  return true;
}

// --- Bitmaps ---------------------------------------------------------------------

void TQtCanvas::Draw(int32_t X, int32_t Y, const TBitmap& Bitmap) {
  const QRect Reach(ClampCoordinate(X), ClampCoordinate(Y), Bitmap.Width(), Bitmap.Height());
  EndRunClip(&Reach);
  if (Bitmap.Empty()) return;
  FPainter.drawImage(Reach.topLeft(), QImageOfBitmap(Bitmap));
}

void TQtCanvas::DrawPixmap(const QPoint& At, const QPixmap& Pixmap) {
  const QRect Reach = QRectF(At, Pixmap.deviceIndependentSize()).toAlignedRect();
  EndRunClip(&Reach);
  FPainter.drawPixmap(At, Pixmap);
}

void TQtCanvas::StretchDraw(const TRect& Rect, const TBitmap& Bitmap) {
  EndRunClip();
  const QRect Target = ToQRect(Rect);
  if (Bitmap.Empty() || Target.isEmpty()) return;
  FPainter.drawImage(Target, QImageOfBitmap(Bitmap));
}

void TQtCanvas::CopyPixels(const TRect& Rect, const TBitmap& Bitmap) {
  EndRunClip();
  const QRect Target = ToQRect(Rect);
  if (Bitmap.Empty() || Target.isEmpty()) return;
  // The colour channels as they are, made opaque: Qt reads RGB32 pixels as
  // they are stored, so the alpha byte must be set, not merely ignored.
  QImage Opaque(Bitmap.Width(), Bitmap.Height(), QImage::Format_RGB32);
  if (Opaque.isNull()) return;  // beyond what Qt will allocate
  for (int32_t Y = 0; Y < Bitmap.Height(); ++Y) {
    const uint32_t* From = Bitmap.Bits() + size_t(Y) * size_t(Bitmap.Width());
    uint32_t* To = reinterpret_cast<uint32_t*>(Opaque.scanLine(Y));
    for (int32_t X = 0; X < Bitmap.Width(); ++X) To[X] = From[X] | 0xFF000000u;
  }
  FPainter.save();
  FPainter.setCompositionMode(QPainter::CompositionMode_Source);
  FPainter.drawImage(Target, Opaque);
  FPainter.restore();
}

void TQtCanvas::DrawImage(const TImageList& Images, int32_t Index, int32_t X, int32_t Y) {
  if (Index < 0 || Index >= Images.Count()) return;
  int32_t Scale = 1;
  const TBitmap* Detail = DeviceRatio() > 1 ? Images.Detail(Index, Scale) : nullptr;
  if (!Detail) return Draw(X, Y, Images.Image(Index));
  const QRect Box(ClampCoordinate(X), ClampCoordinate(Y), Images.Width(), Images.Height());
  EndRunClip(&Box);
  // The detailed copy in the image's box: pixel for pixel where its scale is
  // the device's ratio, else scaled smoothly (a 2x copy on a 1.5 or a 3
  // screen) rather than by whole pixels of uneven size.
  const bool Exact = qFuzzyCompare(DeviceRatio(), qreal(Scale));
  FPainter.save();
  FPainter.setRenderHint(QPainter::SmoothPixmapTransform, !Exact);
  FPainter.drawImage(Box, QImageOfBitmap(*Detail));
  FPainter.restore();
}

void TQtCanvas::TileBitmap(const TRect& Rect, const TPoint& Origin, const TBitmap& Bitmap) {
  EndRunClip();
  const QRect Area = ToQRect(Rect) & VisibleArea();
  if (Bitmap.Empty() || Area.isEmpty()) return;
  // One fill with the bitmap as a texture: the pixels of drawing each tile
  // with Draw. Qt's tiled fill pays for each repeat of its texture along a
  // row, so a small tile is first copied side by side and one below another
  // into a texture of whole tiles at least MinTexture pixels a side: the same
  // pattern, some fifteen times faster for a one-pixel tile.
  constexpr int MinTexture = 64;
  const int Width = Bitmap.Width(), Height = Bitmap.Height();
  const int Across = Width < MinTexture ? (MinTexture + Width - 1) / Width : 1;
  const int Down = Height < MinTexture ? (MinTexture + Height - 1) / Height : 1;
  QImage Texture = QImageOfBitmap(Bitmap);
  if (Across > 1 || Down > 1) {
    QImage Repeated(Width * Across, Height * Down, QImage::Format_ARGB32_Premultiplied);
    if (Repeated.isNull()) return;
    const size_t RowBytes = size_t(Width) * sizeof(uint32_t);
    for (int Y = 0; Y < Repeated.height(); ++Y) {
      const uint32_t* From = Bitmap.Bits() + size_t(Y % Height) * size_t(Width);
      uchar* To = Repeated.scanLine(Y);
      for (int I = 0; I < Across; ++I) std::memcpy(To + size_t(I) * RowBytes, From, RowBytes);
    }
    Texture = std::move(Repeated);
  }
  // The texture's grid through Origin is anchored at its last line at or
  // before the area's corner, so the brush works with small coordinates.
  const auto GridLine = [](int64_t Origin, int64_t Edge, int64_t Size) {
    int64_t Into = (Edge - Origin) % Size;
    if (Into < 0) Into += Size;
    return Edge - Into;
  };
  QBrush Tiles(Texture);
  Tiles.setTransform(QTransform::fromTranslate(qreal(GridLine(Origin.X, Area.left(), Texture.width())),
                                               qreal(GridLine(Origin.Y, Area.top(), Texture.height()))));
  FPainter.fillRect(Area, Tiles);
}
