#include "toolkit/qt/QtCanvas.h"

#include <algorithm>
#include <climits>

#include <QPainter>
#include <QPolygon>
#include <QTransform>

#include "toolkit/qt/QtBitmapLoader.h"
#include "toolkit/qt/QtShellIcons.h"
#include "toolkit/qt/QtSystemColors.h"

namespace {

// Font sizes beyond this come only from hostile markup; Qt would rasterise
// glyphs of that size.
constexpr int32_t MaxDrawnPixelSize = 1000;
// Qt's rasteriser works in fixed point; coordinates beyond this lie off any
// device anyway, and clamping them keeps widths from overflowing.
constexpr int32_t MaxCoordinate = 1 << 24;

int32_t ClampCoordinate(int32_t Value) { return std::clamp(Value, -MaxCoordinate, MaxCoordinate); }

QRect ToQRect(const TRect& Rect) {
  const int32_t Left = ClampCoordinate(Rect.Left), Top = ClampCoordinate(Rect.Top);
  const int32_t Right = ClampCoordinate(Rect.Right), Bottom = ClampCoordinate(Rect.Bottom);
  return QRect(Left, Top, std::max(0, Right - Left), std::max(0, Bottom - Top));
}

int32_t ClampedPixelSize(const TFont& Font) {
  const int32_t Size = Font.PixelSize();
  return Size <= 0 ? 0 : std::min(Size, MaxDrawnPixelSize);
}

QFont MakeQFont(const TFont& Font) {
  QFont Result(QString::fromStdString(Font.Name));
  Result.setPixelSize(std::max(1, ClampedPixelSize(Font)));
  Result.setBold(Font.Style.Contains(fsBold));
  Result.setItalic(Font.Style.Contains(fsItalic));
  Result.setUnderline(Font.Style.Contains(fsUnderline));
  Result.setStrikeOut(Font.Style.Contains(fsStrikeOut));
  return Result;
}

TFaceInfo MeasureFace(const QFontMetrics& Metrics, int32_t PixelSize) {
  TFaceInfo Info;
  Info.PixelSize = PixelSize;
  Info.Ascent = Metrics.ascent();
  Info.Height = Metrics.height();
  Info.Leading = std::max(0, Metrics.leading());
  Info.TabWidth = std::max(1, 8 * Metrics.averageCharWidth());
  return Info;
}

}  // namespace

TQtCanvas::TQtCanvas(QPainter& Painter) : FPainter(Painter), FCache(TTextCache::Current()) {
  // A new paint sees every bitmap file as it is on disk now.
  RecheckBitmapSources();
  FOwnClipOnly = !FPainter.hasClipping();
  FGlyphsToPixels = FPainter.deviceTransform().type() <= QTransform::TxTranslate;
  FPainter.save();
  ResetPainter();
  SelectFace();
}

TQtCanvas::~TQtCanvas() { FPainter.restore(); }

void TQtCanvas::ResetPainter() {
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  FPainter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  FPainter.setRenderHint(QPainter::Antialiasing, false);
  // Qt turns an intersection with no clipping in force into a replacement, so
  // this honours the painter's own clip when it has one.
  if (FClip) FPainter.setClipRect(ToQRect(*FClip), Qt::IntersectClip);
  FRunClip.reset();
}

// --- Fonts and text ------------------------------------------------------------

void TQtCanvas::SetFont(const TFont& Font) {
  // The numbers first: the name is compared only when they all match.
  if (Font.Size == FFont.Size && Font.Style == FFont.Style && SameText(Font.Name, FFont.Name)) {
    FFont.Color = Font.Color;
    FFont.Rotation = Font.Rotation;
    return;
  }
  FFont = Font;
  SelectFace();
}

void TQtCanvas::SelectFace() {
  FQFont.reset();
  FMetrics.reset();
  const int32_t PixelSize = ClampedPixelSize(FFont);
  if (const TFaceInfo* Known = FCache.FindFace(PixelSize, FFont.Style, FFont.Name)) {
    FInfo = *Known;
    return;
  }
  const TFaceInfo Measured = PixelSize > 0 ? MeasureFace(Metrics(), PixelSize) : TFaceInfo{};
  FInfo = FCache.AddFace(PixelSize, FFont.Style, FFont.Name, Measured);
}

const QFont& TQtCanvas::CurrentQFont() {
  if (!FQFont) FQFont = MakeQFont(FFont);
  return *FQFont;
}

const QFontMetrics& TQtCanvas::Metrics() {
  if (!FMetrics) FMetrics.emplace(CurrentQFont());
  return *FMetrics;
}

TTextCache::TRun* TQtCanvas::HeldRun(std::string_view Text) {
  if (Text.size() > TTextCache::MaxRunText) return nullptr;
  if (TTextCache::TRun* Run = FCache.FindRun(FInfo.Id, Text)) return Run;
  return FCache.AddRun(FInfo.Id, Text, WalkTabs(Metrics(), FInfo.TabWidth, Text, [](int32_t, std::string_view) {}));
}

int32_t TQtCanvas::Advance(std::string_view Text) {
  if (FInfo.PixelSize == 0 || Text.empty()) return 0;
  if (const TTextCache::TRun* Run = HeldRun(Text)) return Run->Advance;
  return WalkTabs(Metrics(), FInfo.TabWidth, Text, [](int32_t, std::string_view) {});
}

int32_t TQtCanvas::TextWidth(std::string_view Text) { return Advance(Text); }

int32_t TQtCanvas::TextHeight(std::string_view) { return FInfo.Height; }

TSize TQtCanvas::MeasureRun(std::string_view Text) { return TSize{Advance(Text), FInfo.Height + FInfo.Leading}; }

bool TQtCanvas::ClipRun(const std::optional<QRect>& Run) {
  std::optional<QRect> Clip;
  if (FClip) Clip = ToQRect(*FClip);
  if (Run) Clip = Clip ? (*Clip & *Run) : *Run;
  if (Run && Clip->isEmpty()) return false;
  if (Run == FRunClip) return true;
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
  const QColor Ink = ResolveColor(FFont.Color);
  const QColor Back = FBrushStyle == bsSolid ? ResolveColor(FBrushColor) : QColor();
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
      Glyphs = &FCache.SetShaped(*Run, ShapeRun(CurrentQFont(), Metrics(), FInfo.TabWidth, Text));
    // The glyphs are laid out left to right, as drawText lays them out on a
    // painter that reads so, or that takes the direction from such a text.
    const Qt::LayoutDirection Direction = FPainter.layoutDirection();
    if (Glyphs && !(Glyphs->Drawable && (Direction == Qt::LeftToRight ||
                                         (Direction == Qt::LayoutDirectionAuto && !Glyphs->RightToLeft))))
      Glyphs = nullptr;
  }
  const int32_t Width = Run ? Run->Advance : Advance(Text);
  const QRect Cell(Left, Top, Width, CellHeight);

  // What the run can paint: its filled cell, its glyphs and their lines.
  QRect Reach = Back.isValid() ? Cell : QRect();
  bool Known = FGlyphsToPixels;
  if (Ink.isValid()) {
    if (Glyphs)
      Reach |= Glyphs->Ink.translated(Left, Baseline);
    else
      Known = false;
  }
  if (!FOwnClipOnly) {
    // Over a painter clip of the host's own, a clip is cut from it and given back.
    const bool Scoped = !Known || !(Reach.isEmpty() || Bounds.contains(Reach));
    if (Scoped) {
      FPainter.save();
      FPainter.setClipRect(Bounds, Qt::IntersectClip);
    }
    PaintRun(Text, Glyphs, Cell, Left, Baseline, Ink, Back);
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
      ClipRun(std::nullopt);
    } else {
      QRect Clip = Bounds;
      if (Reach.left() >= Bounds.left()) Clip.setLeft(-MaxCoordinate);
      if (Reach.top() >= Bounds.top()) Clip.setTop(-MaxCoordinate);
      if (Reach.right() <= Bounds.right()) Clip.setRight(MaxCoordinate);
      if (Reach.bottom() <= Bounds.bottom()) Clip.setBottom(MaxCoordinate);
      if (!ClipRun(Clip)) return;
    }
  }
  PaintRun(Text, Glyphs, Cell, Left, Baseline, Ink, Back);
}

void TQtCanvas::PaintRun(std::string_view Text, const TShapedRun* Glyphs, const QRect& Cell, int32_t Left,
                         int32_t Baseline, const QColor& Ink, const QColor& Back) {
  if (Back.isValid()) FPainter.fillRect(Cell, Back);
  if (Ink.isValid()) {
    // One pen per colour and width, so setting it again is a pointer
    // comparison. Glyphs take only the pen's colour; its flat cap and width
    // are those of the underline and strike-out, which use it as well when
    // they are one pixel thick.
    const qreal Width = Glyphs && !Glyphs->Lines.isEmpty() ? Glyphs->Thickness : 1;
    if (FInkPen.color() != Ink || FInkPen.widthF() != Width) FInkPen = QPen(Ink, Width, Qt::SolidLine, Qt::FlatCap);
    FPainter.setPen(FInkPen);
    if (Glyphs) {
      const QPointF Origin(Left, Baseline);
      for (const QGlyphRun& Part : Glyphs->Glyphs) FPainter.drawGlyphRun(Origin, Part);
      for (const TShapedRun::TLine& Line : Glyphs->Lines)
        FPainter.drawLine(QLineF(Left + Line.Left, Baseline + Line.Y, Left + Line.Left + Line.Width, Baseline + Line.Y));
    } else {
      FPainter.setFont(CurrentQFont());
      // drawText at a point neither expands tabs nor reads "&" as a mnemonic.
      WalkTabs(Metrics(), FInfo.TabWidth, Text, [&](int32_t Offset, std::string_view Part) {
        FPainter.drawText(QPoint(Left + Offset, Baseline), QStringOfUtf8(Part));
      });
    }
  }
}

void TQtCanvas::DrawTurnedRun(std::string_view Text, const QRect& Bounds, int32_t Left, int32_t Top,
                              int32_t Baseline, int32_t CellHeight, int32_t Angle, const QColor& Ink,
                              const QColor& Back) {
  EndRunClip();
  const QRect Cell(Left, Top, Advance(Text), CellHeight);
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
  if (Back.isValid()) FPainter.fillRect(Cell, Back);
  if (Ink.isValid()) {
    FPainter.setFont(CurrentQFont());
    FPainter.setPen(Ink);
    WalkTabs(Metrics(), FInfo.TabWidth, Text, [&](int32_t Offset, std::string_view Part) {
      FPainter.drawText(QPoint(Left + Offset, Baseline), QStringOfUtf8(Part));
    });
  }
  FPainter.restore();
}

// --- Shapes --------------------------------------------------------------------

void TQtCanvas::Rectangle(const TRect& Rect) {
  EndRunClip();
  const QRect R = ToQRect(Rect);
  if (R.isEmpty()) return;
  if (FBrushStyle == bsSolid) {
    const QColor Fill = ResolveColor(FBrushColor);
    if (Fill.isValid()) FPainter.fillRect(R, Fill);
  }
  const QColor Pen = ResolveColor(FPenColor);
  if (!Pen.isValid()) return;
  // Edges as one-pixel fills: exact pixels whatever the painter's pen model.
  FPainter.fillRect(QRect(R.left(), R.top(), R.width(), 1), Pen);
  if (R.height() > 1) FPainter.fillRect(QRect(R.left(), R.bottom(), R.width(), 1), Pen);
  if (R.height() > 2) {
    FPainter.fillRect(QRect(R.left(), R.top() + 1, 1, R.height() - 2), Pen);
    if (R.width() > 1) FPainter.fillRect(QRect(R.right(), R.top() + 1, 1, R.height() - 2), Pen);
  }
}

void TQtCanvas::MoveTo(int32_t X, int32_t Y) { FPenPos = TPoint{ClampCoordinate(X), ClampCoordinate(Y)}; }

void TQtCanvas::LineTo(int32_t X, int32_t Y) {
  EndRunClip();
  const TPoint From = FPenPos;
  MoveTo(X, Y);
  const TPoint To = FPenPos;
  const QColor Pen = ResolveColor(FPenColor);
  if (!Pen.isValid() || From == To) return;
  if (From.Y == To.Y) {
    const int32_t Left = To.X > From.X ? From.X : To.X + 1;
    FPainter.fillRect(QRect(Left, From.Y, std::abs(To.X - From.X), 1), Pen);
  } else if (From.X == To.X) {
    const int32_t Top = To.Y > From.Y ? From.Y : To.Y + 1;
    FPainter.fillRect(QRect(From.X, Top, 1, std::abs(To.Y - From.Y)), Pen);
  } else {
    // A flat cap leaves the end point out, as for the straight cases.
    QPen Line(Pen, 0, Qt::SolidLine, Qt::FlatCap);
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
  QRect Visible = R;
  if (const QPaintDevice* Device = FPainter.device()) {
    bool Invertible = false;
    const QTransform ToLogical = FPainter.deviceTransform().inverted(&Invertible);
    if (Invertible) Visible &= ToLogical.mapRect(QRect(0, 0, Device->width(), Device->height()));
  }
  if (FPainter.hasClipping()) Visible &= FPainter.clipBoundingRect().toAlignedRect();
  if (Visible.isEmpty()) return;

  // Every other pixel of the border, on a checkerboard fixed to the
  // coordinates, so that drawing the same rectangle again inverts the same
  // pixels back. The four edges do not overlap: no pixel is inverted twice.
  QPolygon Dots;
  const auto Row = [&](int Y) {
    if (Y < Visible.top() || Y > Visible.bottom()) return;
    for (int X = Visible.left(); X <= Visible.right(); ++X)
      if (((X + Y) & 1) == 0) Dots << QPoint(X, Y);
  };
  const auto Column = [&](int X) {
    if (X < Visible.left() || X > Visible.right()) return;
    for (int Y = std::max(R.top() + 1, Visible.top()); Y <= std::min(R.bottom() - 1, Visible.bottom()); ++Y)
      if (((X + Y) & 1) == 0) Dots << QPoint(X, Y);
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
  FPainter.setPen(QPen(Qt::white, 0));
  FPainter.drawPoints(Dots);
  FPainter.restore();
}

// --- Clipping ------------------------------------------------------------------

void TQtCanvas::SetClipRect(const std::optional<TRect>& Clip) {
  FClip = Clip;
  // Back to the painter's own state of construction, its clipping exact.
  FPainter.restore();
  FPainter.save();
  ResetPainter();
}

// --- Bitmaps ---------------------------------------------------------------------

void TQtCanvas::Draw(int32_t X, int32_t Y, const TBitmap& Bitmap) {
  EndRunClip();
  if (Bitmap.Empty()) return;
  FPainter.drawImage(QPoint(ClampCoordinate(X), ClampCoordinate(Y)), QImageOfBitmap(Bitmap));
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
  Draw(X, Y, Images.Image(Index));
}

// --- Resources -------------------------------------------------------------------

std::optional<TBitmap> TQtCanvas::LoadBitmapFile(const std::string& Path) { return LoadBitmapFromFile(Path); }

std::optional<TBitmap> TQtCanvas::LoadBitmapResource(const std::string& Name) {
  return LoadBitmapFromResource(Name);
}

const TImageList& TQtCanvas::SystemIcons(bool Large) { return ShellIconList(Large); }

int32_t TQtCanvas::SystemIconIndex(const std::string& Path, bool Large) { return ShellIconIndex(Path, Large); }
