#pragma once
// TMarkupContext: what one DrawMarkup call keeps for itself beside the records
// it shares with its callers and tags (options, style state, line state,
// results): the canvas it measures and draws through, and its own bookkeeping.
// It lives for the call and is never handed out.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "zendry/markup/MarkupBidi.h"
#include "zendry/markup/MarkupLayout.h"
#include "zendry/markup/MarkupCanvas.h"
#include "zendry/markup/MarkupTypes.h"

class TLayoutRecorder;

struct TMarkupContext {
  // Font is the style state's font, which the canvas follows.
  TMarkupContext(TCanvas& ACanvas, const TFont& Font) : Canvas(ACanvas, Font) {}

  TMarkupCanvas Canvas;
  // Anchor openings so far, and which of them Results.HitHref and
  // Results.FocusHref were last copied from: a long href is copied once, not
  // once per run.
  uint64_t HrefIds = 0;
  uint64_t HitHrefId = 0;
  uint64_t FocusHrefId = 0;
  // Measuring: the rest's offset just past the last word or tag the line took.
  size_t TakenEnd = 0;
  // Scratch for the decoded run, kept to spare an allocation per word, and
  // for the path of a file image.
  std::string RunBuffer;
  std::string PathBuffer;
  // The visual order of the line being laid out, when it has mixed directions.
  TLineBidi Bidi;
  // While a layout is made: told of the runs, images and anchors of the
  // pass at the line's place.
  TLayoutRecorder* Recorder = nullptr;
  // While a layout is made: the anchor closings of each line's measuring pass.
  std::vector<TMeasureClose>* MeasureCloses = nullptr;
  // The boxes of the first image tags the line's measuring pass read in
  // place in Text (the call's markup), by where the tag's bytes stand there:
  // the pass at the line's place that hit-tests or lays out takes a box from
  // here instead of reading the tag's source (and loading its bitmap) again.
  // Emptied as each line begins; unused while Text is empty.
  std::string_view Text;
  struct TImageTagBox {
    const char* Tag = nullptr;
    size_t Size = 0;
    int32_t Width = 0, Height = 0;
    TImageAlign Align = iaNone;
  };
  std::array<TImageTagBox, 8> ImageBoxes{};
  size_t ImageBoxCount = 0;

  // Whether Attributes stand in place in Text, where a box can be known by them.
  bool InText(std::string_view Attributes) const {
    return !Attributes.empty() && !Text.empty() && Attributes.data() >= Text.data() &&
           Attributes.data() + Attributes.size() <= Text.data() + Text.size();
  }
  // The box kept for the tag of these attributes, or null.
  const TImageTagBox* KnownImageBox(std::string_view Attributes) const {
    for (size_t I = 0; I < ImageBoxCount; ++I)
      if (ImageBoxes[I].Tag == Attributes.data() && ImageBoxes[I].Size == Attributes.size()) return &ImageBoxes[I];
    return nullptr;
  }
  void KeepImageBox(std::string_view Attributes, int32_t Width, int32_t Height, TImageAlign Align) {
    if (ImageBoxCount < ImageBoxes.size())
      ImageBoxes[ImageBoxCount++] = {Attributes.data(), Attributes.size(), Width, Height, Align};
  }
};

// Copies the state's href into a result unless that result already holds this
// very opening's href (an href set without an opening, id 0, is always copied).
inline void CopyHref(const TMarkupState& State, std::string& Href, uint64_t& HrefId) {
  if (State.HrefId != 0 && HrefId == State.HrefId) return;
  Href = State.Href;
  HrefId = State.HrefId;
}
