#include "tools/zendry-render/RenderItem.h"

#include <QImage>
#include <algorithm>
#include <utility>
#include <vector>
#include <QPainter>
#include <QString>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "toolkit/qt/QtBitmapLoader.h"
#include "tools/zendry-render/ImageDiagnosis.h"
#include "tools/zendry-render/RenderCanvas.h"
#include "zendry/markup/DrawMarkup.h"
#include "zendry/markup/MarkupProblems.h"

namespace {

bool ReadTextFile(const std::string& Path, std::string& Text) {
  std::ifstream File(Path, std::ios::binary);
  if (!File) return false;
  Text.assign(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
  if (File.bad()) return false;
  // An item is one line: the line break an editor leaves at the end is not part of it.
  if (!Text.empty() && Text.back() == '\n') Text.pop_back();
  if (!Text.empty() && Text.back() == '\r') Text.pop_back();
  return true;
}

// PlainText holds a carriage return for every line break; shown as "\r" so
// that each result stays on one output line.
std::string Printable(const std::string& Text) {
  std::string Out;
  for (char C : Text) {
    if (C == '\r') Out += "\\r";
    else if (C == '\n') Out += "\\n";
    else Out += C;
  }
  return Out;
}

std::string RectText(const TRect& R) {
  std::ostringstream S;
  S << R.Left << ',' << R.Top << ',' << R.Right << ',' << R.Bottom;
  return S.str();
}

// The canvas as a list item finds it: the item's font and brush, its
// rectangle filled with the background.
void PrepareCanvas(TCanvas& Canvas, const TRenderOptions& Options, bool Fill) {
  TFont Font;
  Font.Name = Options.FontName;
  Font.Size = Options.FontSize;
  Font.Color = Options.TextColor;
  Canvas.SetFont(Font);
  Canvas.SetBrushStyle(bsSolid);
  Canvas.SetBrushColor(Options.Background);
  if (Fill) {
    Canvas.SetPenColor(Options.Background);
    Canvas.Rectangle(TRect{0, 0, Options.Width, Options.Height});
  }
  Canvas.SetPenColor(Options.TextColor);
}

// The image strip cut into the image list of "idx:" sources; nullopt after
// saying why when it cannot be had.
std::optional<TImageList> LoadStrip(const TRenderOptions& Options, std::ostream& Err) {
  const QString Path = QString::fromStdString(Options.ImagesPath);
  std::optional<TBitmap> Strip;
  try {
    Strip = LoadBitmapFromFile(Options.ImagesPath);
  } catch (const EInvalidGraphic& Error) {
    const std::string Why = WhyImageUnreadable(Path);
    Err << "zendry-render: the image strip '" << Options.ImagesPath << "' cannot be read: " << Why << " ("
        << Error.what() << ")\n";
    return std::nullopt;
  }
  if (!Strip) {
    Err << "zendry-render: no image strip file '" << Options.ImagesPath << "': " << WhyNoImage(Path) << "\n";
    return std::nullopt;
  }
  const int32_t Width = Options.ImageWidth > 0 ? Options.ImageWidth : Strip->Height();
  const int32_t Height = Options.ImageHeight > 0 ? Options.ImageHeight : Strip->Height();
  TImageList Images(Width, Height);
  Images.AddStrip(*Strip);
  return Images;
}

// The text around Offset on one line, the byte at Offset in brackets:
// "than: 3 [<] 4 > 2". Both ends fall where UTF-8 characters begin, so the
// line holds no half of one.
std::string Around(const std::string& Text, size_t Offset) {
  constexpr size_t Reach = 16;
  auto Inside = [&](size_t At) { return At < Text.size() && (static_cast<unsigned char>(Text[At]) & 0xC0) == 0x80; };
  size_t From = Offset > Reach ? Offset - Reach : 0;
  while (From < Offset && Inside(From)) ++From;
  size_t To = std::min(Text.size(), Offset + 1 + Reach);
  while (To > Offset + 1 && Inside(To)) --To;
  auto Shown = [](std::string_view Part) {
    std::string Out;
    for (char C : Part) Out += (static_cast<unsigned char>(C) < 32 || C == 127) ? ' ' : C;
    return Out;
  };
  std::string Out = From > 0 ? "..." : "";
  Out += Shown(std::string_view(Text).substr(From, Offset - From));
  if (Offset < Text.size()) Out += "[" + Shown(std::string_view(Text).substr(Offset, 1)) + "]";
  if (Offset + 1 < To) Out += Shown(std::string_view(Text).substr(Offset + 1, To - Offset - 1));
  if (To < Text.size()) Out += "...";
  return Out;
}

// The markup check: each problem on its own line, then each image of a file
// or resource opened as a draw opens it; 1 when anything was said.
int CheckItem(QPainter& Painter, const std::string& Text, std::ostream& Out) {
  std::vector<std::pair<size_t, std::string>> Lines;
  auto Say = [&](size_t Offset, std::string_view Kind, const std::string& Message) {
    Lines.emplace_back(Offset, std::to_string(Offset) + ": " + std::string(Kind) + ": " + Message +
                                   " -- at: " + Around(Text, Offset));
  };
  for (const TMarkupProblem& Problem : MarkupProblems(Text))
    Say(Problem.Offset, MarkupProblemName(Problem.Kind), Problem.Message);
  for (const TMarkupImageSource& Image : MarkupImageSources(Text)) {
    TRenderCanvas Canvas(Painter);
    try {
      if (Image.Resource)
        Canvas.LoadBitmapResource(Image.Name);
      else
        Canvas.LoadBitmapFile(Image.Name);
    } catch (const EInvalidGraphic& Error) {
      const std::string Why = Canvas.Unreadable() ? Canvas.Unreadable()->Reason : std::string(Error.what());
      Say(Image.Offset, "image-unreadable", "the image '" + Image.Source + "' cannot be read: " + Why);
      continue;
    }
    for (const TImageProblem& Problem : Canvas.Missing())
      Say(Image.Offset, "image-missing", "the image '" + Problem.Source + "' draws nothing: " + Problem.Reason);
  }
  // In text order, an image's line after what the markup check said of its tag.
  std::stable_sort(Lines.begin(), Lines.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
  for (const auto& Line : Lines) Out << Line.second << "\n";
  return Lines.empty() ? 0 : 1;
}

// Measures, hit-tests and paints as asked, on a canvas over Painter.
int DrawItem(QPainter& Painter, const std::string& Text, const TRenderOptions& Options, std::ostream& Out,
             std::ostream& Err) {
  TRenderCanvas Canvas(Painter);
  TMarkupOptions Markup = Options.Markup;
  std::optional<TImageList> Images;
  if (!Options.ImagesPath.empty()) {
    Images = LoadStrip(Options, Err);
    if (!Images) return 1;
  }
  Markup.Images = Images ? &*Images : nullptr;

  const TRect ItemRect{0, 0, Options.Width, Options.Height};
  try {
    if (Options.Measure) {
      PrepareCanvas(Canvas, Options, false);
      TMarkupResults Results;
      DrawMarkup(Canvas, Text, ItemRect, maMeasure, Markup, Results);
      Out << "MaxWidth: " << Results.MaxWidth << "\n"
          << "TotalHeight: " << Results.TotalHeight << "\n"
          << "PlainText: " << Printable(Results.PlainText) << "\n"
          << "AnchorCount: " << Results.AnchorCount << "\n";
    }
    if (Options.HitTest) {
      PrepareCanvas(Canvas, Options, false);
      Markup.X = Options.HitX;
      Markup.Y = Options.HitY;
      TMarkupResults Results;
      const bool Hit = DrawMarkup(Canvas, Text, ItemRect, maHitTest, Markup, Results);
      Out << "Hit: " << (Hit ? "true" : "false") << "\n"
          << "HitHref: " << Printable(Results.HitHref) << "\n"
          << "HitAnchor: " << Results.HitAnchor << "\n"
          << "HitRect: " << RectText(Results.HitRect) << "\n";
    }
    if (!Options.OutputPath.empty()) {
      PrepareCanvas(Canvas, Options, true);
      TMarkupResults Results;
      DrawMarkup(Canvas, Text, ItemRect, maPaint, Markup, Results);
    }
  } catch (const EInvalidGraphic& Error) {
    if (const auto& Problem = Canvas.Unreadable())
      Err << "zendry-render: the image '" << Problem->Source << "' of the markup cannot be read: " << Problem->Reason
          << " (" << Error.what() << ")\n";
    else
      Err << "zendry-render: an image of the markup: " << Error.what() << "\n";
    return 1;
  }
  // The list draws these as nothing too; said once each, so that a mistyped
  // path is not mistaken for an image that draws empty.
  for (const TImageProblem& Problem : Canvas.Missing())
    Err << "zendry-render: the image '" << Problem.Source << "' of the markup draws nothing: " << Problem.Reason
        << "\n";
  return 0;
}

}  // namespace

int RenderItem(const TRenderOptions& Options, std::ostream& Out, std::ostream& Err) {
  std::string Text = Options.Text;
  if (!Options.TextFile.empty() && !ReadTextFile(Options.TextFile, Text)) {
    Err << "zendry-render: cannot read the text file '" << Options.TextFile << "'\n";
    return 1;
  }

  QImage Image(Options.Width, Options.Height, QImage::Format_ARGB32_Premultiplied);
  if (Image.isNull()) {
    Err << "zendry-render: cannot make an image of " << Options.Width << " x " << Options.Height << "\n";
    return 1;
  }
  Image.fill(Qt::transparent);
  QPainter Painter(&Image);
  int Checked = 0;
  if (Options.Check) Checked = CheckItem(Painter, Text, Out);
  if (Options.OutputPath.empty() && !Options.Measure && !Options.HitTest) return Checked;
  // The canvas gives the painter back as it found it before the painter ends.
  if (const int Status = DrawItem(Painter, Text, Options, Out, Err); Status != 0) return Status;
  Painter.end();

  if (!Options.OutputPath.empty() && !Image.save(QString::fromStdString(Options.OutputPath), Options.OutputFormat.c_str())) {
    Err << "zendry-render: cannot write '" << Options.OutputPath << "'\n";
    return 1;
  }
  return Checked;
}
