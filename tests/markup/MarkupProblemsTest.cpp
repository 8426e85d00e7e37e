// The markup check: every kind of problem found at its offset, nothing said
// about texts written as documented, and the check's walk taking exactly the
// tags the engine takes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/markup/DrawHarness.h"
#include "tests/support/DemoOrder.h"
#include "zendry/markup/MarkupProblems.h"

namespace {

using ::testing::HasSubstr;

std::string Repeat(std::string_view Part, size_t Times) {
  std::string Result;
  for (size_t I = 0; I < Times; ++I) Result.append(Part);
  return Result;
}

std::string Describe(const std::vector<TMarkupProblem>& Problems) {
  std::string Out;
  for (const TMarkupProblem& P : Problems)
    Out += std::to_string(P.Offset) + ": " + std::string(MarkupProblemName(P.Kind)) + ": " + P.Message + "\n";
  return Out.empty() ? "(none)" : Out;
}

struct TProblemCase {
  const char* Text;
  size_t Offset;
  TMarkupProblemKind Kind;
  const char* Said;  // a part of the message
};

// One text for each way a text reads otherwise than it looks.
const TProblemCase ProblemCases[] = {
    // A "<" that opens no tag, and what it swallows.
    {"Less than: 3 < 4 > 2", 13, mpUnknownTag, "' 4 ' up to the next '>' is not drawn"},
    {"a<X>b", 1, mpUnknownTag, "'<X>' opens no tag"},
    {"a</X>b", 1, mpUnknownTag, "opens no tag"},
    {"<BX>b", 0, mpUnknownTag, "opens no tag"},
    {"<IX>b", 0, mpUnknownTag, "opens no tag"},
    {"x<BR/>y", 1, mpUnknownTag, "<BR> is known only as written"},
    {"<B class=\"x\">b", 0, mpUnknownTag, "<B> is known only as written"},
    {"<!-- note -->x", 0, mpUnknownTag, "opens no tag"},
    // A name read as another by its first letters.
    {"<BLINKK>x</BLINK>", 0, mpReadAsOther, "read as <BLINK>"},
    {"ab<INDENT x=\"4\">", 2, mpReadAsOther, "read as <IND>"},
    {"<H1>Title", 0, mpReadAsOther, "read as <HR>"},
    {"<UL x>y", 0, mpReadAsOther, "read as <U>"},
    {"<Anchor>", 0, mpReadAsOther, "read as <A>"},
    {"<FO size=\"9\">", 0, mpReadAsOther, "read as <FONT>"},
    {"b</BODY>", 1, mpReadAsOther, "read as </B> by its first letters and switches bold off"},
    {"i</IMG>", 1, mpReadAsOther, "read as </I>"},
    {"<SHAD>s</SHADOW>", 7, mpReadAsOther, "read as </SHAD>"},
    // A tag without its ">".
    {"a < b", 2, mpUnclosedTag, "the rest of the text, 3 bytes, is swallowed"},
    {"ok <B", 3, mpUnclosedTag, "swallowed"},
    {"<#1 <B>x", 4, mpUnclosedTag, "'<Bx'"},  // the group took the B tag's ">"
    // Attributes the tag does not read.
    {"<A href=\"a\" title=\"t\">v</A>", 12, mpUnreadAttribute, "'title' is not read: <A> reads href"},
    {"<FONT colour=\"clRed\">", 6, mpUnreadAttribute, "reads face, color, bgcolor and size"},
    {"<IMG src=\"idx:0\" WIDTH=\"3\" height=\"3\">", 17, mpUnreadAttribute, "only in lower case"},
    {"<FONT face=\"x\"color=\"clRed\">", 14, mpUnreadAttribute, "only after a blank"},
    {"<FONT size=\"2\" size=\"9\">", 15, mpUnreadAttribute, "the first 'size' it finds, at offset 6"},
    {"<R angle=\"90\">", 3, mpUnreadAttribute, "finds 'a' in it"},
    {"<BLINK speed=\"2\">", 7, mpUnreadAttribute, "<BLINK> reads no attributes"},
    {"<HR width=\"50%\">", 4, mpUnreadAttribute, "<HR> reads no attributes"},
    // Values without double quotes.
    {"<IMG src=\"idx:0\" width=32 height=\"20\">", 17, mpUnquotedValue, "'width=32' is not in double quotes"},
    {"<FONT size>", 6, mpUnquotedValue, "'size' has no value"},
    {"<FONT face=\"Arial>x", 11, mpUnquotedValue, "never closed"},
    // A ">" inside a quoted value.
    {"<A href=\"a>b\">v</A>", 10, mpCloseInValue, "'b' after it is drawn as text"},
    // Colours.
    {"<FONT color=\"red\">", 6, mpNotAColor, "did you mean clRed?"},
    {"<FONT color=\"ClRed\">", 6, mpNotAColor, "the text colour stays as it was (did you mean clRed?)"},
    {"<FONT color=\"clNone\">", 6, mpNotAColor, "gives black"},
    {"<FONT bgcolor=\"clYelow\">", 6, mpNotAColor, "the background is filled in black"},
    {"<P bgcolor=\"#fff\">", 3, mpNotAColor, "six hexadecimal digits"},
    {"<BODY bgcolor=\"grey\">", 6, mpNotAColor, "clGray"},
    // Image sources.
    {"<IMG src=\"dot.png\">", 5, mpImageSource, "'dot.png' is no image source"},
    {"<IMG src=\"c:/file://x.png\">", 5, mpImageSource, "file:// must begin the source"},
    {"<IMG width=\"3\">", 0, mpImageSource, "without src"},
    {"<BODY background=\"tile.png\">", 6, mpImageSource, "a BODY background is file://PATH"},
    // Anchors.
    {"<A name=\"x\">v</A>", 0, mpAnchorWithoutHref, "its href reads as the first quoted text, 'x'"},
    {"<A>v</A>", 0, mpAnchorWithoutHref, "its href reads empty"},
    {"a <A href=\"x\">v", 2, mpAnchorNotClosed, "never closed"},
    {"<A href=\"x\">v <A href=\"y\">w</A>", 0, mpAnchorNotClosed, "never closed"},
    {"<A href=\"x\"><B>v</B></A>", 0, mpAnchorUnreadable, "GetParam reads only ''"},
    {"<A href=\"x\">v<B>w</B></A>", 0, mpAnchorUnreadable, "GetParam reads only 'v'"},
    {"<A href = \"x\">v</A>", 0, mpAnchorUnreadable, "without blanks"},
    {"<A href='case'>Desktop</A>", 3, mpAnchorUnreadable, "'href='case'' is not in double quotes"},
    {"<A href=\"x\">1</A> <A HREF=\"X\">2</A>", 18, mpAnchorUnreadable, "comes first, at offset 3"},
    // Invisible text.
    {"<FONT size=\"0\">a</FONT>", 6, mpFontSize, "reads as 0"},
    {"<FONT size=\"-3\">a</FONT>", 6, mpFontSize, "reads as -3"},
    {"<FONT face=\"x\" size=\"big\">a", 15, mpFontSize, "reads as 0 (from 'big')"},
    // Entities.
    {"a&nbsp;b", 1, mpUnknownEntity, "'&nbsp;' is no entity"},
    {"x &#60; y", 2, mpUnknownEntity, "'&#60;'"},
    {"x &#x3C;", 2, mpUnknownEntity, "'&#x3C;'"},
    {"<#1>&copy;", 4, mpUnknownEntity, "'&copy;'"},  // after the group's "<" and ">" went
    {"&amp;&euro;", 5, mpUnknownEntity, "'&euro;'"},
};

TEST(MarkupProblems, EachKindIsFoundWhereTheEngineReadsIt) {
  for (const TProblemCase& Case : ProblemCases) {
    const std::vector<TMarkupProblem> Problems = MarkupProblems(Case.Text);
    bool Found = false;
    for (const TMarkupProblem& P : Problems)
      if (P.Offset == Case.Offset && P.Kind == Case.Kind) {
        Found = true;
        EXPECT_THAT(P.Message, HasSubstr(Case.Said)) << Case.Text;
        EXPECT_EQ(P.Message.find('\n'), std::string::npos) << Case.Text;
      }
    EXPECT_TRUE(Found) << Case.Text << " wants " << MarkupProblemName(Case.Kind) << " at " << Case.Offset
                       << "; got\n"
                       << Describe(Problems);
  }
}

// Texts written as documented: nothing to say about them.
TEST(MarkupProblems, TextsWrittenAsDocumentedHaveNone) {
  std::vector<std::string> Texts(DemoOrderItems.begin(), DemoOrderItems.end());
  const char* Documented[] = {
      // Every tag, as the markup's documentation writes it.
      "<B>b</B><I>i</I><U>u</U><S>s</S>",
      "<A href=\"name\">value</A>",
      "<FONT face=\"Arial\" size=\"14\" color=\"clRed\" bgcolor=\"clYellow\">a</FONT>b",
      "<FONT color=\"#FF0000\">x</FONT><FONT COLOR=\"clRed\">y</FONT><FONT color=\"clBtnFace\">z",
      "<P align=\"center\">c</P><P align=\"right\" bgcolor=\"clInfoBk\">r</P><P align=\"left\">",
      "<BODY bgcolor=\"clWindow\" background=\"file://tile.png\">x",
      "one<BR>two<H>three<HR>four",
      "intro<BR><UL><LI>one<LI>two<UL><LI>deeper</UL></UL>after",
      // The lists' examples: text before a list shares its first line, as documented.
      "intro<UL><LI>one", "<UL><LI>one<LI>two</UL>", "<LI>outside any list",
      "<IND x=\"40\">indented",
      "H<SUB>2</SUB>O x<SUP>2</SUP> <SHAD>shadow</SHAD> <BLINK>blink</BLINK> <Z>hidden</Z>",
      "<R a=\"90\">up</R>",
      "<IMG src=\"idx:1\"><IMG src=\"ssys:3\"><IMG src=\"lsys:c:\\\"><IMG src=\"ssys:.txt\">",
      "<IMG src=\"res://logo\" align=\"middle\"><IMG src=\"file://c:\\pic.bmp\" width=\"32\" height=\"20\" align=\"top\">",
      "x&lt;y &gt; R&amp;D &quot;q&quot; &LT; AT&T &; a & b",
      "<#12> shows as #12",
      "<U><A href=\"case\">Desktop</A></U> and <A href=\"cpu\">Pentium</a>",
      "</SUB></SUP></SHAD></S></BLINK></FONT></P></R></Z></UL></U></I></B>",
      "x <A href=\"a\">1</A> <A href=\"b\">2</A>",
  };
  Texts.insert(Texts.end(), std::begin(Documented), std::end(Documented));
  for (const std::string& Text : Texts) EXPECT_EQ(Describe(MarkupProblems(Text)), "(none)") << Text;
}

TEST(MarkupProblems, AreInTextOrderWithOffsetsInsideTheText) {
  const std::string Text = "<X>&nbsp;<FONT color=\"red\" size=\"0\">a<A>b";
  const std::vector<TMarkupProblem> Problems = MarkupProblems(Text);
  ASSERT_GE(Problems.size(), 5u) << Describe(Problems);
  for (size_t I = 0; I < Problems.size(); ++I) {
    EXPECT_LT(Problems[I].Offset, Text.size());
    if (I > 0) {
      EXPECT_LE(Problems[I - 1].Offset, Problems[I].Offset);
    }
  }
}

// The check reads the text through the engine's recognition: the tags it
// takes are the tags a measuring DrawMarkup call takes, "<" for "<".
class TTagRecorder : public TTagObserver {
 public:
  std::vector<TMarkupTagAt> Taken;
  void TagTaken(size_t Offset, TTagKind Kind) override { Taken.push_back(TMarkupTagAt{Offset, Kind}); }
};

TEST(MarkupProblems, TakeTheTagsTheEngineTakes) {
  const std::string Texts[] = {
      "Case : <U><A href=\"case\">Desktop</A></U>",
      "<LI>a<LI>b<BR><LI>c<LI><#1>d<LI>",  // second items re-read on the next line, unwrapping once more
      "<#1 <B>x>y<#2>z",
      "a<#<#>>b<FONT color=\"<#FF0000>\">c</FONT><#",
      "<UL><LI>one<LI>two</UL><H>x</P><IMG src=\"idx:0\">",
      "3 < 4 > 2 <B",
      Repeat("<#", 40) + Repeat(">", 20) + "<B>",
      Repeat("<LI><#1>", 30),
  };
  for (const std::string& Text : Texts) {
    TDrawHarness Draw;
    TTagRecorder Recorder;
    Draw.Run(Text, Rect(0, 0, INT32_MAX, 16), maMeasure);
    EXPECT_EQ(MarkupTags(Text), Recorder.Taken) << Text;
  }
}

TEST(MarkupProblems, ImageSourcesThatLoadAFileOrResource) {
  const std::vector<TMarkupImageSource> Sources = MarkupImageSources(
      "<IMG src=\"idx:1\"><IMG src=\"file://a.png\"> <IMG src=\"RES://logo\"><BODY background=\"file://t.png\">");
  ASSERT_EQ(Sources.size(), 3u);
  EXPECT_EQ(Sources[0].Offset, 17u);
  EXPECT_EQ(Sources[0].Name, "a.png");
  EXPECT_FALSE(Sources[0].Resource);
  EXPECT_EQ(Sources[1].Source, "RES://logo");
  EXPECT_EQ(Sources[1].Name, "logo");
  EXPECT_TRUE(Sources[1].Resource);
  EXPECT_EQ(Sources[2].Name, "t.png");
}

// True when Text is well-formed UTF-8 (no character cut short).
bool IsUtf8(std::string_view Text) {
  for (size_t I = 0; I < Text.size();) {
    const unsigned char Lead = static_cast<unsigned char>(Text[I]);
    const size_t Length = Lead < 0x80 ? 1 : (Lead >> 5) == 6 ? 2 : (Lead >> 4) == 14 ? 3 : (Lead >> 3) == 30 ? 4 : 0;
    if (Length == 0 || I + Length > Text.size()) return false;
    for (size_t K = 1; K < Length; ++K)
      if ((static_cast<unsigned char>(Text[I + K]) & 0xC0) != 0x80) return false;
    I += Length;
  }
  return true;
}

// A message quotes at most a few dozen bytes of the text; where the text is
// UTF-8 the quote ends where a character ends, whatever the characters'
// lengths and wherever they begin.
TEST(MarkupProblems, MessagesCutNoCharacterInHalf) {
  const char* Characters[] = {"\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80"};
  for (const char* Character : Characters)
    for (const std::string Pad : {"", "x", "xy", "xyz"}) {
      const std::string Run = Pad + Repeat(Character, 30);
      const std::string Texts[] = {"<" + Run + ">", "<" + Run, "<BLINKK" + Run + ">",
                                   "<FONT color=\"" + Run + "\">", "&" + Run + "&nbsp;"};
      for (const std::string& Text : Texts) {
        const std::vector<TMarkupProblem> Problems = MarkupProblems(Text);
        EXPECT_FALSE(Problems.empty()) << Text;
        for (const TMarkupProblem& P : Problems) EXPECT_TRUE(IsUtf8(P.Message)) << P.Message;
      }
    }
}

// Nothing the fuzz corpus could hold makes the check fail; these are the
// shapes that stress its cursor.
TEST(MarkupProblems, SurviveHostileTexts) {
  const std::string Texts[] = {"<", "</", "<\"", "<A href=\"", "&", "&#", "&#;", "&a", std::string("a\0<\0>", 5),
                               Repeat("<#", 3000) + Repeat(">", 3000), Repeat("<A x y z ", 500) + ">",
                               Repeat("\"", 301) + "<B \">" + Repeat("\"", 3)};
  for (const std::string& Text : Texts)
    for (const TMarkupProblem& P : MarkupProblems(Text)) EXPECT_LT(P.Offset, Text.size()) << Text;
}

}  // namespace
