// The system icon lists: standard icons first, then icons met by lookups,
// each held once.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/toolkit/qt/ImageCanvas.h"
#include "toolkit/qt/QtShellIcons.h"

namespace {

// Looks at the top byte of each pixel, its alpha, and stops at the first that is not zero. A
// bitmap without pixels counts as not visible.
bool Visible(const TBitmap& Image) {
  for (int32_t Y = 0; Y < Image.Height(); ++Y)
    for (int32_t X = 0; X < Image.Width(); ++X)
      if (Image.Pixel(X, Y) >> 24) return true;
  return false;
}

TEST(QtShellIcons, StandardIconsInBothSizes) {
  const TImageList& Small = ShellIconList(false);
  const TImageList& Large = ShellIconList(true);
  EXPECT_EQ(Small.Width(), 16);
  EXPECT_EQ(Large.Height(), 32);
  // At least, not exactly: lookups made earlier in the same process may already have added icons
  // behind the standard ones.
  ASSERT_GE(Small.Count(), ShellStandardIconCount);
  // One index serves both lists, so they must grow together.
  EXPECT_EQ(Small.Count(), Large.Count());
  for (int32_t Index : {0, 3, 8, 15}) {
    EXPECT_TRUE(Visible(Small.Image(Index))) << Index;
    EXPECT_TRUE(Visible(Large.Image(Index))) << Index;
  }
  // Each with its copy at twice the pixels, for HiDPI screens.
  for (int32_t Index : {0, 3, Small.Count() - 1}) {
    int32_t Scale = 0;
    // Scale is filled in by the call. The detail of a 16 pixel icon at scale 2 is 32 wide, that of
    // a 32 pixel icon 64 high.
    const TBitmap* Detail = Small.Detail(Index, Scale);
    ASSERT_NE(Detail, nullptr) << Index;
    EXPECT_EQ(Scale, 2);
    EXPECT_EQ(Detail->Width(), 32);
    EXPECT_TRUE(Visible(*Detail)) << Index;
    Detail = Large.Detail(Index, Scale);
    ASSERT_NE(Detail, nullptr) << Index;
    EXPECT_EQ(Detail->Height(), 64);
  }
  EXPECT_EQ(ShellIconKey(3), "theme:folder");
  // The first index below the range and the first above it both give an empty key.
  EXPECT_EQ(ShellIconKey(-1), "");
  EXPECT_EQ(ShellIconKey(Small.Count()), "");
}

TEST(QtShellIcons, TypesFromTheNameAlone) {
  const int32_t Text = ShellIconIndex(".txt", false);
  EXPECT_NE(ShellIconKey(Text).find("text"), std::string::npos) << ShellIconKey(Text);
  // The names with NULs are built with an explicit length, as a plain literal would end at the
  // first NUL: 11 characters, 7 NULs and ".png" make 22.
  const struct {
    std::string Name;
    int32_t Expected;
  } Cases[] = {
      {"a.txt", Text},
      {"no/such/folder/notes.txt", Text},
      {"archive.zzz", 0},  // an unknown type: the standard file icon
      {"", 0},
      {std::string("a\0.png", 6), ShellIconIndex("b.png", true)},
      // NUL characters among others before the extension (the type database
      // is given the name without them).
      {std::string("ovlsys:mit\x18\0\0\0\0\0\0\0.png", 22), ShellIconIndex("b.png", true)},
  };
  for (const auto& Case : Cases) EXPECT_EQ(ShellIconIndex(Case.Name, false), Case.Expected) << Case.Name;
  EXPECT_NE(ShellIconKey(ShellIconIndex("b.png", false)).find("image"), std::string::npos);
}

TEST(QtShellIcons, ExistingPathsGetTheirOwnIcon) {
  QTemporaryDir Dir;
  QFile File(QDir(Dir.path()).filePath(QStringLiteral("page.html")));
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write("<html></html>");
  // Closing flushes the text, so the lookup meets a complete file.
  File.close();
  // Index 3 is the entry whose key is "theme:folder".
  EXPECT_EQ(ShellIconIndex(Dir.path().toStdString(), true), 3);  // a folder
  const int32_t Page = ShellIconIndex(File.fileName().toStdString(), true);
  EXPECT_LT(Page, ShellIconList(true).Count());
  EXPECT_NE(ShellIconKey(Page).find("text"), std::string::npos) << ShellIconKey(Page);
}

TEST(QtShellIcons, RepeatedLookupsDoNotGrowTheLists) {
  QTemporaryDir Dir;
  const std::string Names[] = {".txt", "x.png", "y.pdf", "z.cpp", Dir.path().toStdString()};
  int32_t First[5];
  // Even places pass true, odd ones false. The rounds below pass one value for all names, so each
  // name is asked both ways and must keep its index.
  for (int I = 0; I < 5; ++I) First[I] = ShellIconIndex(Names[I], I % 2 == 0);
  // Counted after the first lookups, which may add icons; only repeats must add none.
  const int32_t Count = ShellIconList(false).Count();
  for (int Round = 0; Round < 3; ++Round)
    for (int I = 0; I < 5; ++I) EXPECT_EQ(ShellIconIndex(Names[I], Round % 2 == 0), First[I]) << Names[I];
  EXPECT_EQ(ShellIconList(false).Count(), Count);
  EXPECT_EQ(ShellIconList(true).Count(), Count);
}

TEST(QtShellIcons, TheCanvasAnswersFromTheSameLists) {
  TImageCanvas C(4, 4);
  TCanvas& Canvas = *C.Canvas;
  // Comparing addresses proves it is the same list, not an equal copy.
  EXPECT_EQ(&Canvas.SystemIcons(true), &ShellIconList(true));
  EXPECT_EQ(&Canvas.SystemIcons(false), &ShellIconList(false));
  EXPECT_EQ(Canvas.SystemIconIndex("a.txt", true), ShellIconIndex(".txt", false));
}

}  // namespace
