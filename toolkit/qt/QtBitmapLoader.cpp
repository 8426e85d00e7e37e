#include "toolkit/qt/QtBitmapLoader.h"

#include <cstring>

#include <QFileInfo>
#include <QImageReader>

namespace {

// Reads the image at a path that Qt's file engines understand (plain paths and
// ":/" resources alike).
std::optional<TBitmap> LoadImageAt(const QString& Path) {
  // isFile() is false for folders and for names that do not exist.
  if (!QFileInfo(Path).isFile()) return std::nullopt;
  QImageReader Reader(Path);
  // Formats are recognised by content when the suffix is wrong or absent.
  Reader.setDecideFormatFromContent(true);
  const QImage Image = Reader.read();
  if (Image.isNull()) throw EInvalidGraphic();
  return BitmapFromQImage(Image);
}

// A path holding a NUL byte names no file; Qt would see a shorter name.
bool HasNul(const std::string& Text) { return Text.find('\0') != std::string::npos; }

}  // namespace

std::optional<TBitmap> LoadBitmapFromFile(const std::string& Path) {
  if (Path.empty() || HasNul(Path)) return std::nullopt;
  return LoadImageAt(QString::fromUtf8(Path.data(), qsizetype(Path.size())));
}

std::optional<TBitmap> LoadBitmapFromResource(const std::string& Name) {
  if (Name.empty() || HasNul(Name)) return std::nullopt;
  return LoadImageAt(QStringLiteral(":/") + QString::fromUtf8(Name.data(), qsizetype(Name.size())));
}

TBitmap BitmapFromQImage(const QImage& Image) {
  if (Image.isNull()) return TBitmap();
  const QImage Source = Image.format() == QImage::Format_ARGB32_Premultiplied
                            ? Image
                            : Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  TBitmap Bitmap(Source.width(), Source.height());
  const size_t RowBytes = size_t(Source.width()) * sizeof(uint32_t);
  for (int Y = 0; Y < Source.height(); ++Y)
    std::memcpy(Bitmap.Bits() + size_t(Y) * size_t(Source.width()), Source.constScanLine(Y), RowBytes);
  return Bitmap;
}

QImage QImageOfBitmap(const TBitmap& Bitmap) {
  if (Bitmap.Empty()) return QImage();
  return QImage(reinterpret_cast<const uchar*>(Bitmap.Bits()), Bitmap.Width(), Bitmap.Height(),
                qsizetype(Bitmap.Width()) * qsizetype(sizeof(uint32_t)), QImage::Format_ARGB32_Premultiplied);
}
