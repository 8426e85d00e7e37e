/*
 * Fills a QTextDocument from a demo item, either the caller's own or a new one handed back, with
 * font, margin and images in place before the HTML.
 */
#include "bench/ItemDocument.h"

#include <QUrl>
#include <QVariant>

void SetUpItemDocument(QTextDocument& Document, const TDemoItem& Item) {
  // Made once, on the first call, and reused for later documents.
  static const QImage Check = DemoCheckImage();
  static const QImage Cross = DemoCrossImage();
  Document.setDefaultFont(DemoQFont());
  Document.setDocumentMargin(0);
  if (Item.Html.contains(QStringLiteral("idx:1")))
    Document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("idx:1")), QVariant(Check));
  if (Item.Html.contains(QStringLiteral("idx:2")))
    Document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("idx:2")), QVariant(Cross));
  Document.setHtml(Item.Html);
  Document.setTextWidth(ItemWidth);
}

std::unique_ptr<QTextDocument> NewItemDocument(const TDemoItem& Item) {
  auto Document = std::make_unique<QTextDocument>();
  SetUpItemDocument(*Document, Item);
  return Document;
}
