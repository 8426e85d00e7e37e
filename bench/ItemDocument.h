#pragma once
// A demo item as a QTextDocument, set up the way item delegates set one up:
// the item font, no margin, the item's width, the images it shows.

#include <QTextDocument>
#include <memory>

#include "bench/DemoItems.h"

void SetUpItemDocument(QTextDocument& Document, const TDemoItem& Item);
std::unique_ptr<QTextDocument> NewItemDocument(const TDemoItem& Item);
