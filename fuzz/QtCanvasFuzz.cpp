// Fuzz target of the markup engine through the Qt canvas: DrawMarkup paints,
// measures and hit-tests on a TQtCanvas over a small QImage, with a real
// QGuiApplication on the offscreen platform, real fonts, and real image files
// (FuzzImageFiles.h) that "file://" sources in the text name.
//
// Input layout: the first OptionBytes bytes choose the call (missing ones
// read as 0), the rest is the markup text.
//   0  flags: 1 Hover, 2 KeepColors, 4 Selected, 8 ScaleImages, 16 pass the
//      image list, 32 clip the canvas to the image's inner part, 64 hit-test
//      too, 128 bold font
//   1  rectangle width / 2 (signed)     2  rectangle height (signed)
//   3  rectangle left (signed)          4  rectangle top (signed)
//   5  hit-test X (signed)              6  hit-test Y (signed)
//   7  FocusAnchor + 1 (low nibble), HoverAnchor + 1 (high nibble)
//   8  bits 0-2 ImageScale: byte 9 / 16, its negative, NaN, +infinity,
//      -infinity, byte 9 * 1e300, byte 9 * 1e-310, byte 9 * 16; bits 4-5
//      font size: byte 10 mod 40 - 4, byte 10 * 4, INT32_MAX - byte 10,
//      INT32_MIN + byte 10
//   9  image scale byte                 10 font size byte
//   11 ShadowOffset (signed)
//
// The text's "file://" sources are made to point into the image folder: each
// "file://" (in any letter case) becomes "file://FOLDER/". Texts whose
// unwrapping could form another "file:" are skipped, so that nothing outside
// the folder is read.
//
// Besides what every call must keep (the canvas state given back, nothing
// drawn outside the canvas clip), painting an item again draws the same
// picture, the measuring canvas (TQtMeasureCanvas) measures and hit-tests as
// the painting canvas does, and measuring and painting a text lay out the
// same lines.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzImageFiles.h"
#include "fuzz/ReferenceText.h"
#include "fuzz/TextConditions.h"
#include "toolkit/qt/QtCanvas.h"
#include "toolkit/qt/QtMeasureCanvas.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

constexpr size_t OptionBytes = 12;
using TInput = TFuzzBytes<OptionBytes>;

constexpr int ImageWidth = 64;
constexpr int ImageHeight = 32;
constexpr QRgb Fill = 0xFF204060u;
// The canvas clip, when the input asks for one: the image less a margin.
const TRect InnerClip{6, 4, ImageWidth - 6, ImageHeight - 4};

size_t CountText(std::string_view Text, std::string_view Part) {
  size_t Count = 0;
  for (size_t At = Reference::FindText(Text, Part); At != Reference::NoPos; At = Reference::FindText(Text, Part, At + 1))
    ++Count;
  return Count;
}

std::optional<std::string> PrepareText(std::string_view Raw) {
  std::string Joined(Raw);
  std::erase(Joined, '>');
  if (CountText(Joined, "file:") != CountText(Raw, "file:")) return std::nullopt;
  std::string Text;
  size_t From = 0;
  for (size_t At = Reference::FindText(Raw, "file://"); At != Reference::NoPos;
       At = Reference::FindText(Raw, "file://", From)) {
    Text.append(Raw.substr(From, At + 7 - From)).append(FuzzImageFolder());
    From = At + 7;
  }
  Text.append(Raw.substr(From));
  return Text;
}

const TImageList& FuzzImages() {
  static const TImageList Images = [] {
    TImageList List(16, 16);
    for (uint32_t I = 0; I < 3; ++I) List.Add(TBitmap(16, 16, 0xFF000000u | (0x3F << (8 * I))));
    return List;
  }();
  return Images;
}

double ImageScale(const TInput& In) {
  const double Byte = In.Byte(9);
  switch (In.Byte(8) & 7) {
    case 1: return -Byte / 16;
    case 2: return std::numeric_limits<double>::quiet_NaN();
    case 3: return std::numeric_limits<double>::infinity();
    case 4: return -std::numeric_limits<double>::infinity();
    case 5: return Byte * 1e300;
    case 6: return Byte * 1e-310;
    case 7: return Byte * 16;
    default: return Byte / 16;
  }
}

int32_t FontSize(const TInput& In) {
  switch ((In.Byte(8) >> 4) & 3) {
    case 1: return In.Byte(10) * 4;
    case 2: return std::numeric_limits<int32_t>::max() - In.Byte(10);
    case 3: return std::numeric_limits<int32_t>::min() + In.Byte(10);
    default: return int32_t(In.Byte(10) % 40) - 4;
  }
}

struct TQtCall {
  std::string Text;
  TRect Rect;
  TMarkupOptions Options;
  TFont Font;
  std::optional<TRect> Clip;
};

struct TQtOutcome {
  TMarkupResults Results;
  bool Failed = false;
  QImage Image;
};

// One call on a fresh image, painter and canvas. The canvas font, brush and
// clip are as on entry when the call returns or the invalid-bitmap error (the
// only one allowed) leaves it; with a canvas clip, nothing outside it changed.
TQtOutcome RunQtDraw(const TQtCall& Call, TMarkupAction Action) {
  TQtOutcome Outcome;
  Outcome.Image = QImage(ImageWidth, ImageHeight, QImage::Format_ARGB32_Premultiplied);
  Outcome.Image.fill(Fill);
  {
    QPainter Painter(&Outcome.Image);
    TQtCanvas Canvas(Painter);
    Canvas.SetFont(Call.Font);
    Canvas.SetBrushColor(clWindow);
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetClipRect(Call.Clip);
    try {
      DrawMarkup(Canvas, Call.Text, Call.Rect, Action, Call.Options, Outcome.Results);
    } catch (const EInvalidGraphic&) {
      Outcome.Failed = true;
    }
    Check(Canvas.Font() == Call.Font, "the Qt canvas font is restored");
    Check(Canvas.BrushColor() == clWindow && Canvas.BrushStyle() == bsSolid, "the Qt canvas brush is restored");
    Check(Canvas.ClipRect() == Call.Clip, "the Qt canvas clip is restored");
  }
  if (Call.Clip) {
    const TRect& C = *Call.Clip;
    for (int Y = 0; Y < ImageHeight; ++Y)
      for (int X = 0; X < ImageWidth; ++X)
        if (X < C.Left || X >= C.Right || Y < C.Top || Y >= C.Bottom)
          Check(Outcome.Image.pixel(X, Y) == Fill, "nothing is drawn outside the canvas clip");
  }
  return Outcome;
}

// The same call through the measuring canvas, on an image of the same size.
TMarkupResults RunMeasureCanvas(const TQtCall& Call, TMarkupAction Action, bool& Failed) {
  const QImage Device(ImageWidth, ImageHeight, QImage::Format_ARGB32_Premultiplied);
  TQtMeasureCanvas Canvas(&Device);
  Canvas.SetFont(Call.Font);
  Canvas.SetBrushColor(clWindow);
  Canvas.SetBrushStyle(bsSolid);
  Canvas.SetClipRect(Call.Clip);
  TMarkupResults Results;
  Failed = false;
  try {
    DrawMarkup(Canvas, Call.Text, Call.Rect, Action, Call.Options, Results);
  } catch (const EInvalidGraphic&) {
    Failed = true;
  }
  Check(Canvas.Font() == Call.Font, "the measuring canvas font is restored");
  Check(Canvas.BrushColor() == clWindow && Canvas.BrushStyle() == bsSolid, "the measuring canvas brush is restored");
  return Results;
}

bool SameLayout(const TMarkupResults& A, const TMarkupResults& B) {
  return A.MaxWidth == B.MaxWidth && A.TotalHeight == B.TotalHeight && A.PlainText == B.PlainText &&
         A.AnchorCount == B.AnchorCount;
}

bool SameHit(const TMarkupResults& A, const TMarkupResults& B) {
  return A.Hit == B.Hit && A.HitHref == B.HitHref && A.HitAnchor == B.HitAnchor &&
         (A.HitAnchor == -1 || A.HitRect == B.HitRect);
}

// The same picture: every channel of every pixel within Tolerance levels.
bool SamePicture(const QImage& A, const QImage& B, int Tolerance) {
  if (A.size() != B.size()) return false;
  for (int Y = 0; Y < A.height(); ++Y)
    for (int X = 0; X < A.width(); ++X) {
      const QRgb P = A.pixel(X, Y), Q = B.pixel(X, Y);
      for (int Shift = 0; Shift < 32; Shift += 8)
        if (std::abs(int((P >> Shift) & 0xFF) - int((Q >> Shift) & 0xFF)) > Tolerance) return false;
    }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's warnings about unreadable images are expected here, by the thousand.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static int Argc = 1;
  static char Name[] = "qt_canvas_fuzz";
  static char* Argv[] = {Name, nullptr};
  static QGuiApplication App(Argc, Argv);
  FuzzImageFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const TInput In(Data, Size);
  const std::optional<std::string> Text = PrepareText(In.Text());
  if (!Text) return 0;

  const uint8_t Flags = In.Byte(0);
  TQtCall Call;
  Call.Text = *Text;
  const int32_t Left = In.Signed(3), Top = In.Signed(4);
  Call.Rect = TRect{Left, Top, Left + 2 * In.Signed(1), Top + In.Signed(2)};
  TMarkupOptions& O = Call.Options;
  O.Images = (Flags & 16) ? &FuzzImages() : nullptr;
  O.X = In.Signed(5);
  O.Y = In.Signed(6);
  O.FocusAnchor = int32_t(In.Byte(7) & 15) - 1;
  O.HoverAnchor = int32_t(In.Byte(7) >> 4) - 1;
  O.Hover = (Flags & 1) != 0;
  O.KeepColors = (Flags & 2) != 0;
  O.Selected = (Flags & 4) != 0;
  O.ScaleImages = (Flags & 8) != 0;
  O.ParamColor = clGreen;
  O.HoverColor = clInfoBk;
  O.HoverFontColor = clRed;
  O.ShadowColor = clGray;
  O.ShadowOffset = In.Signed(11);
  O.ImageScale = ImageScale(In);
  Call.Font.Name = "DejaVu Sans";
  Call.Font.Color = clWindowText;
  Call.Font.Size = FontSize(In);
  Call.Font.Style.Set(fsBold, (Flags & 128) != 0);
  if (Flags & 32) Call.Clip = InnerClip;

  // Painting again on a fresh image, now from runs the canvas holds, draws
  // the same picture. Not always to the last level of anti-aliasing: a run
  // drawn the first time can differ from the same run drawn again by a few
  // levels here and there along a glyph's edge (seen up to 5, on turned text
  // in a face the system replaces); a misplaced or miscoloured run differs by
  // far more.
  const TQtOutcome Painted = RunQtDraw(Call, maPaint);
  const TQtOutcome Again = RunQtDraw(Call, maPaint);
  Check(Again.Failed == Painted.Failed && SamePicture(Again.Image, Painted.Image, 8),
        "painting an item again draws the same picture");

  // Either canvas lays the text out and finds the anchor under the point alike.
  bool MeasureFailed = false;
  if (Flags & 64) {
    const TQtOutcome Hit = RunQtDraw(Call, maHitTest);
    const TMarkupResults ByMeasure = RunMeasureCanvas(Call, maHitTest, MeasureFailed);
    Check(MeasureFailed == Hit.Failed, "both Qt canvases fail alike");
    if (!Hit.Failed)
      Check(SameLayout(ByMeasure, Hit.Results) && SameHit(ByMeasure, Hit.Results),
            "the measuring canvas hit-tests as the painting canvas does");
  }
  const TQtOutcome Measured = RunQtDraw(Call, maMeasure);
  const TMarkupResults ByMeasure = RunMeasureCanvas(Call, maMeasure, MeasureFailed);
  Check(MeasureFailed == Measured.Failed, "both Qt canvases fail alike");
  if (!Measured.Failed)
    Check(SameLayout(ByMeasure, Measured.Results), "the measuring canvas measures as the painting canvas does");

  // Measuring and painting the whole text lay out the same lines.
  if (Measured.Failed || !PassesReadAlike(Call.Text)) return 0;
  const TMarkupResults& M = Measured.Results;
  const int64_t Bottom = int64_t(Call.Rect.Top) + 2 * int64_t(M.TotalHeight) + 2;
  if (M.TotalHeight >= (1 << 29) || M.MaxWidth >= (1 << 29) || Bottom >= (1 << 29)) return 0;
  TQtCall Whole = Call;
  Whole.Rect.Bottom = int32_t(Bottom);
  const TQtOutcome Tall = RunQtDraw(Whole, maPaint);
  if (Tall.Failed) return 0;
  Check(Tall.Results.MaxWidth == M.MaxWidth, "on the Qt canvas, measuring and painting give the same MaxWidth");
  Check(Tall.Results.TotalHeight == M.TotalHeight, "on the Qt canvas, measuring and painting lay out the same lines");
  Check(Tall.Results.PlainText == M.PlainText, "on the Qt canvas, measuring and painting give the same PlainText");
  Check(Tall.Results.AnchorCount == M.AnchorCount, "on the Qt canvas, measuring and painting count the same anchors");
  return 0;
}
