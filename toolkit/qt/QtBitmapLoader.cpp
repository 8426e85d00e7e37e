#include "toolkit/qt/QtBitmapLoader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include <QFile>
#include <QImageReader>
#include <QResource>

namespace {

// A file read this soon after its last modification may change again without
// its modification time changing (nanoseconds).
constexpr int64_t SettleTime = 2'000'000'000;

// Rows are converted to bitmap pixels in bands of about this many pixels.
constexpr int64_t BandPixels = 64 * 1024;

int64_t Nanoseconds(const timespec& Time) { return int64_t(Time.tv_sec) * 1'000'000'000 + Time.tv_nsec; }

// The monotonic clock as the kernel last ticked it: read at every use of a
// bitmap, it costs a third of the precise clock, and a recheck a tick late
// (a few milliseconds) is as good.
int64_t MonotonicNow() {
  timespec Now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &Now);
  return Nanoseconds(Now);
}

// The wall clock, which file times are taken from (nanoseconds since 1970).
int64_t WallClockNow() {
  timespec Now{};
  clock_gettime(CLOCK_REALTIME, &Now);
  return Nanoseconds(Now);
}

TBitmapStamp StampOf(const struct stat& Status) {
  return TBitmapStamp{uint64_t(Status.st_dev), uint64_t(Status.st_ino), int64_t(Status.st_size),
                      Nanoseconds(Status.st_mtim), Nanoseconds(Status.st_ctim)};
}

// A path holding a NUL byte names no file; the system would see a shorter name.
bool HasNul(const std::string& Text) { return Text.find('\0') != std::string::npos; }

// What a kept or freshly read source gives its user: a copy of its bitmap, or
// the invalid-bitmap error.
std::optional<TBitmap> Deliver(const TSharedBitmap& Bitmap) {
  if (!Bitmap) throw EInvalidGraphic();
  return *Bitmap;
}

// --- Sizes before decoding ----------------------------------------------------

uint32_t LittleEndian16(const QByteArray& Bytes, qsizetype At) {
  return uint32_t(uint8_t(Bytes[At])) | uint32_t(uint8_t(Bytes[At + 1])) << 8;
}

uint32_t LittleEndian32(const QByteArray& Bytes, qsizetype At) {
  return LittleEndian16(Bytes, At) | LittleEndian16(Bytes, At + 2) << 16;
}

uint32_t BigEndian32(const QByteArray& Bytes, qsizetype At) {
  return uint32_t(uint8_t(Bytes[At])) << 24 | uint32_t(uint8_t(Bytes[At + 1])) << 16 |
         uint32_t(uint8_t(Bytes[At + 2])) << 8 | uint32_t(uint8_t(Bytes[At + 3]));
}

int64_t PixelsOf(const QSize& Size) { return int64_t(Size.width()) * int64_t(Size.height()); }

// Sides as Qt's QSize holds them; larger ones are clamped, still far above any limit.
QSize SizeOf(uint32_t Width, uint32_t Height) {
  return QSize(int(std::min<uint32_t>(Width, INT32_MAX)), int(std::min<uint32_t>(Height, INT32_MAX)));
}

// Qt's readers allocate the image their header announces, with two
// exceptions that the header does not show: a GIF is decoded onto its whole
// logical screen, and an icon file stores its first image as a PNG of that
// PNG's own size. The size these would allocate, empty for other data.
// Device is read from its start and left there.
QSize HiddenSize(QIODevice& Device) {
  const QByteArray Head = Device.read(22);
  QSize Size(0, 0);
  if (Head.size() >= 10 && (Head.startsWith("GIF87a") || Head.startsWith("GIF89a"))) {
    Size = SizeOf(LittleEndian16(Head, 6), LittleEndian16(Head, 8));
  } else if (Head.size() >= 22 && LittleEndian16(Head, 0) == 0 &&
             (LittleEndian16(Head, 2) == 1 || LittleEndian16(Head, 2) == 2) && LittleEndian16(Head, 4) > 0) {
    // The first directory entry gives where its image lies.
    if (Device.seek(LittleEndian32(Head, 18))) {
      const QByteArray Image = Device.read(24);
      if (Image.size() == 24 && Image.startsWith("\x89PNG\r\n\x1a\n"))
        Size = SizeOf(BigEndian32(Image, 16), BigEndian32(Image, 20));
    }
  }
  Device.seek(0);
  return Size;
}

// What Reader, over Device at its start, would decode into.
QSize DecodedSize(QIODevice& Device, QImageReader& Reader) {
  const QSize Hidden = HiddenSize(Device);
  const QSize Declared = Reader.size();
  return Declared.isValid() ? Declared.expandedTo(Hidden) : QSize();
}

// --- Decoding -----------------------------------------------------------------

// The image on Device as a bitmap, or nullptr when it is not a valid image or
// is larger than MaxBitmapPixels.
TSharedBitmap DecodeBitmap(QIODevice& Device) {
  QImageReader Reader(&Device);
  // Formats are recognised by content, whatever the file's name says.
  Reader.setDecideFormatFromContent(true);
  const QSize Declared = DecodedSize(Device, Reader);
  if (!Declared.isValid() || PixelsOf(Declared) > MaxBitmapPixels) return nullptr;
  QImage Image;
  if (!Reader.read(&Image) || Image.isNull()) return nullptr;
  // A reader that decoded more than its header said is not believed either.
  if (PixelsOf(Image.size()) > MaxBitmapPixels) return nullptr;
  return std::make_shared<const TBitmap>(BitmapFromQImage(Image));
}

// --- Files ----------------------------------------------------------------------

// Reads and keeps a file that exists and is not kept as it is now.
TSharedBitmap ReadFile(const std::string& Path, int64_t Now) {
  TBitmapCache& Cache = TBitmapCache::Instance();
  const int64_t ReadAt = WallClockNow();
  // Not blocking: a file turned into a pipe since it was looked at is seen
  // for what it is below instead of waited on.
  const int Handle = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (Handle < 0) {
    // It exists but may not be read; that may change without its times.
    Cache.Forget(TBitmapSource::File, Path);
    throw EInvalidGraphic();
  }
  QFile File;
  struct stat Status {};
  if (::fstat(Handle, &Status) != 0 || !S_ISREG(Status.st_mode) ||
      !File.open(Handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(Handle);
    Cache.Forget(TBitmapSource::File, Path);
    throw EInvalidGraphic();
  }
  Cache.CountRead();
  TSharedBitmap Bitmap = DecodeBitmap(File);
  const TBitmapStamp Stamp = StampOf(Status);
  Cache.Store(TBitmapSource::File, Path, Stamp, Bitmap, Stamp.Modified < ReadAt - SettleTime, Now);
  return Bitmap;
}

// --- Resources ------------------------------------------------------------------

// Qt's resource entry, telling folders from files.
class TResourceEntry : public QResource {
 public:
  using QResource::isDir;
  using QResource::QResource;
};

}  // namespace

namespace {

// The kept bitmap of a file (null for one that cannot be read), looked at
// on disk when it is due; nullopt when there is no such file.
std::optional<TSharedBitmap> FileBitmap(const std::string& Path) {
  if (Path.empty() || HasNul(Path)) return std::nullopt;
  TBitmapCache& Cache = TBitmapCache::Instance();
  const int64_t Now = MonotonicNow();
  const std::optional<TBitmapCache::TKnown> Known = Cache.Find(TBitmapSource::File, Path, Now);
  if (Known && Known->Fresh) return Known->Bitmap;

  // A folder, a device or a name that does not exist is no bitmap file.
  struct stat Status {};
  if (::stat(Path.c_str(), &Status) != 0 || !S_ISREG(Status.st_mode)) {
    if (Known) Cache.Forget(TBitmapSource::File, Path);
    return std::nullopt;
  }
  if (Known && Known->Settled && Known->Stamp == StampOf(Status)) {
    Cache.Confirm(TBitmapSource::File, Path, Now);
    return Known->Bitmap;
  }
  return ReadFile(Path, Now);
}

}  // namespace

std::optional<TBitmap> LoadBitmapFromFile(const std::string& Path) {
  const std::optional<TSharedBitmap> Bitmap = FileBitmap(Path);
  if (!Bitmap) return std::nullopt;
  return Deliver(*Bitmap);
}

std::optional<TSize> BitmapSizeFromFile(const std::string& Path) {
  const std::optional<TSharedBitmap> Bitmap = FileBitmap(Path);
  if (!Bitmap) return std::nullopt;
  if (!*Bitmap) throw EInvalidGraphic();
  return TSize{(*Bitmap)->Width(), (*Bitmap)->Height()};
}

std::optional<TBitmap> LoadBitmapFromResource(const std::string& Name) {
  if (Name.empty() || HasNul(Name)) return std::nullopt;
  TBitmapCache& Cache = TBitmapCache::Instance();
  const int64_t Now = MonotonicNow();
  const std::optional<TBitmapCache::TKnown> Known = Cache.Find(TBitmapSource::Resource, Name, Now);
  if (Known && Known->Fresh) return Deliver(Known->Bitmap);

  const QString Path = QStringLiteral(":/") + QString::fromUtf8(Name.data(), qsizetype(Name.size()));
  const TResourceEntry Entry(Path);
  if (!Entry.isValid() || Entry.isDir()) {
    if (Known) Cache.Forget(TBitmapSource::Resource, Name);
    return std::nullopt;
  }
  // A resource is the same while its data is: registered again, it lies elsewhere.
  const TBitmapStamp Stamp{uint64_t(reinterpret_cast<uintptr_t>(Entry.data())),
                           uint64_t(Entry.compressionAlgorithm()), int64_t(Entry.size()), 0, 0};
  if (Known && Known->Stamp == Stamp) {
    Cache.Confirm(TBitmapSource::Resource, Name, Now);
    return Deliver(Known->Bitmap);
  }
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) throw EInvalidGraphic();
  Cache.CountRead();
  TSharedBitmap Bitmap = DecodeBitmap(File);
  Cache.Store(TBitmapSource::Resource, Name, Stamp, Bitmap, true, Now);
  return Deliver(Bitmap);
}

QSize DecodedBitmapSize(QIODevice& Device) {
  QImageReader Reader(&Device);
  Reader.setDecideFormatFromContent(true);
  const QSize Size = DecodedSize(Device, Reader);
  Device.seek(0);
  return Size;
}

void RecheckBitmapSources() { TBitmapCache::Instance().Recheck(); }

TBitmapCacheUse BitmapCacheUse() { return TBitmapCache::Instance().Use(); }

void ClearBitmapCache() { TBitmapCache::Instance().Clear(); }

TBitmap BitmapFromQImage(const QImage& Image) {
  if (Image.isNull()) return TBitmap();
  const int Width = Image.width(), Height = Image.height();
  TBitmap Bitmap(Width, Height);
  const size_t RowBytes = size_t(Width) * sizeof(uint32_t);
  auto CopyRows = [&](const QImage& From, int Top) {
    for (int Y = 0; Y < From.height(); ++Y)
      std::memcpy(Bitmap.Bits() + size_t(Top + Y) * size_t(Width), From.constScanLine(Y), RowBytes);
  };
  if (Image.format() == QImage::Format_ARGB32_Premultiplied) {
    CopyRows(Image, 0);
    return Bitmap;
  }
  // Each band is a view of the image's own rows, converted on its own: the
  // only full-size copy is the bitmap.
  const int BandRows = int(std::clamp<int64_t>(BandPixels / Width, 1, Height));
  for (int Top = 0; Top < Height; Top += BandRows) {
    const int Rows = std::min(BandRows, Height - Top);
    QImage Band(Image.constScanLine(Top), Width, Rows, Image.bytesPerLine(), Image.format());
    if (Image.colorCount() > 0) Band.setColorTable(Image.colorTable());
    CopyRows(Band.convertToFormat(QImage::Format_ARGB32_Premultiplied), Top);
  }
  return Bitmap;
}

QImage QImageOfBitmap(const TBitmap& Bitmap) {
  if (Bitmap.Empty()) return QImage();
  return QImage(reinterpret_cast<const uchar*>(Bitmap.Bits()), Bitmap.Width(), Bitmap.Height(),
                qsizetype(Bitmap.Width()) * qsizetype(sizeof(uint32_t)), QImage::Format_ARGB32_Premultiplied);
}
