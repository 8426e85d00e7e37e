/*
 * Builds a fresh form with a filled control for each test, then drives it with window-level mouse
 * and key input and records what its handlers report. SetUp wires the offering handlers to
 * MenuValues and ListValues and the reporting ones to Events. A test usually calls AnswerMenu
 * first and PressAnchor second, because the press does not return until the menu has closed.
 * PressAnchor relies on FindAnchor, which locates an anchor by asking the markup hit test point by
 * point.
 */
#include "tests/support/MenuAnswer.h"
#include "tests/support/DemoOrder.h"
#include "PickerFixture.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "zendry/markup/DrawMarkup.h"

// The extern declaration in the header gives this const external linkage; without it the name
// would be local to this file.
const std::vector<std::string> DemoProcessors = {"Pentium 750", "Pentium 800", "Pentium 900", "Pentium 950",
                                                 "AMD 650",     "AMD 750",     "AMD 900"};

namespace {

const auto& DemoItems = DemoOrderItems;

void Fill(TStrings& Values, const std::vector<std::string>& From) {
  for (const std::string& Value : From) Values.Add(Value);
}

}  // namespace

void PickerTest::SetUp() {
  Form.resize(360, 369);
  Form.move(100, 100);
  Zendry = new TZendry(&Form);
  Zendry->setGeometry(16, 8, 329, 153);
  // The items go in before the headers and levels, which are set by item index.
  for (const char* Item : DemoItems) Zendry->Items().Add(Item);
  Zendry->SetItemHeader(0, true);
  Zendry->SetItemHeader(4, true);
  Zendry->SetItemLevel(5, 1);
  Zendry->SetItemHeader(7, true);
  Client = Zendry->viewport();

  // The maps are searched when the handler runs, so a test may change MenuValues or ListValues
  // after SetUp. For an href that is not in the map, DoPopup and values stay as the control passed
  // them.
  Zendry->OnParamPopup = [this](QObject*, int32_t, const std::string& href, TStrings& values, bool& DoPopup) {
    if (const auto Found = MenuValues.find(href); Found != MenuValues.end()) {
      DoPopup = true;
      Fill(values, Found->second);
    }
  };
  Zendry->OnParamList = [this](QObject*, int32_t, const std::string& href, TStrings& values, bool& DoPopup) {
    if (const auto Found = ListValues.find(href); Found != ListValues.end()) {
      DoPopup = true;
      Fill(values, Found->second);
    }
  };
  Zendry->OnParamSelect = [this](QObject* Sender, int32_t idx, const std::string& href, const std::string& value) {
    EXPECT_EQ(Sender, Zendry);
    Events.push_back("select " + std::to_string(idx) + " " + href + " " + value);
  };
  Zendry->OnParamChanged = [this](QObject* Sender, int32_t idx, const std::string& href, const std::string& oldvalue,
                                  const std::string& newvalue) {
    EXPECT_EQ(Sender, Zendry);
    Events.push_back("changed " + std::to_string(idx) + " " + href + " " + oldvalue + ">" + newvalue);
  };

  Form.show();
  // Later input goes through window handles and the focus window, so the form has to be exposed
  // and active before a test body starts.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
  Form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
}

void PickerTest::TearDown() {
  // A popup left open by a failed test would otherwise take the next test's input.
  if (QWidget* Popup = QApplication::activePopupWidget()) Popup->close();
  QApplication::processEvents();
}

TAnchorSpot PickerTest::FindAnchor(int32_t Index, const std::string& href) {
  const TRect Text = Zendry->TextRect(Index);
  TCanvas& Canvas = Zendry->Canvas();
  // True only when the point lies on an anchor with this very href; HitRect is overwritten on a
  // miss too.
  auto HitAt = [&](int32_t X, int32_t Y, TRect& HitRect) {
    TMarkupOptions Options;
    Options.Images = Zendry->Images();
    Options.X = X;
    Options.Y = Y;
    Options.KeepColors = true;
    Options.Selected = true;
    Options.ShadowOffset = 0;
    Options.LayoutDirection = Zendry->ItemDirection();
    TMarkupResults Results;
    const bool Hit = DrawMarkup(Canvas, Zendry->ItemText(Index), Text, maHitTest, Options, Results);
    HitRect = Results.HitRect;
    return Hit && Results.HitHref == href;
  };
  TAnchorSpot Spot{};
  // Scans the middle row rightwards. If the anchor answers on columns 40 to 79, Left is 40, Inside
  // is at 43 and Right is 80.
  const int32_t Middle = (Text.Top + Text.Bottom) / 2;
  int32_t X = Text.Left;
  TRect HitRect;
  while (X < Text.Right && !HitAt(X, Middle, HitRect)) ++X;
  // An ASSERT cannot be used in a function that returns a value, so after a failure the scan runs
  // on and Left and Right both equal Text.Right.
  EXPECT_LT(X, Text.Right) << "no anchor " << href << " in item " << Index;
  Spot.Left = X;
  Spot.Inside = QPoint(X + 3, Middle);
  // A separate rectangle keeps HitRect as the first hit reported it.
  TRect Ignored;
  while (X < Text.Right && HitAt(X, Middle, Ignored)) ++X;
  Spot.Right = X;
  Spot.HitRect = HitRect;
  // Goes down the column of Inside, so an anchor of three columns or fewer would leave Bottom at
  // Middle.
  int32_t Y = Middle;
  while (Y < Text.Bottom && HitAt(Spot.Inside.x(), Y, Ignored)) ++Y;
  Spot.Bottom = Y;
  return Spot;
}

void PickerTest::PressAnchor(int32_t Index, const std::string& href, Qt::MouseButton Button) {
  const QPoint At = FindAnchor(Index, href).Inside;
  Move(Client, At);
  Press(Client, At, Button);
  Release(Client, At, Button);
}

void PickerTest::Move(QWidget* Widget, QPoint At) {
  QWidget* Top = Widget->window();
  // The event goes to the top-level window, hence the mapping of At into its coordinates.
  QTest::mouseMove(Top->windowHandle(), Widget->mapTo(Top, At));
  QApplication::processEvents();
}

void PickerTest::Press(QWidget* Widget, QPoint At, Qt::MouseButton Button) {
  QWidget* Top = Widget->window();
  QTest::mousePress(Top->windowHandle(), Button, {}, Widget->mapTo(Top, At));
  QApplication::processEvents();
}

void PickerTest::Release(QWidget* Widget, QPoint At, Qt::MouseButton Button) {
  QWidget* Top = Widget->window();
  QTest::mouseRelease(Top->windowHandle(), Button, {}, Widget->mapTo(Top, At));
  QApplication::processEvents();
}

void PickerTest::Click(QWidget* Widget, QPoint At, Qt::MouseButton Button) {
  Press(Widget, At, Button);
  Release(Widget, At, Button);
}

void PickerTest::Key(Qt::Key Key) {
  QWindow* Focus = QGuiApplication::focusWindow();
  // A failure here leaves only this function; the calling test continues.
  ASSERT_NE(Focus, nullptr);
  QTest::keyClick(Focus, Key);
  QApplication::processEvents();
}

void PickerTest::AnswerMenu(std::function<void(QMenu& Menu)> Answer) {
  AnswerActiveMenu(&Form, 500, std::move(Answer));
  // The safety net: whatever the answer did, the menu's loop ends.
  QTimer::singleShot(5000, &Form, [] {
    if (auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      ADD_FAILURE() << "the menu was still open";
      Menu->close();
    }
  });
}

std::vector<std::string> PickerTest::MenuTexts(const QMenu& Menu) {
  std::vector<std::string> Texts;
  for (const QAction* Action : Menu.actions()) Texts.push_back(Action->text().toStdString());
  return Texts;
}

// Both handlers append to one log, which keeps enters and exits in their relative order.
void PickerTest::RecordHover() {
  Zendry->OnParamEnter = [this](QObject*, int32_t idx, const std::string& href, const std::string&) {
    Hover.push_back("enter " + std::to_string(idx) + " " + href);
  };
  Zendry->OnParamExit = [this](QObject*, int32_t idx, const std::string& href, const std::string&) {
    Hover.push_back("exit " + std::to_string(idx) + " " + href);
  };
}

std::vector<std::string> PickerTest::ListEntries() const {
  std::vector<std::string> Entries;
  for (int32_t I = 0; I < List().Count(); ++I) Entries.emplace_back(List().ItemText(I));
  return Entries;
}
