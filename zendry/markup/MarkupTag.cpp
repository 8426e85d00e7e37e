#include "zendry/markup/MarkupTag.h"

#include "zendry/markup/LayoutRecord.h"
#include "zendry/markup/MarkupAttributes.h"
#include "zendry/markup/MarkupColor.h"
#include "zendry/markup/MarkupImage.h"
#include "zendry/markup/MarkupLine.h"
#include "zendry/markup/MarkupMath.h"
#include "zendry/markup/MarkupText.h"

namespace {

constexpr int32_t ListIndent = 12;
// The list bullets: a filled one on odd levels, a hollow one on even levels,
// both drawn in the current font. Texts reach the canvas as UTF-8, so the
// filled bullet is U+2022; the hollow one is a plain "o", which common faces
// draw as a clear ring where U+25E6 comes out a faint speck at item sizes.
constexpr std::string_view FilledBullet = "\xE2\x80\xA2";
constexpr std::string_view HollowBullet = "o";
// No font family has a longer name; the bound keeps every copy of the style
// state (two per line) and every font selection small whatever the markup says.
constexpr size_t MaxFaceName = 255;

// Everything one tag works on.
struct TTagContext {
  TMarkupContext& Context;
  TMarkupCanvas& Canvas;
  std::string_view Tag;  // the rest of the line from its "<", at least as long as the attribute texts need
  bool HasClose;         // the rest holds a ">"
  TLineMode Mode;
  const TMarkupOptions& Options;
  TMarkupState& State;
  TLineState& Line;
  TMarkupResults& Results;

  bool Painting() const { return Mode == lmPaint; }
  // The style state changes as a paint changes it: when painting, and in the
  // pass a layout keeps, whose runs record the colours a paint draws.
  bool PaintState() const { return Mode == lmPaint || Context.Recorder; }
  // Every change of State.Font says so: the canvas selects it before it next measures or draws.
  void FontChanged() { Canvas.FontChanged(); }
  void SetStyle(TFontStyle Style, bool On) {
    State.Font.Style.Set(Style, On);
    FontChanged();
  }
  void SetFontColor(TColor Color) {
    State.Font.Color = Color;
    FontChanged();
  }
  // Fills and outlines Rect in Color; the brush goes back to the text background.
  void Fill(const TRect& Rect, TColor Color) {
    Canvas.SetBrushColor(Color);
    Canvas.SetPenColor(Color);
    Canvas.Rectangle(Rect);
    Canvas.SetBrushColor(State.Background);
  }
  std::string_view Attributes(int32_t FirstChar) const { return AttributeText(Tag, FirstChar); }
};

// An anchor is highlighted when every anchor is, or when it is the hovered one.
bool Highlighted(const TTagContext& T) {
  return !T.Options.Hover || T.Options.HoverAnchor == T.State.AnchorCount;
}

void OpenAnchor(TTagContext& T) {
  TMarkupState& State = T.State;
  const TMarkupOptions& Options = T.Options;
  if (Options.FocusAnchor == State.AnchorCount && T.Painting()) {
    T.Results.FocusRect.Left = T.Line.PenX;
    T.Results.FocusRect.Top = T.Line.LineRect.Top;
  }
  if (State.AnchorCount < INT32_MAX) ++State.AnchorCount;
  if (Highlighted(T)) {
    State.Font.Style.Include(fsUnderline);
    if (Options.HoverColor != clNone) {
      State.AnchorBackground = State.Background;
      State.Background = Options.HoverColor;
    }
    if (Options.HoverFontColor != clNone) {
      State.AnchorFontColor = State.Font.Color;
      State.Font.Color = Options.HoverFontColor;
    }
  }
  // The hovered anchor keeps its hover colour.
  const bool KeepsHoverColor =
      Options.Hover && Options.HoverAnchor == State.AnchorCount && Options.HoverFontColor != clNone;
  if (!Options.KeepColors && !KeepsHoverColor) State.Font.Color = Options.ParamColor;
  T.FontChanged();
  State.Href.assign(AttributeValue(T.Attributes(AttributeStart(tkAnchor)), "href"));
  State.HrefId = ++T.Context.HrefIds;
  State.InAnchor = true;
  if (T.Mode == lmHitTest) {
    // An offset from the line's start, not an absolute position.
    T.Results.PendingRect.Left = T.Line.Width;
    T.Results.PendingRect.Top = T.Line.LineRect.Top;
  }
  if (T.Context.Recorder) T.Context.Recorder->OpenAnchor(State, T.Line);
}

void CloseAnchor(TTagContext& T) {
  TMarkupState& State = T.State;
  const TMarkupOptions& Options = T.Options;
  TLineState& Line = T.Line;
  TMarkupResults& Results = T.Results;
  if (Highlighted(T)) {
    State.Font.Style.Exclude(fsUnderline);
    if (Options.HoverColor != clNone) State.Background = State.AnchorBackground;
    if (Options.HoverFontColor != clNone) State.Font.Color = State.AnchorFontColor;
  }
  if (!Options.KeepColors) State.Font.Color = State.BaseFont.Color;
  T.FontChanged();
  State.InAnchor = false;
  if (T.Mode == lmHitTest && Results.HitPending) {
    Results.PendingRect.Bottom = Line.TextBottom;
    Results.PendingRect.Right = AddClamped(Line.LineRect.Left, Line.Width);
    const bool Earlier = Results.PendingRect.Top != Line.LineRect.Top;
    if (Earlier) {
      // The anchor began on an earlier line: its rectangle covers this line's part.
      Results.PendingRect.Left = Line.LineRect.Left;
      Results.PendingRect.Top = Line.LineRect.Top;
    }
    Results.HitBox = Results.PendingRect;
    if (!Earlier) Results.HitBox.Left = AddClamped(Line.LineRect.Left, Results.PendingRect.Left);
    Results.HitBounds = Results.HitBox;
    const TLineBidi& Bidi = T.Context.Bidi;
    Results.HitPlaced = Bidi.Active && Bidi.HitPiece >= 0 && Bidi.HitTop == Line.LineRect.Top;
    if (Results.HitPlaced) PlacedHitRects(Bidi, Line.LineRect.Left, State.AnchorCount, Results);
    Results.HitRect = Results.PendingRect;
    Results.HitAnchor = State.AnchorCount;
    Results.HitPending = false;
  }
  // A layout keeps what each closing of a measuring pass would do to the
  // frame, whichever anchor has the focus; the focused anchor's frame takes it.
  const bool Kept = T.Mode == lmMeasure && T.Context.MeasureCloses;
  const bool Focused = int64_t(Options.FocusAnchor) == int64_t(State.AnchorCount) - 1;
  if (Kept || Focused) {
    TMeasureClose Close;
    Close.Anchor = State.AnchorCount;
    Close.Right = AddClamped(Line.PenX, 1);
    Close.Bottom = SubClamped(Line.TextBottom, Line.ImageOffset);
    Close.Top = SubClamped(Close.Bottom, T.Canvas.FontHeight());
    if (Kept) T.Context.MeasureCloses->push_back(Close);
    if (Focused) {
      TRect& Focus = Results.FocusRect;
      Close.CloseFrame(Focus);
      if (T.Painting() && T.Context.Bidi.Active)
        FrameAnchorSpans(T.Canvas, T.Context.Bidi, State.AnchorCount, Line.LineRect.Left, Focus);
      else if (T.Painting())
        T.Canvas.DrawFocusRect(Focus);
    }
  }
  if (T.Context.Recorder) T.Context.Recorder->CloseAnchor(T.Context, State, Line);
}

void ApplyFont(TTagContext& T) {
  TMarkupState& State = T.State;
  const std::string_view Attributes = T.Attributes(AttributeStart(tkFont));
  if (HasAttribute(Attributes, "face")) State.Font.Name.assign(AttributeValue(Attributes, "face").substr(0, MaxFaceName));
  // " color" with its blank: the attribute named exactly color, not bgcolor.
  if (HasAttribute(Attributes, " color") && !T.Options.KeepColors)
    State.Font.Color = ParseMarkupColor(AttributeValue(Attributes, " color"), State.Font.Color);
  if (HasAttribute(Attributes, "bgcolor") && T.PaintState() && !T.Options.KeepColors) {
    State.FontBackground = State.Background;
    State.Background = ParseMarkupColor(AttributeValue(Attributes, "bgcolor"), State.Background);
  }
  if (HasAttribute(Attributes, "size")) State.Font.Size = MarkupInteger(AttributeValue(Attributes, "size"));
  T.FontChanged();
}

void CloseFont(TTagContext& T) {
  TMarkupState& State = T.State;
  State.Font.Name = State.BaseFont.Name;
  State.Font.Size = State.BaseFont.Size;
  if (T.PaintState() && !T.Options.KeepColors) {
    State.Font.Color = State.BaseFont.Color;
    State.Background = State.FontBackground;
  }
  T.FontChanged();
}

void ApplyParagraph(TTagContext& T) {
  TMarkupState& State = T.State;
  const std::string_view Attributes = T.Attributes(AttributeStart(tkParagraph));
  if (HasAttribute(Attributes, "align")) {
    // The last test that matches wins.
    const std::string_view Value = AttributeValue(Attributes, "align");
    const int32_t Before = State.Align;
    State.Align = -1;
    if (PosText("right", Value) > 0) State.Align = taRightJustify;
    if (PosText("left", Value) > 0) State.Align = taLeftJustify;
    if (PosText("center", Value) > 0) State.Align = taCenter;
    // Left, right and center mean what they say in either direction.
    if (State.Align >= 0)
      State.AlignGiven = true;
    else
      State.Align = Before;
  }
  if (HasAttribute(Attributes, "bgcolor")) {
    const TColor Color = ParseMarkupColor(AttributeValue(Attributes, "bgcolor"), clNone);
    if (T.PaintState()) {
      State.ParaFill = true;
      State.ParaBackground = State.Background;
      State.Background = Color;
      if (T.Painting()) T.Fill(TRect{State.BlockRect.Left, T.Line.LineRect.Top, State.BlockRect.Right, T.Line.TextBottom}, Color);
    }
  }
}

void ApplyBody(TTagContext& T) {
  TMarkupState& State = T.State;
  const std::string_view Attributes = T.Attributes(AttributeStart(tkBody));
  if (HasAttribute(Attributes, "background") && T.Painting()) {
    const std::string_view Value = AttributeValue(Attributes, "background");
    if (PosText("file://", Value) > 0) TileBackground(T.Canvas, State.BlockRect, std::string(Value.substr(7)));
  }
  if (HasAttribute(Attributes, "bgcolor") && T.PaintState()) {
    State.Background = ParseMarkupColor(AttributeValue(Attributes, "bgcolor"), State.Background);
    State.FontBackground = State.Background;
    if (T.Painting()) T.Fill(State.BlockRect, State.Background);
  }
}

void ApplyIndent(TTagContext& T) {
  int32_t Indent = 0;
  if (!TryMarkupInteger(AttributeValue(T.Attributes(AttributeStart(tkIndent)), "x"), Indent)) return;
  // An indent never moves to the left.
  if (T.Line.Width < Indent) {
    T.Line.Width = Indent;
    T.Line.PenX = AddClamped(T.State.BlockRect.Left, Indent);
  }
}

void ApplyListItem(TTagContext& T) {
  TLineState& Line = T.Line;
  TMarkupState& State = T.State;
  if (Line.ListItemSeen) {
    // A second item begins the next line.
    Line.Overflow = true;
    return;
  }
  Line.ListItemSeen = true;
  const int32_t WidthBefore = Line.Width;
  Line.Width = AddClamped(Line.Width, int64_t(State.ListLevel) * ListIndent);
  Line.PenX = AddClamped(Line.PenX, (int64_t(State.ListLevel) - 1) * ListIndent);
  if (T.Painting()) {
    // The bullet fills the last indent step before the text, on the side the
    // line starts from.
    int32_t X = Line.PenX;
    if (T.Context.Bidi.Active)
      X = AddClamped(Line.LineRect.Left,
                     T.Context.Bidi.PlaceOf(ClampToInt32(WidthBefore + (int64_t(State.ListLevel) - 1) * ListIndent),
                                            ListIndent));
    T.Canvas.SetBrushColor(State.Background);
    T.Canvas.DrawRun(State.ListLevel % 2 != 0 ? FilledBullet : HollowBullet,
                     TRect{X, Line.RunTop, Line.RunRight, Line.RunBottom}, tpTopLeft);
  }
  Line.PenX = AddClamped(Line.PenX, ListIndent);
}

void ApplyRotation(TTagContext& T) {
  TMarkupState& State = T.State;
  const int32_t Angle = MarkupInteger(AttributeValue(T.Attributes(AttributeStart(tkRotation)), "a"));
  // Rotations do not nest: the font before the first one is what the closing tag brings back.
  if (!State.Rotated) {
    State.RotationSavedFont = State.Font;
    State.Rotated = true;
  }
  State.Font.Rotation = Angle;
  T.FontChanged();
}

void CloseRotation(TTagContext& T) {
  TMarkupState& State = T.State;
  if (!State.Rotated) return;
  State.Font = State.RotationSavedFont;
  State.Rotated = false;
  T.FontChanged();
}

void ApplyRule(TTagContext& T) {
  T.Line.EndLine = true;
  if (!T.Painting()) return;
  const TColor SavedPen = T.Canvas.PenColor();
  const int32_t Y = AddClamped(T.Line.TextBottom, 1);
  T.Canvas.SetPenColor(clBlack);
  T.Canvas.MoveTo(T.Line.LineRect.Left, Y);
  T.Canvas.LineTo(T.Line.LineRect.Right, Y);
  T.Canvas.SetPenColor(SavedPen);
}

void ApplyTag(TTagContext& T, TTagKind Kind) {
  TMarkupState& State = T.State;
  switch (Kind) {
    case tkAnchor:
      OpenAnchor(T);
      break;
    case tkBreak:
      T.Line.EndLine = true;
      if (T.Mode == lmMeasure) T.Results.PlainText.push_back('\r');
      break;
    case tkBold:
      T.SetStyle(fsBold, true);
      break;
    case tkBlink:
      // Drawn in the item's own background until the closing tag.
      if (!T.Options.Selected) T.SetFontColor(State.EntryBackground);
      break;
    case tkBody:
      ApplyBody(T);
      break;
    case tkFont:
      ApplyFont(T);
      break;
    case tkRule:
      ApplyRule(T);
      break;
    case tkItalic:
      T.SetStyle(fsItalic, true);
      break;
    case tkIndent:
      ApplyIndent(T);
      break;
    case tkImage:
      ApplyImageTag(T.Context, T.Tag, T.Mode, T.Options, State, T.Line, T.Results);
      break;
    case tkListItem:
      ApplyListItem(T);
      break;
    case tkParagraph:
      ApplyParagraph(T);
      break;
    case tkRotation:
      ApplyRotation(T);
      break;
    case tkStrikeOut:
      T.SetStyle(fsStrikeOut, true);
      break;
    case tkSubscript:
      State.Subscript = true;
      break;
    case tkSuperscript:
      State.Superscript = true;
      break;
    case tkShadow:
      State.Shadow = true;
      break;
    case tkList:
      if (State.ListLevel < INT32_MAX) ++State.ListLevel;
      break;
    case tkUnderline:
      T.SetStyle(fsUnderline, true);
      break;
    case tkHidden:
      State.Hidden = true;
      break;
    case tkEndAnchor:
      CloseAnchor(T);
      break;
    case tkEndBlink:
      T.SetFontColor(State.BaseFont.Color);
      break;
    case tkEndBold:
      T.SetStyle(fsBold, false);
      break;
    case tkEndFont:
      CloseFont(T);
      break;
    case tkEndItalic:
      T.SetStyle(fsItalic, false);
      break;
    case tkEndParagraph:
      T.Line.EndLine = true;
      if (T.PaintState()) {
        State.Background = State.ParaBackground;
        State.ParaFill = false;
      }
      break;
    case tkEndRotation:
      CloseRotation(T);
      break;
    case tkEndSubSup:
      State.Subscript = false;
      State.Superscript = false;
      break;
    case tkEndShadow:
      State.Shadow = false;
      break;
    case tkEndStrikeOut:
      T.SetStyle(fsStrikeOut, false);
      break;
    case tkEndList:
      if (State.ListLevel > 0)
        --State.ListLevel;
      else
        T.SetStyle(fsUnderline, false);
      break;
    case tkEndUnderline:
      T.SetStyle(fsUnderline, false);
      break;
    case tkEndHidden:
      State.Hidden = false;
      break;
    case tkNone:
      break;  // unknown tags are swallowed
  }
}

thread_local TTagObserver* Observer = nullptr;

constexpr std::string_view AnchorAttributes[] = {"href"};
constexpr std::string_view FontAttributes[] = {"face", " color", "bgcolor", "size"};
constexpr std::string_view ParagraphAttributes[] = {"align", "bgcolor"};
constexpr std::string_view BodyAttributes[] = {"background", "bgcolor"};
constexpr std::string_view IndentAttributes[] = {"x"};
constexpr std::string_view ImageAttributes[] = {"src", "width", "height", "align"};
constexpr std::string_view RotationAttributes[] = {"a"};

}  // namespace

void ApplyMarkupTag(TMarkupContext& Context, TRemainingText& Text, TLineMode Mode, const TMarkupOptions& Options,
                    TMarkupState& State, TLineState& Line, TMarkupResults& Results) {
  const size_t Close = Text.Find('>');
  const bool HasClose = Close != TRemainingText::npos;
  // The attribute texts run past the ">" by as much as the tag is long
  // (counted from at most the sixth character), so a window of twice the tag
  // serves every tag; without a ">" the tag is the whole rest.
  const size_t Window = HasClose ? 2 * (Close + 1) + 8 : Text.Size();
  const std::string_view Tag = Text.Front(Window);

  TTagContext T{Context, Context.Canvas, Tag, HasClose, Mode, Options, State, Line, Results};
  const TTagKind Kind = RecognizeTag(Tag, HasClose);
  ApplyTag(T, Kind);

  if (Line.Overflow) return;
  if (Observer && Mode == lmMeasure) Observer->TagTaken(Text.FrontOffset(), Kind);
  if (HasClose) {
    Text.Remove(Close + 1);
    if (Mode == lmMeasure) Context.TakenEnd = Text.Offset();
  } else {
    Text.Clear();
  }
}

TTagKind RecognizeTag(std::string_view Tag, bool HasClose) {
  const bool Closing = Tag.size() >= 2 && Tag[1] == '/';
  const size_t KindAt = Closing ? 2 : 1;
  const char Letter = Tag.size() > KindAt ? UpperAscii(Tag[KindAt]) : 0;
  if (Closing) {
    switch (Letter) {
      case 'A': return tkEndAnchor;
      case 'B': return StartsText("</BL", Tag) ? tkEndBlink : tkEndBold;
      case 'F': return tkEndFont;
      case 'I': return tkEndItalic;
      case 'P': return tkEndParagraph;
      case 'R': return tkEndRotation;
      case 'S': {
        const char Fourth = Tag.size() > 3 ? UpperAscii(Tag[3]) : 0;
        if (Fourth == 'U') return tkEndSubSup;  // "</SUB>" and "</SUP>" alike
        if (Fourth == 'H') return tkEndShadow;
        return tkEndStrikeOut;
      }
      case 'U': return StartsText("</UL>", Tag) ? tkEndList : tkEndUnderline;
      case 'Z': return tkEndHidden;
      default: return tkNone;
    }
  }
  // The tests of one letter are made one after the other; a tag that passes
  // none of them (such as "<BX" or "<IX") is no known tag.
  switch (Letter) {
    case 'A': return tkAnchor;
    case 'B':
      if (StartsText("<BR>", Tag)) return tkBreak;
      if (StartsText("<B>", Tag)) return tkBold;
      if (StartsText("<BLINK", Tag)) return tkBlink;
      if (StartsText("<BODY", Tag)) return tkBody;
      return tkNone;
    case 'F': return HasClose ? tkFont : tkNone;
    case 'H': return tkRule;
    case 'I':
      if (StartsText("<I>", Tag)) return tkItalic;
      if (StartsText("<IND", Tag)) return tkIndent;
      if (StartsText("<IMG", Tag)) return tkImage;
      return tkNone;
    case 'L': return tkListItem;
    case 'P': return HasClose ? tkParagraph : tkNone;
    case 'R': return tkRotation;
    case 'S':
      if (StartsText("<S>", Tag)) return tkStrikeOut;
      if (StartsText("<SUB>", Tag)) return tkSubscript;
      if (StartsText("<SUP>", Tag)) return tkSuperscript;
      if (StartsText("<SHAD>", Tag)) return tkShadow;
      return tkNone;
    case 'U': return StartsText("<UL>", Tag) ? tkList : tkUnderline;
    case 'Z': return tkHidden;
    default: return tkNone;
  }
}

int32_t AttributeStart(TTagKind Kind) {
  switch (Kind) {
    case tkAnchor:
    case tkIndent:
    case tkImage:
    case tkParagraph:
    case tkRotation:
      return 3;
    case tkFont:
      return 5;
    case tkBody:
      return 6;
    default:
      return 0;
  }
}

std::span<const std::string_view> AttributesRead(TTagKind Kind) {
  switch (Kind) {
    case tkAnchor: return AnchorAttributes;
    case tkFont: return FontAttributes;
    case tkParagraph: return ParagraphAttributes;
    case tkBody: return BodyAttributes;
    case tkIndent: return IndentAttributes;
    case tkImage: return ImageAttributes;
    case tkRotation: return RotationAttributes;
    default: return {};
  }
}

TTagObserver::TTagObserver() : FPrevious(Observer) { Observer = this; }
TTagObserver::~TTagObserver() { Observer = FPrevious; }
