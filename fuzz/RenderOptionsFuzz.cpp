// Fuzz target of the zendry-render command line (ParseRenderOptions).
//
// Input layout: byte 0 chooses the mode, the rest is the data.
//   bit 0 clear: a whole command line, its arguments separated by line feeds;
//   bit 0 set:   one option of the usage, picked by byte 1, with the rest as
//                its value, given both as "--name=VALUE" and as "--name VALUE";
//   bit 1:       no image format can be written (else PNG, JPEG and BMP).
//
// Whatever the arguments, every value read lies in its documented range, an
// error always has a message, a command line accepted has a text, something
// to do and an output format that can be written, and parsing the same
// arguments again gives the same. FileSuffix is compared with a plain
// reading of its rule on every value.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "tools/zendry-render/RenderOptions.h"

namespace {

struct TParse {
  bool Ok = false;
  TRenderOptions Options;
  std::string Error;
};

std::vector<std::string> Writable;  // the formats of the input being run

TParse Parse(const std::vector<std::string>& Args) {
  TParse P;
  P.Ok = ParseRenderOptions(Args, Writable, P.Options, P.Error);
  return P;
}

// The suffix of the name after the last "/": what follows its last dot, lower
// case, unless the name has no dot or only one that begins it.
std::optional<std::string> ReferenceSuffix(const std::string& Path) {
  const size_t Slash = Path.rfind('/');
  const std::string Name = Slash == std::string::npos ? Path : Path.substr(Slash + 1);
  const size_t Dot = Name.rfind('.');
  if (Dot == std::string::npos || Dot == 0) return std::nullopt;
  std::string Suffix = Name.substr(Dot + 1);
  for (char& C : Suffix) C = (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C;
  return Suffix;
}

void CheckSuffix(const std::string& Path) {
  Check(FileSuffix(Path) == ReferenceSuffix(Path), "FileSuffix reads the suffix of the file name");
}

bool SameDouble(double A, double B) { return A == B || (std::isnan(A) && std::isnan(B)); }

bool SameOptions(const TRenderOptions& A, const TRenderOptions& B) {
  const TMarkupOptions &M = A.Markup, &N = B.Markup;
  return A.Text == B.Text && A.TextFile == B.TextFile && A.Width == B.Width && A.Height == B.Height &&
         A.FontName == B.FontName && A.FontSize == B.FontSize && A.Background == B.Background &&
         A.TextColor == B.TextColor && M.ParamColor == N.ParamColor && M.HoverColor == N.HoverColor &&
         M.HoverFontColor == N.HoverFontColor && M.Hover == N.Hover && M.HoverAnchor == N.HoverAnchor &&
         M.FocusAnchor == N.FocusAnchor && M.ShadowColor == N.ShadowColor && M.ShadowOffset == N.ShadowOffset &&
         M.KeepColors == N.KeepColors && M.Selected == N.Selected && M.ScaleImages == N.ScaleImages &&
         SameDouble(M.ImageScale, N.ImageScale) && A.ImagesPath == B.ImagesPath && A.ImageWidth == B.ImageWidth &&
         A.ImageHeight == B.ImageHeight && A.OutputPath == B.OutputPath && A.OutputFormat == B.OutputFormat &&
         A.Measure == B.Measure && A.Check == B.Check &&
         A.HitTest == B.HitTest && A.HitX == B.HitX && A.HitY == B.HitY && A.Help == B.Help;
}

bool InRange(int32_t Value, int32_t Low, int32_t High) { return Value >= Low && Value <= High; }

// An RGB colour, a system colour of the table (0 to 24) or clNone.
bool ValidColor(TColor Color) {
  return Color <= 0x00FFFFFFu || Color == clNone || (IsSystemColor(Color) && SystemColorIndex(Color) <= 24);
}

void CheckParse(const std::vector<std::string>& Args, const TParse& P) {
  const TRenderOptions& O = P.Options;
  Check(P.Ok == P.Error.empty(), "a command line is refused exactly when there is an error message");
  Check(InRange(O.Width, 1, 16384) && InRange(O.Height, 1, 16384), "the rectangle is 1 to 16384 pixels each way");
  Check(InRange(O.FontSize, 1, 1000) && !O.FontName.empty(), "the font has a name and 1 to 1000 points");
  Check(InRange(O.HitX, -16384, 16384) && InRange(O.HitY, -16384, 16384), "the hit point lies within 16384 pixels");
  Check(InRange(O.Markup.ShadowOffset, -100, 100), "the shadow offset lies within 100 pixels");
  Check(InRange(O.Markup.HoverAnchor, -1, 1 << 30) && InRange(O.Markup.FocusAnchor, -1, 1 << 30),
        "anchor numbers are -1 or up to 2^30");
  Check(std::isfinite(O.Markup.ImageScale) && O.Markup.ImageScale > 0 && O.Markup.ImageScale <= 100,
        "the image scale is above 0 and at most 100");
  Check((O.ImageWidth == 0 || InRange(O.ImageWidth, 1, 4096)) && (O.ImageHeight == 0 || InRange(O.ImageHeight, 1, 4096)),
        "image sizes are 1 to 4096, or 0 for the strip's height");
  for (const TColor Color : {O.Background, O.TextColor, O.Markup.ParamColor, O.Markup.HoverColor,
                             O.Markup.HoverFontColor, O.Markup.ShadowColor})
    Check(ValidColor(Color), "every colour is RGB, a system colour of the table, or clNone");
  if (P.Ok && !O.Help) {
    Check(O.Text.empty() || O.TextFile.empty(), "an accepted command line has one text, not two");
    Check(!O.OutputPath.empty() || O.Measure || O.HitTest || O.Check, "an accepted command line has something to do");
    Check((O.ImageWidth == 0) == (O.ImageHeight == 0), "an image size gives both sides or neither");
    if (!O.OutputPath.empty()) {
      Check(O.OutputFormat == FileSuffix(O.OutputPath).value_or("png"), "the output format is the output's suffix");
      Check(std::find(Writable.begin(), Writable.end(), O.OutputFormat) != Writable.end(),
            "an accepted output format can be written");
    }
  }
  const TParse Again = Parse(Args);
  Check(Again.Ok == P.Ok && Again.Error == P.Error && SameOptions(Again.Options, O), "parsing again gives the same");
}

// The options the usage lists, and whether each takes a value: "  --name
// VALUE" (one blank, then the placeholder) or "  --name" alone.
struct TOptionName {
  std::string Name;
  bool TakesValue;
};

const std::vector<TOptionName>& UsageOptions() {
  static const std::vector<TOptionName> Names = [] {
    std::vector<TOptionName> Found;
    const std::string Usage = RenderUsage();
    for (size_t At = Usage.find("\n  --"); At != std::string::npos; At = Usage.find("\n  --", At + 1)) {
      const size_t Start = At + 5;
      const size_t End = Usage.find_first_of(" \n", Start);
      if (End == std::string::npos) break;
      const bool Value = Usage[End] == ' ' && End + 1 < Usage.size() && Usage[End + 1] != ' ';
      Found.push_back({Usage.substr(Start, End - Start), Value});
    }
    Check(Found.size() >= 20, "the usage lists the options");
    return Found;
  }();
  return Names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size == 0) return 0;
  const std::string_view Rest(reinterpret_cast<const char*>(Data) + 1, Size - 1);
  Writable = (Data[0] & 2) ? std::vector<std::string>{} : std::vector<std::string>{"png", "jpg", "bmp"};
  if ((Data[0] & 1) == 0) {
    std::vector<std::string> Args;
    size_t From = 0;
    while (Args.size() < 64) {
      const size_t End = Rest.find('\n', From);
      Args.emplace_back(Rest.substr(From, End == std::string_view::npos ? std::string_view::npos : End - From));
      if (End == std::string_view::npos) break;
      From = End + 1;
    }
    for (const std::string& Arg : Args) CheckSuffix(Arg);
    CheckParse(Args, Parse(Args));
    return 0;
  }

  if (Rest.empty()) return 0;
  const std::vector<TOptionName>& Names = UsageOptions();
  const TOptionName& Option = Names[uint8_t(Rest[0]) % Names.size()];
  const std::string Value(Rest.substr(1));
  CheckSuffix(Value);
  if (!Option.TakesValue) {
    const std::vector<std::string> Given = {"--" + Option.Name + "=" + Value, "--measure", "t"};
    const TParse P = Parse(Given);
    Check(!P.Ok, "a flag given a value is refused");
    CheckParse(Given, P);
    return 0;
  }
  const std::vector<std::string> Joined = {"--" + Option.Name + "=" + Value, "--measure", "t"};
  const std::vector<std::string> Apart = {"--" + Option.Name, Value, "--measure", "t"};
  const TParse A = Parse(Joined), B = Parse(Apart);
  CheckParse(Joined, A);
  CheckParse(Apart, B);
  Check(A.Ok == B.Ok && A.Error == B.Error && SameOptions(A.Options, B.Options),
        "an option's value reads the same after \"=\" as in the next argument");
  return 0;
}
