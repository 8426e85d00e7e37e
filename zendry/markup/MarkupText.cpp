#include "zendry/markup/MarkupText.h"

#include <cstring>

namespace {


constexpr size_t NoPos = std::string_view::npos;

// Searches over at most this many starts scan byte by byte.
constexpr size_t ShortSearch = 64;

// Position of the byte C in Text at or after From, or NoPos.
size_t FindByte(std::string_view Text, size_t From, unsigned char C) {
  if (From >= Text.size()) return NoPos;
  const void* Hit = std::memchr(Text.data() + From, C, Text.size() - From);
  return Hit ? size_t(static_cast<const char*>(Hit) - Text.data()) : NoPos;
}

// The candidates for the first byte of a search in one letter case. At is the
// next candidate (Hit) or, when none was found yet, how far the search has
// got. Each search looks at a window that doubles while it finds nothing, so
// a search costs about twice the distance to its result: searching on from a
// cursor stays linear in the text, and a case that is absent does not make
// every call scan to the end.
struct TCandidates {
  std::string_view Text;
  int Byte;  // -1: this case has no candidates
  size_t At = 0;
  bool Hit = false;
  size_t Window = 64;

  TCandidates(std::string_view AText, int AByte) : Text(AText), Byte(AByte) {
    if (Byte < 0) At = Text.size();
    else SearchFrom(0);
  }
  void SearchFrom(size_t From) {
    const size_t End = Text.size() - From < Window ? Text.size() : From + Window;
    const size_t Found = FindByte(Text.substr(0, End), From, static_cast<unsigned char>(Byte));
    Hit = Found != NoPos;
    if (Hit) {
      At = Found;
      Window = 64;
    } else {
      At = End;
      Window *= 2;
    }
  }
};

struct TEntity {
  std::string_view Written;  // lower case, with its "&" and ";"
  char Decoded;
};
constexpr TEntity Entities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}};

// The entity that Run begins with at At (an "&"), or nullptr.
const TEntity* EntityAt(std::string_view Run, size_t At) {
  for (const TEntity& Entity : Entities)
    if (SameAsciiTextAt(Run, At, Entity.Written)) return &Entity;
  return nullptr;
}

}  // namespace

int32_t PosText(std::string_view SubStr, std::string_view Text) {
  if (SubStr.empty() || SubStr.size() > Text.size()) return 0;
  const unsigned char First = static_cast<unsigned char>(UpperAscii(SubStr[0]));
  // Only a start at or before Last leaves room for the whole substring.
  const std::string_view Starts = Text.substr(0, Text.size() - SubStr.size() + 1);
  if (Starts.size() <= ShortSearch) {
    // A tag's attribute text: a plain scan costs less than setting up the
    // two case searches.
    for (size_t I = 0; I < Starts.size(); ++I) {
      if (static_cast<unsigned char>(UpperAscii(Text[I])) != First) continue;
      size_t K = 1;
      while (K < SubStr.size() &&
             UpperAscii(Text[I + K]) == UpperAscii(SubStr[K]))
        ++K;
      if (K == SubStr.size()) return int32_t(I + 1);
    }
    return 0;
  }
  TCandidates Upper(Starts, First);
  TCandidates Lower(Starts, First >= 'A' && First <= 'Z' ? First + 32 : -1);
  for (;;) {
    const size_t I = Upper.At < Lower.At ? Upper.At : Lower.At;
    if (I >= Starts.size()) return 0;
    // The nearer case has searched no further than I: search on before trusting it.
    if (I == Upper.At && !Upper.Hit) { Upper.SearchFrom(I); continue; }
    if (I == Lower.At && !Lower.Hit) { Lower.SearchFrom(I); continue; }
    size_t K = 1;
    while (K < SubStr.size() &&
           UpperAscii(Text[I + K]) == UpperAscii(SubStr[K]))
      ++K;
    if (K == SubStr.size()) return int32_t(I + 1);
    if (I == Upper.At) Upper.SearchFrom(I + 1);
    if (I == Lower.At) Lower.SearchFrom(I + 1);
  }
}

std::string DecodeEntities(std::string_view Run) {
  std::string Out;
  if (!DecodeEntitiesInto(Run, Out)) Out.assign(Run);
  return Out;
}

// One pass from left to right: each "&" that starts one of the four entities
// is replaced and the scan goes on after the entity as written, so the "&"
// that "&amp;" produces is never the start of another entity. Nothing is
// allocated for a run without an entity: the caller draws it as it is.
bool DecodeEntitiesInto(std::string_view Run, std::string& Out) {
  size_t Amp = FindByte(Run, 0, '&');
  const TEntity* Entity = nullptr;
  while (Amp != NoPos && !(Entity = EntityAt(Run, Amp))) Amp = FindByte(Run, Amp + 1, '&');
  if (!Entity) return false;

  Out.reserve(Out.size() + Run.size());
  size_t Copied = 0;  // Run before Copied is in Out
  while (Amp != NoPos) {
    if (Entity) {
      Out.append(Run.substr(Copied, Amp - Copied));
      Out.push_back(Entity->Decoded);
      Copied = Amp + Entity->Written.size();
      Amp = FindByte(Run, Copied, '&');
    } else {
      Amp = FindByte(Run, Amp + 1, '&');
    }
    Entity = Amp != NoPos ? EntityAt(Run, Amp) : nullptr;
  }
  Out.append(Run.substr(Copied));
  return true;
}

int32_t MarkupInteger(std::string_view Text) {
  int32_t Value = 0;
  TryMarkupInteger(Text, Value);
  return Value;
}

// Blanks (code 32), an optional sign, "$" for hexadecimal, then digits. Read
// to its end, the text gives the signed number; stopped early by a byte that
// is no digit, it gives the digits read so far without their sign ("-5px" is
// 5), and is not wholly an integer.
//
// Numbers outside the 32-bit signed range are clamped to it: "99999999999"
// gives 2147483647, "-99999999999" gives -2147483648, and so does "$FFFFFFFF"
// read as 4294967295. A huge value thus stays the largest one can write, never
// wraps round to a small or negative one, and the reading has no overflow.
bool TryMarkupInteger(std::string_view Text, int32_t& Value) {
  constexpr int64_t Limit = int64_t(1) << 31;  // magnitude of the most negative value
  size_t I = 0;
  while (I < Text.size() && Text[I] == ' ') ++I;
  bool Negative = false;
  if (I < Text.size() && (Text[I] == '-' || Text[I] == '+')) Negative = Text[I++] == '-';
  int Base = 10;
  if (I < Text.size() && Text[I] == '$') {
    Base = 16;
    ++I;
  }
  int64_t Magnitude = 0;  // never above Limit
  size_t Digits = 0;
  for (; I < Text.size(); ++I, ++Digits) {
    const unsigned char C = static_cast<unsigned char>(Text[I]);
    int Digit = -1;
    if (C >= '0' && C <= '9') Digit = C - '0';
    else if (Base == 16 && C >= 'A' && C <= 'F') Digit = C - 'A' + 10;
    else if (Base == 16 && C >= 'a' && C <= 'f') Digit = C - 'a' + 10;
    if (Digit < 0) break;
    Magnitude = Magnitude * Base + Digit;
    if (Magnitude > Limit) Magnitude = Limit;
  }
  const bool Whole = I == Text.size();
  if (Whole && Negative) {
    Value = int32_t(-Magnitude);
  } else {
    Value = int32_t(Magnitude < Limit ? Magnitude : Limit - 1);
  }
  return Whole && Digits > 0;
}

bool UnwrapHashTagInPlace(std::string& Text, size_t From) {
  const size_t Open = From < Text.size() ? Text.find("<#", From) : NoPos;
  if (Open == NoPos) return false;
  Text.erase(Open, 1);
  // The "#" now stands at Open; the first ">" after it goes too.
  const size_t Close = Text.find('>', Open + 1);
  if (Close != NoPos) Text.erase(Close, 1);
  return true;
}

std::string UnwrapHashTag(std::string_view Text) {
  std::string Out(Text);
  UnwrapHashTagInPlace(Out, 0);
  return Out;
}
