/*
 * Wraps the base canvas's bitmap loading so that a failure leaves its reason behind. Both
 * overrides hand one template the source as written, the path for Qt and a call of the base
 * loader; the diagnosis runs only after that call has thrown or returned nothing.
 */
#include "tools/zendry-render/RenderCanvas.h"

#include <QString>

#include "tools/zendry-render/ImageDiagnosis.h"

namespace {

QString QtPathOf(const std::string& Path) { return QString::fromUtf8(Path.data(), qsizetype(Path.size())); }

}  // namespace

template <typename TLoad>
std::optional<TBitmap> TRenderCanvas::Load(const std::string& Source, const std::string& QtPath, TLoad Load) {
  std::optional<TBitmap> Bitmap;
  try {
    Bitmap = Load();
  } catch (const EInvalidGraphic&) {
    FUnreadable = TImageProblem{Source, WhyImageUnreadable(QtPathOf(QtPath))};
    throw;
  }
  if (!Bitmap) {
    bool Known = false;
    // Looked up first, so a source met again is not diagnosed again.
    for (const TImageProblem& P : FMissing) Known = Known || P.Source == Source;
    if (!Known) {
      // A NUL byte ends the name for the system; the loader takes such a name for no file at all.
      const bool HasNul = QtPath.find('\0') != std::string::npos;
      FMissing.push_back({Source, HasNul ? "the name holds a NUL byte" : WhyNoImage(QtPathOf(QtPath))});
    }
  }
  return Bitmap;
}

std::optional<TBitmap> TRenderCanvas::LoadBitmapFile(const std::string& Path) {
  return Load("file://" + Path, Path, [&] { return TQtCanvas::LoadBitmapFile(Path); });
}

std::optional<TBitmap> TRenderCanvas::LoadBitmapResource(const std::string& Name) {
  return Load("res://" + Name, ":/" + Name, [&] { return TQtCanvas::LoadBitmapResource(Name); });
}
