// The face table: bounded, and when full it lets the least recently used face
// go, so the faces a text keeps using stay known (and keep their held runs).
#include <gtest/gtest.h>

#include "toolkit/qt/QtTextCache.h"

namespace {

TFaceInfo Metrics(int32_t Height) {
  TFaceInfo Info;
  Info.PixelSize = Height;
  Info.Height = Height;
  return Info;
}

// Face I: pixel size I % 1000, styles and name telling the thousands apart.
struct TFaceOf {
  int32_t PixelSize;
  TFontStyles Style;
  std::string Name;
};
TFaceOf FaceOf(uint32_t I) {
  TFontStyles Style;
  Style.Set(fsBold, (I / 1000) & 1);
  Style.Set(fsItalic, (I / 2000) & 1);
  return {int32_t(I % 1000), Style, "Face " + std::to_string(I / 4000)};
}

const TFaceInfo* Find(TTextCache& Cache, uint32_t I) {
  const TFaceOf F = FaceOf(I);
  return Cache.FindFace(F.PixelSize, F.Style, F.Name);
}

uint32_t Add(TTextCache& Cache, uint32_t I) {
  const TFaceOf F = FaceOf(I);
  return Cache.AddFace(F.PixelSize, F.Style, F.Name, Metrics(int32_t(I))).Id;
}

TEST(QtTextCache, AFullFaceTableDropsTheLeastRecentlyUsedFace) {
  TTextCache Cache;
  constexpr uint32_t Full = TTextCache::MaxFaces;
  uint32_t KeptId = 0;
  for (uint32_t I = 0; I < Full; ++I) {
    const uint32_t Id = Add(Cache, I);
    if (I == 0) KeptId = Id;
    // Face 0 is used all along, as a text's main face is.
    if (I % 100 == 0) {
      ASSERT_NE(Find(Cache, 0), nullptr) << I;
    }
  }
  EXPECT_EQ(Cache.FaceCount(), Full);

  for (uint32_t I = Full; I < Full + 10; ++I) {
    Add(Cache, I);
    EXPECT_EQ(Cache.FaceCount(), Full);
  }
  // The ten used least recently went, and only they.
  for (uint32_t I = 1; I <= 10; ++I) EXPECT_EQ(Find(Cache, I), nullptr) << I;
  for (uint32_t I : {0u, 11u, 12u, Full / 2, Full - 1, Full, Full + 9}) {
    const TFaceInfo* Face = Find(Cache, I);
    ASSERT_NE(Face, nullptr) << I;
    EXPECT_EQ(Face->Height, int32_t(I)) << I;
  }
  EXPECT_EQ(Find(Cache, 0)->Id, KeptId) << "the face used all along kept its id";

  // A face that went comes back as a new face, with a new id.
  const uint32_t Again = Add(Cache, 1);
  EXPECT_GT(Again, KeptId);
  EXPECT_EQ(Find(Cache, 1)->Id, Again);
  EXPECT_EQ(Cache.FaceCount(), Full);
}

}  // namespace
