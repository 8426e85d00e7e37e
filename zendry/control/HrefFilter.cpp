#include "zendry/control/HrefFilter.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char LowerAscii(char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; }
constexpr bool IsLower(char C) { return C >= 'a' && C <= 'z'; }

// Text's byte and a pattern byte (lower case) compare equal, ASCII letters in any case.
constexpr bool SameByte(char Text, char Pattern) { return LowerAscii(Text) == Pattern; }

#if defined(__SSE2__)
// The lanes of Block that equal Pattern (lower case), ASCII letters in any
// case: a letter's case bit is set before the compare, which leaves every
// byte equal to the lower-case letter exactly when it is that letter in
// either case.
inline __m128i EqualLanes(__m128i Block, char Pattern) {
  if (IsLower(Pattern)) Block = _mm_or_si128(Block, _mm_set1_epi8(0x20));
  return _mm_cmpeq_epi8(Block, _mm_set1_epi8(Pattern));
}
#endif

}  // namespace

THrefFilter::THrefFilter(std::string_view Href) : FPattern("href=\"") {
  for (char C : Href) FPattern += LowerAscii(C);
  FPattern += '"';
  FFirst = Href.empty() ? 0 : 6;
  FLast = FPattern.size() - 1;
}

bool THrefFilter::MatchesAt(const char* At) const {
  for (size_t K = 0; K < FPattern.size(); ++K)
    if (!SameByte(At[K], FPattern[K])) return false;
  return true;
}

bool THrefFilter::MayHold(std::string_view Text) const {
  const size_t Size = FPattern.size();
  if (Text.size() < Size) return false;
  const char* Data = Text.data();
  const size_t Starts = Text.size() - Size + 1;  // places where the pattern may begin
  size_t At = 0;
#if defined(__SSE2__)
  // Sixteen places at a time, as long as both bytes tried stay inside the
  // text; the last sixteen places overlap the block before them, so no place
  // is left to the byte-by-byte loop below.
  if (Starts >= 16) {
    const char First = FPattern[FFirst], Last = FPattern[FLast];
    for (;;) {
      const __m128i A = EqualLanes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Data + At + FFirst)), First);
      const __m128i B = EqualLanes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Data + At + FLast)), Last);
      unsigned Candidates = unsigned(_mm_movemask_epi8(_mm_and_si128(A, B)));
      while (Candidates != 0) {
        const unsigned Lane = unsigned(__builtin_ctz(Candidates));
        if (MatchesAt(Data + At + Lane)) return true;
        Candidates &= Candidates - 1;
      }
      if (At + 16 == Starts) return false;
      At = At + 32 <= Starts ? At + 16 : Starts - 16;
    }
  }
#endif
  for (; At < Starts; ++At)
    if (SameByte(Data[At + FFirst], FPattern[FFirst]) && SameByte(Data[At + FLast], FPattern[FLast]) &&
        MatchesAt(Data + At))
      return true;
  return false;
}
