// Parameters read and written by href: which anchor is reached, what a
// rewritten item keeps, and that a written value stays text.
#include "tests/support/DemoOrder.h"
#include "InteractionFixture.h"

#include "zendry/markup/DrawMarkup.h"
#include "zendry/markup/ParamText.h"

namespace {

const auto& DemoItems = DemoOrderItems;

class ParamAccessTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    Zendry->Items().Clear();
    for (const char* Text : DemoItems) Zendry->Items().Add(Text);
    Zendry->SetItemHeader(0, true);
    Zendry->SetItemHeader(4, true);
    Zendry->SetItemLevel(5, 1);
    Zendry->SetItemHeader(7, true);
    Settle();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> All;
    for (int32_t I = 0; I < Zendry->Count(); ++I) All.push_back(Zendry->Items()[I]);
    return All;
  }
  // The item's text as drawn: tags gone, entities decoded.
  std::string Drawn(int32_t Index) {
    TQtMeasureCanvas Canvas(Viewport());
    TMarkupOptions Options;
    TMarkupResults Results;
    DrawMarkup(Canvas, Zendry->ItemText(Index), Zendry->ItemRect(Index), maMeasure, Options, Results);
    return Results.PlainText;
  }
};

TEST_F(ParamAccessTest, GetParamFindsTheFirstAnchorWithTheHref) {
  Zendry->Items().Add("Second case : <A href=\"CASE\">Tower</A>");
  const std::pair<const char*, const char*> Cases[] = {
      {"cpu", "Pentium 750"}, {"CPU", "Pentium 750"}, {"case", "Desktop"},
      {"name", "?"},          {"nope", ""},           {"cp", ""},
  };
  for (const auto& [Href, Value] : Cases) EXPECT_EQ(Zendry->GetParam(Href), Value) << Href;
}

TEST_F(ParamAccessTest, SetParamRewritesOnlyThatValue) {
  std::vector<std::string> Expected = Texts();
  Expected[3] = "Keyboard : <U><A href=\"keyb\">Logitech</A></U>";
  Zendry->SetParam("keyb", "Logitech");
  EXPECT_EQ(Texts(), Expected);
  EXPECT_EQ(Zendry->GetParam("keyb"), "Logitech");

  // Of two items with the href only the first is written.
  Zendry->Items().Add("Again : <A href=\"keyb\">Cherry</A>");
  Zendry->SetParam("KEYB", "Noname");
  EXPECT_EQ(Zendry->Items()[3], "Keyboard : <U><A href=\"keyb\">Noname</A></U>");
  EXPECT_EQ(Zendry->Items()[9], "Again : <A href=\"keyb\">Cherry</A>");
}

// The replaced item gets a new record; everything it showed is carried over.
TEST_F(ParamAccessTest, SetParamKeepsWhatTheItemHad) {
  struct TCase {
    int32_t Item;
    const char* Href;
    TItemState State;
    bool Disabled;
  };
  const TCase Cases[] = {
      {1, "case", isChecked, false},   {2, "cpu", isGrayed, false}, {3, "keyb", isUnchecked, true},
      {5, "os", isChecked, false},     // level 1
      {8, "name", isChecked, true},
  };
  Zendry->SetItemHeader(8, true);  // a header whose stored state is checked stays so
  for (const TCase& C : Cases) {
    Zendry->SetItemState(C.Item, C.State);
    if (C.Disabled) Zendry->Disable(C.Item);
    Zendry->Items().SetObjects(C.Item, 1000 + C.Item);
    const int32_t Level = Zendry->ItemLevel(C.Item);
    const bool Header = Zendry->ItemHeader(C.Item);
    Zendry->SetParam(C.Href, "new");
    EXPECT_EQ(Zendry->GetParam(C.Href), "new");
    EXPECT_EQ(Zendry->ItemState(C.Item), C.State) << C.Href;
    EXPECT_EQ(Zendry->ItemEnabled(C.Item), !C.Disabled) << C.Href;
    EXPECT_EQ(Zendry->ItemLevel(C.Item), Level) << C.Href;
    EXPECT_EQ(Zendry->ItemHeader(C.Item), Header) << C.Href;
    EXPECT_EQ(Zendry->Items().Objects(C.Item), 1000 + C.Item) << C.Href;
  }
}

TEST_F(ParamAccessTest, SetParamRaisesNothingAndKeepsTheCurrentItemAndTheView) {
  LogEvents();
  Zendry->OnParamSelect = [this](QObject*, int32_t, const std::string&, const std::string&) {
    Log.push_back("select");
  };
  // Scrolled to the bottom, with the current item out of view: the item
  // taken out and put back must not move the list.
  Zendry->SetHeight(4 * Zendry->ItemHeight() + 4);
  Settle();
  Zendry->SetItemState(1, isChecked);
  Zendry->SetItemIndex(1);
  Zendry->SetTopIndex(Zendry->Count());
  const int32_t Top = Zendry->TopIndex();
  ASSERT_GT(Top, 1);
  Zendry->SetParam("case", "Midi tower");
  Zendry->SetParam("name", "Smith");
  EXPECT_EQ(Zendry->ItemIndex(), 1);
  EXPECT_EQ(Zendry->TopIndex(), Top);
  EXPECT_EQ(Zendry->GetParam("name"), "Smith");
  EXPECT_EQ(Zendry->ItemState(1), isChecked);
  EXPECT_EQ(TakeLog(), Lines{});
}

TEST_F(ParamAccessTest, SetParamEndsTheHoverMark) {
  LogEvents();
  MoveTo(Span(1, "Case : ", "Desktop").Middle());
  ASSERT_EQ(Zendry->HoverAnchor(), 1);
  Zendry->SetParam("case", "Desktop");
  EXPECT_EQ(Zendry->HoverAnchor(), -1);
  EXPECT_EQ(Zendry->Items()[1], DemoItems[1]) << "the same value leaves the same text";
}

// The rewrite is painted once, whole, before SetParam returns: one
// owner-draw request, for the rewritten item alone, with its state already
// carried over; no row below it, and nothing more once the events have run.
TEST_F(ParamAccessTest, SetParamRepaintsTheRewrittenRowOnceWhenItIsWhole) {
  Zendry->SetItemState(5, isGrayed);
  Zendry->SetItemState(8, isChecked);
  const struct {
    const char* Href;
    int32_t Item;
    TItemState State;
  } Cases[] = {{"case", 1, isUnchecked}, {"os", 5, isGrayed}, {"name", 8, isChecked}};
  for (const auto& C : Cases) {
    Settle();
    Zendry->Drawn.clear();
    Zendry->SetParam(C.Href, "New");
    const std::vector<std::pair<int32_t, TItemState>> Once{{C.Item, C.State}};
    EXPECT_EQ(Zendry->Drawn, Once) << C.Href << ": at once";
    TRect Row = Zendry->ItemRect(C.Item);
    if (C.Item == Zendry->Count() - 1) Row.Bottom = Zendry->ClientHeight();
    EXPECT_EQ(Paints->Take(), QRegion(Row.Left, Row.Top, Row.Width(), Row.Height())) << C.Href;
    EXPECT_EQ(Zendry->Drawn, Once) << C.Href << ": and nothing later";
    EXPECT_EQ(Zendry->SkipPaintCount(), 0) << C.Href << ": that repaint ended the suppression";
  }
}

TEST_F(ParamAccessTest, UnknownHrefChangesAndRepaintsNothing) {
  const std::vector<std::string> Before = Texts();
  Zendry->SetParam("nope", "x");
  EXPECT_EQ(Texts(), Before);
  EXPECT_EQ(Zendry->SkipPaintCount(), 0);
  EXPECT_TRUE(Paints->Take().isEmpty());
}

// A typed value never becomes markup: "<" and ">" are written as entities,
// drawn as typed, and the rest of the item keeps its tags and anchors.
TEST_F(ParamAccessTest, WrittenValueStaysText) {
  Zendry->Items().SetStrings(3, "Keyboard : <U><A href=\"keyb\">Cherry</A></U> and <A href=\"mouse\">Ball</A>");
  struct TCase {
    const char* Value;
    const char* Written;
    const char* Drawn;
  };
  const TCase Cases[] = {
      {"a<b", "a&lt;b", "Keyboard : a<b and Ball"},
      {"<B>x</B>", "&lt;B&gt;x&lt;/B&gt;", "Keyboard : <B>x</B> and Ball"},
      {"x > y", "x &gt; y", "Keyboard : x > y and Ball"},
      {"R&D", "R&D", "Keyboard : R&D and Ball"},
      {"say \"hi\"", "say &quot;hi&quot;", "Keyboard : say \"hi\" and Ball"},
  };
  for (const TCase& C : Cases) {
    Zendry->SetParam("keyb", C.Value);
    EXPECT_EQ(Zendry->Items()[3],
              std::string("Keyboard : <U><A href=\"keyb\">") + C.Written + "</A></U> and <A href=\"mouse\">Ball</A>");
    EXPECT_EQ(Zendry->GetParam("keyb"), C.Written) << "the value reads as it stands in the markup";
    EXPECT_EQ(Zendry->GetParam("mouse"), "Ball");
    EXPECT_EQ(Drawn(3), C.Drawn);
  }
}

// What GetParam gives back, SetParam writes back unchanged.
TEST_F(ParamAccessTest, RoundTripChangesNoText) {
  const char* const Texts[] = {
      "<A href=\"x\">R&amp;D</A>",
      "<A href=\"x\">&lt;none&gt;</A> after",
      "<A href=\"x\"></A>",
      "<A href=\"x\"> spaced  </A>",
  };
  for (const char* Text : Texts) {
    Zendry->Items().SetStrings(3, Text);
    const std::string Value = Zendry->GetParam("x");
    Zendry->SetParam("x", Value);
    EXPECT_EQ(Zendry->Items()[3], Text);
  }
}

// The value API reads and writes values as a person sees and types them.
TEST_F(ParamAccessTest, ValueApiRoundTripsTypedText) {
  const QString Typed = QStringLiteral("a<b & \"c\"");
  EXPECT_TRUE(Zendry->setParamValue(QStringLiteral("KEYB"), Typed));
  EXPECT_EQ(Zendry->Items()[3], "Keyboard : <U><A href=\"keyb\">a&lt;b &amp; &quot;c&quot;</A></U>");
  EXPECT_EQ(Zendry->paramValue(QStringLiteral("keyb")), Typed);
  EXPECT_EQ(Drawn(3), "Keyboard : a<b & \"c\"");
  // Markup read with GetParam, shown as text by paramValue.
  Zendry->SetParam("keyb", "R&amp;D");
  EXPECT_EQ(Zendry->paramValue(QStringLiteral("keyb")), QStringLiteral("R&D"));
  // UTF-8 both ways.
  EXPECT_TRUE(Zendry->setParamValue(QStringLiteral("name"), QStringLiteral("Zo\u00eb")));
  EXPECT_EQ(Zendry->GetParam("name"), "Zo\xC3\xAB");
  EXPECT_EQ(Zendry->paramValue(QStringLiteral("name")), QStringLiteral("Zo\u00eb"));
}

TEST_F(ParamAccessTest, ValueApiSaysWhenNothingWasWritten) {
  const std::vector<std::string> Before = Texts();
  EXPECT_FALSE(Zendry->setParamValue(QStringLiteral("nope"), QStringLiteral("x")));
  EXPECT_EQ(Zendry->paramValue(QStringLiteral("nope")), QString());
  EXPECT_EQ(Texts(), Before);
  // A value inside another tag cannot be rewritten in place.
  Zendry->Items().SetStrings(3, "<A href=\"keyb\">v<B>w</B></A>");
  EXPECT_FALSE(Zendry->setParamValue(QStringLiteral("keyb"), QStringLiteral("x")));
  EXPECT_EQ(Zendry->Items()[3], "<A href=\"keyb\">v<B>w</B></A>");
}

TEST_F(ParamAccessTest, ParamHrefsListsWhatTheValueApiReaches) {
  Zendry->Items().Add("<A href=\"a\">1</A> <A HREF=\"b\">2</A> <A href=\"A\">3</A> <A href=\"\">4</A>");
  Zendry->Items().Add("<A href=\"x\">v</A> <A href=\"y\">no closing tag");
  const std::pair<int, QStringList> Cases[] = {
      {0, {}},
      {1, {"case"}},
      {5, {"os"}},
      {9, {"a", "b"}},  // each once, the empty href left out
      {10, {"x"}},      // y has no value before the text ends
      {-1, {}},
      {99, {}},
  };
  for (const auto& [Index, Hrefs] : Cases) {
    EXPECT_EQ(Zendry->paramHrefs(Index), Hrefs) << Index;
    for (const QString& Href : Hrefs)
      EXPECT_TRUE(FindParamValue(Zendry->ItemText(Index), Href.toStdString()).Found) << Href.toStdString();
  }
}

}  // namespace

// A value that looks like markup cannot take over another parameter: not by
// naming its href, not by an anchor written with entities for its brackets.
TEST_F(ParamAccessTest, AWrittenValueCannotTakeOverAnotherParameter) {
  const char* const Injections[] = {"href=\"cpu\"", "<A href=\"cpu\">evil</A>", "&lt;A href=\"cpu\"&gt;evil&lt;/A&gt;"};
  for (const char* Injection : Injections) {
    SCOPED_TRACE(Injection);
    Zendry->Items().SetStrings(1, DemoItems[1]);
    Zendry->Items().SetStrings(2, DemoItems[2]);
    Zendry->SetParam("case", Injection);
    EXPECT_EQ(Zendry->GetParam("cpu"), "Pentium 750");
    Zendry->SetParam("cpu", "AMD 650");
    EXPECT_EQ(Zendry->Items()[2], "CPU : <U><A href=\"cpu\">AMD 650</A></U>");
    // Only its own item holds the href, for the parse and for the href
    // index (which reads the hrefs paramHrefs lists).
    EXPECT_FALSE(FindParamValue(Zendry->ItemText(1), "cpu").Found);
    EXPECT_EQ(Zendry->paramHrefs(1), QStringList{"case"});
    // The rest of the order is as it was.
    for (int32_t I : {0, 3, 4, 5, 6, 7, 8}) EXPECT_EQ(Zendry->Items()[I], DemoItems[I]) << I;
  }
}
