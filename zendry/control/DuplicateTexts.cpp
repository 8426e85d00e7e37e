#include "zendry/control/DuplicateTexts.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

#include <QCollator>
#include <QLocale>
#include <QString>

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

namespace {

QString FromUtf8(std::string_view Text) { return QString::fromUtf8(Text.data(), qsizetype(Text.size())); }

bool IsAscii(std::string_view Text) {
  for (char C : Text)
    if (static_cast<unsigned char>(C) >= 0x80) return false;
  return true;
}

constexpr char LowerAscii(char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; }

// A running 64-bit hash of a sequence of values.
class THash {
 public:
  void Add(uint64_t Value) { FState = (FState ^ Value) * 0x100000001B3ull; }
  // Mixed once more, so that the table's low bits depend on every value.
  uint64_t Value() const {
    uint64_t H = FState;
    H ^= H >> 33;
    H *= 0xFF51AFD7ED558CCDull;
    H ^= H >> 33;
    H *= 0xC4CEB9FE1A85EC53ull;
    H ^= H >> 33;
    return H;
  }

 private:
  uint64_t FState = 0xCBF29CE484222325ull;
};

// The first occurrences by key: an open-addressed table of (key, index).
// Several texts may share a key without being equal; each has its slot.
class TFirstOccurrences {
 public:
  explicit TFirstOccurrences(int32_t Count) {
    size_t Size = 16;
    while (Size < size_t(Count) * 2) Size *= 2;
    FSlots.assign(Size, TSlot{});
    FMask = Size - 1;
  }

  // Asks the processor to fetch the key's first slot, which a table of a
  // million keys rarely has in its cache.
  void Prefetch(uint64_t Key) const { __builtin_prefetch(&FSlots[size_t(Key) & FMask]); }

  // The earlier index of this key whose text Same says equals Index's; when
  // there is none, Index is added and -1 returned.
  template <typename TSame>
  int32_t FindOrAdd(uint64_t Key, int32_t Index, TSame Same) {
    for (size_t At = size_t(Key) & FMask;; At = (At + 1) & FMask) {
      TSlot& Slot = FSlots[At];
      if (Slot.Index < 0) {
        Slot = TSlot{Key, Index};
        return -1;
      }
      if (Slot.Key == Key && Same(Slot.Index)) return Slot.Index;
    }
  }

 private:
  struct TSlot {
    uint64_t Key = 0;
    int32_t Index = -1;
  };
  std::vector<TSlot> FSlots;
  size_t FMask = 0;
};

template <typename TKeyOf, typename TSame>
bool MarkByKeys(int32_t Count, const std::function<std::string_view(int32_t)>& Text, TKeyOf KeyOf, TSame Same,
                std::vector<uint8_t>& Duplicate) {
  TFirstOccurrences First(Count);
  bool Any = false;
  // Keys are made a batch ahead, and their slots fetched, before the batch is
  // looked up in list order.
  constexpr int32_t Batch = 32;
  std::array<uint64_t, Batch> Keys;
  for (int32_t From = 0; From < Count; From += Batch) {
    const int32_t To = std::min(Count, From + Batch);
    for (int32_t I = From; I < To; ++I) {
      Keys[size_t(I - From)] = KeyOf(Text(I));
      First.Prefetch(Keys[size_t(I - From)]);
    }
    for (int32_t I = From; I < To; ++I) {
      const std::string_view Own = Text(I);
      if (First.FindOrAdd(Keys[size_t(I - From)], I, [&](int32_t Earlier) { return Same(Text(Earlier), Own); }) >= 0)
        Duplicate[size_t(I)] = Any = true;
    }
  }
  return Any;
}

// --- The C locale: Unicode's case folding ---------------------------------------------

// ASCII folds to its lower case, so an ASCII text is hashed as it is read.
uint64_t FoldedKey(std::string_view Text) {
  THash Hash;
  if (IsAscii(Text)) {
    for (char C : Text) Hash.Add(static_cast<unsigned char>(LowerAscii(C)));
  } else {
    const QByteArray Folded = FromUtf8(Text).toCaseFolded().toUtf8();
    for (char C : Folded) Hash.Add(static_cast<unsigned char>(C));
  }
  return Hash.Value();
}

bool SameFolded(std::string_view A, std::string_view B) {
  if (IsAscii(A) && IsAscii(B))
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
             return LowerAscii(X) == LowerAscii(Y);
           });
  return FromUtf8(A).toCaseFolded() == FromUtf8(B).toCaseFolded();
}

// --- Other locales: the collation ignoring case ---------------------------------------------

struct TCollatorCloser {
  void operator()(UCollator* C) const { ucol_close(C); }
};
struct TElementsCloser {
  void operator()(UCollationElements* E) const { ucol_closeElements(E); }
};
struct TSetCloser {
  void operator()(USet* S) const { uset_close(S); }
};

// The primary weights of a text, by the locale's collation.
class TPrimaryKeys {
 public:
  explicit TPrimaryKeys(const QLocale& Locale) {
    UErrorCode Error = U_ZERO_ERROR;
    FCollator.reset(ucol_open(Locale.name().toLatin1().constData(), &Error));
    if (U_FAILURE(Error)) return;
    // Canonically equivalent texts give the same weights.
    ucol_setAttribute(FCollator.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &Error);
    const UChar None = 0;
    FElements.reset(ucol_openElements(FCollator.get(), &None, 0, &Error));
    if (U_FAILURE(Error) || !ReadsAsciiByCharacter()) return;
    for (UChar C = 0; C < 128; ++C) {
      if (!Weigh(&C, 1, [&](uint16_t P) { FAscii[C].push_back(P); })) return;
    }
    FUsable = true;
  }

  // False when the collation cannot be keyed so.
  bool Usable() const { return FUsable; }

  uint64_t KeyOf(std::string_view Text) {
    THash Hash;
    if (IsAscii(Text)) {
      for (char C : Text)
        for (uint16_t P : FAscii[size_t(C)]) Hash.Add(P);
    } else {
      const QString S = FromUtf8(Text);
      Weigh(reinterpret_cast<const UChar*>(S.utf16()), int32_t(S.size()), [&](uint16_t P) { Hash.Add(P); });
    }
    return Hash.Value();
  }

 private:
  // Calls Take with each non-zero primary weight of the text's collation elements.
  template <typename TTake>
  bool Weigh(const UChar* Chars, int32_t Length, TTake Take) {
    UErrorCode Error = U_ZERO_ERROR;
    ucol_setText(FElements.get(), Chars, Length, &Error);
    for (;;) {
      const int32_t Element = ucol_next(FElements.get(), &Error);
      if (U_FAILURE(Error)) return false;
      if (Element == UCOL_NULLORDER) return true;
      const uint16_t Primary = uint16_t(ucol_primaryOrder(Element));
      if (Primary != 0) Take(Primary);
    }
  }

  // True when an ASCII text's weights are those of its characters one by
  // one: no unit of the collation is made of ASCII characters alone, and
  // neither punctuation nor the value of numbers changes what is equal.
  bool ReadsAsciiByCharacter() {
    UErrorCode Error = U_ZERO_ERROR;
    if (ucol_getAttribute(FCollator.get(), UCOL_ALTERNATE_HANDLING, &Error) != UCOL_NON_IGNORABLE) return false;
    if (ucol_getAttribute(FCollator.get(), UCOL_NUMERIC_COLLATION, &Error) != UCOL_OFF) return false;
    std::unique_ptr<USet, TSetCloser> Contractions(uset_openEmpty());
    ucol_getContractionsAndExpansions(FCollator.get(), Contractions.get(), nullptr, true, &Error);
    if (U_FAILURE(Error)) return false;
    std::array<UChar, 64> Chars;
    for (int32_t Item = 0, Items = uset_getItemCount(Contractions.get()); Item < Items; ++Item) {
      UChar32 Start = 0, End = 0;
      Error = U_ZERO_ERROR;
      const int32_t Length =
          uset_getItem(Contractions.get(), Item, &Start, &End, Chars.data(), int32_t(Chars.size()), &Error);
      if (Error == U_BUFFER_OVERFLOW_ERROR) continue;  // longer than any ASCII unit worth a look
      if (U_FAILURE(Error)) return false;
      if (Length > 0 && std::all_of(Chars.begin(), Chars.begin() + Length, [](UChar C) { return C < 0x80; }))
        return false;
    }
    return true;
  }

  std::unique_ptr<UCollator, TCollatorCloser> FCollator;
  std::unique_ptr<UCollationElements, TElementsCloser> FElements;
  std::array<std::vector<uint16_t>, 128> FAscii;
  bool FUsable = false;
};

// Any collation: its sort keys, sorted stably (so equal texts stay in list
// order): each text's occurrences stand side by side, the first in front.
bool MarkBySortedKeys(const QCollator& Collator, int32_t Count, const std::function<std::string_view(int32_t)>& Text,
                      std::vector<uint8_t>& Duplicate) {
  std::vector<QCollatorSortKey> Keys;
  Keys.reserve(size_t(Count));
  for (int32_t I = 0; I < Count; ++I) Keys.push_back(Collator.sortKey(FromUtf8(Text(I))));
  std::vector<int32_t> Order(static_cast<size_t>(Count));
  std::iota(Order.begin(), Order.end(), 0);
  std::stable_sort(Order.begin(), Order.end(),
                   [&](int32_t A, int32_t B) { return Keys[size_t(A)].compare(Keys[size_t(B)]) < 0; });
  bool Any = false;
  for (size_t K = 1; K < Order.size(); ++K) {
    if (Keys[size_t(Order[K])].compare(Keys[size_t(Order[K - 1])]) == 0) Duplicate[size_t(Order[K])] = Any = true;
  }
  return Any;
}

}  // namespace

bool MarkDuplicateTexts(const QLocale& Locale, int32_t Count, const std::function<std::string_view(int32_t)>& Text,
                        std::vector<uint8_t>& Duplicate) {
  if (Count < 2) return false;
  if (Locale.language() == QLocale::C)
    // The C locale compares code points; ignoring case is Unicode's case
    // folding (QCollator's C-locale keys would keep case).
    return MarkByKeys(Count, Text, FoldedKey, SameFolded, Duplicate);
  QCollator Collator{Locale};
  Collator.setCaseSensitivity(Qt::CaseInsensitive);
  TPrimaryKeys Keys(Locale);
  if (!Keys.Usable()) return MarkBySortedKeys(Collator, Count, Text, Duplicate);
  return MarkByKeys(
      Count, Text, [&](std::string_view T) { return Keys.KeyOf(T); },
      [&](std::string_view A, std::string_view B) { return Collator.compare(FromUtf8(A), FromUtf8(B)) == 0; },
      Duplicate);
}
