/*
 * Fills a temporary folder with image files for a decoder to read, once per process. Computed
 * pixel patterns are encoded in memory; some are written as they are, others first get false sizes
 * in their headers or are cut short. The pixels depend on coordinates alone, so they are the same
 * in each run. A failed encoding or file write aborts the process, since a missing file would
 * quietly change what an input tests.
 */
#include "fuzz/FuzzImageFiles.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

QByteArray Encoded(const QImage& Image, const char* Format) {
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  if (!Image.save(&Buffer, Format)) {
    std::fprintf(stderr, "fuzz: cannot encode a %s image\n", Format);
    std::abort();
  }
  return Bytes;
}

// Alpha runs from 128 to 255 and counts only in formats that store it. Pixel (5, 2) gets red 207,
// green 70, blue 106 and alpha 133.
QImage Pattern(int Width, int Height, QImage::Format Format) {
  QImage Image(Width, Height, Format);
  for (int Y = 0; Y < Height; ++Y)
    for (int X = 0; X < Width; ++X)
      Image.setPixel(X, Y, qRgba((X * 37 + Y * 11) & 255, (X * Y * 7) & 255, (Y * 53) & 255, 128 + (X & 127)));
  return Image;
}

// Overwrites four bytes that must already exist, most significant first: 60000 is 0xEA60 and
// becomes 00 00 EA 60.
void PutBigEndian(QByteArray& Bytes, int At, uint32_t Value) {
  for (int K = 0; K < 4; ++K) Bytes[At + K] = char((Value >> (24 - 8 * K)) & 0xFF);
}
void PutLittleEndian(QByteArray& Bytes, int At, uint32_t Value) {
  for (int K = 0; K < 4; ++K) Bytes[At + K] = char((Value >> (8 * K)) & 0xFF);
}

uint32_t Crc32(const char* Data, int Size) {
  uint32_t Crc = 0xFFFFFFFFu;
  for (int I = 0; I < Size; ++I) {
    Crc ^= uint8_t(Data[I]);
    // The subtraction turns the low bit into a mask of all ones or all zeros, so the polynomial is
    // applied only when a 1 is shifted out.
    for (int Bit = 0; Bit < 8; ++Bit) Crc = (Crc >> 1) ^ (0xEDB88320u & (0u - (Crc & 1u)));
  }
  return ~Crc;
}

// A PNG whose header claims Width x Height, with a correct header checksum so
// that the decoder believes it: the signature, then IHDR's length and name at
// 8, its width at 16, height at 20, and its CRC over name and data at 29.
QByteArray WithPngSize(QByteArray Png, uint32_t Width, uint32_t Height) {
  PutBigEndian(Png, 16, Width);
  PutBigEndian(Png, 20, Height);
  // Comes after both sizes because it covers them: 4 bytes of name and 13 of data make 17.
  PutBigEndian(Png, 29, Crc32(Png.constData() + 12, 17));
  return Png;
}

// A BMP whose info header claims Width x Height (at 18 and 22).
QByteArray WithBmpSize(QByteArray Bmp, uint32_t Width, uint32_t Height) {
  PutLittleEndian(Bmp, 18, Width);
  PutLittleEndian(Bmp, 22, Height);
  return Bmp;
}

void Write(const QString& Folder, const char* Name, const QByteArray& Bytes) {
  QFile File(Folder + "/" + Name);
  if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size()) {
    std::fprintf(stderr, "fuzz: cannot write the image file %s\n", Name);
    std::abort();
  }
}

}  // namespace

const std::string& FuzzImageFolder() {
  static QTemporaryDir Dir(QDir::tempPath() + "/zendry-fuzz-images-XXXXXX");
  // Set up after Dir, whose path it uses; Dir is static too, so the files stay until its
  // destructor runs at exit.
  static const std::string Folder = [] {
    if (!Dir.isValid()) {
      std::fprintf(stderr, "fuzz: cannot make the image folder\n");
      std::abort();
    }
    const QString Path = Dir.path();
    const QByteArray Png = Encoded(Pattern(16, 16, QImage::Format_ARGB32), "PNG");
    const QByteArray Bmp = Encoded(Pattern(8, 8, QImage::Format_RGB32), "BMP");
    const QByteArray Noisy = Encoded(Pattern(64, 64, QImage::Format_ARGB32), "PNG");
    Write(Path, "valid.png", Png);
    Write(Path, "valid.bmp", Bmp);
    Write(Path, "valid.jpg", Encoded(Pattern(12, 9, QImage::Format_RGB32), "JPG"));
    Write(Path, "one.png", Encoded(Pattern(1, 1, QImage::Format_ARGB32), "PNG"));
    Write(Path, "wide.png", Encoded(Pattern(300, 2, QImage::Format_ARGB32), "PNG"));
    // Just within and just beyond the pixel limit of bitmap loading (512 x 512).
    Write(Path, "limit.png", Encoded(Pattern(512, 512, QImage::Format_ARGB32), "PNG"));
    Write(Path, "over-limit.png", Encoded(Pattern(513, 512, QImage::Format_ARGB32), "PNG"));
    Write(Path, "truncated.png", Noisy.left(Noisy.size() / 2));
    Write(Path, "truncated.bmp", Bmp.left(60));
    Write(Path, "huge-header.png", WithPngSize(Png, 60000, 60000));
    Write(Path, "max-header.png", WithPngSize(Png, 0x7FFFFFFFu, 0x7FFFFFFFu));
    Write(Path, "huge-header.bmp", WithBmpSize(Bmp, 50000, 50000));
    // 5790 x 5790 is 33,524,100 pixels: about 4 MB at one bit each, but about 134 MB once expanded
    // to four bytes each.
    QImage Bomb(5790, 5790, QImage::Format_Mono);
    Bomb.fill(1);
    Write(Path, "bomb.png", Encoded(Bomb, "PNG"));
    Write(Path, "empty.png", QByteArray());
    Write(Path, "text.png", QByteArray("not an image\n"));
    QDir(Path).mkdir("folder.png");
    return Path.toStdString() + "/";
  }();
  return Folder;
}
