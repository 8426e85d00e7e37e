#pragma once
// The tag step: applies the tag at the front of the rest of a line to the
// style state, the line state and the results, and consumes it.

#include "zendry/markup/MarkupContext.h"
#include "zendry/markup/MarkupTypes.h"
#include "zendry/markup/RemainingText.h"

// Text begins with "<". When the tag holds a ">", everything up to and
// including it is taken from Text (and, when measuring, Context.TakenEnd moves
// past it); without a ">", the whole rest is dropped, not taken. When the tag
// sets Line.Overflow nothing is removed: it begins the next line.
void ApplyMarkupTag(TMarkupContext& Context, TRemainingText& Text, TLineMode Mode, const TMarkupOptions& Options,
                    TMarkupState& State, TLineState& Line, TMarkupResults& Results);
