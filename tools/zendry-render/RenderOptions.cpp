/*
 * Turns the command line into a TRenderOptions and builds the help text. One table holds each
 * option's name, value placeholder, help line and setter; the parser looks options up in it and
 * the usage prints it, so the two cannot disagree. The parser splits an argument into name and
 * value, and the option's setter converts the value, checks its range and stores it, or gives the
 * reason that ends up in the error message. Rules that involve several options, such as one source
 * of markup and at least one task, are checked after the last argument.
 */
#include "tools/zendry-render/RenderOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "zendry/control/ZendryDefaults.h"
#include "zendry/markup/MarkupColor.h"

namespace {

using TSetter = std::function<bool(TRenderOptions&, std::string_view Value, std::string& Error)>;

// One row of the option table. The parser hands Set an empty Value for a flag. When Set returns
// false, its Error holds only the reason, to which the parser adds the value and the option name.
struct TOptionDef {
  const char* Name;  // without the leading "--"
  const char* Value;  // the value's placeholder in the usage; nullptr for a flag
  const char* Help;
  TSetter Set;
};

// Accepts only a plain decimal number that fills the whole text: from_chars skips no blanks and
// takes no leading '+', and the test on Ptr refuses a tail as in "12px". Parsing into 64 bits lets
// a value just beyond int32_t, such as 3000000000, reach the range test instead of wrapping. Out
// changes only on success.
bool ReadInteger(std::string_view Text, int32_t Low, int32_t High, int32_t& Out) {
  int64_t Value = 0;
  const char* End = Text.data() + Text.size();
  auto [Ptr, Ec] = std::from_chars(Text.data(), End, Value);
  if (Text.empty() || Ec != std::errc() || Ptr != End || Value < Low || Value > High) return false;
  Out = int32_t(Value);
  return true;
}

// The words match exactly, so "On" or "TRUE" is refused. In the returns, the comma operator stores
// the result in Out first and then yields true for "understood"; Out keeps its value when no word
// matches.
bool ReadBoolean(std::string_view Text, bool& Out) {
  static constexpr std::string_view On[] = {"1", "on", "true", "yes"};
  static constexpr std::string_view Off[] = {"0", "off", "false", "no"};
  for (auto Word : On)
    if (Text == Word) return Out = true, true;
  for (auto Word : Off)
    if (Text == Word) return Out = false, true;
  return false;
}

bool IsHexDigit(char C) { return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F'); }

// Markup colour syntax, but strict: the markup reads an unknown "cl" name as
// black and a short "#" value from whatever follows, which on a command line
// would only hide a typing mistake. "clNone" (not a markup name) means no colour.
bool ReadColor(std::string_view Text, TColor& Out) {
  // Exactly '#' and six digits pass here. A '#' value of another length falls through to the "cl"
  // test below, which refuses it.
  if (Text.size() == 7 && Text[0] == '#') {
    for (char C : Text.substr(1))
      if (!IsHexDigit(C)) return false;
    Out = ParseMarkupColor(Text, clNone);
    return true;
  }
  // The prefix is compared before the text is lowered, so it must be written in lower case:
  // "clred" goes on to the lookup, "CLRED" does not.
  if (Text.substr(0, 2) != "cl") return false;
  std::string Lower(Text);
  for (char& C : Lower)
    if (C >= 'A' && C <= 'Z') C = char(C - 'A' + 'a');
  // Has to come before the lookup, since the markup parser does not know this name and would read
  // it as black, which the test below refuses.
  if (Lower == "clnone") return Out = clNone, true;
  const TColor Color = ParseMarkupColor(Text, clNone);
  // Every name but "clblack" that gives black is one the table does not hold.
  if (Color == clBlack && Lower != "clblack") return false;
  Out = Color;
  return true;
}

// "X,Y" or "WxH": two integers around a separator.
bool ReadPair(std::string_view Text, char Separator, int32_t Low, int32_t High, int32_t& A, int32_t& B) {
  // Splits at the first separator, so in "3,4,5" the second half is "4,5", which ReadInteger
  // refuses. A is already written when B turns out bad; callers must not rely on either after a
  // failure.
  const size_t At = Text.find(Separator);
  if (At == std::string_view::npos) return false;
  return ReadInteger(Text.substr(0, At), Low, High, A) && ReadInteger(Text.substr(At + 1), Low, High, B);
}

// Makes the setter for a whole-number field, with both bounds inclusive. The closure captures by
// value because it lives on in the static table, long after these parameters are gone.
TSetter Integer(int32_t TRenderOptions::*Field, int32_t Low, int32_t High) {
  return [=](TRenderOptions& O, std::string_view V, std::string& E) {
    if (ReadInteger(V, Low, High, O.*Field)) return true;
    E = "expects a whole number from " + std::to_string(Low) + " to " + std::to_string(High);
    return false;
  };
}

TSetter MarkupInteger(int32_t TMarkupOptions::*Field, int32_t Low, int32_t High) {
  return [=](TRenderOptions& O, std::string_view V, std::string& E) {
    if (ReadInteger(V, Low, High, O.Markup.*Field)) return true;
    E = "expects a whole number from " + std::to_string(Low) + " to " + std::to_string(High);
    return false;
  };
}

TSetter MarkupBoolean(bool TMarkupOptions::*Field) {
  return [=](TRenderOptions& O, std::string_view V, std::string& E) {
    if (ReadBoolean(V, O.Markup.*Field)) return true;
    E = "expects on or off (also 1/0, true/false, yes/no)";
    return false;
  };
}

// Shared by the two colour setters below, which differ only in whether the field sits in
// TRenderOptions or in its Markup member.
bool ColorInto(TColor& Field, std::string_view V, std::string& E) {
  if (ReadColor(V, Field)) return true;
  E = "expects a colour such as clRed, clWindow, clNone or #RRGGBB";
  return false;
}

TSetter Color(TColor TRenderOptions::*Field) {
  return [=](TRenderOptions& O, std::string_view V, std::string& E) { return ColorInto(O.*Field, V, E); };
}

TSetter MarkupColor(TColor TMarkupOptions::*Field) {
  return [=](TRenderOptions& O, std::string_view V, std::string& E) { return ColorInto(O.Markup.*Field, V, E); };
}

TSetter Path(std::string TRenderOptions::*Field) {
  return [=](TRenderOptions& O, std::string_view V, std::string& E) {
    // An empty path is refused because an empty string in these fields means that the option was
    // not given; the checks at the end of ParseRenderOptions depend on that.
    if (V.empty()) return E = "expects a path", false;
    O.*Field = std::string(V);
    return true;
  };
}

// Upper limit of the item's width and height, and the limit in both directions for the --hit
// coordinates.
constexpr int32_t MaxSide = 16384;

// Built on the first call and never changed afterwards, so the pointers that FindOption returns
// stay valid. The order of the rows is the order of the help text. A new option needs a row here
// and a field to store into.
const std::vector<TOptionDef>& OptionTable() {
  static const std::vector<TOptionDef> Table = {
      {"text-file", "PATH", "read the markup from a file (one trailing line break is dropped)",
       Path(&TRenderOptions::TextFile)},
      {"output", "PATH",
       "write the drawn item to this image file, in the format its suffix names (.png, .jpg, .bmp...; "
       "PNG when it has none)",
       Path(&TRenderOptions::OutputPath)},
      {"check", nullptr,
       "print each place where the markup reads otherwise than it looks (OFFSET: KIND: message, with the "
       "text around it) and each image it names that cannot be read; exit status 1 when there is any",
       [](TRenderOptions& O, std::string_view, std::string&) { return O.Check = true, true; }},
      {"measure", nullptr,
       "print MaxWidth, TotalHeight, PlainText (a line break shown as \\r) and AnchorCount of the whole text",
       [](TRenderOptions& O, std::string_view, std::string&) { return O.Measure = true, true; }},
      {"hit", "X,Y", "print the hit-test results at the point (result, HitHref, HitAnchor, HitRect)",
       [](TRenderOptions& O, std::string_view V, std::string& E) {
         // Negative coordinates are allowed, so a point outside the item rectangle can be tested
         // too. HitTest is set only once both numbers have been read.
         if (ReadPair(V, ',', -MaxSide, MaxSide, O.HitX, O.HitY)) return O.HitTest = true, true;
         return E = "expects two whole numbers X,Y", false;
       }},
      {"width", "N", "width of the item rectangle in pixels (329)", Integer(&TRenderOptions::Width, 1, MaxSide)},
      {"height", "N", "height of the item rectangle in pixels (16)", Integer(&TRenderOptions::Height, 1, MaxSide)},
      {"font", "NAME", "starting font family (DejaVu Sans)",
       [](TRenderOptions& O, std::string_view V, std::string& E) {
         if (V.empty()) return E = "expects a font family name", false;
         O.FontName = std::string(V);
         return true;
       }},
      {"font-size", "PT", "starting font size in points, at 96 pixels per inch (8)",
       Integer(&TRenderOptions::FontSize, 1, 1000)},
      {"background", "COLOR", "item background, the brush the item is painted with (clWindow)",
       Color(&TRenderOptions::Background)},
      {"text-color", "COLOR", "starting text colour (clWindowText)", Color(&TRenderOptions::TextColor)},
      {"param-color", "COLOR", "text colour of anchors (clGreen)", MarkupColor(&TMarkupOptions::ParamColor)},
      {"hover-color", "COLOR", "background of highlighted anchors (clNone)", MarkupColor(&TMarkupOptions::HoverColor)},
      {"hover-font-color", "COLOR", "text colour of highlighted anchors (clNone)",
       MarkupColor(&TMarkupOptions::HoverFontColor)},
      {"hover", "on|off", "on: only the --hover-anchor anchor is highlighted; off: every anchor is (on)",
       MarkupBoolean(&TMarkupOptions::Hover)},
      {"hover-anchor", "N", "number, from 1, of the anchor under the pointer; -1 for none (-1)",
       MarkupInteger(&TMarkupOptions::HoverAnchor, -1, 1 << 30)},
      {"focus-anchor", "N", "number, from 0, of the anchor framed as focused; -1 for none (-1)",
       MarkupInteger(&TMarkupOptions::FocusAnchor, -1, 1 << 30)},
      {"shadow-color", "COLOR", "colour of text shadows (clGray)", MarkupColor(&TMarkupOptions::ShadowColor)},
      {"shadow-offset", "N", "shadow displacement in pixels (1)",
       MarkupInteger(&TMarkupOptions::ShadowOffset, -100, 100)},
      {"keep-colors", "on|off", "ignore FONT colours and the anchor colour (off)",
       MarkupBoolean(&TMarkupOptions::KeepColors)},
      {"selected", "on|off", "draw the item as selected: BLINK text keeps its colour (off)",
       MarkupBoolean(&TMarkupOptions::Selected)},
      {"scale-images", "on|off", "draw inline images scaled by --image-scale (off)",
       MarkupBoolean(&TMarkupOptions::ScaleImages)},
      {"image-scale", "F", "scale factor of inline images, above 0 (1.0)",
       [](TRenderOptions& O, std::string_view V, std::string& E) {
         // strtod needs a terminated string, which a string_view does not promise, hence the copy.
         const std::string S(V);
         char* End = nullptr;
         const double F = std::strtod(S.c_str(), &End);
         // The comparison with End refuses trailing characters, as in "1.5x". isfinite is needed
         // for "nan", which strtod accepts and which would pass both range comparisons, since each
         // is false for it.
         if (S.empty() || End != S.c_str() + S.size() || !std::isfinite(F) || F <= 0 || F > 100)
           return E = "expects a number above 0 and at most 100", false;
         O.Markup.ImageScale = F;
         return true;
       }},
      {"images", "PATH", "image strip (PNG or BMP) cut into the image list of \"idx:\" sources",
       Path(&TRenderOptions::ImagesPath)},
      {"image-size", "N|WxH", "size of one image of the strip (the strip's height, square)",
       [](TRenderOptions& O, std::string_view V, std::string& E) {
         // "32x16" gives width 32 and height 16. "32" has no 'x', so the pair fails before it
         // stores anything and the next line makes a 32 by 32 square. Zero is refused in both
         // forms; it is the fields' default and stands for the strip's height.
         if (ReadPair(V, 'x', 1, 4096, O.ImageWidth, O.ImageHeight)) return true;
         if (ReadInteger(V, 1, 4096, O.ImageWidth)) return O.ImageHeight = O.ImageWidth, true;
         return E = "expects N or WxH, whole numbers from 1 to 4096", false;
       }},
      {"help", nullptr, "print this help and exit",
       [](TRenderOptions& O, std::string_view, std::string&) { return O.Help = true, true; }},
  };
  return Table;
}

// Only the full name matches; abbreviations are not resolved. Returns nullptr for an unknown name.
const TOptionDef* FindOption(std::string_view Name) {
  for (const TOptionDef& Def : OptionTable())
    if (Name == Def.Name) return &Def;
  return nullptr;
}

}  // namespace

// An item is drawn as a new TZendry draws it.
TMarkupOptions TRenderOptions::DefaultMarkupOptions() { return ZendryMarkupOptions(); }

// The position of the last slash keeps a dot in a directory name from counting: in "dir.d/item"
// the name starts at 6 and the last dot is at 3, so there is no suffix. With several dots the last
// one decides, so "a.tar.GZ" gives "gz".
std::optional<std::string> FileSuffix(const std::string& Path) {
  const size_t Slash = Path.find_last_of('/');
  const size_t NameAt = Slash == std::string::npos ? 0 : Slash + 1;
  const size_t Dot = Path.find_last_of('.');
  // A dot that begins the name marks a hidden file, not a suffix.
  if (Dot == std::string::npos || Dot <= NameAt) return std::nullopt;
  std::string Suffix = Path.substr(Dot + 1);
  for (char& C : Suffix)
    if (C >= 'A' && C <= 'Z') C = char(C - 'A' + 'a');
  return Suffix;
}

// Works through the arguments from left to right, storing as it goes: a repeated option overwrites
// its earlier value, and after a failure Options holds whatever was read up to then. Names and
// values are views into Args, which is not changed here; the setters copy what they keep.
bool ParseRenderOptions(const std::vector<std::string>& Args, const std::vector<std::string>& WritableFormats,
                        TRenderOptions& Options, std::string& Error) {
  bool HaveText = false;
  bool OptionsEnded = false;
  for (size_t I = 0; I < Args.size(); ++I) {
    const std::string_view Arg = Args[I];
    if (!OptionsEnded && Arg == "-h") {
      Options.Help = true;
      return true;
    }
    // A lone "-" is too short for this test and counts as markup text.
    if (!OptionsEnded && Arg.size() > 1 && Arg[0] == '-' && Arg[1] != '-') {
      Error = "unknown option '" + std::string(Arg) + "' (a text that begins with '-' goes after '--')";
      return false;
    }
    // After "--" each argument lands here, even a second "--" or one that looks like an option. An
    // empty argument is a valid, empty markup text, which is why HaveText is tracked instead of
    // testing Options.Text.
    if (OptionsEnded || Arg.size() < 2 || Arg.substr(0, 2) != "--") {
      if (HaveText) {
        Error = "more than one markup text given; quote the text as one argument";
        return false;
      }
      Options.Text = std::string(Arg);
      HaveText = true;
      continue;
    }
    if (Arg == "--") {
      OptionsEnded = true;
      continue;
    }
    // "--name value" or "--name=value".
    std::string_view Name = Arg.substr(2);
    std::string_view Value;
    bool HaveValue = false;
    // Only the first '=' separates, so "--text-file=a=b" has the value "a=b". HaveValue tells
    // "--output=", an empty value, from "--output", which takes the next argument.
    if (const size_t Eq = Name.find('='); Eq != std::string_view::npos) {
      Value = Name.substr(Eq + 1);
      Name = Name.substr(0, Eq);
      HaveValue = true;
    }
    const TOptionDef* Def = FindOption(Name);
    if (!Def) {
      Error = "unknown option '--" + std::string(Name) + "'";
      return false;
    }
    if (!Def->Value && HaveValue) {
      Error = "option '--" + std::string(Name) + "' takes no value";
      return false;
    }
    if (Def->Value && !HaveValue) {
      if (I + 1 >= Args.size()) {
        Error = "option '--" + std::string(Name) + "' needs a value (" + Def->Value + ")";
        return false;
      }
      Value = Args[++I];
    }
    std::string Why;
    if (!Def->Set(Options, Value, Why)) {
      Error = "bad value '" + std::string(Value) + "' for '--" + std::string(Name) + "': " + Why;
      return false;
    }
    // Leaves before the checks below, so --help works without a markup text or a task. Arguments
    // after it are not looked at, but a mistake before it is still reported.
    if (Options.Help) return true;
  }
  if (HaveText && !Options.TextFile.empty()) {
    Error = "give the markup either as an argument or with --text-file, not both";
    return false;
  }
  if (!HaveText && Options.TextFile.empty()) {
    Error = "no markup text: give it as an argument or with --text-file";
    return false;
  }
  if (Options.OutputPath.empty() && !Options.Measure && !Options.HitTest && !Options.Check) {
    Error = "nothing to do: give --check, --output, --measure or --hit";
    return false;
  }
  if (!Options.OutputPath.empty()) {
    // "item" gives "png" through the fallback, while "item." has an empty suffix, which is kept
    // and looked up as it is. The comparison below is exact, so WritableFormats has to be in lower
    // case like the suffix.
    Options.OutputFormat = FileSuffix(Options.OutputPath).value_or("png");
    bool Writable = false;
    for (const std::string& Format : WritableFormats) Writable = Writable || Format == Options.OutputFormat;
    if (!Writable) {
      std::string Known;
      for (const std::string& Format : WritableFormats) Known += (Known.empty() ? "" : ", ") + Format;
      Error = "bad value '" + Options.OutputPath + "' for '--output': no image format of the suffix '" +
              Options.OutputFormat + "' can be written; the suffixes written are " +
              (Known.empty() ? std::string("none") : Known);
      return false;
    }
  }
  return true;
}

std::string RenderUsage() {
  std::string Usage =
      "Usage: zendry-render [OPTION...] TEXT\n"
      "       zendry-render [OPTION...] --text-file PATH\n"
      "Draws one markup text into a rectangle, as a list item is drawn, and writes it\n"
      "to an image file; prints its measure or hit-test results on request.\n"
      "Each option takes its value as '--name VALUE' or '--name=VALUE'; '--' ends the\n"
      "options. Colours: markup names (clRed, clWindow, clInfoBk...), #RRGGBB, or clNone.\n"
      "Defaults in brackets.\n\n";
  // The help starts at column 28: "  --width N" has 11 characters and gets 17 blanks. A left part
  // of 28 or more characters would leave no gap, so its help moves to the next line, indented by
  // the same 28.
  for (const TOptionDef& Def : OptionTable()) {
    std::string Left = std::string("  --") + Def.Name;
    if (Def.Value) Left += std::string(" ") + Def.Value;
    if (Left.size() < 28) Left.resize(28, ' ');
    else Left += "\n" + std::string(28, ' ');
    Usage += Left + Def.Help + "\n";
  }
  Usage +=
      "\nExamples:\n"
      "  zendry-render --output item.png --param-color clGreen --hover-color clInfoBk \\\n"
      "      --hover-font-color clRed --hover-anchor 1 'Case : <U><A href=\"case\">Desktop</A></U>'\n"
      "  zendry-render --measure --hit 60,8 'Case : <U><A href=\"case\">Desktop</A></U>'\n"
      "  zendry-render --check 'Less than: 3 < 4 > 2'\n"
      "An image of the markup that names no file draws nothing, as in the list, and is\n"
      "reported on standard error.\n"
      "Exit status: 0 on success, 1 when the text, an image or the output cannot be\n"
      "read or written or --check finds a problem, 2 for a bad command line.\n";
  return Usage;
}
