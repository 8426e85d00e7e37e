/*
 * Stands in for a real canvas by doing arithmetic and keeping a log instead of painting. Measuring
 * depends only on the current font and the text's bytes, so results are the same on every machine.
 * Drawing calls append a record to Calls in the order they arrive, stamped with the font, brush
 * and pen in force at that moment. Tests set up the fake files, resources, icon indexes and
 * bidirectional answers first, run the drawing code, then read Calls directly or through Runs,
 * DrawnText and TileCorners.
 */
#include "tests/support/FixedMetricCanvas.h"

#include <algorithm>
#include <limits>

TFixedMetricCanvas::TFixedMetricCanvas() {
  FFont.Name = "Fixed";
  FFont.Size = 8;
  FFont.Color = clBlack;
  for (int I = 0; I < 8; ++I) {
    // The index goes into the low bits of the value, so the eight bitmaps of a list differ from
    // one another.
    SmallIcons.Add(TBitmap(16, 16, 0xFF000000u | uint32_t(I)));
    LargeIcons.Add(TBitmap(32, 32, 0xFF000000u | uint32_t(I)));
  }
}

namespace {

// Huge fonts from markup give huge metrics: they saturate instead of wrapping.
int32_t Saturate(int64_t Value) {
  return int32_t(std::clamp<int64_t>(Value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Widening to 64 bits comes before the addition, so the largest pixel size cannot overflow.
// Halving rounds odd sizes up: 11 px gives 6.
int32_t TFixedMetricCanvas::CharWidth(const TFont& Font) { return Saturate((int64_t(Font.PixelSize()) + 1) / 2); }

int32_t TFixedMetricCanvas::LineHeight(const TFont& Font) { return Saturate(int64_t(Font.PixelSize()) + 2); }

int32_t TFixedMetricCanvas::Advance(std::string_view Text) const {
  const int64_t Char = CharWidth(FFont);
  const int64_t Tab = 8 * Char;
  int64_t Width = 0;
  for (char C : Text) {
    const unsigned char Byte = static_cast<unsigned char>(C);
    // A tab moves to the next stop even when the width is already on one. With 11 px, Char is 6
    // and Tab 48: a tab after two letters goes from 12 to 48, and another goes on to 96. A zero
    // Tab would divide by zero, so there the width stays.
    if (Byte == '\t')
      Width = Tab > 0 ? (Width / Tab + 1) * Tab : Width;
    else if ((Byte & 0xC0) != 0x80)
      Width += Char;
    // Clamping after each byte keeps the running sum within 32 bits, which makes the final cast
    // lossless.
    Width = std::clamp<int64_t>(Width, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  }
  return int32_t(Width);
}

void TFixedMetricCanvas::RecordMeasure(TCallKind Kind, std::string_view Text) {
  if (!RecordMeasures) return;
  TRecordedCall Call = NewCall(Kind);
  Call.Text = std::string(Text);
  Calls.push_back(std::move(Call));
}

int32_t TFixedMetricCanvas::TextWidth(std::string_view Text) {
  RecordMeasure(ckTextWidth, Text);
  return Advance(Text);
}

int32_t TFixedMetricCanvas::TextHeight(std::string_view Text) {
  RecordMeasure(ckTextHeight, Text);
  return LineHeight(FFont);
}

// Uses Advance and LineHeight rather than TextWidth and TextHeight, so one query leaves at most
// one record.
TSize TFixedMetricCanvas::MeasureRun(std::string_view Text) {
  RecordMeasure(ckMeasureRun, Text);
  return TSize{Advance(Text), Saturate(int64_t(LineHeight(FFont)) + ExternalLeading)};
}

// Copies the drawing state, so a later SetFont or colour change leaves earlier records as they
// were. Fields specific to a call keep their defaults until the caller fills them in.
TRecordedCall TFixedMetricCanvas::NewCall(TCallKind Kind) const {
  TRecordedCall Call{};
  Call.Kind = Kind;
  Call.Font = FFont;
  Call.BrushColor = FBrushColor;
  Call.BrushStyle = FBrushStyle;
  Call.PenColor = FPenColor;
  return Call;
}

void TFixedMetricCanvas::DrawRun(std::string_view Text, const TRect& Rect, TTextPlacement Placement) {
  TRecordedCall Call = NewCall(ckRun);
  Call.Text = std::string(Text);
  Call.Rect = Rect;
  Call.Placement = Placement;
  Calls.push_back(std::move(Call));
}

void TFixedMetricCanvas::Rectangle(const TRect& Rect) {
  TRecordedCall Call = NewCall(ckRectangle);
  Call.Rect = Rect;
  Calls.push_back(std::move(Call));
}

void TFixedMetricCanvas::MoveTo(int32_t X, int32_t Y) { FPen = TPoint{X, Y}; }

void TFixedMetricCanvas::LineTo(int32_t X, int32_t Y) {
  TRecordedCall Call = NewCall(ckLine);
  // The start must be taken before the pen moves below. MoveTo(1, 5), LineTo(9, 5), LineTo(9, 8)
  // records (1, 5, 9, 5), then (9, 5, 9, 8).
  Call.Rect = TRect{FPen.X, FPen.Y, X, Y};
  Calls.push_back(std::move(Call));
  FPen = TPoint{X, Y};
}

void TFixedMetricCanvas::DrawFocusRect(const TRect& Rect) {
  TRecordedCall Call = NewCall(ckFocusRect);
  Call.Rect = Rect;
  Calls.push_back(std::move(Call));
}

// Clipping is only logged: other records keep their full rectangles and do not carry the clip, so
// a test finds the one in force from the last ckSetClip before them. An empty Clip is recorded
// too.
void TFixedMetricCanvas::SetClipRect(const std::optional<TRect>& Clip) {
  FClip = Clip;
  TRecordedCall Call = NewCall(ckSetClip);
  Call.Clip = Clip;
  Calls.push_back(std::move(Call));
}

// The far edge of something Size long drawn at Start; a position near the end
// of the 32-bit range (markup can push one there) stops at the range's end.
static int32_t FarEdge(int32_t Start, int32_t Size) {
  const int64_t Edge = int64_t(Start) + Size;
  return Edge > INT32_MAX ? INT32_MAX : (Edge < INT32_MIN ? INT32_MIN : int32_t(Edge));
}

void TFixedMetricCanvas::Draw(int32_t X, int32_t Y, const TBitmap& Bitmap) {
  TRecordedCall Call = NewCall(ckDraw);
  Call.Rect = TRect{X, Y, FarEdge(X, Bitmap.Width()), FarEdge(Y, Bitmap.Height())};
  Call.BitmapSize = TSize{Bitmap.Width(), Bitmap.Height()};
  Calls.push_back(std::move(Call));
}

void TFixedMetricCanvas::StretchDraw(const TRect& Rect, const TBitmap& Bitmap) {
  TRecordedCall Call = NewCall(ckStretchDraw);
  Call.Rect = Rect;
  Call.BitmapSize = TSize{Bitmap.Width(), Bitmap.Height()};
  Calls.push_back(std::move(Call));
}

void TFixedMetricCanvas::CopyPixels(const TRect& Rect, const TBitmap& Bitmap) {
  TRecordedCall Call = NewCall(ckCopyPixels);
  Call.Rect = Rect;
  Call.BitmapSize = TSize{Bitmap.Width(), Bitmap.Height()};
  Calls.push_back(std::move(Call));
}

void TFixedMetricCanvas::DrawImage(const TImageList& Images, int32_t Index, int32_t X, int32_t Y) {
  // An index outside the list leaves no record at all.
  if (Index < 0 || Index >= Images.Count()) return;
  TRecordedCall Call = NewCall(ckDrawImage);
  Call.Rect = TRect{X, Y, FarEdge(X, Images.Width()), FarEdge(Y, Images.Height())};
  Call.Index = Index;
  Call.BitmapSize = TSize{Images.Width(), Images.Height()};
  Calls.push_back(std::move(Call));
}

void TFixedMetricCanvas::TileBitmap(const TRect& Rect, const TPoint& Origin, const TBitmap& Bitmap) {
  TRecordedCall Call = NewCall(ckTileBitmap);
  Call.Rect = Rect;
  Call.Origin = Origin;
  Call.BitmapSize = TSize{Bitmap.Width(), Bitmap.Height()};
  Calls.push_back(std::move(Call));
}

std::vector<TPoint> TFixedMetricCanvas::TileCorners(const TRecordedCall& Tiling) {
  std::vector<TPoint> Corners;
  const int64_t Width = Tiling.BitmapSize.cx, Height = Tiling.BitmapSize.cy;
  // A zero tile size must stop here: it would divide by zero in Before and keep the loops from
  // advancing.
  if (Tiling.Kind != ckTileBitmap || Width <= 0 || Height <= 0 || Tiling.Rect.IsEmpty()) return Corners;
  // The grid line at or before an edge, whichever side of the origin it lies.
  const auto Before = [](int64_t Origin, int64_t Edge, int64_t Size) {
    int64_t Into = (Edge - Origin) % Size;
    // The remainder takes the sign of the dividend. With origin 0 and size 10, edge 25 gives 5 and
    // starts at 20, while edge -3 gives -3, corrected to 7, and starts at -10.
    if (Into < 0) Into += Size;
    return Edge - Into;
  };
  // The right and bottom edges are exclusive, and 64-bit counters let the last step pass the
  // 32-bit range without wrapping.
  for (int64_t Y = Before(Tiling.Origin.Y, Tiling.Rect.Top, Height); Y < Tiling.Rect.Bottom; Y += Height)
    for (int64_t X = Before(Tiling.Origin.X, Tiling.Rect.Left, Width); X < Tiling.Rect.Right; X += Width)
      Corners.push_back(TPoint{int32_t(X), int32_t(Y)});
  return Corners;
}

std::optional<TBitmap> TFixedMetricCanvas::LoadBitmapFile(const std::string& Path) {
  // Checked before the lookup, so a name listed in both places throws. A name in neither gives
  // nullopt, which keeps a missing bitmap distinct from a broken one.
  if (Unreadable.count(Path)) throw EInvalidGraphic();
  auto It = Files.find(Path);
  if (It == Files.end()) return std::nullopt;
  return It->second;
}

std::optional<TBitmap> TFixedMetricCanvas::LoadBitmapResource(const std::string& Name) {
  if (Unreadable.count(Name)) throw EInvalidGraphic();
  auto It = Resources.find(Name);
  if (It == Resources.end()) return std::nullopt;
  return It->second;
}

int32_t TFixedMetricCanvas::SystemIconIndex(const std::string& Path, bool) {
  auto It = IconIndexes.find(Path);
  return It == IconIndexes.end() ? 0 : It->second;
}

std::vector<TRecordedCall> TFixedMetricCanvas::Runs() const {
  std::vector<TRecordedCall> Result;
  for (const TRecordedCall& Call : Calls)
    if (Call.Kind == ckRun) Result.push_back(Call);
  return Result;
}

// Joins in drawing order, which need not be the order of the runs on the surface.
std::string TFixedMetricCanvas::DrawnText() const {
  std::string Result;
  for (const TRecordedCall& Call : Calls)
    if (Call.Kind == ckRun) Result += Call.Text;
  return Result;
}

std::optional<TTextDirection> TFixedMetricCanvas::StrongDirection(std::string_view Text) {
  ++StrongCalls;
  return StrongAnswer ? StrongAnswer(Text) : std::nullopt;
}

void TFixedMetricCanvas::BidiLevels(std::string_view Text, TTextDirection Direction, std::vector<uint8_t>& Levels) {
  ++LevelsCalls;
  LevelTexts.emplace_back(Text);
  if (LevelsAnswer) {
    Levels = LevelsAnswer(Text, Direction);
    // Keeps one level per byte of Text: a short answer is padded with the direction's base level,
    // 1 or 0, and a long one is cut. Without LevelsAnswer the levels are 0 even for right to left.
    Levels.resize(Text.size(), Direction == tdRightToLeft ? 1 : 0);
  } else {
    Levels.assign(Text.size(), 0);
  }
}
