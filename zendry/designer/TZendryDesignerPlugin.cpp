#include "zendry/designer/TZendryDesignerPlugin.h"

#include <QMetaProperty>
#include <QPainter>
#include <QPixmap>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

#include "zendry/control/TZendry.h"

TZendryDesignerPlugin::TZendryDesignerPlugin(QObject* Parent) : QObject(Parent) {}

QString TZendryDesignerPlugin::name() const { return QStringLiteral("TZendry"); }

QString TZendryDesignerPlugin::group() const { return QStringLiteral("TZendry"); }

QString TZendryDesignerPlugin::toolTip() const {
  return QStringLiteral("Check list box of markup items with parameters");
}

QString TZendryDesignerPlugin::whatsThis() const {
  return QStringLiteral(
      "A check list box whose items are lines of markup (<B>, <I>, <FONT>, <IMG> ...) with "
      "parameters, anchors <A href=\"name\">value</A> that the user points at, clicks and "
      "changes from a popup menu or a drop-down list.");
}

QString TZendryDesignerPlugin::includeFile() const { return QStringLiteral("zendry/control/TZendry.h"); }

// A check box beside two lines of text, the second one a parameter.
QIcon TZendryDesignerPlugin::icon() const {
  QPixmap Picture(22, 22);
  Picture.fill(Qt::white);
  QPainter Painter(&Picture);
  Painter.setPen(Qt::black);
  Painter.drawRect(2, 5, 6, 6);
  Painter.drawLine(3, 8, 5, 10);
  Painter.drawLine(5, 10, 8, 5);
  Painter.fillRect(11, 7, 9, 2, Qt::black);
  Painter.drawRect(2, 14, 6, 6);
  Painter.fillRect(11, 16, 9, 2, QColor(0, 128, 0));
  return QIcon(Picture);
}

bool TZendryDesignerPlugin::isContainer() const { return false; }

QWidget* TZendryDesignerPlugin::createWidget(QWidget* Parent) { return new TZendry(Parent); }

bool TZendryDesignerPlugin::isInitialized() const { return FInitialized; }

namespace {

// Each TColor property with the QColor and the name that Designer edits for it.
struct TDesignColorProperties {
  const char* Stored;
  const char* Color;
  const char* Name;
};
constexpr TDesignColorProperties DesignColors[] = {
    {"Color", "color", "colorName"},
    {"ParamColor", "paramColor", "paramColorName"},
    {"HoverColor", "hoverColor", "hoverColorName"},
    {"HoverFontColor", "hoverFontColor", "hoverFontColorName"},
    {"ShadowColor", "shadowColor", "shadowColorName"},
};

// Whether the QColor and the name of P give back the TColor Control holds:
// an RGB colour (the QColor gives it), or one the name stands for (a system
// colour up to clInfoBk, clNone). Any other number, a system colour past
// clInfoBk say, only the TColor itself can hold.
bool QColorAndNameHold(const QObject& Control, const TDesignColorProperties& P) {
  const uint Stored = Control.property(P.Stored).toUInt();
  if ((Stored & 0xFF000000u) == 0) return true;
  const QMetaObject* Meta = Control.metaObject();
  const int Name = Meta->indexOfProperty(P.Name);
  if (Name < 0) return false;
  const char* Key = Meta->property(Name).enumerator().valueToKey(Control.property(P.Name).toInt());
  return Key && qstrcmp(Key, "clCustom") != 0;
}

// A form that sets a TColor property (one made before the QColors, or by
// hand) is written back with the QColor and the name in its place, where
// they give the same TColor: Designer writes the properties marked changed.
void WriteColoursAsQColors(QDesignerFormEditorInterface* Core, QWidget* Root) {
  if (!Root) return;
  QList<TZendry*> Controls = Root->findChildren<TZendry*>();
  if (auto* Self = qobject_cast<TZendry*>(Root)) Controls.append(Self);
  for (TZendry* Control : Controls) {
    auto* Sheet = qt_extension<QDesignerPropertySheetExtension*>(Core->extensionManager(), Control);
    if (!Sheet) continue;
    for (const TDesignColorProperties& P : DesignColors) {
      const int Stored = Sheet->indexOf(QLatin1String(P.Stored));
      if (Stored < 0 || !Sheet->isChanged(Stored) || !QColorAndNameHold(*Control, P)) continue;
      Sheet->setChanged(Stored, false);
      for (const char* Edited : {P.Color, P.Name})
        if (const int Index = Sheet->indexOf(QLatin1String(Edited)); Index >= 0) Sheet->setChanged(Index, true);
    }
  }
}

}  // namespace

// Once per form editor. Designer has one; a program may make another after
// the first has gone, and the plugin's one instance outlives both, so it
// reads as not initialized again when its form editor goes.
void TZendryDesignerPlugin::initialize(QDesignerFormEditorInterface* Core) {
  if (FInitialized) return;
  FInitialized = true;
  if (!Core || !Core->formWindowManager()) return;
  connect(Core, &QObject::destroyed, this, [this] { FInitialized = false; });
  // Forms opened (their main container set) and controls pasted into one.
  connect(Core->formWindowManager(), &QDesignerFormWindowManagerInterface::formWindowAdded, this,
          [Core](QDesignerFormWindowInterface* Form) {
            connect(Form, &QDesignerFormWindowInterface::mainContainerChanged, Form,
                    [Core](QWidget* Main) { WriteColoursAsQColors(Core, Main); });
            connect(Form, &QDesignerFormWindowInterface::widgetManaged, Form,
                    [Core](QWidget* Widget) { WriteColoursAsQColors(Core, Widget); });
          });
}

// What a new TZendry on a form starts with, and what Designer writes into the
// form's list of custom widgets.
QString TZendryDesignerPlugin::domXml() const {
  return QStringLiteral(
      "<ui language=\"c++\" displayname=\"TZendry\">\n"
      " <widget class=\"TZendry\" name=\"Zendry1\">\n"
      "  <property name=\"geometry\">\n"
      "   <rect><x>0</x><y>0</y><width>200</width><height>120</height></rect>\n"
      "  </property>\n"
      " </widget>\n"
      " <customwidgets>\n"
      "  <customwidget>\n"
      "   <class>TZendry</class>\n"
      "   <extends>QAbstractScrollArea</extends>\n"
      "   <header>zendry/control/TZendry.h</header>\n"
      "  </customwidget>\n"
      " </customwidgets>\n"
      "</ui>\n");
}
