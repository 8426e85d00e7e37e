// The plugin inside Designer's own form editor (the library Designer is
// made of, run offscreen): a form opened, a colour changed as the property
// editor changes it, the form saved, and the saved form opened again with
// QUiLoader. Each test makes its editor, with the plugin built here among
// the plugins it loads, and ends it while the application is still there.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUiLoader>
#include <QWidget>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QDesignerWidgetBoxInterface>
#include <QtDesigner/QExtensionManager>
#include <memory>

namespace {

class TFormEditor {
 public:
  TFormEditor() {
    // Designer looks for plugins in the "designer" folder of each library
    // path; the plugin is built in one.
    QDir PluginDir(QStringLiteral(ZENDRY_DESIGNER_PLUGIN_DIR));
    PluginDir.cdUp();
    QCoreApplication::addLibraryPath(PluginDir.absolutePath());
    QDesignerComponents::initializeResources();
    Core = QDesignerComponents::createFormEditor(&Owner);
    QDesignerComponents::initializePlugins(Core);
    WidgetBox.reset(QDesignerComponents::createWidgetBox(Core, nullptr));
    Core->setWidgetBox(WidgetBox.get());
    PropertyEditor.reset(QDesignerComponents::createPropertyEditor(Core, nullptr));
    Core->setPropertyEditor(PropertyEditor.get());
    new QDesignerIntegration(Core, &Owner);
  }

  // A form window holding the form of the file, or null.
  QDesignerFormWindowInterface* Open(const QString& Path) {
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) return nullptr;
    return Open(File);
  }

  QDesignerFormWindowInterface* Open(QIODevice& Contents) {
    QDesignerFormWindowInterface* Form = Core->formWindowManager()->createFormWindow();
    QString Error;
    if (!Form->setContents(&Contents, &Error)) {
      ADD_FAILURE() << Error.toStdString();
      return nullptr;
    }
    return Form;
  }

  QDesignerPropertySheetExtension* SheetOf(QWidget* Widget) const {
    return qt_extension<QDesignerPropertySheetExtension*>(Core->extensionManager(), Widget);
  }

  QObject Owner;
  QDesignerFormEditorInterface* Core = nullptr;
  std::unique_ptr<QDesignerWidgetBoxInterface> WidgetBox;
  std::unique_ptr<QDesignerPropertyEditorInterface> PropertyEditor;
};

QWidget* ControlIn(QDesignerFormWindowInterface& Form) {
  auto* Zendry = Form.mainContainer()->findChild<QWidget*>("Zendry1");
  if (Zendry && std::string(Zendry->metaObject()->className()) != "TZendry") return nullptr;
  return Zendry;
}

// The named properties that a saved form sets on its Zendry1.
QStringList SavedProperties(const QString& Xml) {
  QStringList Names;
  const qsizetype Begin = Xml.indexOf("name=\"Zendry1\"");
  const qsizetype End = Xml.indexOf("</widget>", Begin);
  for (qsizetype At = Xml.indexOf("<property name=\"", Begin); At >= 0 && At < End;
       At = Xml.indexOf("<property name=\"", At + 1)) {
    const qsizetype From = At + 16;
    Names << Xml.mid(From, Xml.indexOf('"', From) - From);
  }
  return Names;
}

// A saved form loaded as an application loads it, with the plugin built
// here; null, with the loader's error reported, when it does not load.
std::unique_ptr<QWidget> LoadSaved(const QString& Saved) {
  QUiLoader Loader;
  Loader.clearPluginPaths();
  Loader.addPluginPath(QStringLiteral(ZENDRY_DESIGNER_PLUGIN_DIR));
  QByteArray Bytes = Saved.toUtf8();
  QBuffer Buffer(&Bytes);
  std::unique_ptr<QWidget> Loaded(Loader.load(&Buffer));
  if (!Loaded) ADD_FAILURE() << Loader.errorString().toStdString();
  return Loaded;
}

}  // namespace

// The property editor offers the QColors and their names, and neither the
// TColor numbers nor what is only stored (nor what only the API holds);
// Ctl3D and ParentFont stay.
TEST(DesignerEditor, ThePropertySheetOffersTheQColors) {
  TFormEditor Editor;
  QDesignerFormWindowInterface* Form = Editor.Open(QStringLiteral(ZENDRY_SOURCE_DIR "/demo/Uzendry.ui"));
  ASSERT_NE(Form, nullptr);
  QWidget* Zendry = ControlIn(*Form);
  ASSERT_NE(Zendry, nullptr);
  QDesignerPropertySheetExtension* Sheet = Editor.SheetOf(Zendry);
  ASSERT_NE(Sheet, nullptr);
  const std::vector<std::pair<const char*, bool>> Cases = {
      {"paramColor", true},      {"paramColorName", true},     {"hoverColor", true},
      {"hoverColorName", true},  {"hoverFontColor", true},     {"hoverFontColorName", true},
      {"shadowColor", true},     {"shadowColorName", true},    {"color", true},
      {"colorName", true},       {"Ctl3D", true},              {"ParentFont", true},
      {"ParamColor", false},     {"HoverColor", false},        {"HoverFontColor", false},
      {"ShadowColor", false},    {"Color", false},             {"ImeName", false},
      {"ParentShowHint", false}, {"ParentColor", false},       {"ParentCtl3D", false},
  };
  for (const auto& [Name, Visible] : Cases) {
    SCOPED_TRACE(Name);
    const int Index = Sheet->indexOf(QLatin1String(Name));
    ASSERT_GE(Index, 0);
    EXPECT_EQ(Sheet->isVisible(Index), Visible);
  }
  for (const char* Name : {"ImeMode", "DragMode", "DragCursor", "Align"}) {
    SCOPED_TRACE(Name);
    const int Index = Sheet->indexOf(QLatin1String(Name));
    EXPECT_TRUE(Index < 0 || !Sheet->isVisible(Index));
  }
  EXPECT_EQ(Sheet->property(Sheet->indexOf("paramColor")).value<QColor>(), QColor(0, 128, 0));
  delete Form;
}

// The demo's form, made before the QColors, opened, one colour picked and
// one made clNone, saved: Designer writes the QColors and names, no TColor,
// and the saved form gives the TColors the author chose and the others as
// they were.
TEST(DesignerEditor, ASavedFormWritesOnlyTheQColorsAndGivesTheSameTColors) {
  TFormEditor Editor;
  QDesignerFormWindowInterface* Form = Editor.Open(QStringLiteral(ZENDRY_SOURCE_DIR "/demo/Uzendry.ui"));
  ASSERT_NE(Form, nullptr);
  QWidget* Zendry = ControlIn(*Form);
  ASSERT_NE(Zendry, nullptr);
  Form->cursor()->setWidgetProperty(Zendry, "paramColor", QColor(0, 0, 255));
  Form->cursor()->setWidgetProperty(Zendry, "shadowColor", QColor(Qt::transparent));
  const QString Saved = Form->contents();
  delete Form;

  const QStringList Written = SavedProperties(Saved);
  for (const char* TColorProperty : {"ParamColor", "HoverColor", "HoverFontColor", "ShadowColor", "Color"})
    EXPECT_FALSE(Written.contains(TColorProperty)) << TColorProperty;
  for (const char* Edited : {"paramColor", "paramColorName", "hoverColor", "hoverColorName", "hoverFontColorName",
                             "shadowColor", "shadowColorName"})
    EXPECT_TRUE(Written.contains(Edited)) << Edited;

  const std::unique_ptr<QWidget> Loaded = LoadSaved(Saved);
  ASSERT_TRUE(Loaded);
  QWidget* Again = Loaded->findChild<QWidget*>("Zendry1");
  ASSERT_NE(Again, nullptr);
  EXPECT_EQ(Again->property("ParamColor").toUInt(), 0xFF0000u);      // the blue picked
  EXPECT_EQ(Again->property("ShadowColor").toUInt(), 0x1FFFFFFFu);   // clNone
  EXPECT_EQ(Again->property("HoverColor").toUInt(), 0x80000018u);    // clInfoBk, as it was
  EXPECT_EQ(Again->property("HoverFontColor").toUInt(), 0x0000FFu);  // clRed, as it was
  EXPECT_EQ(Again->property("Color").toUInt(), 0x80000005u);         // clWindow, never set
}

// A TColor that neither a QColor nor a name gives back (a system colour past
// clInfoBk, set as a number in a form made by hand) is written as it is,
// beside the QColors and names of the others, and loads as it was.
TEST(DesignerEditor, AColourTheQColorCannotGiveIsWrittenAsItsTColor) {
  QFile Demo(QStringLiteral(ZENDRY_SOURCE_DIR "/demo/Uzendry.ui"));
  ASSERT_TRUE(Demo.open(QIODevice::ReadOnly));
  QByteArray Text = Demo.readAll();
  const QByteArray Param = "<property name=\"ParamColor\" stdset=\"0\"><UInt>32768</UInt></property>";
  ASSERT_TRUE(Text.contains(Param));
  Text.replace(Param, "<property name=\"ParamColor\" stdset=\"0\"><UInt>2147483677</UInt></property>");
  QBuffer Contents(&Text);
  ASSERT_TRUE(Contents.open(QIODevice::ReadOnly));

  TFormEditor Editor;
  QDesignerFormWindowInterface* Form = Editor.Open(Contents);
  ASSERT_NE(Form, nullptr);
  QWidget* Zendry = ControlIn(*Form);
  ASSERT_NE(Zendry, nullptr);
  ASSERT_EQ(Zendry->property("ParamColor").toUInt(), 0x8000001Du);
  const QString Saved = Form->contents();
  delete Form;

  const QStringList Written = SavedProperties(Saved);
  EXPECT_TRUE(Written.contains("ParamColor"));
  EXPECT_FALSE(Written.contains("paramColor"));
  EXPECT_FALSE(Written.contains("paramColorName"));
  EXPECT_FALSE(Written.contains("HoverColor"));
  EXPECT_TRUE(Written.contains("hoverColorName"));

  const std::unique_ptr<QWidget> Loaded = LoadSaved(Saved);
  ASSERT_TRUE(Loaded);
  QWidget* Again = Loaded->findChild<QWidget*>("Zendry1");
  ASSERT_NE(Again, nullptr);
  EXPECT_EQ(Again->property("ParamColor").toUInt(), 0x8000001Du);
  EXPECT_EQ(Again->property("HoverColor").toUInt(), 0x80000018u);
}
