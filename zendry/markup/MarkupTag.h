#pragma once
// The tag step: applies the tag at the front of the rest of a line to the
// style state, the line state and the results, and consumes it. Which tag a
// "<" opens is decided by RecognizeTag, which the tag step and the markup
// check (MarkupProblems) share, so that both read every tag alike.

#include <cstdint>
#include <span>
#include <string_view>

#include "zendry/markup/MarkupContext.h"
#include "zendry/markup/MarkupTypes.h"
#include "zendry/markup/RemainingText.h"

// The tags the markup knows, opening and closing; tkNone for a "<" that opens
// none of them (the tag is swallowed without effect).
enum TTagKind : uint8_t {
  tkNone,
  // Opening tags.
  tkAnchor, tkBreak, tkBold, tkBlink, tkBody, tkFont, tkRule, tkItalic, tkIndent, tkImage, tkListItem,
  tkParagraph, tkRotation, tkStrikeOut, tkSubscript, tkSuperscript, tkShadow, tkList, tkUnderline, tkHidden,
  // Closing tags. tkEndList is "</UL>", which ends a list while one is open
  // and else switches the underline off.
  tkEndAnchor, tkEndBlink, tkEndBold, tkEndFont, tkEndItalic, tkEndParagraph, tkEndRotation, tkEndSubSup,
  tkEndShadow, tkEndStrikeOut, tkEndList, tkEndUnderline, tkEndHidden,
};

// The tag that Tag (the rest of a line from its "<") opens: by its second
// character, or its third after "</", and for some letters by a short prefix
// (letters in any case). HasClose tells that the rest holds a ">" (FONT and P
// need one).
TTagKind RecognizeTag(std::string_view Tag, bool HasClose);

// The character (1-based) of the tag at which its attribute text starts, and
// the attribute names the tag looks for there; 0 and none for a tag that reads
// no attribute. FONT looks for " color" with its blank (not bgcolor); IMG
// reads width and height only when written in lower case.
int32_t AttributeStart(TTagKind Kind);
std::span<const std::string_view> AttributesRead(TTagKind Kind);

// Text begins with "<". When the tag holds a ">", everything up to and
// including it is taken from Text (and, when measuring, Context.TakenEnd moves
// past it); without a ">", the whole rest is dropped, not taken. When the tag
// sets Line.Overflow nothing is removed: it begins the next line.
void ApplyMarkupTag(TMarkupContext& Context, TRemainingText& Text, TLineMode Mode, const TMarkupOptions& Options,
                    TMarkupState& State, TLineState& Line, TMarkupResults& Results);

// Tells each tag a measuring pass takes, with the offset of its "<" in the
// text given to DrawMarkup, while an object of this class lives on the
// thread (the markup fuzz target compares it with the markup check).
class TTagObserver {
 public:
  TTagObserver();
  ~TTagObserver();
  TTagObserver(const TTagObserver&) = delete;
  TTagObserver& operator=(const TTagObserver&) = delete;
  virtual void TagTaken(size_t Offset, TTagKind Kind) = 0;

 private:
  TTagObserver* FPrevious;
};
