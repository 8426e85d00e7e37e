#pragma once
// The per-thread tables behind TQtCanvas's text. They are shared by all the
// canvases of a thread, so a canvas made for each paint still knows the faces
// and runs met before: what each face measures, and for each run of text (by
// face and text) its advance and, once drawn, its shaped glyphs.
//
// Both tables are bounded; a full table starts over. Glyphs hold Qt fonts, so
// they are kept only on the application's thread and dropped before the
// application object goes; other threads keep the advances alone.

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/graphics/Font.h"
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
};

class TTextCache {
 public:
  // Runs longer than this are measured (and shaped) each time, not held.
  static constexpr size_t MaxRunText = 256;
  static constexpr size_t MaxRuns = 4096;
  static constexpr size_t MaxFaces = 256;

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

  // The face of this description, or nullptr when not met yet. The last few
  // faces found are compared first, by their numbers and then their name.
  const TFaceInfo* FindFace(int32_t PixelSize, TFontStyles Style, std::string_view Name);
  // Records a face measured as Metrics and gives it its id.
  const TFaceInfo& AddFace(int32_t PixelSize, TFontStyles Style, std::string_view Name, const TFaceInfo& Metrics);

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

 private:
  struct TRecentFace {
    int32_t PixelSize = -1;
    TFontStyles Style;
    std::string Name;
    TFaceInfo Info;
  };
  void Remember(int32_t PixelSize, TFontStyles Style, std::string_view Name, const TFaceInfo& Info);

  std::unordered_map<std::string, TFaceInfo> FFaces;  // by face key
  std::array<TRecentFace, 8> FRecent;
  size_t FRecentNext = 0;
  uint32_t FNextFaceId = 1;

  std::vector<TRun> FRuns;  // open addressing, twice as many slots as runs
  std::string FTexts;       // the held runs' texts, end to end
  size_t FRunCount = 0;
  std::deque<TShapedRun> FShaped;
};
