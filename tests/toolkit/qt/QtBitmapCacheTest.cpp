// The kept file and resource bitmaps: what a paint shows after a file changes,
// disappears or turns invalid, the table's bound, the pixel limit that refuses
// decode bombs before they are decoded, and the conversion of decoded images.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/toolkit/qt/ImageCanvas.h"
#include "toolkit/qt/QtBitmapLoader.h"
#include "zendry/markup/DrawMarkup.h"

namespace {

constexpr QRgb Red = 0xFFFF0000u, Green = 0xFF00FF00u, Blue = 0xFF0000FFu;

uint64_t Reads() { return BitmapCacheUse().Reads; }

// The peak of this process's resident memory since it was last reset, in
// bytes, or -1 when the system keeps no such figure.
int64_t PeakResidentBytes() {
  std::ifstream Status("/proc/self/status");
  for (std::string Line; std::getline(Status, Line);)
    if (Line.rfind("VmHWM:", 0) == 0) return std::stoll(Line.substr(6)) * 1024;
  return -1;
}

bool ResetPeakResident() {
  std::ofstream Reset("/proc/self/clear_refs");
  Reset << "5";
  Reset.flush();
  return bool(Reset);
}

class QtBitmapCache : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    ClearBitmapCache();
  }
  void TearDown() override { ClearBitmapCache(); }

  std::string PathOf(const std::string& Name) const {
    return QDir(Dir.path()).filePath(QString::fromStdString(Name)).toStdString();
  }
  // An image of one colour, as a BMP (whose size depends only on its
  // dimensions) or PNG by the name's suffix.
  void WriteImage(const std::string& Name, QRgb Color, int Width = 4, int Height = 4) const {
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(Color);
    ASSERT_TRUE(Image.save(QString::fromStdString(PathOf(Name))));
  }
  void WriteBytes(const std::string& Name, const QByteArray& Bytes) const {
    QFile File(QString::fromStdString(PathOf(Name)));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    ASSERT_EQ(File.write(Bytes), Bytes.size());
  }
  // Dates a file back to the start of 2020, as an installed image is: a file
  // changed within the last seconds is read again at every paint.
  void Age(const std::string& Name) const {
    const timespec Times[2] = {{1577836800, 0}, {1577836800, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, PathOf(Name).c_str(), Times, 0), 0);
  }
  // A load as a new paint makes it, on a canvas of its own.
  std::optional<TBitmap> LoadOnNewCanvas(const std::string& Name) const {
    TImageCanvas C(1, 1);
    return C.Canvas->LoadBitmapFile(PathOf(Name));
  }
  // A pixel inside the image of an item that shows the file at its start.
  QRgb PaintedCorner(const std::string& Name) const {
    TImageCanvas C(8, 8);
    TMarkupResults Results;
    DrawMarkup(*C.Canvas, "<IMG src=\"file://" + PathOf(Name) + "\">", Rect(0, 0, 8, 8), maPaint, TMarkupOptions(),
               Results);
    return C.Done().pixel(2, 2);
  }

  QTemporaryDir Dir;
};

TEST_F(QtBitmapCache, AnUnchangedFileIsReadOnceForEveryPaintAndUse) {
  WriteImage("red.png", Red);
  Age("red.png");
  const uint64_t Before = Reads();
  for (int Paint = 0; Paint < 3; ++Paint) EXPECT_EQ(PaintedCorner("red.png"), Red);
  // Ten uses in one item, each pass of the call, on a canvas of its own.
  TImageCanvas C(60, 8);
  std::string Item;
  for (int I = 0; I < 10; ++I) Item += "<IMG src=\"file://" + PathOf("red.png") + "\">";
  TMarkupResults Results;
  DrawMarkup(*C.Canvas, Item, Rect(0, 0, 60, 8), maPaint, TMarkupOptions(), Results);
  EXPECT_EQ(CountPixels(C.Done(), Red), 10 * 16);
  EXPECT_EQ(Reads() - Before, 1u);
}

// Each change a file may go through shows at the next paint: each case
// writes blue over a red file in its own way.
TEST_F(QtBitmapCache, AChangedFileShowsAtTheNextPaint) {
  struct TCase {
    const char* Change;
    bool AgedBefore;  // the red file was old when first painted
    void (*Apply)(const QtBitmapCache& Test);
  };
  const TCase Cases[] = {
      {"rewritten in place, the same size", true,
       [](const QtBitmapCache& T) { T.WriteImage("a.bmp", Blue); }},
      {"rewritten and dated back to the same time", true,
       [](const QtBitmapCache& T) {
         T.WriteImage("a.bmp", Blue);
         T.Age("a.bmp");
       }},
      {"replaced by another file of the same size and time", true,
       [](const QtBitmapCache& T) {
         T.WriteImage("b.bmp", Blue);
         T.Age("b.bmp");
         ASSERT_EQ(std::rename(T.PathOf("b.bmp").c_str(), T.PathOf("a.bmp").c_str()), 0);
       }},
      // Within one clock tick of the first write nothing in the file's
      // status may change but its content.
      {"rewritten at once after it was written", false,
       [](const QtBitmapCache& T) { T.WriteImage("a.bmp", Blue); }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Change);
    ClearBitmapCache();
    WriteImage("a.bmp", Red);
    if (Case.AgedBefore) Age("a.bmp");
    ASSERT_EQ(PaintedCorner("a.bmp"), Red);
    const uint64_t Size = QFileInfo(QString::fromStdString(PathOf("a.bmp"))).size();
    Case.Apply(*this);
    ASSERT_EQ(QFileInfo(QString::fromStdString(PathOf("a.bmp"))).size(), Size);
    EXPECT_EQ(PaintedCorner("a.bmp"), Blue);
    EXPECT_EQ(PaintedCorner("a.bmp"), Blue);
  }
}

TEST_F(QtBitmapCache, AFileThatDisappearsDrawsNothingAndIsLetGo) {
  WriteImage("a.png", Red);
  Age("a.png");
  ASSERT_TRUE(LoadOnNewCanvas("a.png"));
  ASSERT_EQ(BitmapCacheUse().Entries, 1u);
  ASSERT_TRUE(QFile::remove(QString::fromStdString(PathOf("a.png"))));
  EXPECT_EQ(LoadOnNewCanvas("a.png"), std::nullopt);
  EXPECT_EQ(PaintedCorner("a.png"), White);
  EXPECT_EQ(BitmapCacheUse().Entries, 0u);
  // A folder of that name is no file either.
  ASSERT_TRUE(QDir(Dir.path()).mkdir("a.png"));
  EXPECT_EQ(LoadOnNewCanvas("a.png"), std::nullopt);
}

// A file that is not a valid image raises at every use, however it became
// one, and a valid image in its place is drawn again.
TEST_F(QtBitmapCache, InvalidDataRaisesAtEveryUseAndIsNeverServedAsABitmap) {
  for (bool WasValid : {false, true}) {
    SCOPED_TRACE(WasValid ? "a valid image overwritten" : "invalid from the start");
    ClearBitmapCache();
    if (WasValid) {
      WriteImage("x.png", Red);
      Age("x.png");
      ASSERT_TRUE(LoadOnNewCanvas("x.png"));
    }
    WriteBytes("x.png", "\x89PNG\r\n\x1a\n and then nothing of a PNG");
    Age("x.png");
    const uint64_t Before = Reads();
    for (int Paint = 0; Paint < 3; ++Paint) {
      EXPECT_THROW(LoadOnNewCanvas("x.png"), EInvalidGraphic);
      EXPECT_THROW(PaintedCorner("x.png"), EInvalidGraphic);
    }
    EXPECT_EQ(Reads() - Before, 1u);  // knowing it once is enough while it stays
    WriteImage("x.png", Green);
    EXPECT_EQ(PaintedCorner("x.png"), Green);
  }
}

// Whatever the markup names, the table stays within its bound: a thousand
// tiny files meet the bound on entries, a thousand larger ones the bound on
// bytes. The files used last are the ones kept.
TEST_F(QtBitmapCache, AThousandFilesStayWithinTheBound) {
  struct TCase {
    const char* Bound;
    int Side;
  };
  for (const TCase Case : {TCase{"entries", 4}, TCase{"bytes", 200}}) {
    SCOPED_TRACE(Case.Bound);
    ClearBitmapCache();
    // The largest that was held while the files were read.
    TBitmapCacheUse Most;
    for (int I = 0; I < 1000; ++I) {
      const std::string Name = "f" + std::to_string(I) + ".png";
      WriteImage(Name, 0xFF000000u | QRgb(I), Case.Side, Case.Side);
      Age(Name);
      TImageCanvas C(1, 1);
      const std::optional<TBitmap> Bitmap = C.Canvas->LoadBitmapFile(PathOf(Name));
      ASSERT_TRUE(Bitmap);
      ASSERT_EQ(Bitmap->Pixel(0, 0), 0xFF000000u | uint32_t(I));
      const TBitmapCacheUse Now = BitmapCacheUse();
      Most.Entries = std::max(Most.Entries, Now.Entries);
      Most.Bytes = std::max(Most.Bytes, Now.Bytes);
    }
    EXPECT_LE(Most.Entries, TBitmapCache::MaxEntries);
    EXPECT_LE(Most.Bytes, TBitmapCache::MaxBytes);
    // The table was filled to its bound, not kept small by forgetting.
    const TBitmapCacheUse Full = BitmapCacheUse();
    const size_t PixelBytes = size_t(Case.Side) * size_t(Case.Side) * 4;
    EXPECT_TRUE(Full.Entries == TBitmapCache::MaxEntries || Full.Bytes + 2 * PixelBytes > TBitmapCache::MaxBytes)
        << Full.Entries << " entries, " << Full.Bytes << " bytes";
    // The last file is served as kept; the first is read again.
    const uint64_t Before = Reads();
    ASSERT_TRUE(LoadOnNewCanvas("f999.png"));
    EXPECT_EQ(Reads(), Before);
    ASSERT_TRUE(LoadOnNewCanvas("f0.png"));
    EXPECT_EQ(Reads(), Before + 1);
  }
  ClearBitmapCache();
  EXPECT_EQ(BitmapCacheUse().Entries, 0u);
  EXPECT_EQ(BitmapCacheUse().Bytes, 0u);
}

// --- The pixel limit ---------------------------------------------------------------

QByteArray Little16(int Value) { return QByteArray(1, char(Value & 0xFF)) + QByteArray(1, char(Value >> 8)); }
QByteArray Little32(int Value) { return Little16(Value & 0xFFFF) + Little16(Value >> 16); }

// A one-bit PNG of Side x Side: about 4 KB on disk for the side of 5790 that
// Qt decodes into 128 MB of 32-bit pixels.
QByteArray OneBitPng(int Side) {
  QImage Image(Side, Side, QImage::Format_Mono);
  Image.fill(0);
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  Image.save(&Buffer, "PNG");
  return Bytes;
}

// A GIF whose logical screen is Side x Side around a single 1 x 1 image: its
// reader reports 1 x 1 but decodes onto the whole screen.
QByteArray WideScreenGif(int Side) {
  QByteArray Bytes("GIF89a");
  Bytes += Little16(Side) + Little16(Side) + QByteArray("\x80\x00\x00", 3) + QByteArray("\0\0\0\xff\xff\xff", 6);
  Bytes += ',' + Little16(0) + Little16(0) + Little16(1) + Little16(1) + QByteArray(1, '\0');
  Bytes += QByteArray("\x02\x02\x44\x01\x00;", 6);
  return Bytes;
}

// An icon file whose directory says 16 x 16 and whose image is a PNG of its own size.
QByteArray IconAround(const QByteArray& Png) {
  QByteArray Bytes = Little16(0) + Little16(1) + Little16(1);
  Bytes += QByteArray("\x10\x10\x00\x00", 4) + Little16(1) + Little16(32) + Little32(int(Png.size())) + Little32(22);
  return Bytes + Png;
}

// Bombs are refused as unreadable from their headers: the peak of resident
// memory does not grow by what decoding even one would take (4 MB for the
// PNG's own one-bit pixels, 100 MB for the GIF's screen).
TEST_F(QtBitmapCache, ImagesAboveThePixelLimitAreRefusedBeforeAnythingIsDecoded) {
  const QByteArray Bomb = OneBitPng(5790);
  ASSERT_LT(Bomb.size(), 8192);
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    QSize Decoded;  // what Qt would decode it into
  };
  const TCase Bombs[] = {
      {"bomb.png", Bomb, QSize(5790, 5790)},
      {"screen.gif", WideScreenGif(5000), QSize(5000, 5000)},
      {"bomb.ico", IconAround(Bomb), QSize(5790, 5790)},
      {"over.png", OneBitPng(513), QSize(513, 513)},  // just above 512 x 512
  };
  // The readers are loaded, and their first allocations made, before the peak is taken.
  WriteBytes("small.png", OneBitPng(8));
  WriteBytes("small.gif", WideScreenGif(8));
  WriteBytes("small.ico", IconAround(OneBitPng(8)));
  for (const char* Small : {"small.png", "small.gif", "small.ico"}) ASSERT_TRUE(LoadOnNewCanvas(Small)) << Small;
  for (const TCase& Case : Bombs) WriteBytes(Case.Name, Case.Bytes);

  const bool Measured = ResetPeakResident();
  const int64_t Start = PeakResidentBytes();
  for (const TCase& Case : Bombs) {
    EXPECT_THROW(LoadOnNewCanvas(Case.Name), EInvalidGraphic) << Case.Name;
    // Ten in one item, in the size of one pixel: the first raises.
    TImageCanvas C(8, 8);
    std::string Item;
    for (int I = 0; I < 10; ++I) Item += "<IMG src=\"file://" + PathOf(Case.Name) + "\" width=\"1\" height=\"1\">";
    TMarkupResults Results;
    EXPECT_THROW(DrawMarkup(*C.Canvas, Item, Rect(0, 0, 8, 8), maPaint, TMarkupOptions(), Results), EInvalidGraphic)
        << Case.Name;
  }
  if (Measured && Start > 0) {
    EXPECT_LT(PeakResidentBytes() - Start, int64_t(2) << 20);
  }
  // The size the loader held against the limit, as it tells others.
  for (const TCase& Case : Bombs) {
    QFile File(QString::fromStdString(PathOf(Case.Name)));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(DecodedBitmapSize(File), Case.Decoded) << Case.Name;
  }

  // At the limit an image is read.
  WriteBytes("limit.png", OneBitPng(512));
  const std::optional<TBitmap> Limit = LoadOnNewCanvas("limit.png");
  ASSERT_TRUE(Limit);
  EXPECT_EQ(int64_t(Limit->Width()) * Limit->Height(), MaxBitmapPixels);
  EXPECT_EQ(Limit->Pixel(511, 511), 0xFF000000u);
}

// --- Resources -----------------------------------------------------------------------

TEST_F(QtBitmapCache, ResourcesAreKeptByName) {
  const uint64_t Before = Reads();
  for (int Paint = 0; Paint < 3; ++Paint) {
    TImageCanvas C(1, 1);
    const std::optional<TBitmap> Quad = C.Canvas->LoadBitmapResource("images/quad.png");
    ASSERT_TRUE(Quad);
    EXPECT_EQ(Quad->Pixel(1, 0), 0xFF00FF00u);
    EXPECT_THROW(C.Canvas->LoadBitmapResource("images/broken.bmp"), EInvalidGraphic);
    EXPECT_EQ(C.Canvas->LoadBitmapResource("images/none.png"), std::nullopt);
  }
  EXPECT_EQ(Reads() - Before, 2u);
  // A file path is never a resource path.
  TImageCanvas C(1, 1);
  EXPECT_EQ(C.Canvas->LoadBitmapFile(":/images/quad.png"), std::nullopt);
}

// --- Conversion ------------------------------------------------------------------------

// Converting a band of rows at a time gives the pixels Qt's conversion of the
// whole image gives, in every format a reader may decode into: images
// several bands high, and one row wider than a band.
TEST(QtBitmapConversion, BandsGiveThePixelsOfAWholeConversion) {
  QImage Source(301, 700, QImage::Format_ARGB32);
  for (int Y = 0; Y < Source.height(); ++Y)
    for (int X = 0; X < Source.width(); ++X)
      Source.setPixel(X, Y, qRgba((X * 7) & 0xFF, (Y * 3) & 0xFF, (X + Y) & 0xFF, (X * Y) & 0xFF));
  const QImage::Format Formats[] = {QImage::Format_Mono,          QImage::Format_MonoLSB,
                                    QImage::Format_Indexed8,      QImage::Format_Grayscale8,
                                    QImage::Format_Grayscale16,   QImage::Format_RGB32,
                                    QImage::Format_ARGB32,        QImage::Format_ARGB32_Premultiplied,
                                    QImage::Format_RGB888,        QImage::Format_RGBA64};
  for (const QImage& Shape : {Source, Source.scaled(70000, 2)}) {
    for (QImage::Format Format : Formats) {
      const QImage Decoded = Shape.convertToFormat(Format);
      const QImage Expected = Decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
      const TBitmap Bitmap = BitmapFromQImage(Decoded);
      ASSERT_EQ(Bitmap.Width(), Shape.width());
      ASSERT_EQ(Bitmap.Height(), Shape.height());
      int Wrong = 0;
      for (int Y = 0; Y < Shape.height(); ++Y) {
        const auto* Row = reinterpret_cast<const uint32_t*>(Expected.constScanLine(Y));
        for (int X = 0; X < Shape.width(); ++X) Wrong += Bitmap.Pixel(X, Y) != Row[X];
      }
      EXPECT_EQ(Wrong, 0) << "format " << int(Format) << ", " << Shape.width() << " wide";
    }
  }
}

}  // namespace
