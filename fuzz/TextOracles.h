#pragma once
// The engine's text operations against their reference versions
// (ReferenceText.h) on one fuzz input: every difference aborts the run.

#include <cstdint>
#include <string_view>

struct TTextOracleBytes {
  uint8_t SliceLength = 0;   // length of the slices searched for
  uint8_t SliceAt = 0;       // where the searched slice starts, in 256ths of the text
  uint8_t CaseFlips = 0;     // which letters of a slice change case (bit i: letters at i mod 8)
  uint8_t UnwrapFrom = 0;    // where in-place unwrapping starts, in 256ths of the text
  uint8_t MarkEvery = 0;     // a line ends every 1 + this mod 16 steps of the remaining-text walk
  uint8_t NewValue = 0;      // new parameter value: its length (low 5 bits) from the text's end; 128 keeps "<"
};

// PosText, StartsText, DecodeEntities(Into), MarkupInteger, UnwrapHashTag(InPlace).
void CheckPrimitives(const TTextOracleBytes& Bytes, std::string_view Text);
// TRemainingText walked as a line walks it, beside a plain string.
void CheckRemainingText(const TTextOracleBytes& Bytes, std::string_view Text);
// FindParamValue, ReplaceParamValue and ReplaceFirst; the href index against
// FindParamValue; a value written as SetParam writes it.
void CheckParameters(const TTextOracleBytes& Bytes, std::string_view Text);
