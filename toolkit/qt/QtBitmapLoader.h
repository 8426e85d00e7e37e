#pragma once
// Bitmaps on Qt: loading TBitmap from files and from the program's Qt
// resources, and converting between TBitmap and QImage.

#include <optional>
#include <string>

#include <QImage>

#include "toolkit/graphics/Bitmap.h"

// A bitmap file by path (UTF-8), in any format QImage reads (BMP and PNG at
// least). nullopt when no file of that name exists (a folder is no file);
// throws EInvalidGraphic when the file exists but cannot be read as an image,
// including an image too large for Qt's allocation limit.
std::optional<TBitmap> LoadBitmapFromFile(const std::string& Path);

// A bitmap compiled into the program with Qt's resource system, by its name
// below ":/" ("icons/check.png" reads ":/icons/check.png"); same rules as files.
std::optional<TBitmap> LoadBitmapFromResource(const std::string& Name);

// A copy of Image as a premultiplied TBitmap; a null image gives an empty bitmap.
TBitmap BitmapFromQImage(const QImage& Image);

// A read-only QImage over the bitmap's own pixels, without copying: valid only
// while Bitmap lives and is not resized. An empty bitmap gives a null image.
QImage QImageOfBitmap(const TBitmap& Bitmap);
