#include "tools/zendry-render/ImageDiagnosis.h"

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <fcntl.h>
#include <unistd.h>

#include "toolkit/qt/QtBitmapLoader.h"

namespace {

bool IsResource(const QString& Path) { return Path.startsWith(QLatin1String(":/")); }

// Opens a plain file the way the loader does, for the system's reason when it
// cannot: QFile keeps only a message, not the error number.
std::string WhyNotOpened(const QString& Path) {
  if (IsResource(Path)) {
    QFile File(Path);
    if (File.open(QIODevice::ReadOnly)) return {};
    return File.errorString().toStdString();
  }
  const int Fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_CLOEXEC);
  if (Fd >= 0) {
    ::close(Fd);
    return {};
  }
  const int Error = errno;
  if (Error == EACCES || Error == EPERM) return "permission denied";
  return std::strerror(Error);
}

// The bytes Qt would allocate for the decoded image, or -1 when the reader
// cannot tell the size without decoding.
qint64 DecodedBytes(QImageReader& Reader) {
  const QSize Size = Reader.size();
  if (!Size.isValid()) return -1;
  const QImage::Format Format = Reader.imageFormat();
  const int Bits = Format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(Format).bitsPerPixel();
  return qint64(Size.width()) * Size.height() * qMax(Bits, 1) / 8;
}

}  // namespace

std::string WhyNoImage(const QString& Path) {
  if (Path.isEmpty() || Path == QLatin1String(":/")) return "the source names no file";
  const QFileInfo Info(Path);
  if (Info.isDir()) return "it is a folder, not a file";
  if (!Info.exists()) return IsResource(Path) ? "no such resource in the program" : "no such file";
  if (!Info.isFile()) return "it is not a regular file";
  return "no such file when it was drawn";
}

std::string WhyImageUnreadable(const QString& Path) {
  const QFileInfo Info(Path);
  if (!Info.exists()) return "no such file (it went away while being read)";
  if (std::string Why = WhyNotOpened(Path); !Why.empty()) return Why;
  if (Info.size() == 0) return "the file is empty";

  // The loader has decoded the file and failed; looking at its header says
  // whether it was image data at all and whether its size was refused, so
  // nothing is decoded twice.
  QImageReader Reader(Path);
  Reader.setDecideFormatFromContent(true);
  if (!Reader.canRead()) return "not image data in any format Qt reads";
  const QByteArray Format = Reader.format();
  if (QFile File(Path); File.open(QIODevice::ReadOnly)) {
    const QSize Decoded = DecodedBitmapSize(File);
    if (Decoded.isValid() && int64_t(Decoded.width()) * Decoded.height() > MaxBitmapPixels)
      return "too large: " + std::to_string(Decoded.width()) + " x " + std::to_string(Decoded.height()) +
             " pixels, more than the 512 x 512 an item image may have";
  }
  const qint64 Limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
  if (const qint64 Bytes = DecodedBytes(Reader); Limit > 0 && Bytes > Limit) {
    const QSize Size = Reader.size();
    return "too large: " + std::to_string(Size.width()) + " x " + std::to_string(Size.height()) +
           " pixels need more than Qt's image allocation limit of " +
           std::to_string(QImageReader::allocationLimit()) + " MB";
  }
  return "damaged or incomplete " + (Format.isEmpty() ? std::string("image") : Format.toStdString()) + " data";
}
