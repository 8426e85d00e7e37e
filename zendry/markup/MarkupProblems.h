#pragma once
// The markup check: the places where the engine reads a text otherwise than
// it looks. The engine itself forgives every mistake without a word (unknown
// tags are swallowed, bad values fall back to defaults, missing images take
// no room); this tells what it forgave, for people who write markup by hand.
//
// The check walks the text as a measuring DrawMarkup call at unbounded width
// does, through the same cursor, the same tag recognition (RecognizeTag) and
// the same attribute reading, so that what it says is what the engine does.
// It is linear in the length of the text.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "zendry/markup/MarkupTag.h"

enum TMarkupProblemKind : uint8_t {
  mpUnknownTag,        // a "<" that opens no known tag; what it swallows up to the next ">"
  mpReadAsOther,       // a tag name read as another by its first letters ("<BLINKK>" as BLINK)
  mpUnclosedTag,       // a "<" without a ">" after it: the rest of the text is swallowed
  mpUnreadAttribute,   // an attribute the tag does not read (or reads from another place)
  mpUnquotedValue,     // a value without double quotes, or whose quote is never closed
  mpCloseInValue,      // a ">" inside a quoted value ends the tag there
  mpNotAColor,         // a colour value that names no colour of the markup
  mpImageSource,       // an image source of no known kind
  mpAnchorWithoutHref, // an anchor tag without href
  mpAnchorNotClosed,   // an anchor never closed by "</A>"
  mpAnchorUnreadable,  // an anchor that GetParam / SetParam cannot read or replace by its href
  mpFontSize,          // a FONT size of 0 or less: invisible text
  mpUnknownEntity,     // "&name;" or "&#digits;" that the markup does not decode
};

struct TMarkupProblem {
  size_t Offset = 0;  // 0-based byte offset in the text
  TMarkupProblemKind Kind = mpUnknownTag;
  std::string Message;  // one line, plain words
};

// The problems of Text, in text order.
std::vector<TMarkupProblem> MarkupProblems(std::string_view Text);

// The kind's short name as the command line prints it: "unknown-tag", ...
std::string_view MarkupProblemName(TMarkupProblemKind Kind);

// An image the text names with a source that loads a file or a resource: an
// IMG "file://" or "res://" source, or a BODY "file://" background. Name is
// what is loaded: the path, or the resource name.
struct TMarkupImageSource {
  size_t Offset = 0;  // of the tag's "<"
  std::string Source;  // as written in the value
  bool Resource = false;
  std::string Name;
};
std::vector<TMarkupImageSource> MarkupImageSources(std::string_view Text);

// Every tag the walk takes, with the offset of its "<", in text order: the
// same tags a measuring DrawMarkup call takes at unbounded width.
struct TMarkupTagAt {
  size_t Offset = 0;
  TTagKind Kind = tkNone;
  bool operator==(const TMarkupTagAt&) const = default;
};
std::vector<TMarkupTagAt> MarkupTags(std::string_view Text);
