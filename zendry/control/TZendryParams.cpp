// TZendry: parameters by href. A parameter's value lives only in the item
// texts: the parameter named href is the first anchor with that href (ASCII
// letters compared without regard to case) in the first item, from index 0,
// whose text holds one. That item is found by the href index, which every
// change of the items keeps in step.
#include <algorithm>
#include <string_view>

#include <QString>
#include <QStringList>

#include "zendry/control/TZendry.h"
#include "zendry/control/ZendryAccessible.h"
#include "zendry/markup/ParamText.h"
#include "zendry/markup/ValueText.h"

// --- The href index -------------------------------------------------------------------------

// The href index and the kept layouts follow every change of the items.
void TZendry::StringInserted(int32_t Index) {
  FHrefIndex.Inserted(Index, ItemText(Index), Count());
  FKeptLayouts.Inserted(Index);
  TellMarkupProblems(Index);
}

void TZendry::StringDeleting(int32_t Index) {
  FHrefIndex.Deleting(Index, ItemText(Index));
  FKeptLayouts.Deleting(Index);
}

void TZendry::MarkedStringsDeleting(const std::vector<uint8_t>& Marked) {
  FHrefIndex.DeletingMarked(Marked, [this](int32_t I) { return ItemText(I); });
  FKeptLayouts.Clear();
}

void TZendry::ContentCleared() {
  FHrefIndex.Clear();
  FKeptLayouts.Clear();
}

int32_t TZendry::FindParamItem(std::string_view Href, TParamMatch& Match) const {
  return FHrefIndex.FindFirst(Href, [&](int32_t I) {
    Match = FindParamValue(ItemText(I), Href);
    return Match.Found;
  });
}

void TZendry::RepaintRewrittenItem(int32_t Index) {
  TRect R = ItemRect(Index);
  // The last item paints down to the bottom of the client area.
  if (Index == Count() - 1) R.Bottom = std::max(R.Bottom, ClientHeight());
  InvalidateRect(R, true);
  UpdateRect(R);
}

// --- Parameters ---------------------------------------------------------------------------------

std::string TZendry::GetParam(const std::string& href) {
  TParamMatch Match;
  FindParamItem(href, Match);
  return Match.Value;  // empty when not found
}

void TZendry::SetParam(const std::string& href, const std::string& value) { WriteParam(href, value); }

bool TZendry::WriteParam(const std::string& href, const std::string& value) {
  TParamMatch Match;
  const int32_t I = FindParamItem(href, Match);
  if (I < 0) return false;
  // The replaced item gets a new record: what it showed besides its text is
  // carried over, the grayed state and the disabled flag included.
  const TZendryDataWrapper* Record = LookupWrapper(I);
  const TItemFlags Flags = Record ? TItemFlags(*Record) : TItemFlags{};
  std::string Text(ItemText(I));
  // The value is markup whose "<", ">" and '"' are written as entities:
  // it cannot open or close a tag, nor name an anchor, of the item.
  const bool Written = ReplaceParamValue(Text, href, ParamValueMarkup(value));
  FHoverAnchor = -1;
  // Taking the item out and putting it back may scroll the list (to the
  // current item, or up when the last row goes); the view stays where it
  // was. Nothing is repainted on the way: the item's row alone is, at once,
  // when it is whole again.
  const int32_t Top = TopIndex();
  // Nor does anyone hear of the current item and the scroll going and coming back.
  const TIndexReportHold Hold(*this);
  SkipNextPaint();
  HoldRepaints();
  try {
    Items().SetStrings(I, Text);
    if (!(Flags == TItemFlags{})) static_cast<TItemFlags&>(*WrapperFor(I)) = Flags;
    SetTopIndex(Top);
  } catch (...) {
    ReleaseRepaints();
    throw;
  }
  ReleaseRepaints();
  RepaintRewrittenItem(I);
  NotifyAccessibleText(*this, I, href);
  return Written;
}

QString TZendry::paramValue(const QString& href) const {
  TParamMatch Match;
  FindParamItem(href.toStdString(), Match);
  return QString::fromStdString(ShownValue(Match.Value));
}

bool TZendry::setParamValue(const QString& href, const QString& value) {
  return WriteParam(href.toStdString(), MarkupValue(value.toStdString()));
}

QStringList TZendry::paramHrefs(int index) const {
  QStringList Hrefs;
  if (index < 0 || index >= Count()) return Hrefs;
  for (const std::string& Href : ParamHrefs(ItemText(index))) Hrefs.append(QString::fromStdString(Href));
  return Hrefs;
}
