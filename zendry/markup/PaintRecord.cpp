/*
 * Paints a markup layout while writing down the canvas calls it makes, then issues those calls
 * again on request. Paint notes the state the canvas is in, then runs PaintMarkup through a
 * recorder that forwards to the real canvas, so the first paint is seen as usual. The calls land
 * in one ordered list that refers to texts and fonts by position in two side stores. Replay
 * compares nothing itself, so Serves has to be asked first with the layout, options and canvas
 * about to be used.
 */
#include "zendry/markup/PaintRecord.h"

#include <exception>

#include "toolkit/graphics/ForwardingCanvas.h"

namespace {

// Compares field by field: an option added to TMarkupPaintOptions must be added here too, or a
// record would serve paints that differ in it.
bool SamePaint(const TMarkupPaintOptions& A, const TMarkupPaintOptions& B) {
  return A.FocusAnchor == B.FocusAnchor && A.HoverAnchor == B.HoverAnchor && A.Hover == B.Hover &&
         A.ParamColor == B.ParamColor && A.HoverColor == B.HoverColor && A.HoverFontColor == B.HoverFontColor &&
         A.KeepColors == B.KeepColors && A.Selected == B.Selected && A.ShadowColor == B.ShadowColor &&
         A.ShadowOffset == B.ShadowOffset;
}

}  // namespace

// The canvas a recorded paint draws on: every call goes on to the canvas
// itself, and those that draw or change what is drawn with are written down.
class TRecordingCanvas : public TForwardingCanvas {
 public:
  TRecordingCanvas(TCanvas& Inner, TPaintRecord& Record) : TForwardingCanvas(Inner), FRecord(Record) {}
  bool Keepable() const { return FKeepable; }

  void SetFont(const TFont& Font) override {
    FInner.SetFont(Font);
    // The list's size stands for "not found". Setting fonts A, B, A stores two fonts and the
    // indexes 0, 1, 0.
    size_t Index = FRecord.FFonts.size();
    for (size_t I = 0; I < FRecord.FFonts.size(); ++I)
      if (FRecord.FFonts[I] == Font) Index = I;
    if (Index == FRecord.FFonts.size()) FRecord.FFonts.push_back(Font);
    Add({.Kind = TPaintRecord::rcFont, .Font = Index});
  }
  void SetBrushColor(TColor Color) override {
    FInner.SetBrushColor(Color);
    Add({.Kind = TPaintRecord::rcBrushColor, .Value = Color});
  }
  void SetBrushStyle(TBrushStyle Style) override {
    FInner.SetBrushStyle(Style);
    Add({.Kind = TPaintRecord::rcBrushStyle, .Value = Style});
  }
  void SetPenColor(TColor Color) override {
    FInner.SetPenColor(Color);
    Add({.Kind = TPaintRecord::rcPenColor, .Value = Color});
  }

  void DrawRun(std::string_view Text, const TRect& Rect, TTextPlacement Placement) override {
    FInner.DrawRun(Text, Rect, Placement);
    // The offset is read before the text is appended: "ab" then "cde" get offsets 0 and 2, sizes 2
    // and 3. Offsets stay right when FTexts grows and moves its bytes, which pointers would not.
    Add({.Kind = TPaintRecord::rcRun,
         .Rect = Rect,
         .Value = Placement,
         .Text = uint32_t(FRecord.FTexts.size()),
         .Size = uint32_t(Text.size())});
    FRecord.FTexts.append(Text);
  }

  void Rectangle(const TRect& Rect) override {
    FInner.Rectangle(Rect);
    Add({.Kind = TPaintRecord::rcRectangle, .Rect = Rect});
  }
  void MoveTo(int32_t X, int32_t Y) override {
    FInner.MoveTo(X, Y);
    Add({.Kind = TPaintRecord::rcMoveTo, .Rect = TRect{X, Y, X, Y}});
  }
  void LineTo(int32_t X, int32_t Y) override {
    FInner.LineTo(X, Y);
    Add({.Kind = TPaintRecord::rcLineTo, .Rect = TRect{X, Y, X, Y}});
  }
  void DrawFocusRect(const TRect& Rect) override {
    FInner.DrawFocusRect(Rect);
    Add({.Kind = TPaintRecord::rcFocusRect, .Rect = Rect});
  }

  void SetClipRect(const std::optional<TRect>& Clip) override {
    FInner.SetClipRect(Clip);
    // Size tells "no clip" from a clip that is an empty rectangle, since both store the same Rect.
    Add({.Kind = TPaintRecord::rcClip, .Rect = Clip.value_or(TRect{}), .Size = Clip ? 1u : 0u});
  }

  void Draw(int32_t X, int32_t Y, const TBitmap& Bitmap) override {
    // Drawing goes on, but from here Add stores nothing; Paint drops what was stored before.
    FKeepable = false;
    FInner.Draw(X, Y, Bitmap);
  }
  void StretchDraw(const TRect& Rect, const TBitmap& Bitmap) override {
    FKeepable = false;
    FInner.StretchDraw(Rect, Bitmap);
  }
  void CopyPixels(const TRect& Rect, const TBitmap& Bitmap) override {
    FKeepable = false;
    FInner.CopyPixels(Rect, Bitmap);
  }
  void DrawImage(const TImageList& Images, int32_t Index, int32_t X, int32_t Y) override {
    FInner.DrawImage(Images, Index, X, Y);
    // Only the list's address is kept, so the image list must still exist at Replay. The index
    // passes through uint32_t and back, which leaves a negative one unchanged.
    Add({.Kind = TPaintRecord::rcImage, .Rect = TRect{X, Y, X, Y}, .Value = uint32_t(Index), .Images = &Images});
  }
  void TileBitmap(const TRect& Rect, const TPoint& Origin, const TBitmap& Bitmap) override {
    FKeepable = false;
    FInner.TileBitmap(Rect, Origin, Bitmap);
  }

  void GroupRuns(bool Group) override {
    FInner.GroupRuns(Group);
    Add({.Kind = TPaintRecord::rcGroup, .Value = Group ? 1u : 0u});
  }

 private:
  // Called after the forwarded call returns, so a call that throws is not written down.
  void Add(const TPaintRecord::TCall& Call) {
    if (FKeepable) FRecord.FCalls.push_back(Call);
  }
  TPaintRecord& FRecord;
  bool FKeepable = true;
};

bool TPaintRecord::Serves(const TMarkupLayout& Layout, const TMarkupPaintOptions& Options,
                          const TCanvas& Canvas) const {
  // The text comes last because it can be the longest comparison, and the first difference ends
  // the test.
  return FKept && Layout.Rect == FRect && SamePaint(Options, FOptions) && Canvas.BrushColor() == FEntryBrush &&
         Canvas.PenColor() == FEntryPen && Canvas.ClipRect() == FEntryClip && Canvas.Font() == FEntryFont &&
         Layout.Text == FText;
}

void TPaintRecord::Clear() {
  // The entry values stay as they were; with FKept false, Serves refuses whatever they hold.
  FKept = false;
  FCalls.clear();
  FTexts.clear();
  FFonts.clear();
}

void TPaintRecord::Paint(TCanvas& Canvas, const TMarkupLayout& Layout, const TMarkupPaintOptions& Options) {
  // FKept stays false until the walk has ended, so if PaintMarkup throws, the partial record
  // serves nothing.
  Clear();
  FText = Layout.Text;
  FRect = Layout.Rect;
  FOptions = Options;
  // Read before PaintMarkup, which changes the font and colours on this same canvas; read later,
  // they would describe the state the paint left behind.
  FEntryFont = Canvas.Font();
  FEntryBrush = Canvas.BrushColor();
  FEntryPen = Canvas.PenColor();
  FEntryClip = Canvas.ClipRect();
  TRecordingCanvas Recorder(Canvas, *this);
  PaintMarkup(Recorder, Layout, Options);
  FKept = Recorder.Keepable() && !Layout.Error;
  if (!FKept) Clear();
}

void TPaintRecord::Replay(TCanvas& Canvas) const {
  // Order matters: each drawing call uses the font, colours and clip set by the calls before it,
  // or those the canvas held at entry.
  for (const TCall& Call : FCalls) {
    switch (Call.Kind) {
      case rcFont:
        Canvas.SetFont(FFonts[Call.Font]);
        break;
      case rcBrushColor:
        Canvas.SetBrushColor(TColor(Call.Value));
        break;
      case rcBrushStyle:
        Canvas.SetBrushStyle(TBrushStyle(Call.Value));
        break;
      case rcPenColor:
        Canvas.SetPenColor(TColor(Call.Value));
        break;
      case rcRun:
        Canvas.DrawRun(std::string_view(FTexts).substr(Call.Text, Call.Size), Call.Rect, TTextPlacement(Call.Value));
        break;
      case rcRectangle:
        Canvas.Rectangle(Call.Rect);
        break;
      case rcMoveTo:
        Canvas.MoveTo(Call.Rect.Left, Call.Rect.Top);
        break;
      case rcLineTo:
        Canvas.LineTo(Call.Rect.Left, Call.Rect.Top);
        break;
      case rcFocusRect:
        Canvas.DrawFocusRect(Call.Rect);
        break;
      case rcClip:
        Canvas.SetClipRect(Call.Size ? std::optional<TRect>(Call.Rect) : std::nullopt);
        break;
      case rcImage:
        Canvas.DrawImage(*Call.Images, int32_t(Call.Value), Call.Rect.Left, Call.Rect.Top);
        break;
      case rcGroup:
        Canvas.GroupRuns(Call.Value != 0);
        break;
    }
  }
}
