/*
 * Remembers what each thread's text work has found: face metrics under a key of size, style and
 * name, and runs of text under a face id and their bytes. A caller takes the id from FindFace or,
 * on a miss, AddFace, and passes it to FindRun and then AddRun. Run records, their characters and
 * their glyphs sit in separate stores tied by offset and index, so ClearRuns empties them
 * together. A face can be dropped while its runs stay, because its id is not given out again until
 * the runs are wiped too.
 */
#include "toolkit/qt/QtTextCache.h"

#include <cstring>

#include <QCoreApplication>
#include <QThread>

namespace {

constexpr size_t SlotBits = 13;
constexpr size_t SlotCount = size_t(1) << SlotBits;
// The probe loops in FindRun and AddRun stop only at a free slot, so the table must never fill:
// 2^13 = 8192 slots for 4096 runs.
static_assert(SlotCount >= 2 * TTextCache::MaxRuns, "the run table stays at most half full");

// The face key: what the glyphs depend on (colour and rotation do not count).
std::string FaceKey(int32_t PixelSize, TFontStyles Style, std::string_view Name) {
  // Size and style first, behind a fixed separator, so no name can forge a key.
  std::string Key = std::to_string(PixelSize);
  Key.push_back(':');
  // The style takes one character, so size 12 with mask 1 and name Sans gives "12:1Sans".
  Key.push_back(char('0' + Style.Mask()));
  Key += Name;
  return Key;
}

uint64_t Mix(uint64_t Hash, uint64_t Word) {
  Hash = (Hash ^ Word) * 0x9E3779B97F4A7C15ull;
  // Multiplying carries bits only upwards; the shift brings high bits back down for the next
  // round.
  return Hash ^ (Hash >> 29);
}

uint64_t RunHash(uint32_t Face, std::string_view Text) {
  const char* Bytes = Text.data();
  size_t Size = Text.size();
  uint64_t Hash = Mix(0, (uint64_t(Face) << 32) | Size);  // the size tells overlapping tails apart
  // Leaves 1 to 8 bytes of a non-empty text for the tail: 20 bytes mix two words here and leave 4.
  for (; Size > 8; Bytes += 8, Size -= 8) Hash = Mix(Hash, TextBytes::Load64(Bytes));
  return Mix(Hash, TextBytes::TailWord(Bytes, Size));
}

// Keeps the top 13 bits of the product, so the slot is 0 to 8191.
size_t SlotOf(uint64_t Hash) { return size_t((Hash * 0x9E3779B97F4A7C15ull) >> (64 - SlotBits)); }

// Needs no lock, since HoldsGlyphs reaches it only after its thread check.
bool PostRoutineAdded = false;

// Runs while the application object is destroyed, on its thread, before Qt's
// fonts go.
void DropGlyphs() {
  // Lets HoldsGlyphs register again for a later application object.
  PostRoutineAdded = false;
  TTextCache::Current().ClearRuns();
}

}  // namespace

TTextCache& TTextCache::Current() {
  thread_local TTextCache Instance;
  return Instance;
}

// Zero is a real slot number, so empty entries need their own mark.
TTextCache::TTextCache() { FRecent.fill(NoSlot); }

// --- Faces -----------------------------------------------------------------------

TTextCache::TFaceSlot& TTextCache::Use(uint32_t Slot) {
  TFaceSlot& Face = FFaceSlots[Slot];
  Face.LastUse = ++FUseClock;
  return Face;
}

void TTextCache::Remember(uint32_t Slot) {
  FRecent[FRecentNext] = Slot;
  FRecentNext = (FRecentNext + 1) % FRecent.size();
}

const TFaceInfo* TTextCache::FindFace(int32_t PixelSize, TFontStyles Style, std::string_view Name) {
  for (const uint32_t Slot : FRecent) {
    if (Slot == NoSlot) continue;
    // A match here saves building the key string.
    const TFaceSlot& Face = FFaceSlots[Slot];
    if (Face.PixelSize == PixelSize && Face.Style == Style && SameText(Face.Name, Name)) return &Use(Slot).Info;
  }
  const auto Found = FFaceIndex.find(FaceKey(PixelSize, Style, Name));
  if (Found == FFaceIndex.end()) return nullptr;
  Remember(Found->second);
  return &Use(Found->second).Info;
}

void TTextCache::ClearFaces() {
  FFaceSlots.clear();
  FFaceIndex.clear();
  FRecent.fill(NoSlot);
  // Ids restart at 1 below, so a table left under an old id would answer for a new face.
  for (TGlyphAdvances& Table : FGlyphAdvances) Table.Reset(0);
  FNextFaceId = 1;
}

const TFaceInfo& TTextCache::AddFace(int32_t PixelSize, TFontStyles Style, std::string_view Name,
                                     const TFaceInfo& Metrics) {
  if (FNextFaceId == UINT32_MAX) {  // ids would wrap: old runs could be mistaken for new
    ClearRuns();
    ClearFaces();
  }
  uint32_t Slot;
  if (FFaceSlots.size() < MaxFaces) {
    Slot = uint32_t(FFaceSlots.size());
    FFaceSlots.emplace_back();
  } else {
    // The least recently used face goes. Its held runs stay right (ids are
    // never given again); they are simply not found any more. The scan costs
    // far less than measuring the face that comes in.
    Slot = 0;
    for (uint32_t I = 1; I < FFaceSlots.size(); ++I)
      if (FFaceSlots[I].LastUse < FFaceSlots[Slot].LastUse) Slot = I;
    TFaceSlot& Old = FFaceSlots[Slot];
    // Must come before the slot is overwritten, as the key is rebuilt from its old fields.
    FFaceIndex.erase(FaceKey(Old.PixelSize, Old.Style, Old.Name));
    for (uint32_t& Recent : FRecent)
      if (Recent == Slot) Recent = NoSlot;
  }
  TFaceSlot& Face = FFaceSlots[Slot];
  Face.PixelSize = PixelSize;
  Face.Style = Style;
  Face.Name.assign(Name);
  Face.Info = Metrics;
  Face.Info.Id = FNextFaceId++;
  FFaceIndex.insert_or_assign(FaceKey(PixelSize, Style, Name), Slot);
  Remember(Slot);
  return Use(Slot).Info;
}

// --- Runs ------------------------------------------------------------------------

TTextCache::TRun* TTextCache::FindRun(uint32_t Face, std::string_view Text) {
  // The count check also covers a table not yet allocated.
  if (FRunCount == 0 || Text.size() > MaxRunText) return nullptr;
  const uint64_t Hash = RunHash(Face, Text);
  for (size_t I = SlotOf(Hash);; I = (I + 1) & (SlotCount - 1)) {
    TRun& Run = FRuns[I];
    // Runs are never removed singly, so a free slot proves the text is not held.
    if (Run.Face == 0) return nullptr;
    if (Run.Hash == Hash && Run.Face == Face && Run.Length == Text.size() &&
        SameText(std::string_view(FTexts.data() + Run.Offset, Run.Length), Text))
      return &Run;
  }
}

TTextCache::TRun* TTextCache::AddRun(uint32_t Face, std::string_view Text, int32_t Advance) {
  if (Text.size() > MaxRunText || Face == 0) return nullptr;
  // Comes before the slot search, and turns every run handed out earlier into a free slot.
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
  // An offset survives the string moving as it grows; 4096 runs of 256 bytes fit easily in 32
  // bits.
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
  // A deque does not move its elements when appending, so glyph references last until ClearRuns.
  return FShaped.emplace_back(std::move(Glyphs));
}

TGlyphAdvances& TTextCache::GlyphAdvances(uint32_t Face) {
  for (TGlyphAdvances& Table : FGlyphAdvances)
    if (Table.Face() == Face) return Table;
  // Tables are taken over in turn, regardless of which was used last.
  TGlyphAdvances& Table = FGlyphAdvances[FGlyphAdvancesNext];
  FGlyphAdvancesNext = (FGlyphAdvancesNext + 1) % FGlyphAdvances.size();
  Table.Reset(Face);
  return Table;
}

void TTextCache::ClearRuns() {
  std::fill(FRuns.begin(), FRuns.end(), TRun{});
  FTexts.clear();
  FRunCount = 0;
  FShaped.clear();
}
