#pragma once
// TRemainingText: the markup still to lay out, as a cursor over the caller's
// bytes. Taking words and tags from the front moves the cursor; unwrapping a
// "<#" group marks its two bytes as removed instead of erasing them, so no
// pass ever copies or shifts the rest of the text. Every search remembers how
// far it got, which keeps a whole DrawMarkup call linear in the text length.
//
// Views returned by Word() and Front() stay valid until the next call of
// either. While nothing is removed from the middle they point into the
// caller's text; otherwise into a scratch buffer of the object.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class TRemainingText {
 public:
  static constexpr size_t npos = std::string_view::npos;

  TRemainingText() = default;
  explicit TRemainingText(std::string_view Text) { Assign(Text); }

  // Starts over on Text, which must outlive the use of this object. HashFree
  // tells that Text is known to hold no "<#", which spares looking.
  void Assign(std::string_view Text, bool HashFree = false);

  bool Empty() const { return FLive == 0; }
  // Bytes still in the text.
  size_t Size() const { return FLive; }
  // The first byte; 0 when empty.
  char First() const {
    if (FLive == 0) return 0;
    return FText[FRemoved == 0 ? FCursor : NextLive(FCursor)];
  }

  // The next word: the text before the first "<" when it comes before the
  // first blank; else the text up to and including the first blank; else the
  // whole rest.
  std::string_view Word() {
    if (FLive == 0) return {};
    if (FRemoved != 0) return WordAcrossRemoved();
    // The common path: the rest is one contiguous stretch of the caller's text.
    const char* Begin = FText.data() + FCursor;
    const char* End = FText.data() + FText.size();
    const char* P = Begin;
    uint8_t Seen = 0;
    for (; P != End; ++P) {
      const uint8_t Class = WordBytes[static_cast<unsigned char>(*P)];
      if (Class & (WordLess | WordBlank)) break;
      Seen |= Class;
    }
    if (P != End && *P == ' ') ++P;
    FWordAmpersand = Seen != 0;
    return std::string_view(Begin, size_t(P - Begin));
  }
  // False when the last Word() holds no "&": it has no entity to decode.
  bool WordMayHoldEntity() const { return FWordAmpersand; }
  // The first Count bytes (fewer when the text is shorter), contiguous.
  std::string_view Front(size_t Count) {
    if (FRemoved == 0) return FText.substr(FCursor, Count < FLive ? Count : FLive);
    return FrontAcrossRemoved(Count);
  }
  // Offset from the front of the first C, or npos.
  size_t Find(char C) const {
    if (FRemoved != 0) return FindAcrossRemoved(C);
    // A tag's ">" is mostly a few bytes on: look there before calling memchr.
    const char* Front = FText.data() + FCursor;
    const size_t Near = FLive < 32 ? FLive : 32;
    for (size_t I = 0; I < Near; ++I)
      if (Front[I] == C) return I;
    if (Near == FLive) return npos;
    const void* Hit = std::memchr(Front + Near, C, FLive - Near);
    return Hit ? size_t(static_cast<const char*>(Hit) - Front) : npos;
  }

  // Removes Count bytes from the front (all when Count is larger).
  void Remove(size_t Count) {
    if (FRemoved == 0) {
      // Nothing removed ahead: the cursor just moves on.
      if (Count > FLive) Count = FLive;
      FLive -= Count;
      FCursor += Count;
      return;
    }
    RemoveAcrossRemoved(Count);
  }
  void Clear();

  // Unwraps the first "<#" group of the rest as UnwrapHashTag does: its "<"
  // goes, and so does the first ">" after its "#".
  void UnwrapHashTag() {
    if (!FHashFree && FLive >= 2) UnwrapNextHashTag();
  }

  // True when no "<#" group is left in the rest.
  bool HashFree() const { return FHashFree; }

  // Where the front stands in the text given to Assign, and the bytes still
  // live between two such positions: a view of that text when an unwrap
  // removed none of them, else a copy in Scratch.
  size_t Offset() const { return FCursor; }
  // Where the front byte stands in the text given to Assign; and where the
  // byte Steps bytes on from the byte at Index stands, counting only bytes
  // still in the text (one step per byte passed when an unwrap removed bytes
  // ahead, else at once).
  size_t FrontOffset() const { return FRemoved == 0 ? FCursor : NextLive(FCursor); }
  size_t LiveOffsetAfter(size_t Index, size_t Steps) const {
    if (FRemoved == 0) return Index + Steps;
    return LiveOffsetAcrossRemoved(Index, Steps);
  }
  std::string_view Between(size_t From, size_t To, std::string& Scratch) const;

  // The whole rest as a string (tests and diagnostics; linear).
  std::string Rest() const;

 private:
  // What a word's scan looks for in each byte: the "<" and the blank that end
  // it, and the "&" that may begin an entity.
  static constexpr uint8_t WordLess = 1, WordBlank = 2, WordAmpersand = 4;
  static constexpr std::array<uint8_t, 256> WordBytes = [] {
    std::array<uint8_t, 256> Classes{};
    Classes[uint8_t('<')] = WordLess;
    Classes[uint8_t(' ')] = WordBlank;
    Classes[uint8_t('&')] = WordAmpersand;
    return Classes;
  }();

  std::string_view WordAcrossRemoved();
  size_t FindAcrossRemoved(char C) const;
  bool Dead(size_t Index) const { return !FDead.empty() && FDead[Index] != 0; }
  void Kill(size_t Index);
  std::string_view FrontAcrossRemoved(size_t Count);
  void RemoveAcrossRemoved(size_t Count);
  void UnwrapNextHashTag();
  size_t NextLive(size_t Index) const;
  size_t LiveOffsetAcrossRemoved(size_t Index, size_t Steps) const;

  std::string_view FText;
  size_t FCursor = 0;  // index in FText of the front (may sit on a removed byte)
  size_t FLive = 0;    // bytes not yet taken nor removed
  size_t FRemoved = 0; // removed bytes at or after the cursor, when known to be 0 a fast path applies
  std::vector<uint8_t> FDead;  // per byte of FText: removed by an unwrap; empty until the first one
  std::string FScratch;
  bool FWordAmpersand = true;

  // Unwrapping resumes where the last search stopped: no "<#" starts at a live
  // byte before FHashScan (from the cursor on); FHashPrev is the last live byte
  // examined before it (npos for none).
  size_t FHashScan = 0;
  size_t FHashPrev = npos;
  // The ">" removed by successive unwraps only move forward: no live ">" lies
  // between the last group's "#" and FCloseScan.
  size_t FCloseScan = 0;
  // No "<#" group is left in the rest: unwrapping has nothing more to do.
  bool FHashFree = true;
};
