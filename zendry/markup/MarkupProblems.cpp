/*
 * Walks a markup text tag by tag, in the steps of a measuring line, and tells where what is
 * written differs from what is read, drawn or found. One walker answers three questions: the
 * problems with their messages, the image sources named, and the kind and place of the tags. A
 * closed tag is recognised first, then its written attributes are compared with those its kind
 * reads, then the values are tried. What depends on a later tag, such as whether an anchor's value
 * can be replaced, waits in the walker until that tag comes. Problems are sorted by offset at the
 * end.
 */
#include "zendry/markup/MarkupProblems.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "zendry/markup/MarkupAttributes.h"
#include "zendry/markup/MarkupColor.h"
#include "zendry/markup/MarkupImage.h"
#include "zendry/markup/MarkupText.h"
#include "zendry/markup/ParamText.h"
#include "zendry/markup/RemainingText.h"

namespace {

constexpr size_t NoPos = std::string_view::npos;

// What a message quotes of the text: at most this many bytes, on one line.
constexpr size_t QuoteLimit = 40;

// The first bytes of Text, at most Limit, ending where a UTF-8 character
// ends: a message never holds half of one.
std::string_view Clip(std::string_view Text, size_t Limit) {
  if (Text.size() <= Limit) return Text;
  size_t End = Limit;
  // Text[End] is the first byte left out; while it is a continuation byte the cut falls inside a
  // character, so it moves back. With Limit 24 and a three-byte character at 22 to 24, End goes to
  // 23, then 22, and the whole character is dropped. Three steps cover the longest UTF-8
  // character; malformed bytes beyond that are cut where they stand.
  for (int Back = 0; Back < 3 && End > 0 && (static_cast<unsigned char>(Text[End]) & 0xC0) == 0x80; ++Back) --End;
  return Text.substr(0, End);
}

std::string Quote(std::string_view Text) {
  std::string Out = "'";
  const bool Clipped = Text.size() > QuoteLimit;
  for (char C : Clip(Text, QuoteLimit)) {
    const unsigned char U = static_cast<unsigned char>(C);
    // Control bytes, line breaks among them, become '?' so that the message stays on one line.
    Out += U < 32 || U == 127 ? '?' : C;
  }
  if (Clipped) Out += "...";
  return Out + "'";
}

std::string Upper(std::string_view Text) {
  std::string Out(Text);
  for (char& C : Out) C = UpperAscii(C);
  return Out;
}

// A tag as a message shows it: its start, and its ">" when it is short.
std::string TagText(std::string_view Content) {
  constexpr size_t Shown = 24;
  // Both results stay under QuoteLimit, so Quote adds no second "...": at most 24 + 1 bytes with
  // the '>', or 24 + 3 with the dots.
  if (Content.size() <= Shown) return Quote(std::string(Content) + ">");
  return Quote(std::string(Clip(Content, Shown)) + "...");
}

bool IsLetter(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }

// Wider than IsTagNameByte, so that a written name such as "data-src" is taken whole and reported
// as one attribute.
bool IsNameByte(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '-' || C == '_' ||
         C == ':';
}
bool IsTagNameByte(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9'); }

// How each known tag is written and what it does, for the messages.
struct TTagInfo {
  std::string_view Written;  // "<BLINK>"
  std::string_view Does;     // "draws its text in the item's background colour"
  // A kind with one name leaves the second one empty.
  std::array<std::string_view, 2> Names;  // the names it is documented under
};

// Has no entry for tkNone; ReadTag returns before asking for one.
TTagInfo Info(TTagKind Kind) {
  switch (Kind) {
    case tkAnchor: return {"<A>", "opens an anchor", {"A"}};
    case tkBreak: return {"<BR>", "breaks the line", {"BR"}};
    case tkBold: return {"<B>", "switches bold on", {"B"}};
    case tkBlink: return {"<BLINK>", "draws the text in the item's background colour", {"BLINK"}};
    case tkBody: return {"<BODY>", "sets the block's background", {"BODY"}};
    case tkFont: return {"<FONT>", "changes the font", {"FONT"}};
    case tkRule: return {"<HR>", "draws a rule and ends the line", {"H", "HR"}};
    case tkItalic: return {"<I>", "switches italic on", {"I"}};
    case tkIndent: return {"<IND>", "indents the text", {"IND"}};
    case tkImage: return {"<IMG>", "places an image", {"IMG"}};
    case tkListItem: return {"<LI>", "draws a list bullet", {"LI"}};
    case tkParagraph: return {"<P>", "sets the alignment and paragraph background", {"P"}};
    case tkRotation: return {"<R>", "rotates the text", {"R"}};
    case tkStrikeOut: return {"<S>", "switches strike-out on", {"S"}};
    case tkSubscript: return {"<SUB>", "lowers the text", {"SUB"}};
    case tkSuperscript: return {"<SUP>", "raises the text", {"SUP"}};
    case tkShadow: return {"<SHAD>", "shadows the text", {"SHAD"}};
    case tkList: return {"<UL>", "opens a list level", {"UL"}};
    case tkUnderline: return {"<U>", "switches underline on", {"U"}};
    case tkHidden: return {"<Z>", "hides the text", {"Z"}};
    case tkEndAnchor: return {"</A>", "ends the anchor", {"A"}};
    case tkEndBlink: return {"</BLINK>", "gives the text its colour back", {"BLINK"}};
    case tkEndBold: return {"</B>", "switches bold off", {"B"}};
    case tkEndFont: return {"</FONT>", "gives the item's font back", {"FONT"}};
    case tkEndItalic: return {"</I>", "switches italic off", {"I"}};
    case tkEndParagraph: return {"</P>", "ends the paragraph and the line", {"P"}};
    case tkEndRotation: return {"</R>", "ends the rotation", {"R"}};
    case tkEndSubSup: return {"</SUB>", "ends lowered and raised text", {"SUB", "SUP"}};
    case tkEndShadow: return {"</SHAD>", "switches the shadow off", {"SHAD"}};
    case tkEndStrikeOut: return {"</S>", "switches strike-out off", {"S"}};
    case tkEndList: return {"</UL>", "closes a list level", {"UL"}};
    case tkEndUnderline: return {"</U>", "switches underline off", {"U"}};
    case tkEndHidden: return {"</Z>", "shows the text again", {"Z"}};
    case tkNone: break;
  }
  return {};
}

// The names of the known tags, for telling why an exact tag such as "<B>"
// was not recognised when written with something inside.
bool IsKnownName(std::string_view Name) {
  static constexpr std::string_view Names[] = {"A",   "B",   "BR", "BLINK", "BODY", "FONT", "H",  "HR",
                                               "I",   "IND", "IMG", "LI",   "P",    "R",    "S",  "SUB",
                                               "SUP", "SHAD", "UL", "U",    "Z"};
  for (std::string_view Known : Names)
    if (SameAsciiText(Known, Name)) return true;
  return false;
}

// An attribute as written in a tag: its name and its value, as positions in
// the tag.
enum TValueForm : uint8_t { vfNone, vfQuoted, vfUnclosed, vfSingle, vfBare };
struct TWrittenAttribute {
  size_t NameAt = 0, NameEnd = 0;
  TValueForm Form = vfNone;
  size_t ValueAt = 0, ValueEnd = 0;  // the value without its quotes
};

// The attributes written in Content (the tag up to its ">"), from From on.
std::vector<TWrittenAttribute> WrittenAttributes(std::string_view Content, size_t From) {
  // In <FONT color = "clRed" size=3> with From 5, color is at 6 to 11 with its quoted value at 15
  // to 20, and size is at 22 to 26 with the bare value at 27 to 28. Ends are one past the last
  // byte.
  std::vector<TWrittenAttribute> Written;
  size_t I = From;
  while (I < Content.size()) {
    const char C = Content[I];
    if (C == '"') {
      // Quoted text without a name: passed over.
      const size_t End = Content.find('"', I + 1);
      I = End == NoPos ? Content.size() : End + 1;
      continue;
    }
    if (!IsNameByte(C)) {
      ++I;
      continue;
    }
    TWrittenAttribute A;
    A.NameAt = I;
    while (I < Content.size() && IsNameByte(Content[I])) ++I;
    A.NameEnd = I;
    size_t K = I;
    while (K < Content.size() && Content[K] == ' ') ++K;
    if (K < Content.size() && Content[K] == '=') {
      ++K;
      while (K < Content.size() && Content[K] == ' ') ++K;
      if (K < Content.size() && (Content[K] == '"' || Content[K] == '\'')) {
        const char Mark = Content[K];
        const size_t End = Content.find(Mark, K + 1);
        A.Form = Mark == '\'' ? vfSingle : (End == NoPos ? vfUnclosed : vfQuoted);
        A.ValueAt = K + 1;
        A.ValueEnd = End == NoPos ? Content.size() : End;
        // Going on behind the closing quote keeps words inside a value from being taken for
        // attribute names.
        I = End == NoPos ? Content.size() : End + 1;
      } else {
        A.Form = vfBare;
        A.ValueAt = K;
        while (K < Content.size() && Content[K] != ' ' && Content[K] != '\t') ++K;
        A.ValueEnd = K;
        I = K;
      }
    }
    Written.push_back(A);
  }
  return Written;
}

// Distinct fallbacks that no colour value can give: a value gives both back
// only when it names no colour.
constexpr TColor FallbackA = 0x1FFFFFFE;
constexpr TColor FallbackB = 0x1FFFFFFD;

// Good for one Run: results and anchor state are not reset. CollectProblems has to be set before
// it. The text is only viewed, so it must outlive the walker.
class TProblemWalk {
 public:
  explicit TProblemWalk(std::string_view Text) : FText(Text) {}

  bool CollectProblems = true;
  std::vector<TMarkupProblem> Problems;
  std::vector<TMarkupImageSource> Sources;
  std::vector<TMarkupTagAt> Tags;

  void Run() {
    FRest.Assign(FText);
    bool ListItemSeen = false;
    // As a measuring DrawMarkupLine call takes its text: a word, the "<#"
    // unwrap, a tag; at unbounded width every word is taken.
    while (!FRest.Empty()) {
      const std::string_view Word = FRest.Word();
      if (!Word.empty()) {
        // Must come before the word is removed: CheckEntities counts its offsets from the front of
        // FRest.
        if (CollectProblems && FRest.WordMayHoldEntity()) CheckEntities(Word);
        FRest.Remove(Word.size());
      }
      FRest.UnwrapHashTag();
      if (FRest.Empty() || FRest.First() != '<') continue;

      const size_t Close = FRest.Find('>');
      const bool HasClose = Close != TRemainingText::npos;
      // The view goes past the '>' where the text does: with Close at 5 it asks for 2 * 6 + 8 = 20
      // bytes. RecognizeTag and AttributeText are given this longer view, while ReadTag cuts its
      // own Content back to the first Close bytes.
      const size_t Window = HasClose ? 2 * (Close + 1) + 8 : FRest.Size();
      const std::string_view Tag = FRest.Front(Window);
      const TTagKind Kind = RecognizeTag(Tag, HasClose);
      if (Kind == tkListItem) {
        // A second list item on a line begins the next line, where it is read again.
        if (ListItemSeen) {
          // The tag is left in FRest and not yet recorded. With the flag cleared, the next turn
          // takes it as the first item of its line, so it enters Tags once and the loop goes on.
          ListItemSeen = false;
          continue;
        }
        ListItemSeen = true;
      }
      // These three end the line, so a list item after them is again the first.
      if (Kind == tkBreak || Kind == tkRule || Kind == tkEndParagraph) ListItemSeen = false;

      // TagOffset starts from this pair, and ReadTag's first reports use FTagIndex as it stands,
      // so both are set before the tag is read.
      FTagIndex = FRest.FrontOffset();
      FTagK = 0;
      // Unknown tags are recorded too, as tkNone, and so is a last tag without '>'.
      Tags.push_back(TMarkupTagAt{FTagIndex, Kind});
      if (HasClose)
        ReadTag(Tag, Close, Kind);
      else if (CollectProblems)
        Add(FTagIndex, mpUnclosedTag,
            Quote(Clip(Tag, 12)) + " has no '>' after it: the rest of the text, " + std::to_string(FRest.Size()) +
                " bytes, is swallowed and not drawn (write &lt; for a '<' in text)");
      // Only now may the tag go: TagOffset needs it at the front of FRest.
      if (HasClose)
        FRest.Remove(Close + 1);
      else
        FRest.Clear();
    }
    // An anchor is reported at its own offset but only once its end is known, so problems can be
    // added out of text order. The stable sort mends that and keeps those of equal offset in the
    // order they were found.
    if (FAnchor.Open) EndAnchorUnclosed();
    std::stable_sort(Problems.begin(), Problems.end(),
                     [](const TMarkupProblem& A, const TMarkupProblem& B) { return A.Offset < B.Offset; });
  }

 private:
  void Add(size_t Offset, TMarkupProblemKind Kind, std::string Message) {
    // With collecting off the checks still run, because the image sources are gathered inside
    // them; only the problems are dropped here.
    if (CollectProblems) Problems.push_back(TMarkupProblem{Offset, Kind, std::move(Message)});
  }

  // Where the K-th byte of the current tag stands in the text; cheap when
  // asked in increasing order.
  size_t TagOffset(size_t K) {
    // Going back means counting again from the tag's start. Asked for 7 and then 20, it steps 7
    // and then 13; asked for 3 after that, it restarts and steps 3. Offsets go through
    // LiveOffsetAfter and not plain addition, as positions in what FRest holds need not match
    // those in FText.
    if (K < FTagK) {
      FTagK = 0;
      FTagIndex = FRest.FrontOffset();
    }
    FTagIndex = FRest.LiveOffsetAfter(FTagIndex, K - FTagK);
    FTagK = K;
    return FTagIndex;
  }

  void CheckEntities(std::string_view Word) {
    static constexpr std::string_view Known[] = {"&lt;", "&gt;", "&amp;", "&quot;"};
    // Index and Passed move together from one reported entity to the next: for entities at 3 and
    // 10 of the word the steps are 3 and 7.
    size_t Index = FRest.FrontOffset();
    size_t Passed = 0;
    for (size_t I = Word.find('&'); I != NoPos; I = Word.find('&', I)) {
      bool Decoded = false;
      for (std::string_view Entity : Known)
        if (SameAsciiTextAt(Word, I, Entity)) {
          // A known entity is passed over whole, so in "&amp;lt;" the rest "lt;" is plain text and
          // is not looked at as an entity again.
          I += Entity.size();
          Decoded = true;
          break;
        }
      if (Decoded) continue;
      // "&name;", "&#digits;" or "&#xhex;": an entity the markup does not know.
      size_t End = I + 1;
      if (End < Word.size() && Word[End] == '#') {
        ++End;
        const bool Hex = End < Word.size() && (Word[End] == 'x' || Word[End] == 'X');
        if (Hex) ++End;
        const size_t Digits = End;
        // Stops after 32 bytes behind the '&', counting the '#' and the 'x'. Anything longer does
        // not meet its ';' here and goes unreported, and a text full of '&' costs little to scan.
        while (End < Word.size() && End - I <= 32 &&
               ((Word[End] >= '0' && Word[End] <= '9') ||
                (Hex && ((Word[End] >= 'a' && Word[End] <= 'f') || (Word[End] >= 'A' && Word[End] <= 'F')))))
          ++End;
        if (End == Digits) End = NoPos;
      } else {
        const size_t Letters = End;
        while (End < Word.size() && End - I <= 32 && IsTagNameByte(Word[End])) ++End;
        // A name has to begin with a letter: "&nbsp;" is reported, "&1a;" and "& b;" are not.
        if (End == Letters || !IsLetter(Word[Letters])) End = NoPos;
      }
      if (End != NoPos && End < Word.size() && Word[End] == ';') {
        Index = FRest.LiveOffsetAfter(Index, I - Passed);
        Passed = I;
        const std::string_view Entity = Word.substr(I, End + 1 - I);
        Add(Index, mpUnknownEntity,
            Quote(Entity) + " is no entity of the markup and is drawn as written; it knows &lt; &gt; &amp; &quot;");
      }
      // Moves on by the '&' alone, so that in "&&nbsp;" the second one is still tried.
      ++I;
    }
  }

  void ReadTag(std::string_view Tag, size_t Close, TTagKind Kind) {
    const std::string_view Content = Tag.substr(0, Close);
    const bool Closing = Content.size() >= 2 && Content[1] == '/';
    // For "</FONT" the name is bytes 2 to 6, for "<FONT size" bytes 1 to 5; both give "FONT".
    size_t NameEnd = Closing ? 2 : 1;
    while (NameEnd < Content.size() && IsTagNameByte(Content[NameEnd])) ++NameEnd;
    const std::string_view Name = Content.substr(Closing ? 2 : 1, NameEnd - (Closing ? 2 : 1));

    // The anchor state is reset here, before the checks below store this anchor's href and flags
    // in it. It takes FTagIndex as the tag's offset, which holds only until the first TagOffset
    // call moves it.
    if (Kind == tkAnchor) StartAnchor();
    if (Kind == tkEndAnchor) EndAnchor();

    if (Kind == tkNone) {
      std::string Message = TagText(Content) + " opens no tag the markup knows and is swallowed";
      if (Content.size() > 1) Message += ": " + Quote(Content.substr(1)) + " up to the next '>' is not drawn";
      // A lone "<" counts as followed by a blank and gets the &lt; hint, as does the '<' in "a < b
      // > c".
      const char Second = Content.size() > 1 ? Content[1] : ' ';
      if (!Closing && IsKnownName(Name))
        Message += " (<" + Upper(Name) + "> is known only as written, with nothing else inside)";
      else if (Second == ' ' || Second == '=' || Second == '<' || (Second >= '0' && Second <= '9'))
        Message += " (write &lt; for a '<' in text)";
      Add(FTagIndex, mpUnknownTag, std::move(Message));
      return;
    }

    const TTagInfo Tagged = Info(Kind);
    // An empty second name is harmless for a kind with one name: the first has to differ as well
    // before anything is reported.
    if (!SameAsciiText(Name, Tagged.Names[0]) && !SameAsciiText(Name, Tagged.Names[1]))
      Add(FTagIndex, mpReadAsOther,
          TagText(Content) + " is read as " +
              std::string(Tagged.Written) + " by its first letters and " + std::string(Tagged.Does));

    const int32_t Start = AttributeStart(Kind);
    const std::string_view Attributes = Start > 0 ? AttributeText(Tag, Start) : std::string_view{};
    // AttributeStart counts from 1 and gives 0 or less for a kind without attributes; AttributesAt
    // is the same place counted from 0, so a Start of 7 gives 6. Adding it turns a position in
    // Attributes into one in the tag.
    const size_t AttributesAt = Start > 0 ? size_t(Start) - 1 : 0;
    const std::span<const std::string_view> Read = AttributesRead(Kind);

    // Where the engine finds each name it reads, as a position in the tag.
    std::array<size_t, 4> Found{};
    for (size_t R = 0; R < Read.size(); ++R) Found[R] = FindRead(Kind, Attributes, Read[R], AttributesAt);

    const size_t QuoteCount = size_t(std::count(Content.begin(), Content.end(), '"'));
    // An odd number of double quotes means that the '>' that ended the tag came inside a quoted
    // value.
    if (QuoteCount % 2 != 0) CheckCloseInValue(Content, Close);

    for (const TWrittenAttribute& A : WrittenAttributes(Content, NameEnd))
      CheckWritten(Content, Kind, Tagged, Read, Found, A);

    CheckValues(Kind, Attributes, AttributesAt, Read, Found);
  }

  // The position in the tag at which the engine finds Name, or NoPos.
  static size_t FindRead(TTagKind Kind, std::string_view Attributes, std::string_view Name, size_t AttributesAt) {
    size_t At = NoPos;
    if (Kind == tkImage && (Name == "width" || Name == "height")) {
      At = Attributes.find(Name);  // only as written, in lower case
    } else if (const int32_t Pos = PosText(Name, Attributes); Pos > 0) {
      At = size_t(Pos) - 1;
    }
    if (At == NoPos) return NoPos;
    // " color" is found at its blank.
    return AttributesAt + At + (Name.front() == ' ' ? 1 : 0);
  }

  void CheckCloseInValue(std::string_view Content, size_t Close) {
    const size_t Opened = Content.rfind('"');
    const size_t Offset = TagOffset(Close);
    // Looks in the whole text behind the '>' for the partner of the open quote. In <A href="a>b">
    // the '>' is at 10 and the quote at 12, so Drawn is the one byte "b". A missing next '>' gives
    // NoPos, the largest value, and the quote then sets the end.
    const size_t Later = FText.find('"', Offset + 1);
    if (Later == NoPos) {
      Add(TagOffset(Opened), mpUnquotedValue, "the double quote opened here is never closed");
      return;
    }
    const size_t Next = FText.find('>', Offset + 1);
    const std::string_view Drawn = FText.substr(Offset + 1, (Later < Next ? Later : Next) - Offset - 1);
    Add(Offset, mpCloseInValue,
        "this '>' inside a quoted value ends the tag: values cannot hold '>', and " + Quote(Drawn) +
            " after it is drawn as text");
  }

  void CheckWritten(std::string_view Content, TTagKind Kind, const TTagInfo& Tagged,
                    std::span<const std::string_view> Read, const std::array<size_t, 4>& Found,
                    const TWrittenAttribute& A) {
    const std::string_view Name = Content.substr(A.NameAt, A.NameEnd - A.NameAt);
    // Without its '>', which the messages add again where they need it.
    const std::string Written(Tagged.Written.substr(0, Tagged.Written.size() - 1));
    if (Read.empty()) {
      Add(TagOffset(A.NameAt), mpUnreadAttribute,
          Written + "> reads no attributes: " + Quote(Name) + " is ignored");
      return;
    }
    for (size_t R = 0; R < Read.size(); ++R) {
      std::string_view ReadName = Read[R];
      if (ReadName.front() == ' ') ReadName.remove_prefix(1);
      if (!SameAsciiText(Name, ReadName)) continue;
      // The written name counts only if the search landed on this very place. An earlier hit means
      // that another occurrence is read instead; a later one or none means that this spelling is
      // not accepted.
      if (Found[R] == A.NameAt) {
        CheckQuoting(Content, Kind, ReadName, A);
      } else if (Found[R] != NoPos && Found[R] < A.NameAt) {
        Add(TagOffset(A.NameAt), mpUnreadAttribute,
            Quote(Name) + " is not read here: the tag reads the first '" + std::string(ReadName) +
                "' it finds, at offset " + std::to_string(TagOffset(Found[R])) + " (an earlier one, or one inside another value)");
      } else if (Read[R].front() == ' ') {
        Add(TagOffset(A.NameAt), mpUnreadAttribute,
            Quote(Name) + " is not read: FONT reads color only after a blank");
      } else {
        Add(TagOffset(A.NameAt), mpUnreadAttribute,
            Quote(Name) + " is not read: IMG reads " + std::string(ReadName) + " only in lower case");
      }
      return;
    }
    // A read name found inside this one: the tag takes it for that attribute.
    for (size_t R = 0; R < Read.size(); ++R)
      if (Found[R] != NoPos && Found[R] >= A.NameAt && Found[R] < A.NameEnd) {
        std::string_view ReadName = Read[R];
        if (ReadName.front() == ' ') ReadName.remove_prefix(1);
        Add(TagOffset(A.NameAt), mpUnreadAttribute,
            Quote(Name) + " is no attribute of " + Written + ">, but the tag finds '" + std::string(ReadName) +
                "' in it and reads the value after it as " + std::string(ReadName));
        return;
      }
    std::string Names;
    for (size_t R = 0; R < Read.size(); ++R) {
      std::string_view ReadName = Read[R];
      if (ReadName.front() == ' ') ReadName.remove_prefix(1);
      // Joins the names as "a, b and c"; with two there is just " and ".
      Names += (R == 0 ? "" : R + 1 == Read.size() ? " and " : ", ") + std::string(ReadName);
    }
    Add(TagOffset(A.NameAt), mpUnreadAttribute,
        Quote(Name) + " is not read: " + Written + "> reads " + Names);
  }

  void CheckQuoting(std::string_view Content, TTagKind Kind, std::string_view ReadName, const TWrittenAttribute& A) {
    // A double-quoted value needs no report; an unclosed one is the subject of CheckCloseInValue.
    if (A.Form == vfQuoted || A.Form == vfUnclosed) return;
    std::string Message;
    if (A.Form == vfNone)
      Message = Quote(ReadName) + " has no value";
    else
      Message = Quote(Content.substr(A.NameAt, A.ValueEnd + (A.Form == vfSingle ? 1 : 0) - A.NameAt)) +
                " is not in double quotes, which values need";
    Message += ": the tag reads the next double-quoted text after the name, or nothing";
    if (Kind == tkAnchor && SameAsciiText(ReadName, "href")) {
      // The anchor draws, but the parameter operations know it by no href.
      Message += "; GetParam and SetParam cannot find the anchor by this href";
      Add(TagOffset(A.NameAt), mpAnchorUnreadable, std::move(Message));
      // Keeps EndAnchor from reporting the same anchor as unreadable a second time.
      FAnchor.HrefUnquoted = true;
      return;
    }
    Add(TagOffset(A.NameAt), mpUnquotedValue, std::move(Message));
  }

  void CheckValues(TTagKind Kind, std::string_view Attributes, size_t AttributesAt,
                   std::span<const std::string_view> Read,
                   const std::array<size_t, 4>& Found) {
    // The numbers given to Value and At are places in the list AttributesRead gives for the kind.
    // A change of order there has to be followed in the cases below.
    auto Value = [&](size_t R) { return AttributeValue(Attributes, Read[R]); };
    // A name that was not found is reported at the start of the tag.
    auto At = [&](size_t R) { return Found[R] != NoPos ? TagOffset(Found[R]) : TagOffset(0); };
    switch (Kind) {
      case tkFont:
        if (Found[1] != NoPos) CheckColor(At(1), Value(1), "the text colour stays as it was", true);
        if (Found[2] != NoPos) CheckColor(At(2), Value(2), "the background stays as it was", false);
        if (Found[3] != NoPos) {
          // Anything that does not read as a number above 0 hides the text, so the message shows
          // both the number and the value it came from.
          const int32_t Size = MarkupInteger(Value(3));
          if (Size <= 0)
            Add(At(3), mpFontSize,
                "the font size reads as " + std::to_string(Size) + " (from " + Quote(Value(3)) +
                    "): the text up to </FONT> is invisible, neither drawn nor given any width");
        }
        break;
      case tkParagraph:
        if (Found[1] != NoPos) CheckColor(At(1), Value(1), "no paragraph background is drawn", false);
        break;
      case tkBody:
        if (Found[1] != NoPos) CheckColor(At(1), Value(1), "the background stays as it was", false);
        if (Found[0] != NoPos) {
          const std::string_view Background = Value(0);
          if (PosText("file://", Background) == 0) {
            Add(At(0), mpImageSource,
                Quote(Background) + " is no background source: a BODY background is file://PATH; nothing is tiled");
          } else if (!StartsText("file://", Background)) {
            Add(At(0), mpImageSource,
                "file:// must begin the background: the first 7 characters of " + Quote(Background) +
                    " are removed, whatever they are");
          }
          if (PosText("file://", Background) > 0)
            Sources.push_back(TMarkupImageSource{TagOffset(0), std::string(Background), false,
                                                 std::string(Background.substr(7))});
        }
        break;
      case tkImage:
        CheckImageSource(Found[0] != NoPos, At(0), Value(0));
        break;
      case tkAnchor:
        if (Found[0] == NoPos) {
          const std::string_view Href = Value(0);
          Add(TagOffset(0), mpAnchorWithoutHref,
              "an anchor without href: " +
                  (Href.empty() ? std::string("its href reads empty")
                                : "its href reads as the first quoted text, " + Quote(Href)) +
                  ", and GetParam and SetParam cannot name it");
        } else {
          FAnchor.Href.assign(Value(0));
          // Where the parameter operations would find this anchor's href=".
          const int32_t Own = PosText("href=\"", Attributes);
          if (Own > 0) FAnchor.OwnHref = TagOffset(AttributesAt + size_t(Own) - 1);
        }
        break;
      default:
        break;
    }
  }

  void CheckColor(size_t Offset, std::string_view Value, std::string_view Fallback, bool TextColour) {
    // A real colour equals at most one of the two fallbacks, so only a value that gives back both
    // has named none.
    const bool FellBack =
        ParseMarkupColor(Value, FallbackA) == FallbackA && ParseMarkupColor(Value, FallbackB) == FallbackB;
    const std::string_view Nearest = NearestColorName(Value);
    const std::string Hint = Nearest.empty() ? std::string() : " (did you mean " + std::string(Nearest) + "?)";
    if (FellBack) {
      if (Value.find('#') != NoPos)
        Add(Offset, mpNotAColor,
            Quote(Value) + " is no colour: a hexadecimal colour is '#' and six hexadecimal digits (#RRGGBB); " +
                std::string(Fallback));
      else
        Add(Offset, mpNotAColor,
            Quote(Value) + " is no colour of the markup (names begin with a lower-case cl, as in clRed); " +
                std::string(Fallback) + Hint);
      return;
    }
    // An unknown name can also come out as black. Values with '#' are left out, since #000000 is
    // black by right, and so is clBlack itself.
    if (Value.find('#') == NoPos && ParseMarkupColor(Value, FallbackA) == clBlack && !SameAsciiText(Value, "clBlack"))
      Add(Offset, mpNotAColor,
          Quote(Value) + " names no colour of the markup and gives black" +
              std::string(TextColour ? "" : ": the background is filled in black") + Hint);
  }

  void CheckImageSource(bool Written, size_t Offset, std::string_view Source) {
    if (!Written) {
      Add(Offset, mpImageSource,
          "<IMG> without src: " + (Source.empty() ? std::string("it draws nothing")
                                                  : "its source reads as the first quoted text, " + Quote(Source)));
      // A source taken from some other quoted text is still used, so it goes through the prefix
      // tests below like a written one.
      if (Source.empty()) return;
    }
    // The source tests as the image step makes them, each on what the last left.
    std::string_view Rest = Source;
    bool Any = false;
    for (std::string_view Prefix : ImageSourcePrefixes) {
      if (!SourceHoldsPrefix(Rest, Prefix)) continue;
      // Only the first prefix found is reported as misplaced; later ones are tested on a remainder
      // the writer never saw.
      if (!Any && !StartsText(Prefix, Rest))
        Add(Offset, mpImageSource,
            std::string(Prefix) + " must begin the source: the first " + std::to_string(Prefix.size()) +
                " characters of " + Quote(Source) + " are removed, whatever they are");
      Any = true;
      // Cuts as many characters as the prefix has, wherever it stands: "aidx:3" loses "aidx" and
      // leaves ":3" for the next test.
      Rest.remove_prefix(Prefix.size());
      if (Prefix == "res://" || Prefix == "file://")
        Sources.push_back(TMarkupImageSource{TagOffset(0), std::string(Source), Prefix == "res://", std::string(Rest)});
    }
    // Without a written src the tag has its report already.
    if (!Any && Written)
      Add(Offset, mpImageSource,
          Quote(Source) + " is no image source: it begins with idx:, ssys:, lsys:, res:// or file://; the image "
                          "draws nothing and takes no room");
  }

  // Anchors: an anchor is looked at once its closing tag (or the next anchor,
  // or the end of the text) tells where its value ends.
  struct TAnchorSeen {
    bool Open = false;
    size_t Offset = 0;
    std::string Href;
    size_t OwnHref = NoPos;  // where its href=" stands in the text
    bool HrefUnquoted = false;
  };

  void StartAnchor() {
    // Anchors do not nest: a second <A> closes the first as unclosed.
    if (FAnchor.Open) EndAnchorUnclosed();
    FAnchor = TAnchorSeen{};
    FAnchor.Open = true;
    FAnchor.Offset = FTagIndex;
  }

  void EndAnchorUnclosed() {
    Add(FAnchor.Offset, mpAnchorNotClosed,
        "this anchor is never closed by </A>: the text after it is drawn as the parameter, and GetParam and "
        "SetParam cannot read or replace its value");
    FAnchor.Open = false;
  }

  void EndAnchor() {
    // A </A> with no anchor open is passed over without a report.
    if (!FAnchor.Open) return;
    FAnchor.Open = false;
    // Without a name there is nothing to look up, and an unquoted href is reported already.
    // Leaving when no problems are wanted also saves FirstHref its pass over the text.
    if (FAnchor.Href.empty() || FAnchor.HrefUnquoted || !CollectProblems) return;
    const std::string Name = Quote(FAnchor.Href);
    if (FAnchor.OwnHref == NoPos) {
      Add(FAnchor.Offset, mpAnchorUnreadable,
          "GetParam and SetParam find an anchor by href=\"NAME\" written without blanks; they cannot find " + Name);
      return;
    }
    const size_t First = FirstHref(FAnchor.Href);
    if (First != FAnchor.OwnHref) {
      Add(FAnchor.Offset, mpAnchorUnreadable,
          "another anchor named " + Name + " comes first, at offset " + std::to_string(First) +
              ": GetParam and SetParam reach only that one");
      return;
    }
    // The search starts at this anchor's href, so ValuePos counts from 1 at First. In <A
    // href="x">10</A> First is 3 and ValuePos 10, so ValueEnd is 3 + 10 - 1 + 2 = 14, the '<' of
    // </A>.
    const TParamMatch Match = FindParamValue(FText.substr(First), FAnchor.Href);
    const size_t ValueEnd = Match.Found ? First + size_t(Match.ValuePos) - 1 + Match.Value.size() : NoPos;
    // The NoPos test comes first, since adding 2 to NoPos would wrap round to a small index. A
    // value followed by <B> or </B> fails on the next two bytes.
    const bool Closed = ValueEnd != NoPos && ValueEnd + 2 < FText.size() && FText[ValueEnd + 1] == '/' &&
                        UpperAscii(FText[ValueEnd + 2]) == 'A';
    if (!Closed)
      Add(FAnchor.Offset, mpAnchorUnreadable,
          "the anchor's value holds a tag before </A>: GetParam reads only " + Quote(Match.Value) +
              " and SetParam cannot replace the value shown");
  }

  // Where the first href=" with this name stands in the text (the one the
  // parameter operations take), NoPos for none; all are found in one pass.
  size_t FirstHref(const std::string& Href) {
    if (!FHrefsRead) {
      FHrefsRead = true;
      TParamHref At;
      // emplace leaves an existing entry alone, so the first offset of a name is the one kept.
      // Names are stored in upper case and looked up the same way, which makes the match ignore
      // ASCII case.
      for (size_t Cursor = 0; NextParamHref(FText, Cursor, At); Cursor = At.NameStart)
        FFirstHrefs.emplace(Upper(FText.substr(At.NameStart, At.NameEnd - At.NameStart)), At.Start);
    }
    const auto Hit = FFirstHrefs.find(Upper(Href));
    return Hit == FFirstHrefs.end() ? NoPos : Hit->second;
  }

  std::string_view FText;
  TRemainingText FRest;
  // The offset in FText of byte FTagK of the current tag. The two belong together and are changed
  // together.
  size_t FTagIndex = 0;
  size_t FTagK = 0;
  TAnchorSeen FAnchor;
  // Set before the first pass, so a text without any match is not read again for each anchor.
  // FText does not change, so the table stays right.
  bool FHrefsRead = false;
  std::unordered_map<std::string, size_t> FFirstHrefs;
};

}  // namespace

std::vector<TMarkupProblem> MarkupProblems(std::string_view Text) {
  TProblemWalk Walk(Text);
  Walk.Run();
  // A member of a local is not moved by a plain return; without std::move the list would be
  // copied.
  return std::move(Walk.Problems);
}

std::vector<TMarkupImageSource> MarkupImageSources(std::string_view Text) {
  TProblemWalk Walk(Text);
  // Sources come in the order of their tags, and one named twice is listed twice.
  Walk.CollectProblems = false;
  Walk.Run();
  return std::move(Walk.Sources);
}

// Offsets are those of the '<' in Text, in rising order.
std::vector<TMarkupTagAt> MarkupTags(std::string_view Text) {
  TProblemWalk Walk(Text);
  Walk.CollectProblems = false;
  Walk.Run();
  return std::move(Walk.Tags);
}

std::string_view MarkupProblemName(TMarkupProblemKind Kind) {
  switch (Kind) {
    case mpUnknownTag: return "unknown-tag";
    case mpReadAsOther: return "read-as-other";
    case mpUnclosedTag: return "unclosed-tag";
    case mpUnreadAttribute: return "unread-attribute";
    case mpUnquotedValue: return "unquoted-value";
    case mpCloseInValue: return "close-in-value";
    case mpNotAColor: return "not-a-colour";
    case mpImageSource: return "image-source";
    case mpAnchorWithoutHref: return "anchor-without-href";
    case mpAnchorNotClosed: return "anchor-not-closed";
    case mpAnchorUnreadable: return "anchor-unreadable";
    case mpFontSize: return "font-size";
    case mpUnknownEntity: return "unknown-entity";
  }
  // Reached only by a value outside the enumeration's cases above.
  return "problem";
}
