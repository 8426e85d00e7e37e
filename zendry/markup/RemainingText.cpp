/*
 * Keeps two kinds of progress over one unowned text: a cursor that moves as bytes are taken from
 * the front, and a per-byte mark for those an unwrap drops. The header's inline methods serve the
 * case with nothing removed ahead and come here once FRemoved is not 0. Marks are set by
 * UnwrapNextHashTag through Kill; RemoveAcrossRemoved counts them down as the cursor passes, so
 * the fast paths then apply again.
 */
#include "zendry/markup/RemainingText.h"

#include <algorithm>
#include <cstring>

namespace {

bool HoldsHashGroup(std::string_view Text) {
  const char* P = Text.data();
  const char* End = P + Text.size();
  while (P != End) {
    P = static_cast<const char*>(std::memchr(P, '<', size_t(End - P)));
    // P now stands after the "<", so the next search starts there and "<<#" is still found.
    if (!P || ++P == End) return false;
    if (*P == '#') return true;
  }
  return false;
}

}  // namespace

void TRemainingText::Assign(std::string_view Text, bool HashFree) {
  FText = Text;
  FCursor = 0;
  FLive = Text.size();
  FRemoved = 0;
  FDead.clear();
  FHashScan = 0;
  FHashPrev = npos;
  FCloseScan = 0;
  // Text without a "<#" never gets one: only an unwrap joins bytes.
  FHashFree = HashFree || !HoldsHashGroup(Text);
}

// Index must not lie before the cursor: FRemoved counts only removed bytes ahead. Gives
// FText.size() when no live byte follows.
size_t TRemainingText::NextLive(size_t Index) const {
  if (FRemoved == 0) return Index;
  while (Index < FText.size() && Dead(Index)) ++Index;
  return Index;
}

size_t TRemainingText::LiveOffsetAcrossRemoved(size_t Index, size_t Steps) const {
  for (; Steps > 0 && Index < FText.size(); --Steps) Index = NextLive(Index + 1);
  return Index;
}

std::string_view TRemainingText::WordAcrossRemoved() {
  // This scan does not look for "&", so it gives the answer that never skips a needed decode.
  FWordAmpersand = true;
  FScratch.clear();
  for (size_t I = FCursor; I < FText.size(); ++I) {
    if (Dead(I)) continue;
    const char C = FText[I];
    if (C == '<') break;
    FScratch.push_back(C);
    if (C == ' ') break;
  }
  return FScratch;
}

std::string_view TRemainingText::FrontAcrossRemoved(size_t Count) {
  Count = std::min(Count, FLive);
  const size_t Start = NextLive(FCursor);
  // No removed byte in the stretch: view it in place.
  if (Start + Count <= FText.size() && !std::memchr(FDead.data() + Start, 1, Count))
    return FText.substr(Start, Count);
  FScratch.clear();
  for (size_t I = Start; I < FText.size() && FScratch.size() < Count; ++I)
    if (!Dead(I)) FScratch.push_back(FText[I]);
  return FScratch;
}

// The offset counts live bytes only, so it fits Remove and Front, not an index into FText.
size_t TRemainingText::FindAcrossRemoved(char C) const {
  size_t Offset = 0;
  for (size_t I = FCursor; I < FText.size(); ++I) {
    if (Dead(I)) continue;
    if (FText[I] == C) return Offset;
    ++Offset;
  }
  return npos;
}

void TRemainingText::RemoveAcrossRemoved(size_t Count) {
  Count = std::min(Count, FLive);
  FLive -= Count;
  while (Count > 0) {
    // A removed byte is passed without using up Count. With "<#a>b" unwrapped to "#ab", removing 2
    // passes "<", "#" and "a", then the loop below steps over ">" and leaves the cursor on "b".
    if (Dead(FCursor)) {
      --FRemoved;
    } else {
      --Count;
    }
    ++FCursor;
  }
  // Step over removed bytes at the new front, so that FRemoved counts only
  // what lies ahead.
  while (FRemoved > 0 && FCursor < FText.size() && Dead(FCursor)) {
    --FRemoved;
    ++FCursor;
  }
}

void TRemainingText::Clear() {
  FCursor = FText.size();
  FLive = 0;
  FRemoved = 0;
}

// Index must be live and not before the cursor, or the two counts go wrong.
void TRemainingText::Kill(size_t Index) {
  if (FDead.empty()) FDead.assign(FText.size(), 0);
  FDead[Index] = 1;
  ++FRemoved;
  --FLive;
}

void TRemainingText::UnwrapNextHashTag() {
  const size_t End = FText.size();
  size_t Scan = FHashScan;
  size_t Prev = FHashPrev;
  if (Scan <= FCursor) {
    Scan = FCursor;
    Prev = npos;
  } else if (Prev != npos && Prev < FCursor) {
    // Only removed bytes lie between the cursor and Scan.
    Prev = npos;
  }
  // A kept Prev rules this out: it may be a "<" whose "#" is at Scan, which a search from Scan
  // would miss.
  if (FRemoved == 0 && Prev == npos) {
    // Nothing removed ahead: jump from "<" to "<" with memchr.
    while (Scan < End) {
      const void* Hit = std::memchr(FText.data() + Scan, '<', End - Scan);
      if (!Hit) {
        Prev = End - 1;
        Scan = End;
        break;
      }
      const size_t Less = size_t(static_cast<const char*>(Hit) - FText.data());
      if (Less + 1 < End && FText[Less + 1] == '#') {
        Prev = Less;
        Scan = Less + 1;
        break;
      }
      Prev = Less;
      Scan = Less + 1;
    }
  }
  // Skipping removed bytes makes live neighbours count as adjacent.
  for (; Scan < End; ++Scan) {
    if (Dead(Scan)) continue;
    if (Prev != npos && FText[Prev] == '<' && FText[Scan] == '#') break;
    Prev = Scan;
  }
  if (Scan >= End) {
    // The search reached the end: every later one would find nothing too.
    FHashScan = End;
    FHashPrev = Prev;
    FHashFree = true;
    return;
  }
  // "<" at Prev, "#" at Scan.
  const size_t Less = Prev;
  const size_t Hash = Scan;
  Kill(Less);
  size_t Close = std::max(FCloseScan, Hash + 1);
  while (Close < End && (FText[Close] != '>' || Dead(Close))) ++Close;
  if (Close < End) {
    Kill(Close);
    FCloseScan = Close + 1;
  } else {
    FCloseScan = End;
  }
  // Removing the "<" joins the byte before it to the "#": when that byte is
  // another "<", it begins the next group.
  size_t Before = npos;
  for (size_t I = Less; I > FCursor;) {
    --I;
    if (!Dead(I)) {
      Before = I;
      break;
    }
  }
  // In "<<#a>#b>" the first unwrap leaves "<#a#b>", so the same "#" is examined again, now with
  // the outer "<".
  if (Before != npos && FText[Before] == '<') {
    FHashScan = Hash;
    FHashPrev = Before;
  } else {
    FHashScan = Hash + 1;
    FHashPrev = Hash;
  }
}

std::string_view TRemainingText::Between(size_t From, size_t To, std::string& Scratch) const {
  To = std::min(To, FText.size());
  if (From >= To) return {};
  // FRemoved would not do here: the range may lie behind the cursor, where marks stay but are no
  // longer counted.
  if (FDead.empty() || !std::memchr(FDead.data() + From, 1, To - From)) return FText.substr(From, To - From);
  Scratch.clear();
  for (size_t I = From; I < To; ++I)
    if (!Dead(I)) Scratch.push_back(FText[I]);
  return Scratch;
}

std::string TRemainingText::Rest() const {
  std::string Result;
  Result.reserve(FLive);
  for (size_t I = FCursor; I < FText.size(); ++I)
    if (!Dead(I)) Result.push_back(FText[I]);
  return Result;
}
