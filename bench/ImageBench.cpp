// The cost of an inline image: one demo item painted and hit-tested without
// an image, with an image of the image list, and with a PNG file image, which
// the bitmap loader keeps decoded. The canvas lives across the runs, so the
// file is looked at on disk once a clock tick; the "rechecked" runs look at
// it before every paint or hit test, as a canvas made for each paint does; the
// "free_loading" runs load it at the cost of a copy: the engine's own share.
// Then an item of ten decode bombs: its first paint, and each paint after it;
// and an item of ten uses of the largest image the loader reads.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>
#include <string>

#include "bench/BenchRegistry.h"
#include "bench/HitPoints.h"
#include "toolkit/qt/QtBitmapLoader.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

const std::string Rest = "OS installed : <U><A href=\"os\">Yes</A></U>";

// A file written for the run, dated a day back as an installed image would be:
// a file changed within the last seconds is read again whenever it is looked at.
bool WriteOldFile(const QImage& Image, const QString& Path) {
  if (Path.isEmpty()) return false;
  if (!Image.save(Path, "PNG")) return false;
  QFile File(Path);
  return File.open(QIODevice::ReadWrite) &&
         File.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
}

// A folder of its own that lives as long as the run.
QString RunFolderPath(const char* Name) {
  static QTemporaryDir Folder;
  return Folder.isValid() ? QDir(Folder.path()).filePath(QLatin1String(Name)) : QString();
}

// The check mark as a PNG.
const std::string& CheckFilePath() {
  static const std::string Path = [] {
    const QString File = RunFolderPath("check.png");
    return WriteOldFile(DemoCheckImage(), File) ? File.toStdString() : std::string();
  }();
  return Path;
}

// A 4 KB one-bit PNG of 5790 x 5790, which Qt would decode into 128 MB of
// 32-bit pixels.
const std::string& BombFilePath() {
  static const std::string Path = [] {
    QImage Bomb(5790, 5790, QImage::Format_Mono);
    Bomb.fill(0);
    const QString File = RunFolderPath("bomb.png");
    return WriteOldFile(Bomb, File) ? File.toStdString() : std::string();
  }();
  return Path;
}

// A one-bit PNG of MaxBitmapPixels, the largest image the loader reads.
const std::string& LimitFilePath() {
  static const std::string Path = [] {
    QImage Image(512, 512, QImage::Format_Mono);
    Image.fill(0);
    const QString File = RunFolderPath("limit.png");
    return int64_t(Image.width()) * Image.height() == MaxBitmapPixels && WriteOldFile(Image, File)
               ? File.toStdString()
               : std::string();
  }();
  return Path;
}

// Ten uses of one file in one item, each in the size of one pixel.
std::string TenTimes(const std::string& Path) {
  std::string Markup;
  for (int I = 0; I < 10; ++I) Markup += "<IMG src=\"file://" + Path + "\" width=\"1\" height=\"1\">";
  return Markup + Rest;
}

enum TImageKind { ikNone, ikList, ikFile };

// How a file image is loaded: from the loader's table on a canvas that lives
// long; from the table after looking at the file on disk again, as each new
// canvas does; or by a canvas whose loading is only a copy of the bitmap, so
// that the figure is the engine's own share of a file image.
enum TLoading { ldKept, ldRechecked, ldFree };

class TFreeLoadingCanvas : public TQtCanvas {
 public:
  // Over the surface's painter, in the state of the surface's canvas.
  explicit TFreeLoadingCanvas(TItemSurface& S) : TQtCanvas(S.Painter) {
    SetFont(S.Canvas.Font());
    SetBrushStyle(S.Canvas.BrushStyle());
    SetBrushColor(S.Canvas.BrushColor());
    SetPenColor(S.Canvas.PenColor());
  }
  std::optional<TBitmap> LoadBitmapFile(const std::string&) override { return DemoImages().Image(1); }
};

// The canvas a run draws on: the surface's, or a free-loading one over it.
struct TRunCanvas {
  TRunCanvas(TItemSurface& S, TLoading Loading) : Surface(S) {
    S.ResetCanvas();
    if (Loading == ldFree) Free.emplace(S);
  }
  TCanvas& operator*() { return Free ? static_cast<TCanvas&>(*Free) : Surface.Canvas; }
  TItemSurface& Surface;
  std::optional<TFreeLoadingCanvas> Free;
};

std::string ItemMarkup(TImageKind Kind) {
  switch (Kind) {
    case ikList: return "<IMG src=\"idx:1\">" + Rest;
    case ikFile: return "<IMG src=\"file://" + CheckFilePath() + "\">" + Rest;
    default: return Rest;
  }
}

// The item's width, so that a run in which the image takes no room shows it.
int32_t ItemWidthOf(const std::string& Markup) {
  TItemSurface& S = Surface();
  S.ResetCanvas();
  TMarkupResults Results;
  DrawMarkup(S.Canvas, Markup, ItemRect(), maMeasure, DemoOptions(), Results);
  return Results.MaxWidth;
}

bool CheckImageTakesRoom(benchmark::State& State, TImageKind Kind) {
  if (Kind == ikFile && CheckFilePath().empty()) {
    State.SkipWithError("cannot write the image file");
    return false;
  }
  if (Kind != ikNone && ItemWidthOf(ItemMarkup(Kind)) != ItemWidthOf(Rest) + 16) {
    State.SkipWithError("the image takes no room: inline images are not drawn");
    return false;
  }
  return true;
}

void PaintItem(benchmark::State& State, TImageKind Kind, TLoading Loading) {
  if (!CheckImageTakesRoom(State, Kind)) return;
  const std::string Markup = ItemMarkup(Kind);
  TRunCanvas Canvas(Surface(), Loading);
  const TMarkupOptions Options = DemoOptions();
  for (auto _ : State) {
    if (Loading == ldRechecked) RecheckBitmapSources();
    TMarkupResults Results;
    DrawMarkup(*Canvas, Markup, ItemRect(), maPaint, Options, Results);
    benchmark::DoNotOptimize(Results.TotalHeight);
  }
  State.SetItemsProcessed(int64_t(State.iterations()));
}

void HitItem(benchmark::State& State, TImageKind Kind, TLoading Loading) {
  if (!CheckImageTakesRoom(State, Kind)) return;
  const std::string Markup = ItemMarkup(Kind);
  const auto Point = DrawMarkupHitPoint(Markup, DemoOptions(), "os");
  if (!Point) return State.SkipWithError("DrawMarkup finds no anchor \"os\"");
  TRunCanvas Canvas(Surface(), Loading);
  TMarkupOptions Options = DemoOptions();
  Options.X = Point->X;
  Options.Y = Point->Y;
  for (auto _ : State) {
    if (Loading == ldRechecked) RecheckBitmapSources();
    TMarkupResults Results;
    benchmark::DoNotOptimize(DrawMarkup(*Canvas, Markup, ItemRect(), maHitTest, Options, Results));
  }
  State.SetItemsProcessed(int64_t(State.iterations()));
}

// Ten bombs in one item, each in the size of one pixel: every paint raises
// EInvalidGraphic, the image being refused from its header. The first paint
// reads the header; a paint after it looks at the file and knows.
enum TBombPaint { bpFirst, bpAfterFirst };

void PaintTenBombs(benchmark::State& State, TBombPaint Paint) {
  if (BombFilePath().empty()) return State.SkipWithError("cannot write the bomb file");
  const std::string Markup = TenTimes(BombFilePath());
  TItemSurface& S = Surface();
  const TMarkupOptions Options = DemoOptions();
  int64_t Refused = 0;
  for (auto _ : State) {
    if (Paint == bpFirst)
      ClearBitmapCache();
    else
      RecheckBitmapSources();
    S.ResetCanvas();
    TMarkupResults Results;
    try {
      DrawMarkup(S.Canvas, Markup, ItemRect(), maPaint, Options, Results);
    } catch (const EInvalidGraphic&) {
      ++Refused;
    }
  }
  if (Refused != int64_t(State.iterations())) State.SkipWithError("the bomb was not refused");
  State.SetItemsProcessed(int64_t(State.iterations()));
}

// Ten uses of the largest image the loader reads, in one item: each paint
// copies it twenty times (two passes).
void PaintTenAtLimit(benchmark::State& State) {
  if (LimitFilePath().empty()) return State.SkipWithError("cannot write the image file");
  const std::string Markup = TenTimes(LimitFilePath());
  TItemSurface& S = Surface();
  S.ResetCanvas();
  const TMarkupOptions Options = DemoOptions();
  for (auto _ : State) {
    RecheckBitmapSources();
    TMarkupResults Results;
    DrawMarkup(S.Canvas, Markup, ItemRect(), maPaint, Options, Results);
    benchmark::DoNotOptimize(Results.TotalHeight);
  }
  State.SetItemsProcessed(int64_t(State.iterations()));
}

}  // namespace

void RegisterImageBenchmarks() {
  benchmark::RegisterBenchmark(bnImagePaintNone, PaintItem, ikNone, ldKept);
  benchmark::RegisterBenchmark(bnImagePaintList, PaintItem, ikList, ldKept);
  benchmark::RegisterBenchmark(bnImagePaintFile, PaintItem, ikFile, ldKept);
  benchmark::RegisterBenchmark("image/paint_file_image_rechecked", PaintItem, ikFile, ldRechecked);
  benchmark::RegisterBenchmark("image/paint_file_image_free_loading", PaintItem, ikFile, ldFree);
  benchmark::RegisterBenchmark(bnImageHitNone, HitItem, ikNone, ldKept);
  benchmark::RegisterBenchmark(bnImageHitList, HitItem, ikList, ldKept);
  benchmark::RegisterBenchmark(bnImageHitFile, HitItem, ikFile, ldKept);
  benchmark::RegisterBenchmark("image/hittest_file_image_rechecked", HitItem, ikFile, ldRechecked);
  benchmark::RegisterBenchmark("image/hittest_file_image_free_loading", HitItem, ikFile, ldFree);
  benchmark::RegisterBenchmark("image/paint_ten_bombs_first", PaintTenBombs, bpFirst)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("image/paint_ten_bombs", PaintTenBombs, bpAfterFirst)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("image/paint_ten_at_limit", PaintTenAtLimit)->Unit(benchmark::kMicrosecond);
}
