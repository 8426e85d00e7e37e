#pragma once
// TLayoutRecorder: what LayoutMarkup keeps of a line's pass at its aligned
// place. The line walk and the tag steps tell it, when a call has one, of
// every run, image, anchor opening and closing as they meet them; it writes
// the runs, images and anchors of the layout and the steps its hit test
// replays.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "zendry/markup/DrawMarkup.h"
#include "zendry/markup/MarkupLayout.h"

struct TMarkupContext;

class TLayoutRecorder {
 public:
  explicit TLayoutRecorder(TMarkupLayout& Layout) : FLayout(Layout) {}

  // The line Index of the layout begins; its text starts at Base in the layout's text.
  void StartLine(size_t Index, size_t Base);
  // A run of Size bytes from Offset in the line's text, drawn as Run, after
  // the line's width took its Advance; moves the pen past it as a paint does.
  // Placed: the run's pieces stand where a line of mixed direction puts them
  // (Piece tells of each).
  void Run(std::string_view Run, size_t Offset, size_t Size, int32_t Advance, int32_t SubExtent, int32_t SupExtent,
           bool Placed, const TMarkupState& State, TLineState& Line);
  // An image of Width x Height drawn at X, before the line takes it.
  void Image(int32_t X, int32_t Width, int32_t Height, bool Placed, const TMarkupState& State,
             const TLineState& Line);
  // A piece P of a run or image on a line of mixed direction, from Left to Right.
  void Piece(const TLineBidi& Bidi, uint32_t P, int64_t Left, int64_t Right, bool Image, const TMarkupState& State,
             const TLineState& Line);
  // An anchor opened or closed (after the tag step changed the state).
  void OpenAnchor(const TMarkupState& State, const TLineState& Line);
  void CloseAnchor(TMarkupContext& Context, const TMarkupState& State, const TLineState& Line);
  void EndLine(TMarkupContext& Context, const TMarkupState& State, const TLineState& Line);
  // After the last line: the anchors' texts lose their trailing blanks.
  void Finish();

 private:
  TMarkupAnchor* AnchorOf(const TMarkupState& State);
  // The frames a focus on the anchor draws from Focus (its top and bottom):
  // one, or on a line of mixed direction one per stretch of its pieces.
  void AddFrames(TMarkupContext& Context, TMarkupAnchor& Anchor, int32_t Number, int32_t LineLeft, TRect Focus);

  TMarkupLayout& FLayout;
  size_t FLine = 0;
  size_t FBase = 0;
  // Per anchor: where its focus frame on the current line begins, and its
  // hit rectangle's left offset and top, as the paint and the hit test track them.
  struct TAnchorTrack {
    int32_t FrameLeft = 0, FrameTop = 0;
    int32_t HitLeft = 0, HitTop = 0;
    size_t OpenLine = 0;
  };
  std::vector<TAnchorTrack> FTracks;
  // The frames drawn at closing tags on the current line: anchor index, frame index.
  std::vector<std::pair<size_t, size_t>> FLineCloses;
  int32_t FOpen = 0;  // the anchor open now (its number), 0 for none
};

// DrawMarkup's walk: each line's pass at its place does the call's paint or
// hit test at once (Action), with the measuring pass before it, instead of
// being kept. What a layout and its query give for the same text (tested
// against the records of the engine and against each other).
bool WalkMarkup(TCanvas& Canvas, std::string_view Text, const TRect& Rect, TMarkupAction Action,
                const TMarkupOptions& Options, TMarkupResults& Results);
