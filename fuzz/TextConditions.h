#pragma once
// What the fuzz targets can tell about a markup text from its bytes alone,
// before drawing it: which properties of its layout may be checked. Each
// test errs on the safe side: it may hold back a text that would have been
// fine, never let through one that the engine, as its rules stand, lays out
// otherwise.

#include <string_view>

// Part occurs in Text, ASCII letters compared without regard to case.
bool Holds(std::string_view Text, std::string_view Part);
// Part may reach the tag step once unwrapping has removed what it can: it
// removes only a "<" before "#" and ">" bytes, so a text that lacks Part even
// with every ">" gone never shows it there.
bool MayHold(std::string_view Text, std::string_view Part);

// Both passes over every line read it alike, so measuring and painting lay
// out the same lines. Not so with "<#": a line's second pass unwraps the text
// the first one took again, and where the first pass's unwrapping formed a
// new group (as in "<<#") the two read the line differently. Nor with a size
// read past a tag's ">": a tag's attribute text runs a few bytes past its
// ">", and the first pass reads them from all the rest of the text while the
// second reads its line only; for a tag last on its line the two then read
// differently ('aaaa <FONT size="30>"bb' gives size 30 when measuring and 0
// when painting), and the lines after it are laid out from different states.
// Nor with a last tag that lacks its ">": it takes the rest of the text, is
// applied by the first pass only and never seen by the second, so the state
// each leaves differs (an anchor it opens is counted when measuring only, and
// a font it sets gives an empty text's height).
bool PassesReadAlike(std::string_view Text);

// Painted anchor runs may not stand where the hit test looks for them, or
// their colour may not tell their anchor:
// - closing an R tag brings back the whole font from before it, colour
//   included, so text after a rotation that began inside an anchor keeps the
//   anchor's colour outside it;
// - IND puts the pen at the block's left edge plus its x, while the hit test
//   counts the indent from the line's start: on a right-aligned or centred
//   line the text after an indent is painted left of where it is hit-tested.
bool AnchorsMisplaced(std::string_view Text);

// Every line is one font height, its text band the whole line, and painting
// and hit-testing place runs at the same columns: no unwrapping that could
// form a tag, no size, no lowered or raised runs, no images, no indents.
bool OneFontSize(std::string_view Text);
