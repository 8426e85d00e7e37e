#pragma once
// Parameter values as a person reads and types them. An item holds its values
// as markup, where an entity stands for the character it draws ("&lt;" draws
// "<"). The demo's edit boxes, name prompt and status bar show a value as the
// item draws it, and a value typed there is written so that the item draws
// it as typed.

#include <string>
#include <string_view>

// The value as drawn: the markup's entities replaced by their characters.
std::string ShownValue(std::string_view Markup);

// The markup that draws Typed: "&", "<" and ">" written as entities. A value
// that ShownValue gave comes back as it was, but for a "&" that started no
// entity, a raw ">" and "&quot;", which come back as entities or as '"'
// and draw the same.
std::string MarkupValue(std::string_view Typed);
