/*
 * Builds the compound list operations from the primitives a derived list supplies: Add goes
 * through Insert, AddObject through Add and then PutObject.
 */
#include "toolkit/controls/Strings.h"

#include "toolkit/controls/ListError.h"

namespace {

bool SameAsciiText(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t I = 0; I < A.size(); ++I) {
    char X = A[I], Y = B[I];
    // 'a' (97) becomes 'A' (65); bytes outside a to z must match exactly.
    if (X >= 'a' && X <= 'z') X = char(X - 32);
    if (Y >= 'a' && Y <= 'z') Y = char(Y - 32);
    if (X != Y) return false;
  }
  return true;
}

}  // namespace

int32_t TStrings::Add(std::string_view S) {
  const int32_t Index = Count();
  Insert(Index, S);
  return Index;
}

int32_t TStrings::AddObject(std::string_view S, TItemData Object) {
  // A sorted list may place S anywhere, so the object goes to the index Add returns.
  const int32_t Index = Add(S);
  PutObject(Index, Object);
  return Index;
}

void TStrings::InsertObject(int32_t Index, std::string_view S, TItemData Object) {
  Insert(Index, S);
  PutObject(Index, Object);
}

void TStrings::Put(int32_t Index, std::string_view S) {
  // Read first, since Delete takes the object away with its string.
  const TItemData Object = GetObject(Index);
  Delete(Index);
  InsertObject(Index, S, Object);
}

int32_t TStrings::IndexOf(std::string_view S) const {
  const int32_t N = Count();
  for (int32_t I = 0; I < N; ++I)
    if (SameAsciiText(Get(I), S)) return I;
  return -1;
}

void TStrings::Assign(const TStrings& Source) {
  // Clear would otherwise empty the source before it is copied.
  if (&Source == this) return;
  BeginUpdate();
  try {
    Clear();
    const int32_t N = Source.Count();
    for (int32_t I = 0; I < N; ++I) AddObject(Source.Get(I), Source.GetObject(I));
  } catch (...) {
    // Without this a failed copy would leave the update count raised.
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStrings::BeginUpdate() {
  if (FUpdateCount++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0) SetUpdateState(false);
}
