/*
 * Runs DrawMarkup over a repeatable set of texts and writes down, as plain text, what it returned
 * and drew. EngineCases gathers the texts; RecordCase takes one of them through the three
 * variants, measuring, painting and then hit testing, and keeps one text per aspect, which
 * RecordLine shortens to hashes. These engine calls share one static canvas, which
 * PrepareRecordCanvas puts back to the variant's starting state each time. Recorded calls and the
 * final canvas state must therefore be read before the next engine call.
 */
#include "tests/records/EngineRecords.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/DemoOrder.h"
#include "tests/support/FixedMetricCanvas.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

// The fuzz target's inputs begin with this many option bytes; the rest is the text.
constexpr size_t CorpusOptionBytes = 31;

// A small deterministic generator (the standard distributions differ between libraries).
struct TRandom {
  uint64_t State;
  uint32_t Next() {
    // A linear congruential step; the unsigned product wraps modulo 2^64, which is well defined,
    // so the sequence is the same on each platform.
    State = State * 6364136223846793005ull + 1442695040888963407ull;
    // Keeps the upper 31 bits, since the low bits of such a generator repeat after short periods.
    return uint32_t(State >> 33);
  }
  // N must not be zero. The result lies in 0 to N - 1.
  uint32_t Below(uint32_t N) { return Next() % N; }
};

constexpr std::array<const char*, 20> Words = {
    "Case ",  "Desktop", "a ",     "Pentium 750 ", "x",       "longerwordthatwraps ", "&amp; ", "&lt;b&gt;",
    "&#65;",  "? ",      "  ",     "tab\there ",   "\xC3\xA9t\xC3\xA9 ", "OS ",  "installed : ", "No",
    "<#12> ", "&",       "one two three ",         "W",
};

// GeneratedText picks the last two entries by position, so a new tag belongs before them. Entries
// listed twice come up twice as often. The size must match the list: a missing entry would be a
// null pointer, which cannot be appended to a string. Any change in length also changes the
// generated texts, because the random number is reduced modulo the size.
constexpr std::array<const char*, 58> Tags = {
    "<B>",
    "</B>",
    "<I>",
    "</I>",
    "<U>",
    "</U>",
    "<S>",
    "</S>",
    "<A href=\"case\">",
    "<A href=\"cpu\">",
    "<a HREF='x y'>",
    "</A>",
    "</A>",
    "<FONT color=\"red\" size=\"12\">",
    "<FONT face=\"Other\" size=\"20\">",
    "<FONT bgcolor=\"#00FF00\" color=clGreen>",
    "<FONT color=\"<#FF0000>\">",
    "</FONT>",
    "<P align=\"right\">",
    "<P align=\"center\" bgcolor=\"yellow\">",
    "<P bgcolor=\"#C0C0C0\">",
    "</P>",
    "<BR>",
    "<BR>",
    "<HR>",
    "<UL>",
    "</UL>",
    "<LI>",
    "<SUB>",
    "</SUB>",
    "<SUP>",
    "</SUP>",
    "<SHAD>",
    "</SHAD>",
    "<BLINK>",
    "</BLINK>",
    "<Z>",
    "</Z>",
    "<R a=\"90\">",
    "</R>",
    "<IND x=\"40\">",
    "<IND x=\"8\">",
    "<IMG src=\"idx:1\">",
    "<IMG src=\"idx:0\" align=\"top\">",
    "<IMG src=\"idx:7\">",
    "<IMG src=\"file://a.bmp\" width=\"20\" height=\"10\">",
    "<IMG src=\"file://a.bmp\" width=\"30\">",
    "<IMG src=\"res://RES\">",
    "<IMG src=\"ssys:3\">",
    "<IMG src=\"lsys:a.txt\">",
    "<IMG src=\"file://missing.bmp\">",
    "<BODY bgcolor=\"silver\">",
    "<BODY background=\"file://a.bmp\">",
    "<unknown tag>",
    "<#00FF00>",
    "<",
    "<B",
    "<IMG src=\"file://bad.bmp\">",
};

std::string GeneratedText(TRandom& Random) {
  std::string Text;
  const uint32_t Pieces = 1 + Random.Below(14);
  for (uint32_t I = 0; I < Pieces; ++I) {
    // The last two tags (an unterminated one and an unreadable bitmap) are rare.
    const uint32_t Pick = Random.Below(100);
    // Pick runs from 0 to 99: 0 to 44 take a word, 45 to 97 one of the first 56 tags, and 98 and
    // 99 one of the last two.
    if (Pick < 45)
      Text += Words[Random.Below(Words.size())];
    else if (Pick < 98)
      Text += Tags[Random.Below(Tags.size() - 2)];
    else
      Text += Tags[Tags.size() - 2 + Random.Below(2)];
  }
  return Text;
}

const TImageList& RecordImages() {
  // Static because the variants keep a pointer to this list in their options, and that pointer
  // must outlive the call that made them.
  static const TImageList Images = [] {
    TImageList List(16, 16);
    for (uint32_t I = 0; I < 3; ++I) List.Add(TBitmap(16, 16, 0xFF000000u | I));
    return List;
  }();
  return Images;
}

}  // namespace

std::vector<TEngineVariant> EngineVariants() {
  // Sized up front, so the references taken to its elements below stay valid; growing the vector
  // later could leave them dangling.
  std::vector<TEngineVariant> Result(3);
  TFont Base;
  Base.Name = "Fixed";
  Base.Size = 8;
  Base.Color = clWindowText;

  // As the control paints an item: one line high, every anchor highlighted.
  TEngineVariant& Item = Result[0];
  Item.Block = TRect{19, 32, 329, 48};
  Item.Font = Base;
  Item.Options.Images = &RecordImages();
  Item.Options.ParamColor = clBlue;

  // Hovered and focused in a tall block, selected, with hover colours, a bold
  // font and external leading.
  TEngineVariant& Tall = Result[1];
  Tall.Block = TRect{5, 3, 220, 203};
  Tall.Font = Base;
  // Changes this variant's own font only; Base stays plain for the narrow variant below.
  Tall.Font.Style.Include(fsBold);
  Tall.ExternalLeading = 1;
  Tall.Options.Images = &RecordImages();
  Tall.Options.Hover = true;
  Tall.Options.HoverAnchor = 1;
  Tall.Options.FocusAnchor = 0;
  Tall.Options.Selected = true;
  Tall.Options.ParamColor = clGreen;
  Tall.Options.HoverColor = clInfoBk;
  Tall.Options.HoverFontColor = clRed;
  Tall.Options.ShadowColor = clSilver;

  // Narrow, colours kept, scaled images, another hovered and focused anchor, a clip.
  TEngineVariant& Narrow = Result[2];
  Narrow.Block = TRect{0, 0, 61, 90};
  Narrow.Font = Base;
  Narrow.Font.Size = 10;
  Narrow.Options.Images = &RecordImages();
  Narrow.Options.Hover = true;
  Narrow.Options.HoverAnchor = 2;
  Narrow.Options.FocusAnchor = 1;
  Narrow.Options.KeepColors = true;
  Narrow.Options.ScaleImages = true;
  Narrow.Options.ImageScale = 0.5;
  Narrow.Options.ShadowOffset = 2;
  Narrow.Options.HoverColor = clYellow;
  // The block spans 0 to 61 by 0 to 90, so this clip cuts off its right 11 and bottom 30 units,
  // while its left and top edges lie outside the block.
  Narrow.Clip = TRect{-10, -10, 50, 60};
  return Result;
}

namespace {

TFixedMetricCanvas& RecordCanvas() {
  // Built once and reused, so whatever a call leaves behind stays readable until the next
  // PrepareRecordCanvas. "missing.bmp" from the tags is deliberately in neither list, unlike
  // "bad.bmp", which is present but unreadable.
  static TFixedMetricCanvas Canvas = [] {
    TFixedMetricCanvas New;
    New.Files["a.bmp"] = TBitmap(8, 8, 0xFF00FF00u);
    New.Resources["RES"] = TBitmap(4, 4, 0xFFFF0000u);
    New.Unreadable = {"bad.bmp"};
    New.IconIndexes["a.txt"] = 3;
    return New;
  }();
  return Canvas;
}

}  // namespace

TFixedMetricCanvas& PrepareRecordCanvas(const TEngineVariant& V) {
  TFixedMetricCanvas& Canvas = RecordCanvas();
  Canvas.SetClipRect(V.Clip);
  Canvas.MoveTo(0, 0);
  Canvas.SetPenColor(clBlack);
  // Setting a clip is itself a recorded kind of call, so the list is emptied after SetClipRect;
  // otherwise the setup could show up in the paint record.
  Canvas.Calls.clear();
  Canvas.ExternalLeading = V.ExternalLeading;
  Canvas.SetFont(V.Font);
  Canvas.SetBrushColor(clWindow);
  Canvas.SetBrushStyle(bsSolid);
  return Canvas;
}

namespace {

void Put(std::ostream& Out, const TRect& R) {
  Out << '(' << R.Left << ',' << R.Top << ',' << R.Right << ',' << R.Bottom << ')';
}

void Put(std::ostream& Out, const TFont& F) {
  // std::hex stays in force on a stream, so each writer here goes back to std::dec after its
  // colours; without that, later coordinates would come out in hexadecimal.
  Out << '[' << F.Name << ' ' << F.Size << ' ' << int(F.Style.Mask()) << ' ' << std::hex << F.Color << std::dec << ' '
      << F.Rotation << ']';
}

// Text with its control bytes escaped, so a record stays one line.
void PutText(std::ostream& Out, std::string_view Text) {
  Out << '"';
  for (char C : Text) {
    // With a signed char, the byte C3 would be widened to FFFFFFC3 and print wrongly; as an
    // unsigned value it gives \xC3.
    const unsigned char B = static_cast<unsigned char>(C);
    // The quote and the backslash are escaped too, so a quote inside the text cannot look like its
    // end.
    if (B < 32 || B == '"' || B == '\\' || B >= 127) {
      char Buffer[8];
      std::snprintf(Buffer, sizeof Buffer, "\\x%02X", B);
      Out << Buffer;
    } else {
      Out << C;
    }
  }
  Out << '"';
}

void PutResults(std::ostream& Out, const TMarkupResults& R, bool Hit) {
  // Writes no line end, so callers add their own where they need one.
  Out << "hit=" << Hit << " href=";
  PutText(Out, R.HitHref);
  Out << " plain=";
  PutText(Out, R.PlainText);
  Out << " focus=";
  PutText(Out, R.FocusHref);
  Out << " w=" << R.MaxWidth << " h=" << R.TotalHeight << " n=" << R.AnchorCount << " anchor=" << R.HitAnchor
      << " rect=";
  Put(Out, R.HitRect);
}

void PutCall(std::ostream& Out, const TRecordedCall& C) {
  // Indexed by the call's kind, so the names must stay in the order of the enumerators, and a new
  // enumerator needs its name at the same position.
  static constexpr const char* Kinds[] = {"run",  "rect",  "line",  "focus", "draw",   "stretch", "copy",
                                          "image", "tile", "clip",  "width", "height", "measure"};
  Out << Kinds[C.Kind] << ' ';
  switch (C.Kind) {
    case ckRun:
      PutText(Out, C.Text);
      Out << ' ';
      Put(Out, C.Rect);
      Out << " p" << int(C.Placement) << ' ';
      Put(Out, C.Font);
      Out << " b" << std::hex << C.BrushColor << std::dec << '/' << int(C.BrushStyle);
      break;
    case ckRectangle:
      Put(Out, C.Rect);
      Out << " b" << std::hex << C.BrushColor << " p" << C.PenColor << std::dec << '/' << int(C.BrushStyle);
      break;
    case ckLine:
      Put(Out, C.Rect);
      Out << " p" << std::hex << C.PenColor << std::dec;
      break;
    case ckFocusRect:
      Put(Out, C.Rect);
      break;
    case ckDraw:
    case ckStretchDraw:
    case ckCopyPixels:
    case ckDrawImage:
    case ckTileBitmap:
      Put(Out, C.Rect);
      Out << " i" << C.Index << " s" << C.BitmapSize.cx << 'x' << C.BitmapSize.cy << " o" << C.Origin.X << ','
          << C.Origin.Y;
      break;
    case ckSetClip:
      if (C.Clip)
        Put(Out, *C.Clip);
      else
        Out << "none";
      break;
    default:
      break;  // measuring calls are not recorded
  }
  Out << '\n';
}

// One engine call; Failed when the unreadable bitmap's error left it.
bool Call(const TEngineVariant& V, const std::string& Text, TMarkupAction Action, TMarkupOptions Options,
          TMarkupResults& Results, bool& Hit) {
  TFixedMetricCanvas& Canvas = PrepareRecordCanvas(V);
  Results = TMarkupResults{};
  // Marker values that show whether the engine wrote these fields. RecordCase compares HitHref
  // with this same word to skip misses, so the two must change together.
  Results.HitHref = "unchanged";
  Results.HitRect = TRect{-7, -7, -7, -7};
  try {
    Hit = DrawMarkup(Canvas, Text, V.Block, Action, Options, Results);
    return false;
  } catch (const EInvalidGraphic&) {
    // The throw skipped the assignment above, so without this Hit would keep the value of the
    // caller's previous call. Results stays as the engine left it when it failed. Other exceptions
    // pass through.
    Hit = false;
    return true;
  }
}

void PutCanvasAfter(std::ostream& Out) {
  // Shows the font, brush and pen the last engine call left behind, so it has to run before
  // another call resets the canvas.
  const TFixedMetricCanvas& Canvas = RecordCanvas();
  Out << "after ";
  Put(Out, Canvas.Font());
  Out << " b" << std::hex << Canvas.BrushColor() << " p" << Canvas.PenColor() << std::dec << '/'
      << int(Canvas.BrushStyle()) << '\n';
}

}  // namespace

std::vector<TEngineCase> EngineCases(const std::string& CorpusDir, int Generated) {
  std::vector<TEngineCase> Cases;
  for (size_t I = 0; I < DemoOrderItems.size(); ++I) Cases.push_back({"demo-" + std::to_string(I), DemoOrderItems[I]});

  std::vector<std::filesystem::path> Files;
  // Only files directly in the folder are taken. A folder that cannot be opened makes the iterator
  // throw.
  for (const auto& Entry : std::filesystem::directory_iterator(CorpusDir))
    if (Entry.is_regular_file()) Files.push_back(Entry.path());
  // Directory iteration has no specified order; sorting keeps the cases in the same order on each
  // machine.
  std::sort(Files.begin(), Files.end());
  for (const auto& File : Files) {
    std::ifstream In(File, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    // The size check matters because substr throws when its start lies past the end: a file of 10
    // bytes becomes an empty text, one of 40 bytes a text of 9.
    Cases.push_back({"corpus-" + File.filename().string(),
                     Bytes.size() > CorpusOptionBytes ? Bytes.substr(CorpusOptionBytes) : std::string()});
  }

  // One generator runs through all the generated cases, so raising Generated appends new ones and
  // leaves the earlier texts as they were.
  TRandom Random{20261230};
  for (int I = 0; I < Generated; ++I) {
    char Name[16];
    std::snprintf(Name, sizeof Name, "gen-%04d", I);
    Cases.push_back({Name, GeneratedText(Random)});
  }
  return Cases;
}

TEngineRecord RecordCase(const TEngineCase& Case) {
  // One stream per aspect; the three variants are appended to each in turn under a "variant"
  // heading.
  std::ostringstream Out[raAspectCount];
  const std::vector<TEngineVariant> All = EngineVariants();
  for (size_t N = 0; N < All.size(); ++N) {
    const TEngineVariant& V = All[N];
    TMarkupResults Results;
    bool Hit = false;

    std::ostream& M = Out[raMeasure];
    M << "variant " << N << '\n';
    const bool MeasureFailed = Call(V, Case.Text, maMeasure, V.Options, Results, Hit);
    if (MeasureFailed) M << "failed\n";
    PutResults(M, Results, Hit);
    M << '\n';

    std::ostream& P = Out[raPaint];
    P << "variant " << N << '\n';
    const bool PaintFailed = Call(V, Case.Text, maPaint, V.Options, Results, Hit);
    // After a failure this lists the calls made up to the throw, followed by the "failed" line.
    for (const TRecordedCall& C : RecordCanvas().Calls) PutCall(P, C);
    if (PaintFailed) P << "failed\n";
    PutResults(P, Results, Hit);
    P << '\n';
    // Must stay ahead of the hit tests, whose first call resets the shared canvas.
    PutCanvasAfter(P);

    // Hit tests at a grid over the block and a little around it, down to the
    // lines the paint covered.
    std::ostream& H = Out[raHit];
    H << "variant " << N << '\n';
    const int64_t Width = int64_t(V.Block.Right) - V.Block.Left;
    // Uses the height from the paint call, so it is worked out before the hit tests overwrite
    // Results. A text taller than the block is cut at the block's bottom.
    const int64_t Bottom = std::min<int64_t>(V.Block.Bottom, int64_t(V.Block.Top) + Results.TotalHeight);
    // Divides the span, margins included, into about 23 steps. The first variant is 310 wide: 316
    // / 23 gives 13, so X goes from 16 in 25 columns. The minimum of 2 limits the number of calls
    // for small blocks and keeps the step from being 0, which would loop forever.
    const int64_t StepX = std::max<int64_t>(2, (Width + 6) / 23);
    const int64_t StepY = std::max<int64_t>(2, (Bottom - V.Block.Top + 4) / 11);
    for (int64_t Y = int64_t(V.Block.Top) - 2; Y <= Bottom + 2; Y += StepY) {
      for (int64_t X = int64_t(V.Block.Left) - 3; X <= int64_t(V.Block.Right) + 3; X += StepX) {
        // A fresh copy for each point, so the variant's own options keep their position.
        TMarkupOptions Options = V.Options;
        Options.X = int32_t(X);
        Options.Y = int32_t(Y);
        const bool Failed = Call(V, Case.Text, maHitTest, Options, Results, Hit);
        // Only points that find something or fail are written: the rest read as misses.
        if (!Failed && !Hit && Results.HitAnchor == -1 && Results.HitHref == "unchanged") continue;
        H << X << ',' << Y << ' ';
        if (Failed) H << "failed ";
        PutResults(H, Results, Hit);
        H << '\n';
      }
    }
    // One miss written whole: the results a hit test gives besides the hit.
    TMarkupOptions Outside = V.Options;
    Outside.X = V.Block.Left - 1000;
    Outside.Y = V.Block.Top - 1000;
    const bool Failed = Call(V, Case.Text, maHitTest, Outside, Results, Hit);
    H << "outside " << (Failed ? "failed " : "");
    PutResults(H, Results, Hit);
    H << '\n';
  }
  TEngineRecord Record;
  Record.Name = Case.Name;
  // Relies on the aspects being numbered from 0 up to raAspectCount without gaps.
  for (int A = 0; A < raAspectCount; ++A) Record.Aspects[A] = Out[A].str();
  return Record;
}

std::string DescribeCalls(const std::vector<TRecordedCall>& Calls) {
  std::ostringstream Out;
  // Uses the same line format as the paint record, so the two can be compared directly.
  for (const TRecordedCall& C : Calls) PutCall(Out, C);
  return Out.str();
}

std::string DescribeResults(const TMarkupResults& Results, bool Hit) {
  std::ostringstream Out;
  PutResults(Out, Results, Hit);
  return Out.str();
}

std::string RecordHash(const std::string& Text) {
  // 64-bit FNV-1a: each byte is XORed in first, then multiplied. An empty text gives the start
  // value, cbf29ce484222325.
  uint64_t Hash = 14695981039346656037ull;
  for (char C : Text) {
    // Without the cast, a signed char above 7F would spread ones over the upper bits and make the
    // hash depend on the platform.
    Hash ^= static_cast<unsigned char>(C);
    Hash *= 1099511628211ull;
  }
  char Buffer[20];
  // Zero-padded to 16 digits, so hashes have equal width; with the terminator that takes 17 of the
  // 20 bytes.
  std::snprintf(Buffer, sizeof Buffer, "%016llx", static_cast<unsigned long long>(Hash));
  return Buffer;
}

std::string RecordLine(const TEngineRecord& Record) {
  std::string Line = Record.Name;
  // Each aspect is hashed on its own, so a differing line shows whether measuring, painting or hit
  // testing changed.
  for (const std::string& Aspect : Record.Aspects) Line += ' ' + RecordHash(Aspect);
  return Line;
}
