#include "fuzz/TextOracles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/ReferenceText.h"
#include "zendry/control/HrefIndex.h"
#include "zendry/markup/MarkupColor.h"
#include "zendry/markup/MarkupText.h"
#include "zendry/markup/ParamText.h"
#include "zendry/markup/RemainingText.h"
#include "zendry/markup/ValueText.h"

namespace {

size_t Scaled(uint8_t Fraction, size_t Size) { return size_t(Fraction) * Size / 256; }

// Text with the letter case of some letters swapped: bit i of Mask for the
// letters at positions i, i + 8, ...
std::string FlipCase(std::string_view Text, uint8_t Mask) {
  std::string Out(Text);
  for (size_t I = 0; I < Out.size(); ++I) {
    if (!(Mask & (1u << (I % 8)))) continue;
    char& C = Out[I];
    if (C >= 'a' && C <= 'z') C = char(C - 'a' + 'A');
    else if (C >= 'A' && C <= 'Z') C = char(C - 'A' + 'a');
  }
  return Out;
}

void CheckPosText(std::string_view SubStr, std::string_view Text) {
  const int32_t Expected = Reference::PosText(SubStr, Text);
  Check(PosText(SubStr, Text) == Expected, "PosText finds the first occurrence, as the naive search does");
  Check(StartsText(SubStr, Text) == (Expected == 1), "StartsText is PosText == 1");
}

void CheckInteger(std::string_view Text) {
  bool Whole = false;
  const int32_t Expected = Reference::MarkupInteger(Text, Whole);
  int32_t Value = 0;
  Check(TryMarkupInteger(Text, Value) == Whole, "TryMarkupInteger tells a whole integer as the reference does");
  Check(Value == Expected && MarkupInteger(Text) == Expected, "MarkupInteger reads as the reference does");
}

}  // namespace

void CheckPrimitives(const TTextOracleBytes& Bytes, std::string_view Text) {
  const size_t Length = 1 + Bytes.SliceLength % 16;
  // Slices of the text itself, so that matches happen: one at the text's very
  // end (only the last start holds it, unless it occurs before), one cut out
  // of the middle and searched for in the text up to its end, each also with
  // some letters in the other case; and the first bytes in the rest.
  if (Text.size() >= Length) {
    const std::string_view Tail = Text.substr(Text.size() - Length);
    CheckPosText(Tail, Text);
    CheckPosText(FlipCase(Tail, Bytes.CaseFlips), Text);
    const size_t At = std::min(Scaled(Bytes.SliceAt, Text.size()), Text.size() - Length);
    const std::string_view Slice = Text.substr(At, Length);
    const std::string_view UpToSlice = Text.substr(0, At + Length);
    CheckPosText(Slice, UpToSlice);
    CheckPosText(FlipCase(Slice, Bytes.CaseFlips), UpToSlice);
  }
  const std::string_view Half = Text.substr(0, Text.size() / 2);
  CheckPosText(Half.substr(0, Length), Text.substr(Half.size()));
  CheckPosText("", Text);

  const std::string Decoded = Reference::DecodeEntities(Text);
  Check(DecodeEntities(Text) == Decoded, "DecodeEntities decodes as the reference does");
  std::string Appended = "x";
  const bool HeldEntity = DecodeEntitiesInto(Text, Appended);
  Check(HeldEntity == (Decoded != Text), "DecodeEntitiesInto tells whether the run held an entity");
  Check(Appended == (HeldEntity ? "x" + Decoded : "x"), "DecodeEntitiesInto appends the decoded run, or nothing");

  // Numbers as the text gives them, and the first quoted values, as
  // attributes are read.
  CheckInteger(Text.substr(0, Length));
  CheckInteger(Half);
  size_t Quote = Text.find('"');
  for (int Value = 0; Value < 4 && Quote != std::string_view::npos; ++Value) {
    const size_t End = Text.find('"', Quote + 1);
    if (End == std::string_view::npos) break;
    CheckInteger(Text.substr(Quote + 1, End - Quote - 1));
    Quote = Text.find('"', End + 1);
  }

  const TColor Fallback = 0x00ABCDEF;
  for (const std::string_view Value : {Half.substr(0, 24), Text.substr(Half.size(), 24)}) {
    const TColor Color = ParseMarkupColor(Value, Fallback);
    Check(Color == Fallback || Color <= 0x00FFFFFF || IsSystemColor(Color), "a colour is the fallback, RGB or system");
  }

  Check(UnwrapHashTag(Text) == Reference::UnwrapHashTag(Text), "UnwrapHashTag unwraps as the reference does");
  const size_t From = Scaled(Bytes.UnwrapFrom, Text.size());
  const std::string Expected = Reference::UnwrapHashTag(Text, From);
  std::string InPlace(Text);
  const bool Changed = UnwrapHashTagInPlace(InPlace, From);
  Check(InPlace == Expected && Changed == (Expected != Text), "UnwrapHashTagInPlace unwraps as the reference does");
}

namespace {

// The rest of the text as a plain string, changed only by the reference
// operations.
struct TPlainRest {
  std::string Text;
  // No "<#" is left: none can appear again, since removing bytes from the
  // front joins nothing and only an unwrap joins bytes.
  bool HashFree = false;

  void Remove(size_t Count) { Text.erase(0, Count); }
  // True when it unwrapped a group.
  bool Unwrap() {
    if (HashFree) return false;
    if (Text.find("<#") == std::string::npos) {
      HashFree = true;
      return false;
    }
    Text = Reference::UnwrapHashTag(Text);
    return true;
  }
};

// Walks Text as the line walker does (a word, an unwrap, a tag, and so on),
// on the cursor and on a plain string side by side. Every few steps a line
// ends: what the cursor says the line took (Between) must be what was taken
// from the plain string, and, when Nested is false, that line is walked again
// as the second pass walks it, from a cursor assigned its taken text.
void WalkBothWays(std::string_view Text, bool HashFree, size_t MarkEvery, bool Nested) {
  TRemainingText Cursor;
  Cursor.Assign(Text, HashFree);
  TPlainRest Plain{std::string(Text), HashFree};
  std::string Taken, Scratch;
  size_t LineStart = Cursor.Offset();
  bool LineHashFree = Cursor.HashFree();
  auto EndLine = [&] {
    const std::string_view Between = Cursor.Between(LineStart, Cursor.Offset(), Scratch);
    Check(Between == Taken, "TRemainingText::Between gives what the line took");
    if (!Nested) WalkBothWays(std::string(Between), LineHashFree, MarkEvery, true);
    LineStart = Cursor.Offset();
    LineHashFree = Cursor.HashFree();
    Taken.clear();
  };

  for (size_t Step = 1; !Plain.Text.empty(); ++Step) {
    const std::string_view Word = Reference::Word(Plain.Text);
    Check(Cursor.Word() == Word, "TRemainingText::Word is the reference's word");
    Taken += Word;
    Cursor.Remove(Word.size());
    Plain.Remove(Word.size());

    const bool Unwrapped = Plain.Unwrap();
    Cursor.UnwrapHashTag();
    if (Unwrapped) Check(Cursor.Rest() == Plain.Text, "TRemainingText unwraps as the reference does");
    Check(Cursor.Size() == Plain.Text.size(), "TRemainingText keeps as many bytes as the plain string");
    Check(Cursor.First() == (Plain.Text.empty() ? 0 : Plain.Text[0]), "TRemainingText::First is the plain first byte");

    if (!Plain.Text.empty() && Plain.Text[0] == '<') {
      const size_t Close = Plain.Text.find('>');
      Check(Cursor.Find('>') == Close, "TRemainingText::Find finds the plain string's >");
      const size_t Tag = Close == std::string::npos ? Plain.Text.size() : Close + 1;
      Check(Cursor.Front(Tag) == std::string_view(Plain.Text).substr(0, Tag), "TRemainingText::Front is the tag");
      Check(Cursor.Front(2 * Tag + 8) == std::string_view(Plain.Text).substr(0, 2 * Tag + 8),
            "TRemainingText::Front reads past the tag as the plain string does");
      Taken += Plain.Text.substr(0, Tag);
      if (Close == std::string::npos)
        Cursor.Clear();
      else
        Cursor.Remove(Tag);
      Plain.Remove(Tag);
    }
    if (Step % MarkEvery == 0) EndLine();
  }
  Check(Cursor.Empty() && Cursor.Rest().empty(), "TRemainingText ends with the plain string");
  EndLine();
}

}  // namespace

void CheckRemainingText(const TTextOracleBytes& Bytes, std::string_view Text) {
  WalkBothWays(Text, false, 1 + Bytes.MarkEvery % 16, false);
}

namespace {

void CheckParameter(std::string_view Text, std::string_view Href, std::string_view NewValue) {
  const Reference::TParamMatch Expected = Reference::FindParamValue(Text, Href);
  const TParamMatch Match = FindParamValue(Text, Href);
  Check(Match.Found == Expected.Found && Match.Value == Expected.Value && Match.HrefPos == Expected.HrefPos &&
            Match.ValuePos == Expected.ValuePos,
        "FindParamValue finds what the reference finds");
  // The href index that spares a walk over the items names every text in
  // which the parse finds the href.
  if (Match.Found) {
    THrefIndex Index;
    Index.Inserted(0, Text, 1);
    Check(Index.FindFirst(Href, [](int32_t) { return true; }) == 0, "the href index names every text holding the href");
  }

  std::string Replaced(Text), ReferenceReplaced(Text);
  const bool Done = ReplaceParamValue(Replaced, Href, NewValue);
  const bool ReferenceDone = Reference::ReplaceParamValue(ReferenceReplaced, Href, NewValue);
  Check(Done == ReferenceDone, "ReplaceParamValue replaces where the reference does");
  Check(Replaced == ReferenceReplaced, "ReplaceParamValue rewrites the text as the reference does");
  if (!Done) return;

  // What was written reads back: the same anchor, and either the new value (up
  // to its first "<") where the value stood before the closing tag, or, for a
  // value wrapped in tags, the value as before.
  const Reference::TParamMatch Again = Reference::FindParamValue(Replaced, Href);
  Check(Again.Found && Again.HrefPos == Expected.HrefPos, "the replaced anchor is found again");
  const size_t ValueEnd = size_t(Expected.ValuePos) - 1 + Expected.Value.size();
  const bool Direct =
      ValueEnd + 3 <= Text.size() && Text.substr(ValueEnd, 2) == "</" && Reference::Upper(Text[ValueEnd + 2]) == 'A';
  if (Direct)
    Check(Again.Value == NewValue.substr(0, NewValue.find('<')), "a replaced value is found up to its first <");
  else
    Check(Again.Value == Expected.Value, "a wrapped value reads as before");
}

// The whole text written as SetParam writes a value, into an anchor of its
// own: it reads back as written, and none of the anchors it holds (nor the
// hrefs it names) becomes a parameter of that item, for the parse or for
// the href index.
void CheckWrittenValue(std::string_view Text, const std::vector<std::string>& Hrefs) {
  const std::string Value = ParamValueMarkup(Text);
  Check(Value.find_first_of("<>\"") == std::string::npos, "a written value holds no raw < > or quote");
  const std::string Item = "<A href=\"v\">" + Value + "</A>";
  const TParamMatch Own = FindParamValue(Item, "v");
  Check(Own.Found && Own.Value == Value, "a written value reads back as written");
  for (const std::string& Href : Hrefs) {
    if (Href.size() == 1 && (Href[0] == 'v' || Href[0] == 'V')) continue;
    Check(!FindParamValue(Item, Href).Found, "a written value names no anchor");
  }
  const std::vector<std::string> Named = ParamHrefs(Item);
  Check(Named.size() == 1 && Named[0] == "v", "the href index sees no anchor in a written value");
}

}  // namespace

void CheckParameters(const TTextOracleBytes& Bytes, std::string_view Text) {
  std::string NewValue(Text.substr(Text.size() - std::min<size_t>(Text.size(), Bytes.NewValue & 31)));
  if (!(Bytes.NewValue & 128)) std::erase(NewValue, '<');

  // The hrefs of the first anchors, as the text writes them and with some
  // letters in the other case, so that later anchors are asked for too; and
  // one that is mostly absent.
  std::vector<std::string> Hrefs = {"x"};
  size_t From = 0;
  for (int Anchor = 0; Anchor < 4; ++Anchor) {
    const size_t At = Reference::FindText(Text, "href=\"", From);
    if (At == Reference::NoPos) break;
    const size_t Start = At + 6;
    const size_t End = Text.find('"', Start);
    if (End == std::string_view::npos) break;
    Hrefs.emplace_back(Text.substr(Start, End - Start));
    From = Start;
  }
  if (Hrefs.size() > 1) Hrefs.push_back(FlipCase(Hrefs.back(), Bytes.CaseFlips));
  for (const std::string& Href : Hrefs) CheckParameter(Text, Href, NewValue);
  CheckWrittenValue(Text, Hrefs);

  // ReplaceFirst of a slice of the text.
  const std::string_view Old = Text.substr(Text.size() / 3, Bytes.NewValue & 7);
  const size_t OldAt = Old.empty() ? std::string_view::npos : Text.find(Old);
  const std::string Expected = OldAt == std::string_view::npos
                                   ? std::string(Text)
                                   : std::string(Text.substr(0, OldAt)) + NewValue +
                                         std::string(Text.substr(OldAt + Old.size()));
  Check(ReplaceFirst(Text, Old, NewValue) == Expected, "ReplaceFirst replaces the first exact occurrence");
}
