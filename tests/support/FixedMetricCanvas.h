#pragma once
// A canvas with fixed, known metrics that records every drawing call (and,
// when asked, every measuring call), for exact tests of the markup engine
// without font luck.
//
// Metrics, from the font's pixel size P (8 pt is 11 px):
//   every byte advances CharWidth = (P + 1) / 2 pixels, except UTF-8
//   continuation bytes (0) and tabs (to the next multiple of 8 * CharWidth);
//   TextHeight is P + 2 for any text (8 pt gives 13); MeasureRun's height adds
//   ExternalLeading. A font of size 0 or less measures 0 wide and 2 high.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "toolkit/graphics/Canvas.h"

enum TCallKind : uint8_t {
  ckRun,
  ckRectangle,
  ckLine,
  ckFocusRect,
  ckDraw,
  ckStretchDraw,
  ckCopyPixels,
  ckDrawImage,
  ckTileBitmap,
  ckSetClip,
  // Recorded only with RecordMeasures:
  ckTextWidth,
  ckTextHeight,
  ckMeasureRun,
};

struct TRecordedCall {
  TCallKind Kind;
  std::string Text;            // ckRun and the measuring calls
  TRect Rect;                  // the call's rectangle; for ckLine (x1, y1, x2, y2); ckDraw/ckDrawImage at Left, Top
  TTextPlacement Placement = tpBottomLeft;
  TFont Font;                  // the font in force
  TColor BrushColor = clNone;  // brush in force
  TBrushStyle BrushStyle = bsSolid;
  TColor PenColor = clBlack;
  int32_t Index = -1;          // ckDrawImage: the image index
  TSize BitmapSize;            // bitmap calls: the bitmap's size
  TPoint Origin;               // ckTileBitmap: the tile grid's origin
  std::optional<TRect> Clip;   // ckSetClip: the new clip
};

class TFixedMetricCanvas : public TCanvas {
 public:
  TFixedMetricCanvas();

  // Metrics of a font, as this canvas measures.
  static int32_t CharWidth(const TFont& Font);
  static int32_t LineHeight(const TFont& Font);
  int32_t ExternalLeading = 0;

  std::vector<TRecordedCall> Calls;
  // Also record TextWidth, TextHeight and MeasureRun in Calls, with the font
  // each was asked in.
  bool RecordMeasures = false;
  // Only the runs drawn, in order.
  std::vector<TRecordedCall> Runs() const;
  // The texts of the runs drawn, concatenated.
  std::string DrawnText() const;
  // The top-left corners of the tiles of a ckTileBitmap call that meet its
  // rectangle, row by row: the Draw calls it stands for.
  static std::vector<TPoint> TileCorners(const TRecordedCall& Tiling);

  // Fake resources: bitmap files and program resources by name; names in
  // Unreadable exist but fail to load.
  std::map<std::string, TBitmap> Files;
  std::map<std::string, TBitmap> Resources;
  std::set<std::string> Unreadable;
  // Fake system icon lists of 8 icons (16 and 32 px); paths map to indexes.
  TImageList SmallIcons{16, 16};
  TImageList LargeIcons{32, 32};
  std::map<std::string, int32_t> IconIndexes;  // by path; others give 0

  // Bidirectional answers a test gives: by default no text has a strong
  // character and every level is 0 (all left to right). The calls are counted.
  std::function<std::optional<TTextDirection>(std::string_view)> StrongAnswer;
  std::function<std::vector<uint8_t>(std::string_view, TTextDirection)> LevelsAnswer;
  int32_t StrongCalls = 0;
  int32_t LevelsCalls = 0;
  std::vector<std::string> LevelTexts;  // the texts BidiLevels was asked for, in order

  // TCanvas
  const TFont& Font() const override { return FFont; }
  void SetFont(const TFont& Font) override { FFont = Font; }
  TColor BrushColor() const override { return FBrushColor; }
  TBrushStyle BrushStyle() const override { return FBrushStyle; }
  void SetBrushColor(TColor Color) override { FBrushColor = Color; }
  void SetBrushStyle(TBrushStyle Style) override { FBrushStyle = Style; }
  TColor PenColor() const override { return FPenColor; }
  void SetPenColor(TColor Color) override { FPenColor = Color; }

  int32_t TextWidth(std::string_view Text) override;
  int32_t TextHeight(std::string_view Text) override;
  TSize MeasureRun(std::string_view Text) override;
  void DrawRun(std::string_view Text, const TRect& Rect, TTextPlacement Placement) override;
  std::optional<TTextDirection> StrongDirection(std::string_view Text) override;
  void BidiLevels(std::string_view Text, TTextDirection Direction, std::vector<uint8_t>& Levels) override;

  void Rectangle(const TRect& Rect) override;
  void MoveTo(int32_t X, int32_t Y) override;
  void LineTo(int32_t X, int32_t Y) override;
  void DrawFocusRect(const TRect& Rect) override;

  std::optional<TRect> ClipRect() const override { return FClip; }
  void SetClipRect(const std::optional<TRect>& Clip) override;

  void Draw(int32_t X, int32_t Y, const TBitmap& Bitmap) override;
  void StretchDraw(const TRect& Rect, const TBitmap& Bitmap) override;
  void CopyPixels(const TRect& Rect, const TBitmap& Bitmap) override;
  void DrawImage(const TImageList& Images, int32_t Index, int32_t X, int32_t Y) override;
  void TileBitmap(const TRect& Rect, const TPoint& Origin, const TBitmap& Bitmap) override;

  std::optional<TBitmap> LoadBitmapFile(const std::string& Path) override;
  std::optional<TBitmap> LoadBitmapResource(const std::string& Name) override;
  const TImageList& SystemIcons(bool Large) override { return Large ? LargeIcons : SmallIcons; }
  int32_t SystemIconIndex(const std::string& Path, bool Large) override;

 private:
  TRecordedCall NewCall(TCallKind Kind) const;
  int32_t Advance(std::string_view Text) const;
  void RecordMeasure(TCallKind Kind, std::string_view Text);

  TFont FFont;
  TColor FBrushColor = clWhite;
  TBrushStyle FBrushStyle = bsSolid;
  TColor FPenColor = clBlack;
  TPoint FPen;
  std::optional<TRect> FClip;
};
