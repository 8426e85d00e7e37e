/*
 * Reading decodes entities with the markup module's decoder; writing escapes three characters
 * here.
 */
#include "demo/ValueText.h"

#include "zendry/markup/MarkupText.h"

std::string ShownValue(std::string_view Markup) { return DecodeEntities(Markup); }

std::string MarkupValue(std::string_view Typed) {
  std::string Markup;
  Markup.reserve(Typed.size());
  // A single pass, so the ampersand of an entity just written is not escaped again.
  for (const char C : Typed) {
    switch (C) {
      case '&': Markup += "&amp;"; break;
      case '<': Markup += "&lt;"; break;
      case '>': Markup += "&gt;"; break;
      default: Markup += C;
    }
  }
  return Markup;
}
