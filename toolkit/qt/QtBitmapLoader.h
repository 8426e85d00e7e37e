#pragma once
// Bitmaps on Qt: loading TBitmap from files and from the program's Qt
// resources, and converting between TBitmap and QImage.
//
// Loaded bitmaps are kept, decoded, in one bounded table for the whole
// process (QtBitmapCache.h: at most 256 bitmaps and 32 MB, least recently used
// first out), a file by its path, a resource by its name. A kept bitmap is
// served again while its source is as it was read: a file with the same
// device, node, size, modification and status-change times, a resource with
// the same data. Each source is looked at again (a file's status read from
// disk) once after every RecheckBitmapSources, which each canvas calls as it
// begins (TQtMeasureCanvas, and so TQtCanvas), and once a tick of the
// kernel's coarse clock (a few milliseconds) on a canvas that lives long; so
// a file changed on disk shows at the next paint, as if it were read at every
// use.
//
// A file modified less than two seconds before it was read may be changed
// again without its times changing (their granularity is a clock tick, or two
// seconds on some file systems): it is read again whenever it is looked at,
// until it is read two seconds after its last change.
//
// A source that is not a valid image, or holds an image above
// MaxBitmapPixels, raises EInvalidGraphic at every use; reading it once is
// enough to know, so it is kept as such, never as a bitmap. A file that cannot
// be opened is not kept.

#include <cstdint>
#include <optional>
#include <string>

#include <QIODevice>
#include <QImage>
#include <QSize>

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Types.h"
#include "toolkit/qt/QtBitmapCache.h"

// Item images are icons and small pictures: an image of more pixels than this
// (512 x 512; 1 MB as a bitmap) is refused as unreadable. Every use of a
// bitmap copies it (TCanvas gives bitmaps by value), so the limit also bounds
// what an item that names one image many times costs. The size is read
// from the image's header (for a GIF also its screen, for an icon file the
// image it embeds) before anything is decoded, so no such image is decoded;
// an image whose size its header does not tell is refused as well.
constexpr int64_t MaxBitmapPixels = int64_t(512) * 512;

// The size the image on Device (a file or resource opened for reading, at its
// start) decodes into, as the loader reads it from the headers alone and
// holds it against MaxBitmapPixels; an invalid size when they do not tell
// it. Device is left at its start.
QSize DecodedBitmapSize(QIODevice& Device);

// A bitmap file by path (UTF-8, a file of the file system: a path beginning
// with ":" names no resource). nullopt when no file of that name exists (a
// folder is no file); throws EInvalidGraphic when the file exists but cannot
// be read as an image, including an image too large (MaxBitmapPixels, or
// Qt's own allocation limit).
std::optional<TBitmap> LoadBitmapFromFile(const std::string& Path);
// The size of that bitmap, without copying it.
std::optional<TSize> BitmapSizeFromFile(const std::string& Path);

// A bitmap compiled into the program with Qt's resource system, by its name
// below ":/" ("icons/check.png" reads ":/icons/check.png"); same rules as files.
std::optional<TBitmap> LoadBitmapFromResource(const std::string& Name);

// Every file and resource is looked at again before its kept bitmap is used:
// a paint begins.
void RecheckBitmapSources();

// What the table holds now, and how many sources were read so far.
TBitmapCacheUse BitmapCacheUse();
// Empties the table (the memory goes back at once).
void ClearBitmapCache();

// A copy of Image as a premultiplied TBitmap; a null image gives an empty
// bitmap. Converted a band of rows at a time: no second full-size image.
TBitmap BitmapFromQImage(const QImage& Image);

// A read-only QImage over the bitmap's own pixels, without copying: valid only
// while Bitmap lives and is not resized. An empty bitmap gives a null image.
QImage QImageOfBitmap(const TBitmap& Bitmap);
