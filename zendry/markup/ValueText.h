#pragma once
// Parameter values between the markup an item holds and the text a person
// reads and types. In the markup an entity stands for the character it
// draws ("&lt;" draws "<"); a value shown in an edit box, a prompt, a status
// bar or a view is the value as drawn, and a value typed there is written so
// that the item draws it as typed.
//
// Two escaping forms share one rule: a written value never holds a raw "<",
// ">" or '"', so it cannot open or close a tag, nor name an anchor or an
// attribute. They differ only in "&":
//   MarkupValue        typed text: "&" is a character too, written "&amp;".
//   ParamValueMarkup   a value that is already markup (SetParam's): "&" is
//                      left alone, so the entities it holds stay entities.
// ParamValueMarkup(MarkupValue(T)) == MarkupValue(T): the second form adds
// nothing to what the first wrote.

#include <string>
#include <string_view>

// The value as drawn: the markup's entities ("&lt;", "&gt;", "&amp;",
// "&quot;", letters in any case) replaced by their characters.
std::string ShownValue(std::string_view Markup);

// The markup that draws Typed: "&", "<", ">" and '"' written as entities.
// ShownValue(MarkupValue(T)) == T for every T.
std::string MarkupValue(std::string_view Typed);

// Markup made safe to stand as an anchor's value: "<", ">" and '"' written
// as entities, everything else (an "&" and the entities it starts included)
// as it is.
std::string ParamValueMarkup(std::string_view Value);
