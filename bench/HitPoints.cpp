/*
 * Probes an item pixel by pixel along a row and returns the middle of the span between the first
 * and last x that report the wanted anchor, or nullopt when none does.
 */
#include "bench/HitPoints.h"

#include <QAbstractTextDocumentLayout>

#include "zendry/markup/DrawMarkup.h"

std::optional<TPoint> DrawMarkupHitPoint(const std::string& Markup, const TMarkupOptions& Options,
                                         const std::string& Href) {
  TItemSurface& S = Surface();
  // The shared canvas may hold another benchmark's state, which would shift the layout.
  S.ResetCanvas();
  int First = -1, Last = -1;
  for (int X = 0; X < ItemWidth; ++X) {
    TMarkupOptions At = Options;
    At.X = X;
    At.Y = HitScanY;
    TMarkupResults Results;
    if (DrawMarkup(S.Canvas, Markup, ItemRect(), maHitTest, At, Results) && Results.HitHref == Href) {
      if (First < 0) First = X;
      Last = X;
    }
  }
  if (First < 0) return std::nullopt;
  // Integer division: hits from 60 to 81 give x = 70.
  return TPoint{(First + Last) / 2, HitScanY};
}

std::optional<QPointF> DocumentHitPoint(QTextDocument& Document, const std::string& Href) {
  const QString Wanted = QString::fromStdString(Href);
  // Rows are tried in this order, and the first with a hit wins.
  for (int Y : {HitScanY, 8, 6, 12}) {
    int First = -1, Last = -1;
    for (int X = 0; X < ItemWidth; ++X)
      if (Document.documentLayout()->anchorAt(QPointF(X, Y)) == Wanted) {
        if (First < 0) First = X;
        Last = X;
      }
    if (First >= 0) return QPointF((First + Last) / 2, Y);
  }
  return std::nullopt;
}
