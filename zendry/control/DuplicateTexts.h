#pragma once
// Finding the item texts that equal an earlier one, ignoring case by the
// rules of a locale, for Duplicates = False: linear in the number of texts.
//
// Each text gets a 64-bit key that texts equal by the locale's rules always
// share, and the first occurrences are kept in a hash table by key; a text
// whose key is in the table is compared, by the rules themselves, only with
// the earlier texts of that key. In the C locale the rules are Unicode's
// case folding and the key is a hash of the folded text. In any other locale
// they are the locale's collation ignoring case (QCollator), and the key is a
// hash of the text's primary collation weights: texts equal ignoring case
// have equal primary weights. Texts of ASCII alone take their weights from a
// table of the 128 characters, made once per call, so a million such texts
// cost a table lookup per byte; other texts go through the collation's own
// iterator. A locale whose collation joins ASCII characters into one unit
// (contractions), ignores punctuation or reads numbers by value gets no
// table; there the keys are the collation's full sort keys, sorted.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class QLocale;

// Sets Duplicate[i] (which has Count flags, all 0) for every i whose text
// equals, ignoring case by Locale's rules, the text of an index before it;
// true when there is one. Text(i) gives the text of index i in 0 .. Count - 1.
bool MarkDuplicateTexts(const QLocale& Locale, int32_t Count, const std::function<std::string_view(int32_t)>& Text,
                        std::vector<uint8_t>& Duplicate);
