// Forms made in Designer, opened through the plugin: QUiLoader makes custom
// widgets through the Designer plugins of its plugin path, as Designer's
// form preview does, and sets each stored property through the meta-object.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTest>
#include <QUiLoader>
#include <QWidget>
#include <memory>

namespace {

// A loader that knows no plugins but the one built here.
struct TPluginLoader {
  QUiLoader Loader;
  TPluginLoader() {
    Loader.clearPluginPaths();
    Loader.addPluginPath(QStringLiteral(ZENDRY_DESIGNER_PLUGIN_DIR));
  }
  std::unique_ptr<QWidget> Open(const char* Form) {
    QFile File(QStringLiteral(ZENDRY_SOURCE_DIR "/") + Form);
    if (!File.open(QIODevice::ReadOnly)) return nullptr;
    return std::unique_ptr<QWidget>(Loader.load(&File));
  }
};

// The form's control, Zendry1, when the plugin made it.
QWidget* ControlOf(QWidget& Form) {
  auto* Zendry = Form.findChild<QWidget*>("Zendry1");
  if (!Zendry)
    ADD_FAILURE() << "the form has no Zendry1";
  else if (std::string(Zendry->metaObject()->className()) != "TZendry")
    ADD_FAILURE() << "Zendry1 is a " << Zendry->metaObject()->className() << ", not the plugin's TZendry";
  return Zendry;
}

int CountPixels(const QImage& Image, QRgb Color) {
  int N = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X) N += (Image.pixel(X, Y) & 0xFFFFFF) == (Color & 0xFFFFFF);
  return N;
}

}  // namespace

TEST(DesignerForm, TheLoaderKnowsTheControlFromThePlugin) {
  TPluginLoader Ui;
  EXPECT_TRUE(Ui.Loader.availableWidgets().contains("TZendry"));
}

// The demo's form, previewed: the control comes with the form's settings and
// its nine items, and draws them (the anchors in ParamColor, clGreen).
TEST(DesignerForm, TheDemoFormOpensAndPreviews) {
  TPluginLoader Ui;
  std::unique_ptr<QWidget> Form = Ui.Open("demo/Uzendry.ui");
  ASSERT_TRUE(Form) << Ui.Loader.errorString().toStdString();
  QWidget* Zendry = ControlOf(*Form);
  ASSERT_NE(Zendry, nullptr);
  EXPECT_EQ(Zendry->geometry(), QRect(16, 8, 329, 153));
  const QStringList Items = Zendry->property("Items").toStringList();
  ASSERT_EQ(Items.size(), 9);
  EXPECT_EQ(Items[1], "Case : <U><A href=\"case\">Desktop</A></U>");
  EXPECT_EQ(Zendry->property("HoverColor"), QVariant(0x80000018u));
  EXPECT_EQ(Zendry->property("HoverFontColor"), QVariant(0x0000FFu));  // clRed
  EXPECT_EQ(Zendry->property("ParamColor"), QVariant(0x008000u));
  EXPECT_EQ(Zendry->property("ShadowColor"), QVariant(0xC0C0C0u));
  EXPECT_EQ(Zendry->property("ParamHint"), QVariant(true));
  EXPECT_EQ(Zendry->property("ShowHint"), QVariant(true));

  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  const QImage Shot = Zendry->grab().toImage();
  EXPECT_GT(CountPixels(Shot, qRgb(0, 128, 0)), 50);  // "Desktop", "Pentium 750" ...
}

// A form with the control promoted in Designer (no plugin at design time)
// opens the same way once the plugin is there.
TEST(DesignerForm, APromotedControlsFormOpensThroughThePlugin) {
  TPluginLoader Ui;
  std::unique_ptr<QWidget> Form = Ui.Open("tests/control/ZendryForm.ui");
  ASSERT_TRUE(Form) << Ui.Loader.errorString().toStdString();
  QWidget* Zendry = ControlOf(*Form);
  ASSERT_NE(Zendry, nullptr);
  EXPECT_EQ(Zendry->property("ItemHeight"), QVariant(20));
  EXPECT_EQ(Zendry->property("Flat"), QVariant(false));
  EXPECT_EQ(Zendry->property("Items").toStringList().size(), 2);
}

// The colours as Designer writes them (QColors, names of system colours and
// clNone) give their TColors through the plugin as through uic.
TEST(DesignerForm, TheColoursOfAFormGiveTheirTColors) {
  TPluginLoader Ui;
  std::unique_ptr<QWidget> Form = Ui.Open("tests/control/ZendryColorForm.ui");
  ASSERT_TRUE(Form) << Ui.Loader.errorString().toStdString();
  QWidget* Zendry = ControlOf(*Form);
  ASSERT_NE(Zendry, nullptr);
  EXPECT_EQ(Zendry->property("Color"), QVariant(0x8000000Fu));         // clBtnFace
  EXPECT_EQ(Zendry->property("ParamColor"), QVariant(0x0000FFu));      // red
  EXPECT_EQ(Zendry->property("HoverColor"), QVariant(0x80000018u));    // clInfoBk
  EXPECT_EQ(Zendry->property("HoverFontColor"), QVariant(0x80000017u));  // clInfoText
  EXPECT_EQ(Zendry->property("ShadowColor"), QVariant(0x1FFFFFFFu));   // alpha 0: clNone
}
