// Bitmaps on TQtCanvas and their loading: blending, plain copies, image-list
// masks, files and resources.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/toolkit/qt/ImageCanvas.h"
#include "toolkit/qt/QtBitmapLoader.h"

namespace {

// Premultiplied pixels: opaque red, half-covered red, transparent.
constexpr uint32_t OpaqueRed = 0xFFFF0000u, HalfRed = 0x80800000u, Clear = 0x00000000u;

// One row holding full, half and zero coverage, so a single draw shows each case of blending side
// by side.
TBitmap Strip() {
  TBitmap B(3, 1);
  B.SetPixel(0, 0, OpaqueRed);
  B.SetPixel(1, 0, HalfRed);
  B.SetPixel(2, 0, Clear);
  return B;
}

TEST(QtCanvasBitmap, DrawBlendsWhileCopyPixelsIgnoresAlpha) {
  TImageCanvas C(8, 4);
  C.Canvas->Draw(1, 1, Strip());
  // The target is three wide and one high, the strip's own size, so nothing is scaled; it lies one
  // row below the drawn strip so that the two don't overlap.
  C.Canvas->CopyPixels(Rect(1, 2, 4, 3), Strip());
  const QImage& I = C.Done();
  // Drawn: the half-covered pixel is half red over white, the clear one leaves white.
  EXPECT_EQ(I.pixel(1, 1), 0xFFFF0000u);
  // Premultiplied source-over adds the white below scaled by 127/255: red 128 + 127 = 255, green
  // and blue 0 + 127 = 127.
  EXPECT_EQ(I.pixel(2, 1), qRgb(255, 127, 127));
  EXPECT_EQ(I.pixel(3, 1), White);
  // Copied: the colour channels as they are, opaque; the clear pixel is black.
  EXPECT_EQ(I.pixel(1, 2), 0xFFFF0000u);
  // Only the alpha byte changes: 0x80800000 becomes 0xFF800000, with red still at its
  // premultiplied 0x80.
  EXPECT_EQ(I.pixel(2, 2), 0xFF800000u);
  EXPECT_EQ(I.pixel(3, 2), 0xFF000000u);
}

TEST(QtCanvasBitmap, StretchingScalesIntoTheRectangle) {
  TBitmap Two(2, 1);
  Two.SetPixel(0, 0, 0xFF0000FFu);
  Two.SetPixel(1, 0, OpaqueRed);
  for (bool Copy : {false, true}) {
    TImageCanvas C(10, 6);
    // Right and bottom are exclusive, so this is 8 by 3 = 24 pixels; each of the two source pixels
    // covers 4 by 3 = 12, with no mixed colours between them.
    const TRect Target = Rect(1, 1, 9, 4);
    // Both source pixels are opaque, so blending and copying must give the same picture here.
    Copy ? C.Canvas->CopyPixels(Target, Two) : C.Canvas->StretchDraw(Target, Two);
    const QImage& I = C.Done();
    EXPECT_EQ(InkBounds(I), ToQ(Target)) << Copy;
    EXPECT_EQ(CountPixels(I, 0xFF0000FFu), 12) << Copy;  // the left half, unsmoothed
    EXPECT_EQ(CountPixels(I, 0xFFFF0000u), 12) << Copy;
  }
  // Nothing for empty bitmaps or rectangles.
  TImageCanvas C(10, 6);
  // The right and bottom edges lie before the left and top ones, which must count as empty and not
  // as a mirrored target.
  C.Canvas->StretchDraw(Rect(5, 5, 2, 2), Two);
  C.Canvas->CopyPixels(Rect(1, 1, 9, 4), TBitmap());
  // One zero dimension is enough to make a bitmap empty, even with a height of 5.
  C.Canvas->Draw(0, 0, TBitmap(0, 5));
  EXPECT_TRUE(InkBounds(C.Done()).isEmpty());
}

TEST(QtCanvasBitmap, DrawImageKeepsTheMaskAndIgnoresIndexesOutside) {
  TImageList List(3, 1);
  List.Add(Strip());
  // The list holds one image, at index 0, so 1 is the first index past the end.
  for (int32_t Index : {-1, 1, 7}) {
    TImageCanvas C(6, 3);
    C.Canvas->DrawImage(List, Index, 1, 1);
    EXPECT_TRUE(InkBounds(C.Done()).isEmpty()) << Index;
  }
  TImageCanvas C(6, 3, 0xFF00FF00u);
  C.Canvas->DrawImage(List, 0, 1, 1);
  const QImage& I = C.Done();
  EXPECT_EQ(I.pixel(1, 1), 0xFFFF0000u);
  // Over green the half-covered pixel keeps its red 128 and lets 255 * 127 / 255 = 127 of the
  // green through.
  EXPECT_EQ(I.pixel(2, 1), qRgb(128, 127, 0));
  EXPECT_EQ(I.pixel(3, 1), 0xFF00FF00u);
}

TEST(QtBitmapLoader, QImageConversionsKeepPremultipliedPixels) {
  QImage Straight(2, 1, QImage::Format_ARGB32);
  Straight.setPixel(0, 0, 0x80FF0000u);  // half-transparent red, not premultiplied
  Straight.setPixel(1, 0, 0xFF00FF00u);
  const TBitmap B = BitmapFromQImage(Straight);
  ASSERT_EQ(B.Width(), 2);
  ASSERT_EQ(B.Height(), 1);
  // Conversion multiplies the colour by alpha: 0xFF * 0x80 / 0xFF = 0x80. The opaque pixel next to
  // it stays as it was.
  EXPECT_EQ(B.Pixel(0, 0), 0x80800000u);
  EXPECT_EQ(B.Pixel(1, 0), 0xFF00FF00u);
  // The view shares the bitmap's pixels.
  const QImage View = QImageOfBitmap(B);
  // Equal addresses show that no copy was made, so the bitmap has to outlive the view. constBits
  // is used because it never detaches the image.
  EXPECT_EQ(View.constBits(), reinterpret_cast<const uchar*>(B.Bits()));
  EXPECT_EQ(View.pixel(1, 0), 0xFF00FF00u);
  EXPECT_TRUE(QImageOfBitmap(TBitmap()).isNull());
  EXPECT_TRUE(BitmapFromQImage(QImage()).Empty());
}

// Each test gets a fixture, and so a temporary directory, of its own; QTemporaryDir removes it
// with its files when the fixture goes.
class QtBitmapFiles : public ::testing::Test {
 protected:
  std::string PathOf(const char* Name) const { return QDir(Dir.path()).filePath(QLatin1String(Name)).toStdString(); }
  void Write(const char* Name, const QByteArray& Bytes) const {
    QFile File(QString::fromStdString(PathOf(Name)));
    // A failed assertion returns from this helper only; the calling test carries on.
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
  }
  QTemporaryDir Dir;
};

TEST_F(QtBitmapFiles, ReadsPngAndBmpThroughTheCanvas) {
  QImage Source(3, 2, QImage::Format_ARGB32);
  Source.fill(0xFF2040C0u);
  Source.setPixel(2, 1, 0x00000000u);
  ASSERT_TRUE(Source.save(QString::fromStdString(PathOf("a.png"))));
  // RGB32 drops the alpha channel before the BMP is written, so only the PNG is later checked for
  // transparency.
  ASSERT_TRUE(Source.convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(PathOf("a.bmp"))));
  // A known format under a misleading name is still read.
  ASSERT_TRUE(QFile::copy(QString::fromStdString(PathOf("a.png")), QString::fromStdString(PathOf("png.bmp"))));

  TImageCanvas C(4, 4);
  TCanvas& Canvas = *C.Canvas;
  for (const char* Name : {"a.png", "a.bmp", "png.bmp"}) {
    const std::optional<TBitmap> B = Canvas.LoadBitmapFile(PathOf(Name));
    ASSERT_TRUE(B) << Name;
    EXPECT_EQ(B->Width(), 3);
    EXPECT_EQ(B->Height(), 2);
    EXPECT_EQ(B->Pixel(0, 0), 0xFF2040C0u) << Name;
    // The size alone, as laying out asks it.
    EXPECT_EQ(Canvas.BitmapFileSize(PathOf(Name)), (TSize{3, 2})) << Name;
  }
  EXPECT_EQ(Canvas.LoadBitmapFile(PathOf("a.png"))->Pixel(2, 1), 0u);  // PNG keeps its alpha
}

TEST_F(QtBitmapFiles, MissingIsNothingButUnreadableThrows) {
  // The text starts with the BM signature of real BMP files, but no valid header follows.
  Write("garbage.bmp", "BM\x01\x02 not a bitmap");
  // An empty file still exists, so it belongs with the unreadable ones.
  Write("empty.png", "");
  TImageCanvas C(4, 4);
  TCanvas& Canvas = *C.Canvas;
  // Missing covers an absent file, an empty path, a directory, and an existing file's path with a
  // NUL byte put in after its third character.
  for (const std::string& Missing : {PathOf("none.bmp"), std::string(), Dir.path().toStdString(),
                                     PathOf("garbage.bmp").insert(3, 1, '\0')}) {
    EXPECT_EQ(Canvas.LoadBitmapFile(Missing), std::nullopt) << Missing;
    EXPECT_EQ(Canvas.BitmapFileSize(Missing), std::nullopt) << Missing;
  }
  // Asked for its size first or its bitmap first, an unreadable file raises alike.
  for (const bool SizeFirst : {true, false})
    for (const char* Name : {"garbage.bmp", "empty.png"})
      for (int Ask = 0; Ask < 2; ++Ask) {
        try {
          // With SizeFirst set, ask 0 takes the size and ask 1 the bitmap; without it, the order
          // is reversed. The second ask shows that a first failure doesn't change the next answer.
          if ((Ask == 0) == SizeFirst)
            Canvas.BitmapFileSize(PathOf(Name));
          else
            Canvas.LoadBitmapFile(PathOf(Name));
          // Reached only if the call returned without throwing.
          ADD_FAILURE() << Name << " loaded";
        } catch (const EInvalidGraphic& Error) {
          EXPECT_STREQ(Error.what(), "Bitmap image is not valid");
        }
      }
}

TEST(QtBitmapResources, ByNameWithTheSameRules) {
  TImageCanvas C(4, 4);
  TCanvas& Canvas = *C.Canvas;
  const std::optional<TBitmap> Quad = Canvas.LoadBitmapResource("images/quad.png");
  ASSERT_TRUE(Quad);
  EXPECT_EQ(Quad->Width(), 2);
  EXPECT_EQ(Quad->Pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(Quad->Pixel(1, 0), 0xFF00FF00u);
  EXPECT_EQ(Quad->Pixel(0, 1), 0xFF0000FFu);
  // The fourth pixel is fully transparent, so alpha must survive loading from a resource too.
  EXPECT_EQ(Quad->Pixel(1, 1), 0u);
  EXPECT_EQ(Canvas.LoadBitmapResource("images/none.png"), std::nullopt);
  EXPECT_EQ(Canvas.LoadBitmapResource("images"), std::nullopt);  // a folder
  EXPECT_EQ(Canvas.LoadBitmapResource(""), std::nullopt);
  // A resource that exists but can't be decoded throws, while an absent one gives nullopt, as with
  // files.
  EXPECT_THROW(Canvas.LoadBitmapResource("images/broken.bmp"), EInvalidGraphic);
}

}  // namespace
