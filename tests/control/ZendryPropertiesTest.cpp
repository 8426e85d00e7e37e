// TZendry's construction, published properties and their writers, its image
// list's removal and the form-description properties.
#include <gtest/gtest.h>

#include <QStyle>

#include "ControlFixtures.h"
#include "toolkit/controls/PopupMenu.h"
#include "zendry/control/CheckMetrics.h"
#include "zendry/control/PopupListBox.h"

namespace {

// The values are read before any window exists, so they come from construction alone. Windows are
// created only at the end, where the style bits are checked.
TEST(ZendryNew, HasTheDocumentedInitialValues) {
  TZendry Zendry;
  EXPECT_TRUE(Zendry.Flat());
  EXPECT_FALSE(Zendry.Elide());
  EXPECT_TRUE(Zendry.Hover());
  EXPECT_TRUE(Zendry.Duplicates());
  EXPECT_EQ(Zendry.ParamColor(), clGreen);
  EXPECT_EQ(Zendry.ShadowColor(), clGray);
  EXPECT_EQ(Zendry.ShadowOffset(), 1);
  EXPECT_EQ(Zendry.HoverColor(), clNone);
  EXPECT_EQ(Zendry.HoverFontColor(), clNone);
  EXPECT_FALSE(Zendry.AllowGrayed());
  EXPECT_FALSE(Zendry.ShowSelection());
  EXPECT_FALSE(Zendry.ParamHint());
  EXPECT_EQ(Zendry.ItemHeight(), 16);
  EXPECT_EQ(Zendry.Images(), nullptr);
  EXPECT_EQ(Zendry.Style(), lbOwnerDrawFixed);
  EXPECT_EQ(Zendry.HoverItem(), 0);
  EXPECT_EQ(Zendry.HoverAnchor(), 0);
  EXPECT_TRUE(Zendry.HoverHref().empty());
  EXPECT_EQ(Zendry.HoverRect(), TRect{});
  EXPECT_EQ(Zendry.SavedCursor(), 0);
  EXPECT_EQ(Zendry.SkipPaintCount(), 0);
  EXPECT_TRUE(Zendry.DuplicateStore().empty());
  EXPECT_FALSE(Zendry.ShowHint());
  EXPECT_TRUE(Zendry.ParentShowHint());
  EXPECT_EQ(Zendry.BorderStyle(), bsSingle);
  EXPECT_EQ(Zendry.Color(), clWindow);
  ASSERT_NE(Zendry.ParamMenu(), nullptr);
  EXPECT_EQ(Zendry.ParamMenu()->Count(), 0);
  // The drop-down list: hidden, parentless, 100 x 100 at (0, 0), default cursor.
  TPopupListBox* List = Zendry.ParamListBox();
  // Stops the test here if the list is absent, since the lines below dereference it.
  ASSERT_NE(List, nullptr);
  EXPECT_EQ(List->Parent(), nullptr);
  EXPECT_FALSE(List->Visible());
  EXPECT_EQ(List->Width(), 100);
  EXPECT_EQ(List->Height(), 100);
  EXPECT_EQ(List->Left(), 0);
  EXPECT_EQ(List->Top(), 0);
  EXPECT_EQ(List->Cursor(), crDefault);
  EXPECT_EQ(List->Style(), lbStandard);
  // Its window is a popup; the control's is owner-drawn whatever else it asks for.
  List->HandleNeeded();
  // A window is either a popup or a child, so both bits are checked: one must be set and the other
  // clear.
  EXPECT_TRUE(List->WindowParams().Style & WS_POPUP);
  EXPECT_FALSE(List->WindowParams().Style & WS_CHILD);
  Zendry.HandleNeeded();
  EXPECT_TRUE(Zendry.WindowParams().Style & LBS_OWNERDRAWFIXED);
  EXPECT_TRUE(Zendry.WindowParams().Style & WS_CHILD);
}

TEST(ZendryNew, MeasuresTheCheckBoxFromTheStyle) {
  TZendry Zendry;
  EXPECT_EQ(CheckWidth(), QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth));
  EXPECT_EQ(CheckHeight(), QApplication::style()->pixelMetric(QStyle::PM_IndicatorHeight));
  // The cell adds two pixels to the box, so a box 13 pixels wide gives a cell of 15.
  EXPECT_EQ(CheckCellWidth(), CheckWidth() + 2);
}

// Switching Hover off resets both colours to clNone, and switching it on again does not bring the
// earlier ones back. A caller who wants them must set them again after SetHover(true).
TEST(ZendryWriters, HoverOffClearsTheHoverColours) {
  TZendry Zendry;
  Zendry.SetHoverColor(clInfoBk);
  Zendry.SetHoverFontColor(clRed);
  // Hover is on from construction, so this writes the value it already has and must leave the
  // colours alone.
  Zendry.SetHover(true);
  EXPECT_EQ(Zendry.HoverColor(), clInfoBk);
  Zendry.SetHover(false);
  EXPECT_EQ(Zendry.HoverColor(), clNone);
  EXPECT_EQ(Zendry.HoverFontColor(), clNone);
  Zendry.SetHover(true);
  EXPECT_EQ(Zendry.HoverColor(), clNone);
  EXPECT_EQ(Zendry.HoverFontColor(), clNone);
}

// Turning ParamHint on also turns ShowHint on, which detaches it from the parent's setting. The
// link works in one direction: ShowHint stays on when ParamHint goes off.
TEST(ZendryWriters, ParamHintTurnsShowHintOnButNeverOff) {
  TZendry Zendry;
  Zendry.SetParamHint(true);
  EXPECT_TRUE(Zendry.ShowHint());
  EXPECT_FALSE(Zendry.ParentShowHint());
  Zendry.SetParamHint(false);
  EXPECT_TRUE(Zendry.ShowHint());
  // With ShowHint already on, ParentShowHint is left alone.
  TZendry Other;
  Other.SetShowHint(true);
  // Set after ShowHint, so that ParentShowHint is certainly on when SetParamHint is called, even
  // if writing ShowHint switches it off.
  Other.SetParentShowHint(true);
  Other.SetParamHint(true);
  EXPECT_TRUE(Other.ParentShowHint());
}

// One property write and whether it must repaint. There is no middle ground: true means a single
// erase with every item redrawn, false means no painting whatsoever.
struct TRepaintCase {
  const char* Name;
  std::function<void(TZendry&)> Write;
  bool Repaints;
};

class ZendryWriterRepaint : public ::testing::TestWithParam<TRepaintCase> {};

TEST_P(ZendryWriterRepaint, RepaintsTheWholeControlOrNothing) {
  TZendryProbe Zendry;
  // At the initial height of 16 the three items take 48 of the 100 pixels, so a full repaint draws
  // all of them.
  for (const char* Text : {"zero", "one", "two"}) Zendry.Items().Add(Text);
  ShowSettled(Zendry, 200, 100);
  Zendry.ResetCounts();
  GetParam().Write(Zendry);
  EXPECT_EQ(Zendry.Draws, 0);  // nothing is painted before the event loop runs
  QApplication::processEvents();
  if (GetParam().Repaints) {
    // One erase and each index once, in order, means that the write caused a single full repaint
    // rather than several partial ones.
    EXPECT_EQ(Zendry.Erases, 1);
    EXPECT_EQ(Zendry.DrawnItems, (std::vector<int32_t>{0, 1, 2}));
  } else {
    EXPECT_EQ(Zendry.Draws + Zendry.Erases, 0);
  }
}

// Flat and Elide repaint only when the value differs; the Same cases write their initial values.
// ParamColor repaints even when it is given the clGreen it already has. The hover, selection and
// AllowGrayed writers change their value here without painting anything.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZendryWriterRepaint,
    ::testing::Values(TRepaintCase{"FlatSame", [](TZendry& Z) { Z.SetFlat(true); }, false},
                      TRepaintCase{"FlatChanged", [](TZendry& Z) { Z.SetFlat(false); }, true},
                      TRepaintCase{"ElideSame", [](TZendry& Z) { Z.SetElide(false); }, false},
                      TRepaintCase{"ElideChanged", [](TZendry& Z) { Z.SetElide(true); }, true},
                      TRepaintCase{"ParamColorSame", [](TZendry& Z) { Z.SetParamColor(clGreen); }, true},
                      TRepaintCase{"ParamColorChanged", [](TZendry& Z) { Z.SetParamColor(clBlue); }, true},
                      TRepaintCase{"ShadowColor", [](TZendry& Z) { Z.SetShadowColor(clSilver); }, true},
                      TRepaintCase{"ShadowOffset", [](TZendry& Z) { Z.SetShadowOffset(2); }, true},
                      TRepaintCase{"Hover", [](TZendry& Z) { Z.SetHover(false); }, false},
                      TRepaintCase{"HoverColor", [](TZendry& Z) { Z.SetHoverColor(clRed); }, false},
                      TRepaintCase{"ShowSelection", [](TZendry& Z) { Z.SetShowSelection(true); }, false},
                      TRepaintCase{"AllowGrayed", [](TZendry& Z) { Z.SetAllowGrayed(true); }, false}),
    [](const ::testing::TestParamInfo<TRepaintCase>& Info) { return std::string(Info.param.Name); });

TEST(ZendryImages, ADestroyedImageListIsForgottenWithoutARepaint) {
  TZendryProbe Zendry;
  Zendry.Items().Add("<IMG src=\"idx:0\">picture");
  ShowSettled(Zendry, 200, 100);
  // Held by a pointer so that it can be destroyed while the control is still alive.
  auto Images = std::make_unique<TImageList>(16, 16);
  Zendry.SetImages(Images.get());
  EXPECT_EQ(Zendry.Images(), Images.get());
  // Lets any repaint from SetImages finish before counting starts, so that a draw seen later could
  // only come from the list's destruction.
  QApplication::processEvents();
  Zendry.ResetCounts();
  Images.reset();
  EXPECT_EQ(Zendry.Images(), nullptr);
  QApplication::processEvents();
  EXPECT_EQ(Zendry.Draws, 0);
  // Still usable: it paints, and takes another list.
  Zendry.Invalidate();
  // Update paints at once, so the draw can be checked without running the event loop.
  Zendry.Update();
  EXPECT_EQ(Zendry.Draws, 1);
  TImageList Other(16, 16);
  Zendry.SetImages(&Other);
  // Detaches the list while both objects still exist. Other was declared after the control and is
  // therefore destroyed before it.
  Zendry.SetImages(nullptr);
}

TEST(ZendryImages, AControlGoingFirstLeavesTheListUntouched) {
  TImageList Images(16, 16);
  {
    // The inner scope makes the control die first, while it is still attached to the list.
    TZendry Zendry;
    Zendry.SetImages(&Images);
  }
  // Destroying the list now tells no one (under the sanitizers a dangling
  // registration would show).
}

// The item height is a setting of its own: the font size goes to 24 and the height keeps its
// initial 16.
TEST(ZendryFont, DoesNotChangeTheItemHeight) {
  TZendry Zendry;
  Zendry.Items().Add("x");
  TFont Big = Zendry.Font();
  Big.Size = 24;
  Zendry.SetFont(Big);
  EXPECT_EQ(Zendry.ItemHeight(), 16);
}

TEST(ZendryForm, PropertiesCanBeSetByName) {
  TZendry Zendry;
  // The two items are distinct and already in order, so neither Sorted nor Duplicates set to false
  // alters the list, and the count is still 2 at the end.
  const std::vector<std::pair<const char*, QVariant>> Values = {
      {"Items", QStringList{"a", "b"}}, {"ItemHeight", 20},        {"AllowGrayed", true},
      {"Hover", false},                 {"HoverColor", 0x1234u},  {"HoverFontColor", 0x5678u},
      {"ParamColor", 0xFF0000u},        {"ParamHint", true},      {"ShadowColor", 0xC0C0C0u},
      {"ShadowOffset", 2},              {"ShowSelection", true},  {"Duplicates", false},
      {"Flat", false},                  {"Sorted", true},         {"Color", 0xFFFFFFu},
      {"IntegralHeight", true},         {"TabWidth", 4},          {"Hint", QString("a hint")},
      {"Elide", true},
  };
  for (const auto& [Name, Value] : Values) {
    // setProperty returns true only for a property the class declares. A misspelt name would
    // become a dynamic property and still read back correctly, so the return value is what exposes
    // it.
    EXPECT_TRUE(Zendry.setProperty(Name, Value)) << Name;
    EXPECT_EQ(Zendry.property(Name), Value) << Name;
  }
  EXPECT_EQ(Zendry.Count(), 2);
  EXPECT_EQ(Zendry.ItemHeight(), 20);
  // A TColor keeps blue in its highest colour byte, so 0xFF0000 is blue and not red.
  EXPECT_EQ(Zendry.ParamColor(), clBlue);
  EXPECT_EQ(Zendry.Hint(), "a hint");
}

}  // namespace
