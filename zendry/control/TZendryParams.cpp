// TZendry: parameters by href. A parameter's value lives only in the item
// texts: the parameter named href is the first anchor with that href (ASCII
// letters compared without regard to case) in the first item, from index 0,
// whose text holds one.
#include <string_view>

#include <QString>
#include <QStringList>

#include "zendry/control/HrefFilter.h"
#include "zendry/control/TZendry.h"
#include "zendry/control/ZendryAccessible.h"
#include "zendry/markup/ParamText.h"
#include "zendry/markup/ValueText.h"

namespace {

// The index of the first item that holds href, and the anchor found in it;
// -1 when no item does. Still a walk over the items from the first, but
// only the texts that may hold href are parsed.
int32_t FindParamItem(const TCustomListBox& List, std::string_view Href, TParamMatch& Match) {
  const THrefFilter Filter(Href);
  const int32_t N = List.Count();
  for (int32_t I = 0; I < N; ++I) {
    const std::string_view Text = List.ItemText(I);
    if (!Filter.MayHold(Text)) continue;
    Match = FindParamValue(Text, Href);
    if (Match.Found) return I;
  }
  return -1;
}

}  // namespace

std::string TZendry::GetParam(const std::string& href) {
  TParamMatch Match;
  FindParamItem(*this, href, Match);
  return Match.Value;  // empty when not found
}

void TZendry::SetParam(const std::string& href, const std::string& value) { WriteParam(href, value); }

bool TZendry::WriteParam(const std::string& href, const std::string& value) {
  TParamMatch Match;
  const int32_t I = FindParamItem(*this, href, Match);
  if (I < 0) return false;
  // The replaced item gets a new record: what it showed besides its text is
  // carried over, the grayed state and the disabled flag included.
  const TItemState State = ItemState(I);
  const bool Enabled = ItemEnabled(I);
  const bool Header = ItemHeader(I);
  const int32_t Level = ItemLevel(I);
  std::string Text(ItemText(I));
  // The value is markup whose "<", ">" and '"' are written as entities:
  // it cannot open or close a tag, nor name an anchor, of the item.
  const bool Written = ReplaceParamValue(Text, href, ParamValueMarkup(value));
  FHoverAnchor = -1;
  // Taking the item out and putting it back may scroll the list (to the
  // current item, or up when the last row goes); the view stays where it was.
  const int32_t Top = TopIndex();
  // Nor does anyone hear of the current item and the scroll going and coming back.
  const TIndexReportHold Hold(*this);
  SkipNextPaint();
  Items().SetStrings(I, Text);
  // The new record takes the old one's state: for assistive technology the
  // item's check box has not changed, only its text.
  FReplacingItem = true;
  SetItemState(I, State);
  SetItemHeader(I, Header);
  SetItemLevel(I, Level);
  SetItemEnabled(I, Enabled);
  FReplacingItem = false;
  SetTopIndex(Top);
  NotifyAccessibleText(*this, I, href);
  return Written;
}

QString TZendry::paramValue(const QString& href) const {
  TParamMatch Match;
  FindParamItem(*this, href.toStdString(), Match);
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
