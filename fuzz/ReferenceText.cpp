/*
 * Carries out the markup's text operations in the plainest way, by linear scans: caseless search,
 * entity decoding, unwrapping, word splitting, number reading, and finding and replacing a link's
 * value. Caseless comparison folds ASCII letters only. Inside, positions count from 0 with NoPos
 * for none; the int32_t positions handed out count from 1, so they need 1 subtracted before
 * indexing. Replacement builds on the lookup and changes its string only when it returns true.
 */
#include "fuzz/ReferenceText.h"

#include <algorithm>

namespace Reference {

char Upper(char C) { return (C >= 'a' && C <= 'z') ? char(C - 'a' + 'A') : C; }

bool SameText(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t I = 0; I < A.size(); ++I)
    if (Upper(A[I]) != Upper(B[I])) return false;
  return true;
}

// An empty SubStr is never found. Adding its length to I, rather than subtracting it from the
// text's size, keeps the bound from wrapping when SubStr is the longer one.
size_t FindText(std::string_view Text, std::string_view SubStr, size_t From) {
  if (SubStr.empty()) return NoPos;
  for (size_t I = From; I + SubStr.size() <= Text.size(); ++I)
    if (SameText(Text.substr(I, SubStr.size()), SubStr)) return I;
  return NoPos;
}

int32_t PosText(std::string_view SubStr, std::string_view Text) {
  const size_t At = FindText(Text, SubStr);
  return At == NoPos ? 0 : int32_t(At + 1);
}

// Decoded characters are not read again: "&amp;lt;" gives "&lt;", not "<".
std::string DecodeEntities(std::string_view Run) {
  static constexpr struct {
    std::string_view Written;
    char Decoded;
  } Entities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}};
  std::string Out;
  size_t I = 0;
  while (I < Run.size()) {
    bool Replaced = false;
    if (Run[I] == '&') {
      for (const auto& Entity : Entities) {
        if (SameText(Run.substr(I, Entity.Written.size()), Entity.Written)) {
          Out.push_back(Entity.Decoded);
          I += Entity.Written.size();
          Replaced = true;
          break;
        }
      }
    }
    if (!Replaced) Out.push_back(Run[I++]);
  }
  return Out;
}

// Only the first "<#" at or after From is unwrapped: "a<#b>c" becomes "a#bc". Without a later ">"
// just the "<" goes.
std::string UnwrapHashTag(std::string_view Text, size_t From) {
  std::string Out(Text);
  size_t Open = NoPos;
  for (size_t I = From; I + 1 < Out.size(); ++I)
    if (Out[I] == '<' && Out[I + 1] == '#') {
      Open = I;
      break;
    }
  if (Open == NoPos) return Out;
  Out.erase(Open, 1);
  // The "#" is at Open now.
  for (size_t I = Open + 1; I < Out.size(); ++I)
    if (Out[I] == '>') {
      Out.erase(I, 1);
      break;
    }
  return Out;
}

// The blank belongs to the word but the "<" does not: "ab cd" gives "ab ", and "ab<b" gives "ab".
// A text that starts with "<" gives an empty word. The result is a view into Text.
std::string_view Word(std::string_view Text) {
  size_t Less = NoPos, Blank = NoPos;
  for (size_t I = 0; I < Text.size(); ++I) {
    if (Less == NoPos && Text[I] == '<') Less = I;
    if (Blank == NoPos && Text[I] == ' ') Blank = I;
  }
  if (Less != NoPos && (Blank == NoPos || Less < Blank)) return Text.substr(0, Less);
  if (Blank != NoPos) return Text.substr(0, Blank + 1);
  return Text;
}

int32_t MarkupInteger(std::string_view Text, bool& Whole) {
  size_t I = 0;
  while (I < Text.size() && Text[I] == ' ') ++I;
  bool Negative = false;
  if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) Negative = Text[I++] == '-';
  int Base = 10;
  if (I < Text.size() && Text[I] == '$') {
    Base = 16;
    ++I;
  }
  // The magnitude as far as it matters: anything beyond 2^31 reads as 2^31.
  const int64_t Cap = int64_t(1) << 31;
  int64_t Magnitude = 0;
  size_t Digits = 0;
  for (; I < Text.size(); ++I) {
    const char C = Text[I];
    int Digit = -1;
    if (C >= '0' && C <= '9') Digit = C - '0';
    if (Base == 16 && C >= 'a' && C <= 'f') Digit = C - 'a' + 10;
    if (Base == 16 && C >= 'A' && C <= 'F') Digit = C - 'A' + 10;
    if (Digit < 0) break;
    // Capping at each digit keeps the product within int64_t however long the number is; the cap
    // is 2^31 so that -2147483648 still reads exactly.
    Magnitude = std::min(Cap, Magnitude * Base + Digit);
    ++Digits;
  }
  const bool ReadToEnd = I == Text.size();
  Whole = ReadToEnd && Digits > 0;
  // The sign counts only when the reading reached the end: "-12" gives -12, but "-12x" gives 12
  // with Whole false.
  const int64_t Value = ReadToEnd && Negative ? -Magnitude : Magnitude;
  return int32_t(std::clamp<int64_t>(Value, INT32_MIN, INT32_MAX));
}

TParamMatch FindParamValue(std::string_view Text, std::string_view Href) {
  // Cut is how much of the text has been cut from the front of the copy.
  size_t Cut = 0;
  for (;;) {
    // 1. The next href=" in the rest.
    const size_t HrefAt = FindText(Text, "href=\"", Cut);
    if (HrefAt == NoPos) return {};
    // 2. Cut through the opening quote.
    Cut = HrefAt + 6;
    // 3. The next quote closes the href.
    const size_t Quote = Text.find('"', Cut);
    if (Quote == NoPos) continue;  // step 1 finds nothing more
    const std::string_view Name = Text.substr(Cut, Quote - Cut);
    // 4. Another href: on from the rest, which still begins with that href.
    if (!SameText(Name, Href)) continue;
    // 5. Cut through the closing quote, then through the next ">".
    Cut = Quote + 1;
    const size_t Greater = Text.find('>', Cut);
    // Cut only moves forward, so with no ">" left no later href can succeed either, and the search
    // ends with nothing found.
    if (Greater == NoPos) continue;
    Cut = Greater + 1;
    // 6. The value runs to the next "<".
    const size_t Less = Text.find('<', Cut);
    if (Less == NoPos) continue;
    TParamMatch Match;
    Match.Found = true;
    Match.Value = std::string(Text.substr(Cut, Less - Cut));
    Match.HrefPos = int32_t(HrefAt + 1);
    Match.ValuePos = int32_t(Cut + 1);
    return Match;
  }
}

// Succeeds only when the first "</a" after the value's start, in either case, directly follows ">"
// and the value: in ">v</a" the "v" is replaced, while ">v<b>w</b></a" returns false because
// "</b>" stands before the close.
bool ReplaceParamValue(std::string& Text, std::string_view Href, std::string_view NewValue) {
  const TParamMatch Match = FindParamValue(Text, Href);
  if (!Match.Found) return false;
  const size_t ValueStart = size_t(Match.ValuePos) - 1;
  size_t Close = NoPos;
  for (size_t I = ValueStart; I + 3 <= Text.size(); ++I)
    if (Text[I] == '<' && Text[I + 1] == '/' && (Text[I + 2] == 'A' || Text[I + 2] == 'a')) {
      Close = I;
      break;
    }
  if (Close == NoPos) return false;
  const std::string Before = ">" + Match.Value;
  if (Close < Before.size() || Text.compare(Close - Before.size(), Before.size(), Before) != 0) return false;
  Text.replace(Close - Match.Value.size(), Match.Value.size(), NewValue);
  return true;
}

}  // namespace Reference
