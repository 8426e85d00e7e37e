// The Designer plugin as Designer takes it: loaded from its file with
// QPluginLoader, the widget made through QDesignerCustomWidgetInterface and
// its properties set through the meta-object, as the property editor sets
// them. This program links none of the control's libraries: the TZendry it
// sees is the plugin's.
#include <gtest/gtest.h>

#include <QColor>
#include <QMetaProperty>
#include <QPalette>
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
// it: flags as booleans, numbers, texts, Items as a string list (the
// colours: below).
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
      {"ParamHint", true},
      {"ShadowOffset", 2},
      {"ShowSelection", true},
      {"Duplicates", false},
      {"Flat", false},
      {"Sorted", false},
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
  EXPECT_TRUE(Made->setProperty("hoverColorName", "clInfoBk"));
  EXPECT_TRUE(Made->setProperty("Hover", false));
  EXPECT_EQ(Made->property("HoverColor"), QVariant(0x1FFFFFFFu));
  EXPECT_EQ(Made->property("HoverFontColor"), QVariant(0x1FFFFFFFu));
}

// What is stored but has no effect here, and the TColor numbers that the
// QColors stand in for, stay readable and writable (old forms load) but are
// not offered; Ctl3D and ParentFont act, and are.
TEST(DesignerPlugin, StoredOnlyPropertiesAreNotOffered) {
  QDesignerCustomWidgetInterface* Plugin = LoadPlugin();
  ASSERT_NE(Plugin, nullptr);
  QWidget Form;
  QWidget* Made = Plugin->createWidget(&Form);
  const QMetaObject* Meta = Made->metaObject();
  const std::vector<std::pair<const char*, bool>> Cases = {
      {"ImeName", false},     {"ParentShowHint", false}, {"ParentColor", false}, {"ParentCtl3D", false},
      {"Color", false},       {"ParamColor", false},     {"HoverColor", false},  {"HoverFontColor", false},
      {"ShadowColor", false}, {"ParentFont", true},      {"Ctl3D", true},        {"paramColor", true},
      {"paramColorName", true},
  };
  for (const auto& [Name, Designable] : Cases) {
    SCOPED_TRACE(Name);
    const int Index = Meta->indexOfProperty(Name);
    ASSERT_GE(Index, 0);
    EXPECT_EQ(Meta->property(Index).isDesignable(), Designable);
    EXPECT_TRUE(Meta->property(Index).isWritable());
  }
  // Kept in the API, but no property a form could set or the editor offer.
  for (const char* Name : {"ImeMode", "DragMode", "DragCursor", "Align"}) {
    SCOPED_TRACE(Name);
    const int Index = Meta->indexOfProperty(Name);
    EXPECT_TRUE(Index < 0 || !Meta->property(Index).isDesignable());
  }
  // Still read from a form (QUiLoader and uic set it by name).
  EXPECT_TRUE(Made->setProperty("ParamColor", 0x0000FFu));
  EXPECT_EQ(Made->property("paramColor"), QVariant(QColor(255, 0, 0)));
}

// The colours as the property editor sets them: a QColor from the picker,
// or a name for a system colour or clNone; each gives its TColor (RGB
// 00BBGGRR, system 800000nn, clNone 1FFFFFFF) and reads back as written.
TEST(DesignerPlugin, ColoursArePickedAsQColorsOrNamed) {
  QDesignerCustomWidgetInterface* Plugin = LoadPlugin();
  ASSERT_NE(Plugin, nullptr);
  struct TCase {
    const char* Property;
    QVariant Value;
    const char* Stored;
    uint TColor;
    const char* Name;  // what the name beside it then reads
  };
  const std::vector<TCase> Cases = {
      {"paramColor", QColor(255, 0, 0), "ParamColor", 0x0000FFu, "clCustom"},
      {"paramColor", QColor::fromHsv(120, 255, 128), "ParamColor", 0x008000u, "clCustom"},
      {"paramColor", QColor(10, 20, 30, 128), "ParamColor", 0x1E140Au, "clCustom"},  // alpha is dropped
      {"paramColorName", QString("clInfoBk"), "ParamColor", 0x80000018u, "clInfoBk"},
      {"hoverColor", QColor(Qt::transparent), "HoverColor", 0x1FFFFFFFu, "clNone"},
      {"hoverColor", QColor(0, 0, 255, 0), "HoverColor", 0x1FFFFFFFu, "clNone"},
      {"hoverColorName", QString("clHighlight"), "HoverColor", 0x8000000Du, "clHighlight"},
      {"hoverFontColorName", QString("clNone"), "HoverFontColor", 0x1FFFFFFFu, "clNone"},
      {"shadowColor", QColor(128, 128, 128), "ShadowColor", 0x808080u, "clCustom"},
      {"shadowColorName", QString("clBtnShadow"), "ShadowColor", 0x80000010u, "clBtnShadow"},
      {"color", QColor(255, 0, 255), "Color", 0xFF00FFu, "clCustom"},
      {"colorName", QString("clBtnFace"), "Color", 0x8000000Fu, "clBtnFace"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Property) + " " + Case.Value.toString().toStdString());
    QWidget Form;
    QWidget* Made = Plugin->createWidget(&Form);
    // A state the write has to leave: a system colour, or RGB for a name.
    Made->setProperty(Case.Stored, QString(Case.Property).endsWith("Name") ? 0x123456u : 0x80000005u);
    ASSERT_TRUE(Made->setProperty(Case.Property, Case.Value));
    EXPECT_EQ(Made->property(Case.Stored).toUInt(), Case.TColor);
    const QString NameProperty = QString(Case.Property).endsWith("Name") ? Case.Property
                                                                          : QString(Case.Property) + "Name";
    const QMetaProperty Name = Made->metaObject()->property(Made->metaObject()->indexOfProperty(NameProperty.toLatin1()));
    EXPECT_STREQ(Name.enumerator().valueToKey(Made->property(NameProperty.toLatin1()).toInt()), Case.Name);
  }
}

// A system colour reads as its colour in the palette; writing that colour
// back (a form holding it beside the name) keeps the system colour, and
// writing clCustom to the name keeps whatever the colour is.
TEST(DesignerPlugin, WritingTheColourShownKeepsASystemColour) {
  QDesignerCustomWidgetInterface* Plugin = LoadPlugin();
  ASSERT_NE(Plugin, nullptr);
  QWidget Form;
  QWidget* Made = Plugin->createWidget(&Form);
  ASSERT_TRUE(Made->setProperty("paramColorName", "clInfoBk"));
  const QColor Shown = Made->property("paramColor").value<QColor>();
  EXPECT_EQ(Shown, Made->palette().color(QPalette::ToolTipBase));
  ASSERT_TRUE(Made->setProperty("paramColor", Shown));
  EXPECT_EQ(Made->property("ParamColor").toUInt(), 0x80000018u);
  ASSERT_TRUE(Made->setProperty("paramColorName", "clCustom"));
  EXPECT_EQ(Made->property("ParamColor").toUInt(), 0x80000018u);
  // Another colour makes it RGB.
  ASSERT_TRUE(Made->setProperty("paramColor", QColor(1, 2, 3)));
  EXPECT_EQ(Made->property("ParamColor").toUInt(), 0x030201u);
}
