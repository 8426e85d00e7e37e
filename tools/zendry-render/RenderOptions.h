#pragma once
// The command line of zendry-render: what to draw, how, and what to report.
// Parsing is kept apart from drawing so that every option and every bad value
// can be checked without a display or a font.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/graphics/Color.h"
#include "zendry/markup/MarkupTypes.h"

struct TRenderOptions {
  // The markup: from the command line, or read from TextFile when it is set.
  std::string Text;
  std::string TextFile;

  // The item rectangle and the starting font, as a list box item of the demo.
  int32_t Width = 329;
  int32_t Height = 16;
  std::string FontName = "DejaVu Sans";
  int32_t FontSize = 8;
  TColor Background = clWindow;
  TColor TextColor = clWindowText;

  // The engine's options, with the list control's defaults. Images is set by
  // the caller once the strip is loaded.
  TMarkupOptions Markup = DefaultMarkupOptions();

  // A horizontal strip of equally sized images for "idx:" sources; ImageWidth
  // and ImageHeight of 0 take the strip's height (square images).
  std::string ImagesPath;
  int32_t ImageWidth = 0;
  int32_t ImageHeight = 0;

  // What to do: any of checking the markup, painting into OutputPath, printing
  // the measure results, printing the hit-test results at (HitX, HitY).
  std::string OutputPath;
  std::string OutputFormat;  // the image format OutputPath's suffix names, lower case ("png" without a suffix)
  bool Measure = false;
  // Print the places where the markup reads otherwise than it looks, and the
  // images it names that cannot be had (exit status 1 when there is any).
  bool Check = false;
  bool HitTest = false;
  int32_t HitX = 0;
  int32_t HitY = 0;

  bool Help = false;

  static TMarkupOptions DefaultMarkupOptions();
};

// Reads the arguments after the program name. WritableFormats are the image
// formats that can be written, by their lower-case file suffixes ("png",
// "jpg"...). Returns false with a message in Error for an unknown option, a
// missing or bad value, an output suffix that names no writable format, a
// missing text, or nothing to do. With --help it returns true at once with
// Help set.
bool ParseRenderOptions(const std::vector<std::string>& Args, const std::vector<std::string>& WritableFormats,
                        TRenderOptions& Options, std::string& Error);

// The suffix of the file name at the end of Path, lower case, without its dot:
// "item.PNG" gives "png", "item." an empty one; "item", "dir.d/item" and
// ".png" have none (nullopt).
std::optional<std::string> FileSuffix(const std::string& Path);

// The text printed by --help.
std::string RenderUsage();
