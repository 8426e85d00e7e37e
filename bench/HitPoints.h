#pragma once
// Points on an item's anchor, found once by scanning the item's row: the
// middle of the anchor's extent on DrawMarkup's layout and on QTextDocument's.

#include <QPointF>
#include <QTextDocument>
#include <optional>
#include <string>

#include "bench/DemoItems.h"

// The y of the scan lies inside the text band of a 16-pixel item line.
constexpr int HitScanY = 10;

// A point where DrawMarkup reports Href for Markup, or nullopt.
std::optional<TPoint> DrawMarkupHitPoint(const std::string& Markup, const TMarkupOptions& Options,
                                         const std::string& Href);
// A point where the document's layout reports Href as the anchor, or nullopt.
std::optional<QPointF> DocumentHitPoint(QTextDocument& Document, const std::string& Href);
