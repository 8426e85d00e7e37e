#include "zendry/markup/MarkupImage.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "zendry/markup/LayoutRecord.h"
#include "zendry/markup/MarkupAttributes.h"
#include "zendry/markup/MarkupLine.h"
#include "zendry/markup/MarkupMath.h"
#include "zendry/markup/MarkupTag.h"
#include "zendry/markup/MarkupText.h"

namespace {

// No image box side grows beyond this, whatever the markup or the scale says:
// it keeps every sum of positions inside 32 bits and every rectangle handed to
// the canvas within what a drawing surface handles.
constexpr int32_t MaxImageExtent = 32767;

// The background that a scaled list image or shell icon is laid over before it
// is copied without transparency: opaque white, like a fresh desktop bitmap.
constexpr uint32_t ScaledImageBackground = 0xFFFFFFFFu;

// The nearest integer, a half going to the even neighbour (2.5 gives 2, 3.5
// gives 4), whatever rounding mode the process runs in.
double RoundHalfEven(double Value) {
  const double Floor = std::floor(Value);
  const double Fraction = Value - Floor;
  if (Fraction > 0.5) return Floor + 1.0;
  if (Fraction < 0.5) return Floor;
  return std::fmod(Floor, 2.0) == 0.0 ? Floor : Floor + 1.0;
}

// A box side as the layout may use it: 0 .. MaxImageExtent.
int32_t ClampExtent(int64_t Value) { return int32_t(std::clamp<int64_t>(Value, 0, MaxImageExtent)); }

// round(Extent x Factor), kept in 0 .. MaxImageExtent; a NaN product counts as 0.
int32_t ScaledExtent(int32_t Extent, double Factor) {
  const double Product = RoundHalfEven(double(Extent) * Factor);
  if (std::isnan(Product) || Product <= 0.0) return 0;
  if (Product >= double(MaxImageExtent)) return MaxImageExtent;
  return int32_t(Product);
}

// The rectangle of Width x Height from (X, Y), its far edges kept inside 32 bits.
TRect RectFrom(int32_t X, int32_t Y, int32_t Width, int32_t Height) {
  return TRect{X, Y, AddClamped(X, Width), AddClamped(Y, Height)};
}

// Once Prefix is found anywhere in Source, removes as many leading characters
// as Prefix is long (a value holding the prefix always has that many); true
// when it was found. The prefix is thus meant to stand at the start.
bool TakePrefix(std::string_view& Source, std::string_view Prefix) {
  if (!SourceHoldsPrefix(Source, Prefix)) return false;
  Source.remove_prefix(Prefix.size());
  return true;
}

// A lower-case attribute name that the tag must hold, as written, for its
// value to be read; 0 otherwise.
int32_t RequestedExtent(std::string_view Attributes, std::string_view Name) {
  if (Attributes.find(Name) == std::string_view::npos) return 0;
  return MarkupInteger(AttributeValue(Attributes, Name));
}

TRect Intersect(const TRect& A, const TRect& B) {
  return TRect{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
               std::min(A.Bottom, B.Bottom)};
}

// The image box of one IMG tag, before scaling.
struct TImageBox {
  int32_t Width = 0;
  int32_t Height = 0;
};

void ApplyListImage(TMarkupCanvas& Canvas, std::string_view Rest, bool Paint, const TMarkupOptions& Options,
                    int32_t X, int32_t Y, TImageBox& Box) {
  const TImageList* Images = Options.Images;
  if (!Images) return;
  const int32_t Index = MarkupInteger(Rest);
  if (Index < 0 || Index >= Images->Count()) return;
  Box = TImageBox{ClampExtent(Images->Width()), ClampExtent(Images->Height())};
  if (!Paint) return;
  if (!Options.ScaleImages) {
    Canvas.DrawImage(*Images, Index, X, Y);
    return;
  }
  const TBitmap Copy = Images->CopyImage(Index, ScaledImageBackground);
  StretchBitmap(Canvas,
                RectFrom(X, Y, ScaledExtent(Box.Width, Options.ImageScale), ScaledExtent(Box.Height, Options.ImageScale)),
                Copy);
}

void ApplyResourceImage(TMarkupCanvas& Canvas, std::string_view Rest, bool Paint, const TMarkupOptions& Options,
                        int32_t X, int32_t Y, TImageBox& Box) {
  const std::optional<TBitmap> Bitmap = Canvas.LoadBitmapResource(std::string(Rest));
  if (!Bitmap) return;
  Box = TImageBox{ClampExtent(Bitmap->Width()), ClampExtent(Bitmap->Height())};
  if (!Paint) return;
  if (Options.ScaleImages)
    StretchBitmap(Canvas,
                  RectFrom(X, Y, ScaledExtent(Box.Width, Options.ImageScale), ScaledExtent(Box.Height, Options.ImageScale)),
                  *Bitmap);
  else
    Canvas.Draw(X, Y, *Bitmap);
}

void ApplyFileImage(TMarkupCanvas& Canvas, std::string_view Rest, bool Paint, const TMarkupOptions& Options, int32_t X,
                    int32_t Y, int32_t RequestedWidth, int32_t RequestedHeight, std::string& Path, TImageBox& Box) {
  Path.assign(Rest);
  const bool Requested = RequestedWidth > 0 && RequestedHeight > 0;
  if (!Paint) {
    // Only the box: the canvas need not copy the bitmap.
    const std::optional<TSize> Size = Canvas.BitmapFileSize(Path);
    if (!Size) return;
    Box = Requested ? TImageBox{ClampExtent(RequestedWidth), ClampExtent(RequestedHeight)}
                    : TImageBox{ClampExtent(Size->cx), ClampExtent(Size->cy)};
    return;
  }
  const std::optional<TBitmap> Bitmap = Canvas.LoadBitmapFile(Path);
  if (!Bitmap) return;
  Box = Requested ? TImageBox{ClampExtent(RequestedWidth), ClampExtent(RequestedHeight)}
                  : TImageBox{ClampExtent(Bitmap->Width()), ClampExtent(Bitmap->Height())};
  if (Options.ScaleImages)
    StretchBitmap(Canvas,
                  RectFrom(X, Y, ScaledExtent(Box.Width, Options.ImageScale), ScaledExtent(Box.Height, Options.ImageScale)),
                  *Bitmap);
  else if (Requested)
    Canvas.StretchDraw(RectFrom(X, Y, Box.Width, Box.Height), *Bitmap);
  else
    Canvas.Draw(X, Y, *Bitmap);
}

// Text aligned against the line's images: "top" puts the text's bottom one
// text height below the line's top, "middle" centres it in the line.
TImageAlign ReadImageAlign(std::string_view Attributes) {
  if (!HasAttribute(Attributes, "align")) return iaNone;
  if (PosText("\"top", Attributes) > 0) return iaTop;
  if (PosText("\"middle", Attributes) > 0) return iaMiddle;
  return iaNone;
}

void ApplyImageAlign(TMarkupCanvas& Canvas, TImageAlign Align, TLineState& Line) {
  if (Align == iaTop)
    Line.ImageOffset = Line.Height - Canvas.FontHeight();
  else if (Align == iaMiddle)
    Line.ImageOffset = (Line.Height - Canvas.FontHeight()) / 2;  // toward zero
}

// The box of an image of Source (drawn at X, Y when Paint). Each source test
// works on the value as the tests before it left it: idx:, ssys:, lsys:,
// res://, file://.
TImageBox SourceBox(TMarkupCanvas& Canvas, std::string_view Source, bool Paint, const TMarkupOptions& Options,
                    int32_t X, int32_t Y, int32_t RequestedWidth, int32_t RequestedHeight, std::string& Path) {
  TImageBox Box;
  if (TakePrefix(Source, ImageSourcePrefixes[0])) ApplyListImage(Canvas, Source, Paint, Options, X, Y, Box);
  if (TakePrefix(Source, ImageSourcePrefixes[1])) {
    const TSize Size = DrawSystemIcon(Canvas, X, Y, Source, false, Paint, Options.ScaleImages, Options.ImageScale);
    Box = TImageBox{ClampExtent(Size.cx), ClampExtent(Size.cy)};
  }
  if (TakePrefix(Source, ImageSourcePrefixes[2])) {
    const TSize Size = DrawSystemIcon(Canvas, X, Y, Source, true, Paint, Options.ScaleImages, Options.ImageScale);
    Box = TImageBox{ClampExtent(Size.cx), ClampExtent(Size.cy)};
  }
  if (TakePrefix(Source, ImageSourcePrefixes[3])) ApplyResourceImage(Canvas, Source, Paint, Options, X, Y, Box);
  if (TakePrefix(Source, ImageSourcePrefixes[4]))
    ApplyFileImage(Canvas, Source, Paint, Options, X, Y, RequestedWidth, RequestedHeight, Path, Box);
  return Box;
}

}  // namespace

// PosText(Prefix, Source) > 0 for a prefix that holds a colon: a place where
// Prefix stands has a colon at Prefix's own colon offset, so only the colons
// of Source are tried. An image source names at most a few colons, and the
// five source tests on a long file path cost one memchr each.
bool SourceHoldsPrefix(std::string_view Source, std::string_view Prefix) {
  const size_t Colon = Prefix.find(':');
  if (Colon == std::string_view::npos) return PosText(Prefix, Source) > 0;
  for (size_t At = Source.find(':', Colon); At != std::string_view::npos; At = Source.find(':', At + 1))
    if (SameAsciiTextAt(Source, At - Colon, Prefix)) return true;
  return false;
}

void ApplyImageTag(TMarkupContext& Context, std::string_view Tag, TLineMode Mode, const TMarkupOptions& Options,
                   TMarkupState& State, TLineState& Line, TMarkupResults& Results) {
  TMarkupCanvas& Canvas = Context.Canvas;
  const std::string_view Attributes = AttributeText(Tag, AttributeStart(tkImage));

  // Images stand at the top of the line; text sits at its bottom. On a line
  // of mixed direction an image stands where its piece is placed.
  const int32_t Item = Mode == lmMeasure ? -1 : Context.Bidi.TakeItem(bkImage);
  const int32_t X =
      Item < 0 ? Line.PenX
               : AddClamped(Line.LineRect.Left, Context.Bidi.Piece(Context.Bidi.Item(Item).FirstPiece).Left);
  const int32_t Y = Line.LineRect.Top;
  const bool Paint = Mode == lmPaint;

  // The pass at the line's place that only hit-tests or lays out takes the
  // box its measuring pass found for these very bytes.
  TImageBox Box;
  // A tag is known by its attribute text, which both passes see alike.
  const bool InText = Context.InText(Attributes);
  const TMarkupContext::TImageTagBox* Known =
      Mode == lmHitTest && InText ? Context.KnownImageBox(Attributes) : nullptr;
  TImageAlign Align = iaNone;
  if (Known) {
    Box = TImageBox{Known->Width, Known->Height};
    Align = Known->Align;
  } else {
    const std::string_view Source = AttributeValue(Attributes, "src");
    const int32_t RequestedWidth = RequestedExtent(Attributes, "width");
    const int32_t RequestedHeight = RequestedExtent(Attributes, "height");
    Box = SourceBox(Canvas, Source, Paint, Options, X, Y, RequestedWidth, RequestedHeight, Context.PathBuffer);
    Align = ReadImageAlign(Attributes);
    if (Mode == lmMeasure && InText) Context.KeepImageBox(Attributes, Box.Width, Box.Height, Align);
  }

  // The box as the line lays it out.
  int32_t ImageWidth = Box.Width;
  int32_t ImageHeight = Box.Height;
  if (Options.ScaleImages) {
    ImageWidth = ScaledExtent(ImageWidth, Options.ImageScale);
    ImageHeight = ScaledExtent(ImageHeight, Options.ImageScale);
  }

  if (Context.Recorder) Context.Recorder->Image(X, ImageWidth, ImageHeight, Item >= 0, State, Line);
  // An image inside an anchor is hit like a run over the stretch it takes.
  if (Mode == lmHitTest && State.InAnchor && Item >= 0) {
    HitPlacedItem(Context, Item, /*Image*/ true, Options, State, Line, Results);
  } else if (Mode == lmHitTest && State.InAnchor) {
    const int64_t Offset = int64_t(Options.X) - int64_t(Line.LineRect.Left);
    if (Line.Width < Offset && Offset < int64_t(Line.Width) + ImageWidth && Line.RunTop < Options.Y &&
        Options.Y < Line.RunBottom) {
      Line.LineHit = true;
      CopyHref(State, Results.HitHref, Context.HitHrefId);
      Results.HitPending = true;
    }
  }

  // An image that does not fit on this line but would on an empty one begins
  // the next line; one wider than the whole line is placed where it is. An
  // image without width (a missing source) fits anywhere.
  const int64_t Available = int64_t(Line.LineRect.Right) - int64_t(Line.LineRect.Left);
  if (Mode == lmMeasure && ImageWidth > 0 && int64_t(Line.Width) + ImageWidth > Available &&
      ImageWidth < Available) {
    Line.Overflow = true;
    return;  // the tag belongs to the next line, its alignment too
  }
  if (Mode == lmMeasure && Context.Bidi.Collecting)
    Context.Bidi.AddImage(Line.Width, ImageWidth, State.InAnchor ? State.AnchorCount : 0);
  Line.Width = AddClamped(Line.Width, ImageWidth);
  Line.PenX = AddClamped(Line.PenX, ImageWidth);
  Line.Height = std::max(Line.Height, ImageHeight);

  ApplyImageAlign(Canvas, Align, Line);
}

TSize DrawSystemIcon(TMarkupCanvas& Canvas, int32_t X, int32_t Y, std::string_view Source, bool Large, bool Draw,
                     bool Scale, double Factor) {
  // Anything but a plain number names a file, a folder or a file type; an
  // empty source is icon 0.
  int32_t Index = 0;
  if (!Source.empty() && !TryMarkupInteger(Source, Index))
    Index = Canvas.SystemIconIndex(std::string(Source), Large);
  const TImageList& Icons = Canvas.SystemIcons(Large);
  const TSize Size{Icons.Width(), Icons.Height()};
  if (!Draw || Index < 0 || Index >= Icons.Count()) return Size;
  if (!Scale) {
    Canvas.DrawImage(Icons, Index, X, Y);
    return Size;
  }
  // Only the icon's own size is allocated; the scaled size is the canvas's to draw.
  const TBitmap Icon = Icons.CopyImage(Index, ScaledImageBackground);
  StretchBitmap(Canvas, RectFrom(X, Y, ScaledExtent(Size.cx, Factor), ScaledExtent(Size.cy, Factor)), Icon);
  return Size;
}

void StretchBitmap(TMarkupCanvas& Canvas, const TRect& Rect, const TBitmap& Bitmap) {
  if (Rect.IsEmpty() || Bitmap.Empty()) return;
  Canvas.CopyPixels(Rect, Bitmap);
}

void TileBackground(TMarkupCanvas& Canvas, const TRect& BlockRect, const std::string& Path) {
  const std::optional<TBitmap> Bitmap = Canvas.LoadBitmapFile(Path);
  if (!Bitmap || Bitmap->Empty() || BlockRect.IsEmpty()) return;

  // The tiles start at the block's top-left corner and cover the block as far
  // as the caller's clip lets it show; one tiling call however many tiles
  // that is, and the caller's clip is never changed.
  const std::optional<TRect> Clip = Canvas.ClipRect();
  const TRect Visible = Clip ? Intersect(BlockRect, *Clip) : BlockRect;
  if (Visible.IsEmpty()) return;
  Canvas.TileBitmap(Visible, TPoint{BlockRect.Left, BlockRect.Top}, *Bitmap);
}
