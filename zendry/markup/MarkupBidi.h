#pragma once
// Lines of mixed direction. The measuring pass lays a line out in logical
// order, as the text is written; when the text may hold right-to-left
// characters (or the paragraph runs right to left) it also records what the
// line holds: its text runs, images and the gaps that indents and list
// bullets leave. The canvas resolves the embedding levels of the line's text
// (the Unicode bidirectional algorithm is the platform's); here the runs are
// cut where the level changes, the pieces put in visual order (reversing
// every stretch at or above each odd level, highest first) and placed one
// after the other from the line's start edge. The second pass then draws and
// hit-tests each piece where it is placed, walking the line in logical order
// as before. A line whose text cannot hold right-to-left characters, in a
// left-to-right paragraph, is never resolved and keeps its logical places.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Font.h"
#include "toolkit/graphics/Types.h"

class TMarkupCanvas;

// True when Text (UTF-8) may hold a character of bidirectional class R, AL or
// AN or an explicit directional mark or embedding: a scan of lead bytes, true
// for whole blocks around those characters.
bool MayHoldRightToLeft(std::string_view Text);
// The text of a markup without its tags, for finding its first strong
// character.
std::string TextOutsideTags(std::string_view Markup);

enum TBidiItemKind : uint8_t { bkText, bkImage, bkGap };

// One thing the measuring pass put on the line, in logical order.
struct TBidiItem {
  TBidiItemKind Kind = bkText;
  int32_t X = 0;      // offset of its start from the line's start, as laid out in logical order
  int32_t Width = 0;  // its advance
  uint32_t TextStart = 0;  // its bytes in the line's text
  uint32_t TextSize = 0;
  int32_t Anchor = 0;  // number (from 1) of the anchor it belongs to; 0 for none
  TFont Font;          // text: the font it was measured in
  uint32_t FirstPiece = 0;
  uint32_t PieceCount = 0;
};

// A stretch of one item at one embedding level.
struct TBidiPiece {
  uint32_t Item = 0;
  uint32_t From = 0;  // its bytes in the item's own text
  uint32_t Size = 0;
  int32_t X = 0;  // logical offset from the line's start
  int32_t Width = 0;
  uint8_t Level = 0;
  int32_t Left = 0;         // its place: offset of its left edge from the line's left edge
  bool JoinBefore = false;  // an Arabic word goes on across the piece's logical start
  bool JoinAfter = false;   // ... or across its logical end
  int32_t Right() const;
};

// A stretch of one anchor's pieces that stand side by side, in line coordinates.
struct TPieceSpan {
  int32_t Left = 0;
  int32_t Right = 0;
};

class TLineBidi {
 public:
  // The call may meet right-to-left text: its measuring passes record their lines.
  bool Collecting = false;
  TTextDirection Direction = tdLeftToRight;  // the paragraph's
  // The line's second pass draws and hit-tests the pieces where they are placed.
  bool Active = false;

  // A line begins: nothing recorded.
  void StartLine();
  // Measuring: a text run or image taken at X (its logical start), Width wide.
  void AddText(std::string_view Run, int32_t X, int32_t Width, int32_t Anchor, const TFont& Font);
  void AddImage(int32_t X, int32_t Width, int32_t Anchor);
  // After the measuring pass, for a line Width wide (without its trailing
  // blank): resolves the levels and places the pieces. Pieces of a run that
  // is cut are measured in its font: Font (the style state's font, which the
  // canvas follows) is set to it meanwhile and given back.
  void Resolve(TMarkupCanvas& Canvas, TFont& Font, int32_t Width);

  // --- Second pass --------------------------------------------------------------
  // The next item of Kind (a run's or an image's) in logical order, as the
  // pass meets its runs and images: its index, or -1 when the line is not
  // active or holds no more. Items of the other kind before it are passed
  // over: where the pass reads an unwrapped "<#" group otherwise than the
  // measuring pass did, two of that pass's words may come as one, and an
  // image or run after them still takes its own item.
  int32_t TakeItem(TBidiItemKind Kind);
  // The last of the text items from First on that together hold the Size
  // bytes of the run that took First, taking those after it: where the pass
  // reads as one word what the measuring pass read as two (an unwrapped "<#"
  // group between them), the word is drawn and hit in both items' places.
  int32_t TakeRunRest(int32_t First, size_t Size);
  // The bytes of a text item, as the measuring pass measured them.
  std::string_view ItemText(int32_t Index) const {
    const TBidiItem& Of = FItems[size_t(Index)];
    return std::string_view(FText).substr(Of.TextStart, Of.TextSize);
  }
  const TBidiItem& Item(int32_t Index) const { return FItems[size_t(Index)]; }
  const TBidiPiece& Piece(uint32_t Index) const { return FPieces[Index]; }
  // The text a piece is drawn with: its bytes, with a zero-width joiner at an
  // end where an Arabic word goes on, so the canvas gives its letters their
  // joining forms.
  std::string_view PieceText(const TBidiPiece& Piece, std::string_view ItemText);
  // The text a piece is drawn with: PieceText, after a right-to-left mark
  // when the piece stands at a right-to-left level but holds no right-to-left
  // letter, only neutrals such as brackets and punctuation (beside a number
  // or a latin word). The canvas draws a run in the direction its first
  // strong character gives; the mark, which has no width, makes that right
  // to left, so the piece's brackets show mirrored and its marks read in
  // their order. A piece of blanks alone shows the same either way.
  std::string_view DrawnText(const TBidiPiece& Piece, std::string_view ItemText);
  // The place (offset from the line's left edge) of a stretch X .. X + Width
  // of the line in logical order.
  int32_t PlaceOf(int32_t X, int32_t Width) const;
  // The pieces of Anchor side by side around piece Index (visual order).
  TPieceSpan SpanAround(uint32_t Index) const;
  // Every stretch of Anchor's pieces on the line, left to right.
  std::vector<TPieceSpan> SpansOf(int32_t Anchor) const;
  int32_t LineWidth() const { return FWidth; }

  // Hit-testing: the piece under the point on the line whose top is HitTop.
  int32_t HitPiece = -1;
  int32_t HitTop = 0;

 private:
  void AddItem(TBidiItemKind Kind, std::string_view Text, int32_t X, int32_t Width, int32_t Anchor);
  void MarkJoins();

  std::string FText;
  std::vector<TBidiItem> FItems;
  std::vector<TBidiPiece> FPieces;  // logical order
  std::vector<uint32_t> FVisual;    // piece indexes, left to right
  std::vector<uint8_t> FLevels;
  std::string FPieceText;
  std::string FDrawnText;
  int32_t FWidth = 0;
  int32_t FNextItem = 0;
};
