#include "toolkit/qt/QtTextCache.h"

#include <cstring>

#include <QCoreApplication>
#include <QThread>

namespace {

constexpr size_t SlotBits = 13;
constexpr size_t SlotCount = size_t(1) << SlotBits;
static_assert(SlotCount >= 2 * TTextCache::MaxRuns, "the run table stays at most half full");

// The face key: what the glyphs depend on (colour and rotation do not count).
std::string FaceKey(int32_t PixelSize, TFontStyles Style, std::string_view Name) {
  // Size and style first, behind a fixed separator, so no name can forge a key.
  std::string Key = std::to_string(PixelSize);
  Key.push_back(':');
  Key.push_back(char('0' + Style.Mask()));
  Key += Name;
  return Key;
}

uint64_t Mix(uint64_t Hash, uint64_t Word) {
  Hash = (Hash ^ Word) * 0x9E3779B97F4A7C15ull;
  return Hash ^ (Hash >> 29);
}

uint64_t RunHash(uint32_t Face, std::string_view Text) {
  const char* Bytes = Text.data();
  size_t Size = Text.size();
  uint64_t Hash = Mix(0, (uint64_t(Face) << 32) | Size);  // the size tells overlapping tails apart
  for (; Size > 8; Bytes += 8, Size -= 8) Hash = Mix(Hash, TextBytes::Load64(Bytes));
  return Mix(Hash, TextBytes::TailWord(Bytes, Size));
}

size_t SlotOf(uint64_t Hash) { return size_t((Hash * 0x9E3779B97F4A7C15ull) >> (64 - SlotBits)); }

bool PostRoutineAdded = false;

// Runs while the application object is destroyed, on its thread, before Qt's
// fonts go.
void DropGlyphs() {
  PostRoutineAdded = false;
  TTextCache::Current().ClearRuns();
}

}  // namespace

TTextCache& TTextCache::Current() {
  thread_local TTextCache Instance;
  return Instance;
}

// --- Faces -----------------------------------------------------------------------

const TFaceInfo* TTextCache::FindFace(int32_t PixelSize, TFontStyles Style, std::string_view Name) {
  for (const TRecentFace& Face : FRecent)
    if (Face.PixelSize == PixelSize && Face.Style == Style && SameText(Face.Name, Name)) return &Face.Info;
  const auto Found = FFaces.find(FaceKey(PixelSize, Style, Name));
  if (Found == FFaces.end()) return nullptr;
  const TFaceInfo Info = Found->second;
  Remember(PixelSize, Style, Name, Info);
  return &FRecent[(FRecentNext + FRecent.size() - 1) % FRecent.size()].Info;
}

const TFaceInfo& TTextCache::AddFace(int32_t PixelSize, TFontStyles Style, std::string_view Name,
                                     const TFaceInfo& Metrics) {
  TFaceInfo Info = Metrics;
  Info.Id = FNextFaceId++;
  if (FNextFaceId == 0) {  // ids wrapped: old runs could be mistaken for new
    ClearRuns();
    FFaces.clear();
    FRecent = {};
    FNextFaceId = 1;
  }
  if (FFaces.size() >= MaxFaces) FFaces.clear();  // ids stay unique: held runs stay right
  FFaces.insert_or_assign(FaceKey(PixelSize, Style, Name), Info);
  Remember(PixelSize, Style, Name, Info);
  return FRecent[(FRecentNext + FRecent.size() - 1) % FRecent.size()].Info;
}

void TTextCache::Remember(int32_t PixelSize, TFontStyles Style, std::string_view Name, const TFaceInfo& Info) {
  TRecentFace& Slot = FRecent[FRecentNext];
  FRecentNext = (FRecentNext + 1) % FRecent.size();
  Slot.PixelSize = PixelSize;
  Slot.Style = Style;
  Slot.Name.assign(Name);
  Slot.Info = Info;
}

// --- Runs ------------------------------------------------------------------------

TTextCache::TRun* TTextCache::FindRun(uint32_t Face, std::string_view Text) {
  if (FRunCount == 0 || Text.size() > MaxRunText) return nullptr;
  const uint64_t Hash = RunHash(Face, Text);
  for (size_t I = SlotOf(Hash);; I = (I + 1) & (SlotCount - 1)) {
    TRun& Run = FRuns[I];
    if (Run.Face == 0) return nullptr;
    if (Run.Hash == Hash && Run.Face == Face && Run.Length == Text.size() &&
        SameText(std::string_view(FTexts.data() + Run.Offset, Run.Length), Text))
      return &Run;
  }
}

TTextCache::TRun* TTextCache::AddRun(uint32_t Face, std::string_view Text, int32_t Advance) {
  if (Text.size() > MaxRunText || Face == 0) return nullptr;
  if (FRunCount >= MaxRuns) ClearRuns();
  if (FRuns.empty()) FRuns.resize(SlotCount);
  const uint64_t Hash = RunHash(Face, Text);
  size_t I = SlotOf(Hash);
  while (FRuns[I].Face != 0) I = (I + 1) & (SlotCount - 1);
  TRun& Run = FRuns[I];
  Run.Advance = Advance;
  Run.Shaped = -1;
  Run.Face = Face;
  Run.Length = uint32_t(Text.size());
  Run.Offset = uint32_t(FTexts.size());
  Run.Hash = Hash;
  FTexts.append(Text);
  ++FRunCount;
  return &Run;
}

bool TTextCache::HoldsGlyphs() {
  const QCoreApplication* App = QCoreApplication::instance();
  if (!App || QThread::currentThread() != App->thread()) return false;
  if (!PostRoutineAdded) {
    qAddPostRoutine(DropGlyphs);
    PostRoutineAdded = true;
  }
  return true;
}

const TShapedRun& TTextCache::SetShaped(TRun& Run, TShapedRun&& Glyphs) {
  Run.Shaped = int32_t(FShaped.size());
  return FShaped.emplace_back(std::move(Glyphs));
}

void TTextCache::ClearRuns() {
  std::fill(FRuns.begin(), FRuns.end(), TRun{});
  FTexts.clear();
  FRunCount = 0;
  FShaped.clear();
}
