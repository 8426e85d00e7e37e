#include "zendry/markup/MarkupBidi.h"

#include <algorithm>

#include "zendry/markup/MarkupCanvas.h"
#include "zendry/markup/MarkupMath.h"

namespace {

constexpr std::string_view GapText = "\t";                     // a segment separator: the paragraph's level
constexpr std::string_view ObjectText = "\xEF\xBF\xBC";        // U+FFFC, an object among the text
constexpr std::string_view ZeroWidthJoiner = "\xE2\x80\x8D";  // U+200D
constexpr std::string_view RightToLeftMark = "\xE2\x80\x8F";  // U+200F

// The code point of the UTF-8 character that begins at Text[At]; -1 when the
// bytes there are not a two- or three-byte sequence.
int32_t CodeAt(std::string_view Text, size_t At) {
  const auto B = [&](size_t I) { return uint8_t(Text[I]); };
  if (At >= Text.size()) return -1;
  if (B(At) >= 0xC2 && B(At) < 0xE0 && At + 1 < Text.size()) return ((B(At) & 0x1F) << 6) | (B(At + 1) & 0x3F);
  if (B(At) >= 0xE0 && B(At) < 0xF0 && At + 2 < Text.size())
    return ((B(At) & 0x0F) << 12) | ((B(At + 1) & 0x3F) << 6) | (B(At + 2) & 0x3F);
  return -1;
}

// The start of the last UTF-8 character of Text.
size_t LastCharStart(std::string_view Text) {
  size_t At = Text.size();
  while (At > 0) {
    --At;
    if ((uint8_t(Text[At]) & 0xC0) != 0x80) break;
  }
  return At;
}

// A letter of the Arabic block that joins its neighbours (or may).
bool JoiningArabicLetter(int32_t Code) {
  return (Code >= 0x0620 && Code <= 0x064A) || (Code >= 0x066E && Code <= 0x06D3) || Code == 0x06D5 ||
         (Code >= 0x06EE && Code <= 0x06EF) || (Code >= 0x06FA && Code <= 0x06FC) || Code == 0x06FF;
}

}  // namespace

bool MayHoldRightToLeft(std::string_view Text) {
  const auto* P = reinterpret_cast<const uint8_t*>(Text.data());
  const size_t N = Text.size();
  for (size_t I = 0; I < N; ++I) {
    const uint8_t B = P[I];
    if (B < 0xD6) continue;
    // U+0580 .. U+07FF: Hebrew, Arabic, Syriac, Thaana, N'Ko (the ALM mark too).
    if (B <= 0xDF) return true;
    const uint8_t C = I + 1 < N ? P[I + 1] : 0;
    const uint8_t D = I + 2 < N ? P[I + 2] : 0;
    switch (B) {
      case 0xE0:  // U+0800 .. U+08FF: Samaritan, Mandaic, Arabic extensions
        if (C >= 0xA0 && C <= 0xA3) return true;
        break;
      case 0xE2:  // LRM, RLM, the embeddings and overrides, the isolates
        if (C == 0x80 && (D == 0x8E || D == 0x8F || (D >= 0xAA && D <= 0xAE))) return true;
        if (C == 0x81 && D >= 0xA6 && D <= 0xA9) return true;
        break;
      case 0xEF:  // U+FB1D .. U+FDFF and U+FE70 .. U+FEFF: presentation forms
        if ((C >= 0xAC && C <= 0xB7) || (C >= 0xB9 && C <= 0xBB)) return true;
        break;
      case 0xF0:  // U+10800 .. U+10FFF and U+1E800 .. U+1EFFF
        if ((C == 0x90 || C == 0x9E) && D >= 0xA0) return true;
        break;
      default:
        break;
    }
  }
  return false;
}

std::string TextOutsideTags(std::string_view Markup) {
  std::string Out;
  size_t At = 0;
  while (At < Markup.size()) {
    const size_t Open = Markup.find('<', At);
    Out.append(Markup.substr(At, Open == std::string_view::npos ? std::string_view::npos : Open - At));
    if (Open == std::string_view::npos) break;
    const size_t Close = Markup.find('>', Open);
    if (Close == std::string_view::npos) break;  // a tag without ">" swallows the rest
    At = Close + 1;
  }
  return Out;
}

int32_t TBidiPiece::Right() const { return AddClamped(Left, Width); }

void TLineBidi::StartLine() {
  Active = false;
  FText.clear();
  FItems.clear();
  FPieces.clear();
  FVisual.clear();
  FWidth = 0;
  FNextItem = 0;
  HitPiece = -1;
}

void TLineBidi::AddItem(TBidiItemKind Kind, std::string_view Text, int32_t X, int32_t Width, int32_t Anchor) {
  // A stretch the line skipped (an indent, a list bullet) is a gap of its own.
  const int32_t End = FItems.empty() ? 0 : AddClamped(FItems.back().X, FItems.back().Width);
  if (X > End) {
    TBidiItem Gap;
    Gap.Kind = bkGap;
    Gap.X = End;
    Gap.Width = SubClamped(X, End);
    Gap.TextStart = uint32_t(FText.size());
    Gap.TextSize = uint32_t(GapText.size());
    FText.append(GapText);
    FItems.push_back(std::move(Gap));
  }
  TBidiItem& Item = FItems.emplace_back();
  Item.Kind = Kind;
  Item.X = X;
  Item.Width = Width;
  Item.TextStart = uint32_t(FText.size());
  Item.TextSize = uint32_t(Text.size());
  Item.Anchor = Anchor;
  FText.append(Text);
}

void TLineBidi::AddText(std::string_view Run, int32_t X, int32_t Width, int32_t Anchor, const TFont& Font) {
  AddItem(bkText, Run, X, Width, Anchor);
  FItems.back().Font = Font;
}

void TLineBidi::AddImage(int32_t X, int32_t Width, int32_t Anchor) { AddItem(bkImage, ObjectText, X, Width, Anchor); }

void TLineBidi::Resolve(TMarkupCanvas& Canvas, TFont& Font, int32_t Width) {
  Active = false;
  FWidth = Width;
  if (FItems.empty() || (Direction == tdLeftToRight && !MayHoldRightToLeft(FText))) return;
  Canvas.BidiLevels(FText, Direction, FLevels);
  FLevels.resize(FText.size(), Direction == tdRightToLeft ? 1 : 0);

  // Cut every text where its level changes; images and gaps stay whole.
  for (uint32_t I = 0; I < FItems.size(); ++I) {
    TBidiItem& Item = FItems[I];
    Item.FirstPiece = uint32_t(FPieces.size());
    const uint32_t Size = Item.TextSize;
    uint32_t From = 0;
    do {
      const uint8_t Level = Size == 0 ? (Direction == tdRightToLeft ? 1 : 0) : FLevels[Item.TextStart + From];
      uint32_t To = Size;
      if (Item.Kind == bkText) {
        To = From + 1;
        while (To < Size && FLevels[Item.TextStart + To] == Level) ++To;
      }
      TBidiPiece Piece;
      Piece.Item = I;
      Piece.From = From;
      Piece.Size = std::min(To, Size) - From;
      Piece.Level = Level;
      FPieces.push_back(Piece);
      From = To;
    } while (From < Size);
    Item.PieceCount = uint32_t(FPieces.size()) - Item.FirstPiece;
  }
  MarkJoins();

  // A piece is as wide as its run, unless the run is cut or joined to the
  // next: then as wide as the canvas measures it, in the run's font, with
  // its joiners (joined letters take their narrower forms).
  bool FontSwapped = false;
  TFont Saved;
  for (TBidiItem& Item : FItems) {
    const TBidiPiece& First = FPieces[Item.FirstPiece];
    if (Item.PieceCount == 1 && !First.JoinBefore && !First.JoinAfter) {
      FPieces[Item.FirstPiece].X = Item.X;
      FPieces[Item.FirstPiece].Width = Item.Width;
      continue;
    }
    if (!FontSwapped) {
      Saved = Font;
      FontSwapped = true;
    }
    Font = Item.Font;
    Canvas.FontChanged();
    const std::string_view Text = std::string_view(FText).substr(Item.TextStart, Item.TextSize);
    int32_t X = Item.X;
    for (uint32_t P = Item.FirstPiece; P < Item.FirstPiece + Item.PieceCount; ++P) {
      TBidiPiece& Piece = FPieces[P];
      Piece.X = X;
      Piece.Width = Canvas.MeasureRun(PieceText(Piece, Text)).cx;
      X = AddClamped(X, Piece.Width);
    }
  }
  if (FontSwapped) {
    Font = Saved;
    Canvas.FontChanged();
  }

  // Visual order: from the highest level down to the lowest odd one, every
  // stretch of pieces at that level or above is reversed.
  FVisual.resize(FPieces.size());
  uint8_t Highest = 0;
  uint8_t LowestOdd = UINT8_MAX;
  for (uint32_t P = 0; P < FPieces.size(); ++P) {
    FVisual[P] = P;
    Highest = std::max(Highest, FPieces[P].Level);
    if (FPieces[P].Level % 2 != 0) LowestOdd = std::min(LowestOdd, FPieces[P].Level);
  }
  for (int32_t Level = Highest; Level >= int32_t(LowestOdd) && Level > 0; --Level) {
    size_t At = 0;
    while (At < FVisual.size()) {
      if (FPieces[FVisual[At]].Level < Level) {
        ++At;
        continue;
      }
      size_t End = At;
      while (End < FVisual.size() && FPieces[FVisual[End]].Level >= Level) ++End;
      std::reverse(FVisual.begin() + At, FVisual.begin() + End);
      At = End;
    }
  }

  // Placed one after the other from the start edge: the left for a
  // left-to-right paragraph; for a right-to-left one the line's text ends at
  // its right end, Width from its left edge, and what trails it hangs left.
  if (Direction == tdLeftToRight) {
    int32_t X = 0;
    for (const uint32_t P : FVisual) {
      FPieces[P].Left = X;
      X = AddClamped(X, FPieces[P].Width);
    }
  } else {
    int32_t X = Width;
    for (auto It = FVisual.rbegin(); It != FVisual.rend(); ++It) {
      X = SubClamped(X, FPieces[*It].Width);
      FPieces[*It].Left = X;
    }
  }
  Active = true;
}

void TLineBidi::MarkJoins() {
  for (size_t I = 1; I < FItems.size(); ++I) {
    const TBidiItem& A = FItems[I - 1];
    const TBidiItem& B = FItems[I];
    if (A.Kind != bkText || B.Kind != bkText || A.TextSize == 0 || B.TextSize == 0) continue;
    const std::string_view AText = std::string_view(FText).substr(A.TextStart, A.TextSize);
    const std::string_view BText = std::string_view(FText).substr(B.TextStart, B.TextSize);
    if (!JoiningArabicLetter(CodeAt(AText, LastCharStart(AText))) || !JoiningArabicLetter(CodeAt(BText, 0))) continue;
    FPieces[A.FirstPiece + A.PieceCount - 1].JoinAfter = true;
    FPieces[B.FirstPiece].JoinBefore = true;
  }
}

int32_t TLineBidi::TakeItem(TBidiItemKind Kind) {
  if (!Active || FNextItem >= int32_t(FItems.size())) return -1;
  // The pass meets runs and images, never the gaps between them.
  while (FNextItem < int32_t(FItems.size()) && FItems[size_t(FNextItem)].Kind != Kind) ++FNextItem;
  if (FNextItem >= int32_t(FItems.size())) return -1;
  return FNextItem++;
}

int32_t TLineBidi::TakeRunRest(int32_t First, size_t Size) {
  size_t Held = FItems[size_t(First)].TextSize;
  int32_t Last = First;
  while (Held < Size && FNextItem < int32_t(FItems.size()) && FItems[size_t(FNextItem)].Kind == bkText) {
    Held += FItems[size_t(FNextItem)].TextSize;
    Last = FNextItem++;
  }
  return Last;
}

std::string_view TLineBidi::PieceText(const TBidiPiece& Piece, std::string_view ItemText) {
  const std::string_view Text = ItemText.substr(std::min<size_t>(Piece.From, ItemText.size()), Piece.Size);
  if (!Piece.JoinBefore && !Piece.JoinAfter) return Text;
  FPieceText.clear();
  if (Piece.JoinBefore) FPieceText.append(ZeroWidthJoiner);
  FPieceText.append(Text);
  if (Piece.JoinAfter) FPieceText.append(ZeroWidthJoiner);
  return FPieceText;
}

std::string_view TLineBidi::DrawnText(const TBidiPiece& Piece, std::string_view ItemText) {
  const std::string_view Text = PieceText(Piece, ItemText);
  if (Piece.Level % 2 == 0 || Text.find_first_not_of(' ') == std::string_view::npos || MayHoldRightToLeft(Text))
    return Text;
  FDrawnText.assign(RightToLeftMark);
  FDrawnText.append(Text);
  return FDrawnText;
}

int32_t TLineBidi::PlaceOf(int32_t X, int32_t Width) const {
  for (const TBidiPiece& Piece : FPieces) {
    const int64_t End = int64_t(Piece.X) + Piece.Width;
    if (X < Piece.X || X >= End) continue;
    if (Piece.Level % 2 == 0) return ClampToInt32(int64_t(Piece.Left) + X - Piece.X);
    return ClampToInt32(int64_t(Piece.Left) + End - X - Width);
  }
  // Past everything laid out: the stretch keeps its place from the start edge.
  if (Direction == tdLeftToRight) return X;
  return ClampToInt32(int64_t(FWidth) - X - Width);
}

TPieceSpan TLineBidi::SpanAround(uint32_t Index) const {
  const int32_t Anchor = FItems[FPieces[Index].Item].Anchor;
  size_t At = size_t(std::find(FVisual.begin(), FVisual.end(), Index) - FVisual.begin());
  size_t First = At;
  size_t Last = At;
  while (First > 0 && FItems[FPieces[FVisual[First - 1]].Item].Anchor == Anchor) --First;
  while (Last + 1 < FVisual.size() && FItems[FPieces[FVisual[Last + 1]].Item].Anchor == Anchor) ++Last;
  return TPieceSpan{FPieces[FVisual[First]].Left, FPieces[FVisual[Last]].Right()};
}

std::vector<TPieceSpan> TLineBidi::SpansOf(int32_t Anchor) const {
  std::vector<TPieceSpan> Spans;
  bool Open = false;
  for (const uint32_t P : FVisual) {
    if (FItems[FPieces[P].Item].Anchor != Anchor) {
      Open = false;
      continue;
    }
    if (Open)
      Spans.back().Right = FPieces[P].Right();
    else
      Spans.push_back(TPieceSpan{FPieces[P].Left, FPieces[P].Right()});
    Open = true;
  }
  return Spans;
}
