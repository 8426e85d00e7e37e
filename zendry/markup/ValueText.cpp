#include "zendry/markup/ValueText.h"

#include "zendry/markup/MarkupText.h"

namespace {

// Value with the characters that the markup reads as syntax written as
// entities; "&" too when EscapeAmpersand.
std::string EscapeValue(std::string_view Value, bool EscapeAmpersand) {
  std::string Markup;
  Markup.reserve(Value.size());
  for (const char C : Value) {
    switch (C) {
      case '&':
        if (EscapeAmpersand) Markup += "&amp;";
        else Markup += C;
        break;
      case '<': Markup += "&lt;"; break;
      case '>': Markup += "&gt;"; break;
      case '"': Markup += "&quot;"; break;
      default: Markup += C;
    }
  }
  return Markup;
}

}  // namespace

std::string ShownValue(std::string_view Markup) { return DecodeEntities(Markup); }

std::string MarkupValue(std::string_view Typed) { return EscapeValue(Typed, true); }

std::string ParamValueMarkup(std::string_view Value) { return EscapeValue(Value, false); }
