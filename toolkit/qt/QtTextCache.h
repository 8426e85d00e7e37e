#pragma once
// The per-thread tables behind the Qt canvases' text (TQtMeasureCanvas and
// TQtCanvas). They are shared by all the canvases of a thread, so a canvas
// made for each paint or pointer event still knows the faces and runs met
// before: what each face measures, for each run of text (by face and text)
// its advance and, once drawn, its shaped glyphs, and for the few faces that
// long runs were met in, the advances of single characters.
//
// All tables are bounded. The face table drops its least recently used face
// when full, so a text of more faces than it holds costs a measure of the
// faces it brings back, not of all of them; the run table starts over when
// full. Glyphs hold Qt fonts, so they are kept only on the application's
// thread and dropped before the application object goes; other threads keep
// the advances alone.

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/graphics/Font.h"
#include "toolkit/qt/QtLongRuns.h"
#include "toolkit/qt/QtTextRuns.h"

// Runs and face names are short: they are hashed and compared eight or four
// bytes at a time, the last load overlapping the one before rather than
// looping on bytes.
namespace TextBytes {
inline uint64_t Load64(const char* Bytes) {
  uint64_t Word;
  std::memcpy(&Word, Bytes, sizeof Word);
  return Word;
}

inline uint32_t Load32(const char* Bytes) {
  uint32_t Word;
  std::memcpy(&Word, Bytes, sizeof Word);
  return Word;
}

// A text of at most eight bytes as one word holding every byte (of 1 to 3
// bytes, bytes 0, Size / 2 and Size - 1; of 4 to 7, the first and the last
// four), so texts of one size are equal when their words are; of a longer
// text, its last eight bytes.
inline uint64_t TailWord(const char* Bytes, size_t Size) {
  if (Size >= 8) return Load64(Bytes + Size - 8);
  if (Size >= 4) return (uint64_t(Load32(Bytes)) << 32) | Load32(Bytes + Size - 4);
  if (Size == 0) return 0;
  return (uint64_t(static_cast<unsigned char>(Bytes[0])) << 16) |
         (uint64_t(static_cast<unsigned char>(Bytes[Size / 2])) << 8) | static_cast<unsigned char>(Bytes[Size - 1]);
}
}  // namespace TextBytes

inline bool SameText(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  if (A.size() > 16) return std::memcmp(A.data(), B.data(), A.size()) == 0;
  if (A.size() > 8 && TextBytes::Load64(A.data()) != TextBytes::Load64(B.data())) return false;
  return TextBytes::TailWord(A.data(), A.size()) == TextBytes::TailWord(B.data(), B.size());
}

// What the canvas knows of a face (name, pixel size, style) without a QFont.
struct TFaceInfo {
  uint32_t Id = 0;  // unique per face for the thread's lifetime; keys the runs
  int32_t PixelSize = 0;
  int32_t Ascent = 0;
  int32_t Height = 0;   // ascent + descent
  int32_t Leading = 0;  // external leading, never negative
  int32_t TabWidth = 0;
  // Of a face with an underline or a strike-out: where each line's centre
  // lies below the baseline (negative above), and how thick the lines are,
  // as QPainter::drawText places them.
  qreal UnderlineY = 0;
  qreal StrikeOutY = 0;
  qreal LineThickness = 0;
};

class TTextCache {
 public:
  // Runs longer than this are measured (and shaped) each time, not held.
  static constexpr size_t MaxRunText = 256;
  static constexpr size_t MaxRuns = 4096;
  // Faces are a few dozen bytes each; a text cycling through fewer faces
  // than this measures each face once.
  static constexpr size_t MaxFaces = 4096;

  struct TRun {
    int32_t Advance = 0;
    int32_t Shaped = -1;  // index of its glyphs, -1 until it is drawn
    uint32_t Face = 0;    // 0: a free slot
    uint32_t Length = 0;
    uint32_t Offset = 0;  // of its text in the text store
    uint64_t Hash = 0;
  };

  // The calling thread's tables.
  static TTextCache& Current();
  TTextCache();

  // The face of this description, or nullptr when not held. The last few
  // faces found are compared first, by their numbers and then their name.
  // Valid until the next AddFace.
  const TFaceInfo* FindFace(int32_t PixelSize, TFontStyles Style, std::string_view Name);
  // Records a face measured as Metrics and gives it a new id; when the table
  // is full, the face used least recently goes.
  const TFaceInfo& AddFace(int32_t PixelSize, TFontStyles Style, std::string_view Name, const TFaceInfo& Metrics);
  size_t FaceCount() const { return FFaceIndex.size(); }

  // The run of Text in Face, or nullptr when not held. Valid until the next
  // AddRun.
  TRun* FindRun(uint32_t Face, std::string_view Text);
  // Holds a run not held yet; nullptr when Text is too long to be held.
  TRun* AddRun(uint32_t Face, std::string_view Text, int32_t Advance);
  size_t RunCount() const { return FRunCount; }

  // The glyphs of a run, or nullptr when none are held for it.
  const TShapedRun* Shaped(const TRun& Run) const { return Run.Shaped < 0 ? nullptr : &FShaped[size_t(Run.Shaped)]; }
  // Whether this thread may hold glyphs (it is the application's).
  bool HoldsGlyphs();
  // Holds Glyphs as Run's; only where HoldsGlyphs().
  const TShapedRun& SetShaped(TRun& Run, TShapedRun&& Glyphs);

  // Forgets every run and its glyphs.
  void ClearRuns();

  // The single-character advances of Face, for its long runs. A few faces
  // are held; the table of another face is taken over, emptied, when needed.
  TGlyphAdvances& GlyphAdvances(uint32_t Face);

 private:
  struct TFaceSlot {
    int32_t PixelSize = -1;
    TFontStyles Style;
    std::string Name;
    TFaceInfo Info;
    uint64_t LastUse = 0;
  };
  static constexpr uint32_t NoSlot = UINT32_MAX;
  TFaceSlot& Use(uint32_t Slot);
  void Remember(uint32_t Slot);
  void ClearFaces();

  std::vector<TFaceSlot> FFaceSlots;
  std::unordered_map<std::string, uint32_t> FFaceIndex;  // slot by face key
  std::array<uint32_t, 8> FRecent;                       // slots of the faces found last
  size_t FRecentNext = 0;
  uint64_t FUseClock = 0;
  uint32_t FNextFaceId = 1;

  std::array<TGlyphAdvances, 4> FGlyphAdvances;
  size_t FGlyphAdvancesNext = 0;

  std::vector<TRun> FRuns;  // open addressing, twice as many slots as runs
  std::string FTexts;       // the held runs' texts, end to end
  size_t FRunCount = 0;
  std::deque<TShapedRun> FShaped;
};
