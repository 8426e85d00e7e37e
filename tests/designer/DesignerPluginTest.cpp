// The Designer plugin as Designer takes it: loaded from its file with
// QPluginLoader, the widget made through QDesignerCustomWidgetInterface and
// its properties set through the meta-object, as the property editor sets
// them. This program links none of the control's libraries: the TZendry it
// sees is the plugin's.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QPluginLoader>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <map>
#include <memory>

namespace {

QDesignerCustomWidgetInterface* LoadPlugin() {
  static QPluginLoader Loader(QStringLiteral(ZENDRY_DESIGNER_PLUGIN));
  if (!Loader.load()) ADD_FAILURE() << Loader.errorString().toStdString();
  return qobject_cast<QDesignerCustomWidgetInterface*>(Loader.instance());
}

// The <widget> and <customwidget> of the plugin's domXml, as Designer reads them.
struct TDomXml {
  std::map<QString, QString> Widget;        // attributes of <widget>
  std::map<QString, QString> CustomWidget;  // child elements of <customwidget>
  QString Error;
};

TDomXml ReadDomXml(const QString& Xml) {
  TDomXml Dom;
  QXmlStreamReader Reader(Xml);
  bool InCustomWidget = false;
  while (!Reader.atEnd()) {
    Reader.readNext();
    if (Reader.isStartElement()) {
      if (Reader.name() == u"widget" && Dom.Widget.empty())
        for (const QXmlStreamAttribute& A : Reader.attributes()) Dom.Widget[A.name().toString()] = A.value().toString();
      else if (Reader.name() == u"customwidget")
        InCustomWidget = true;
      else if (InCustomWidget)
        Dom.CustomWidget[Reader.name().toString()] = Reader.readElementText();
    } else if (Reader.isEndElement() && Reader.name() == u"customwidget") {
      InCustomWidget = false;
    }
  }
  if (Reader.hasError()) Dom.Error = Reader.errorString();
  return Dom;
}

}  // namespace

TEST(DesignerPlugin, DescribesTheControlForTheWidgetBox) {
  QDesignerCustomWidgetInterface* Plugin = LoadPlugin();
  ASSERT_NE(Plugin, nullptr);
  EXPECT_EQ(Plugin->name(), "TZendry");
  EXPECT_EQ(Plugin->group(), "TZendry");
  EXPECT_EQ(Plugin->includeFile(), "zendry/control/TZendry.h");
  EXPECT_FALSE(Plugin->isContainer());
  EXPECT_FALSE(Plugin->icon().isNull());
  EXPECT_FALSE(Plugin->toolTip().isEmpty());

  // Designer initializes each plugin once, before it asks for widgets.
  Plugin->initialize(nullptr);
  EXPECT_TRUE(Plugin->isInitialized());
}

// Designer takes the new widget's name and starting geometry from domXml and
// writes its <customwidget> entry into every form that uses it: the class,
// the header and the base class must agree with the plugin and the widget.
TEST(DesignerPlugin, DomXmlNamesTheClassItsHeaderAndItsBase) {
  QDesignerCustomWidgetInterface* Plugin = LoadPlugin();
  ASSERT_NE(Plugin, nullptr);
  const TDomXml Dom = ReadDomXml(Plugin->domXml());
  ASSERT_TRUE(Dom.Error.isEmpty()) << Dom.Error.toStdString();
  EXPECT_EQ(Dom.Widget.at("class"), Plugin->name());
  EXPECT_EQ(Dom.Widget.at("name"), "Zendry1");
  EXPECT_EQ(Dom.CustomWidget.at("class"), Plugin->name());
  EXPECT_EQ(Dom.CustomWidget.at("header"), Plugin->includeFile());

  QWidget Form;
  std::unique_ptr<QWidget> Made(Plugin->createWidget(&Form));
  EXPECT_TRUE(Made->inherits(Dom.CustomWidget.at("extends").toLatin1().constData()));
}

TEST(DesignerPlugin, CreatesTheControlOnTheForm) {
  QDesignerCustomWidgetInterface* Plugin = LoadPlugin();
  ASSERT_NE(Plugin, nullptr);
  QWidget Form;
  QWidget* Made = Plugin->createWidget(&Form);
  ASSERT_NE(Made, nullptr);
  EXPECT_STREQ(Made->metaObject()->className(), "TZendry");
  EXPECT_EQ(Made->parentWidget(), &Form);
  // The control's defaults, which the property editor shows as unchanged.
  EXPECT_EQ(Made->property("Flat"), QVariant(true));
  EXPECT_EQ(Made->property("ParamColor"), QVariant(0x008000u));
  EXPECT_EQ(Made->property("ItemHeight"), QVariant(16));
}

// Every property a form sets, of each type the property editor offers for
// it: colours as unsigned TColor values (RGB 00BBGGRR, a system colour
// 800000nn), flags as booleans, numbers, texts, Items as a string list.
TEST(DesignerPlugin, ThePropertyEditorSetsEveryPublishedProperty) {
  QDesignerCustomWidgetInterface* Plugin = LoadPlugin();
  ASSERT_NE(Plugin, nullptr);
  QWidget Form;
  QWidget* Made = Plugin->createWidget(&Form);
  const QStringList Items{"Case : <A href=\"case\">Desktop</A>", "<B>Software</B>"};
  const std::vector<std::pair<const char*, QVariant>> Cases = {
      {"Items", Items},
      {"ItemIndex", 1},
      {"ItemHeight", 20},
      {"AllowGrayed", true},
      {"HoverColor", 0x80000018u},  // clInfoBk
      {"HoverFontColor", 0x0000FFu},
      {"ParamColor", 0xFF0000u},
      {"ParamHint", true},
      {"ShadowColor", 0xC0C0C0u},
      {"ShadowOffset", 2},
      {"ShowSelection", true},
      {"Duplicates", false},
      {"Flat", false},
      {"Sorted", false},
      {"Color", 0x80000005u},  // clWindow
      {"Ctl3D", false},
      {"ShowHint", true},
      {"Hint", QString("Choose the parts")},
      {"TabOrder", 3},
  };
  for (const auto& [Name, Value] : Cases) {
    SCOPED_TRACE(Name);
    const QMetaObject* Meta = Made->metaObject();
    const int Index = Meta->indexOfProperty(Name);
    ASSERT_GE(Index, 0);
    const QMetaProperty Property = Meta->property(Index);
    EXPECT_TRUE(Property.isDesignable());
    EXPECT_TRUE(Property.isWritable());
    EXPECT_EQ(Property.metaType(), Value.metaType());
    EXPECT_TRUE(Made->setProperty(Name, Value));
    EXPECT_EQ(Made->property(Name), Value);
  }
  // The writers themselves ran: Hover off clears both hover colours.
  EXPECT_TRUE(Made->setProperty("Hover", false));
  EXPECT_EQ(Made->property("HoverColor"), QVariant(0x1FFFFFFFu));
  EXPECT_EQ(Made->property("HoverFontColor"), QVariant(0x1FFFFFFFu));
}
