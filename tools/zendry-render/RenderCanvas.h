#pragma once
// The Qt canvas of zendry-render: loads the markup's bitmaps exactly as the
// list's canvas does, and keeps which of them could not be had and why, so
// that the tool can name the image and the cause instead of the bare
// "Bitmap image is not valid".

#include <optional>
#include <string>
#include <vector>

#include "toolkit/qt/QtCanvas.h"

// One image source of the markup as written ("file://PATH", "res://NAME")
// and what was wrong with it.
struct TImageProblem {
  std::string Source;
  std::string Reason;
};

class TRenderCanvas : public TQtCanvas {
 public:
  using TQtCanvas::TQtCanvas;

  // As TQtCanvas; an unreadable image is remembered before EInvalidGraphic
  // goes on to the caller, a missing one before nothing is returned.
  std::optional<TBitmap> LoadBitmapFile(const std::string& Path) override;
  std::optional<TBitmap> LoadBitmapResource(const std::string& Name) override;
  // Through LoadBitmapFile, so that a file image only measured is told of too.
  std::optional<TSize> BitmapFileSize(const std::string& Path) override { return TCanvas::BitmapFileSize(Path); }

  // The image whose loading raised EInvalidGraphic last.
  const std::optional<TImageProblem>& Unreadable() const { return FUnreadable; }
  // The sources that named no file or resource, each once, in the order met
  // (the markup draws them as nothing; each pass of a call asks again).
  const std::vector<TImageProblem>& Missing() const { return FMissing; }

 private:
  template <typename TLoad>
  std::optional<TBitmap> Load(const std::string& Source, const std::string& QtPath, TLoad Load);

  std::optional<TImageProblem> FUnreadable;
  std::vector<TImageProblem> FMissing;
};
