// The zendry-render command line: what each option sets, and the clear
// refusal of every bad option, value or combination.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/zendry-render/RenderOptions.h"

namespace {

struct TParsed {
  bool Ok;
  TRenderOptions Options;
  std::string Error;
};

// What Qt writes on a Debian machine, less a few.
const std::vector<std::string> Writable = {"bmp", "jpeg", "jpg", "png", "ppm"};

TParsed Parse(std::vector<std::string> Args, const std::vector<std::string>& Formats = Writable) {
  TParsed P;
  P.Ok = ParseRenderOptions(Args, Formats, P.Options, P.Error);
  return P;
}

const std::string Item = R"(Case : <U><A href="case">Desktop</A></U>)";

TEST(RenderOptions, DemoCommandLineSetsEveryField) {
  const TParsed P = Parse({"--width", "300", "--height=20", "--font", "DejaVu Serif", "--font-size", "10",
                           "--background", "clWhite", "--text-color", "#102030", "--param-color", "clGreen",
                           "--hover-color", "clInfoBk", "--hover-font-color", "clRed", "--hover", "off",
                           "--hover-anchor", "1", "--focus-anchor", "0", "--shadow-color", "clSilver",
                           "--shadow-offset", "-2", "--keep-colors", "yes", "--selected", "true",
                           "--scale-images", "1", "--image-scale", "0.5", "--images", "strip.png",
                           "--image-size", "16x20", "--output", "out.png", "--measure", "--hit", "60,-8", Item});
  ASSERT_TRUE(P.Ok) << P.Error;
  const TRenderOptions& O = P.Options;
  EXPECT_EQ(O.Text, Item);
  EXPECT_EQ(O.Width, 300);
  EXPECT_EQ(O.Height, 20);
  EXPECT_EQ(O.FontName, "DejaVu Serif");
  EXPECT_EQ(O.FontSize, 10);
  EXPECT_EQ(O.Background, clWhite);
  EXPECT_EQ(O.TextColor, RGBColor(0x10, 0x20, 0x30));
  EXPECT_EQ(O.Markup.ParamColor, clGreen);
  EXPECT_EQ(O.Markup.HoverColor, clInfoBk);
  EXPECT_EQ(O.Markup.HoverFontColor, clRed);
  EXPECT_FALSE(O.Markup.Hover);
  EXPECT_EQ(O.Markup.HoverAnchor, 1);
  EXPECT_EQ(O.Markup.FocusAnchor, 0);
  EXPECT_EQ(O.Markup.ShadowColor, clSilver);
  EXPECT_EQ(O.Markup.ShadowOffset, -2);
  EXPECT_TRUE(O.Markup.KeepColors);
  EXPECT_TRUE(O.Markup.Selected);
  EXPECT_TRUE(O.Markup.ScaleImages);
  EXPECT_DOUBLE_EQ(O.Markup.ImageScale, 0.5);
  EXPECT_EQ(O.ImagesPath, "strip.png");
  EXPECT_EQ(O.ImageWidth, 16);
  EXPECT_EQ(O.ImageHeight, 20);
  EXPECT_EQ(O.OutputPath, "out.png");
  EXPECT_TRUE(O.Measure);
  EXPECT_TRUE(O.HitTest);
  EXPECT_EQ(O.HitX, 60);
  EXPECT_EQ(O.HitY, -8);
}

// Without options the item is drawn as the list control draws it.
TEST(RenderOptions, DefaultsAreTheListControls) {
  const TParsed P = Parse({"--output", "out.png", Item});
  ASSERT_TRUE(P.Ok) << P.Error;
  const TRenderOptions& O = P.Options;
  EXPECT_EQ(O.Width, 329);
  EXPECT_EQ(O.Height, 16);
  EXPECT_EQ(O.FontName, "DejaVu Sans");
  EXPECT_EQ(O.FontSize, 8);
  EXPECT_EQ(O.Background, clWindow);
  EXPECT_EQ(O.TextColor, clWindowText);
  EXPECT_EQ(O.Markup.ParamColor, clGreen);
  EXPECT_EQ(O.Markup.HoverColor, clNone);
  EXPECT_EQ(O.Markup.HoverFontColor, clNone);
  EXPECT_TRUE(O.Markup.Hover);
  EXPECT_EQ(O.Markup.HoverAnchor, -1);
  EXPECT_EQ(O.Markup.FocusAnchor, -1);
  EXPECT_EQ(O.Markup.ShadowColor, clGray);
  EXPECT_EQ(O.Markup.ShadowOffset, 1);
  EXPECT_FALSE(O.Measure);
  EXPECT_FALSE(O.HitTest);
  EXPECT_FALSE(O.Check);
}

// The check is something to do on its own.
TEST(RenderOptions, CheckAlone) {
  const TParsed P = Parse({"--check", Item});
  ASSERT_TRUE(P.Ok) << P.Error;
  EXPECT_TRUE(P.Options.Check);
  EXPECT_TRUE(P.Options.OutputPath.empty());
}

TEST(RenderOptions, TextSources) {
  // A square strip by default; one number gives square images.
  TParsed P = Parse({"--image-size", "24", "--measure", "--text-file", "item.txt"});
  ASSERT_TRUE(P.Ok) << P.Error;
  EXPECT_EQ(P.Options.TextFile, "item.txt");
  EXPECT_EQ(P.Options.ImageWidth, 24);
  EXPECT_EQ(P.Options.ImageHeight, 24);

  // After "--" a text may begin with dashes; an empty text is an item too.
  P = Parse({"--measure", "--", "--not-an-option"});
  ASSERT_TRUE(P.Ok) << P.Error;
  EXPECT_EQ(P.Options.Text, "--not-an-option");
  P = Parse({"--measure", ""});
  ASSERT_TRUE(P.Ok) << P.Error;
  EXPECT_EQ(P.Options.Text, "");
}

// The suffix of the output file picks the format it is written in; one that
// no writer has is refused before anything is drawn.
TEST(RenderOptions, OutputFormatFollowsTheSuffix) {
  struct TCase {
    const char* Path;
    const char* Format;  // nullptr: refused
  } Cases[] = {
      {"item.png", "png"},        {"item.jpg", "jpg"},          {"ITEM.JPEG", "jpeg"},
      {"out/item.Bmp", "bmp"},    {"item", "png"},              {"dir.d/item", "png"},
      {".hidden", "png"},         {"a.tar.ppm", "ppm"},         {"item.gif", nullptr},
      {"item.png.txt", nullptr},  {"item.", nullptr},           {"dir.png/item.svg", nullptr},
  };
  for (const TCase& C : Cases) {
    const TParsed P = Parse({"--output", C.Path, Item});
    if (C.Format) {
      EXPECT_TRUE(P.Ok) << C.Path << ": " << P.Error;
      EXPECT_EQ(P.Options.OutputFormat, C.Format) << C.Path;
    } else {
      EXPECT_FALSE(P.Ok) << C.Path;
      // The message names the path, the suffix and what can be written instead.
      EXPECT_NE(P.Error.find(std::string("'") + C.Path + "' for '--output'"), std::string::npos) << P.Error;
      EXPECT_NE(P.Error.find("suffix '" + FileSuffix(C.Path).value_or("?") + "'"), std::string::npos) << P.Error;
      EXPECT_NE(P.Error.find("bmp, jpeg, jpg, png, ppm"), std::string::npos) << P.Error;
    }
  }
  // Without an output nothing is written, so no suffix is asked for.
  EXPECT_TRUE(Parse({"--measure", Item}, {}).Ok);
  // Where Qt has no writer at all, even a PNG is refused.
  EXPECT_FALSE(Parse({"--output", "item.png", Item}, {}).Ok);
}

TEST(RenderOptions, HelpWinsOverEverythingAfterIt) {
  for (const char* Flag : {"--help", "-h"}) {
    const TParsed P = Parse({Flag, "--bogus"});
    EXPECT_TRUE(P.Ok) << Flag;
    EXPECT_TRUE(P.Options.Help) << Flag;
  }
  // The usage names every option it accepts.
  const std::string Usage = RenderUsage();
  for (const char* Name : {"--width", "--height", "--font", "--font-size", "--background", "--text-color",
                           "--param-color", "--hover-color", "--hover-font-color", "--hover", "--hover-anchor",
                           "--focus-anchor", "--shadow-color", "--shadow-offset", "--keep-colors", "--selected",
                           "--scale-images", "--image-scale", "--images", "--image-size", "--output",
                           "--measure", "--hit", "--text-file"})
    EXPECT_NE(Usage.find(std::string(Name) + " "), std::string::npos) << Name;
}

TEST(RenderOptions, ColoursFollowTheMarkupSyntaxStrictly) {
  struct TCase {
    const char* Value;
    bool Ok;
    TColor Color;
  } Cases[] = {
      {"clRed", true, clRed},         {"clred", true, clRed},     {"clInfoBk", true, clInfoBk},
      {"clBlack", true, clBlack},     {"#FF0000", true, clRed},   {"#00ff00", true, clLime},
      {"clNone", true, clNone},       {"CLNONE", false, 0},
      // The markup reads these as black or as the fallback; here they are mistakes.
      {"clBogus", false, 0},          {"red", false, 0},          {"CLRED", false, 0},
      {"#12345", false, 0},           {"#1234567", false, 0},     {"#GG0000", false, 0},
      {"", false, 0},
  };
  for (const TCase& C : Cases) {
    const TParsed P = Parse({"--param-color", C.Value, "--measure", "x"});
    EXPECT_EQ(P.Ok, C.Ok) << C.Value << ": " << P.Error;
    if (C.Ok && P.Ok) {
      EXPECT_EQ(P.Options.Markup.ParamColor, C.Color) << C.Value;
    }
    if (!C.Ok) {
      EXPECT_NE(P.Error.find("--param-color"), std::string::npos) << P.Error;
    }
  }
}

// Every refusal names what is wrong, so the message alone lets the user fix it.
TEST(RenderOptions, RefusesBadCommandLines) {
  struct TCase {
    std::vector<std::string> Args;
    const char* Said;  // part of the message
  } Cases[] = {
      {{"--bogus", "1", "x"}, "unknown option '--bogus'"},
      {{"-x", "x"}, "unknown option '-x'"},
      {{"x", "--width"}, "'--width' needs a value"},
      {{"--measure=1", "x"}, "'--measure' takes no value"},
      {{"--width", "12px", "--measure", "x"}, "bad value '12px' for '--width'"},
      {{"--width", "0", "--measure", "x"}, "bad value '0' for '--width'"},
      {{"--height", "99999999999", "--measure", "x"}, "bad value '99999999999' for '--height'"},
      {{"--font-size", "-3", "--measure", "x"}, "'--font-size'"},
      {{"--font", "", "--measure", "x"}, "'--font'"},
      {{"--hover", "maybe", "--measure", "x"}, "bad value 'maybe' for '--hover'"},
      {{"--hover-anchor", "-2", "--measure", "x"}, "'--hover-anchor'"},
      {{"--hit", "5", "x"}, "bad value '5' for '--hit'"},
      {{"--hit", "5,y", "x"}, "'--hit'"},
      {{"--image-scale", "0", "--measure", "x"}, "'--image-scale'"},
      {{"--image-scale", "nan", "--measure", "x"}, "'--image-scale'"},
      {{"--image-scale", "1.5x", "--measure", "x"}, "'--image-scale'"},
      {{"--image-size", "16x", "--measure", "x"}, "'--image-size'"},
      {{"--output", "", "x"}, "'--output'"},
      {{"--measure", "a", "b"}, "more than one markup text"},
      {{"--measure", "--text-file", "t.txt", "x"}, "not both"},
      {{"--measure"}, "no markup text"},
      {{"x"}, "nothing to do"},
  };
  for (const TCase& C : Cases) {
    const TParsed P = Parse(C.Args);
    EXPECT_FALSE(P.Ok) << C.Said;
    EXPECT_NE(P.Error.find(C.Said), std::string::npos) << "message: " << P.Error << "\nexpected: " << C.Said;
  }
}

}  // namespace
