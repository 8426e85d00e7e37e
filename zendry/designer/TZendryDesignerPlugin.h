#pragma once
// The Qt Designer plugin of TZendry: the control in Designer's widget box,
// in a group of its own ("TZendry"), with its published properties in the
// property editor (flags as check boxes, Items as a string list, colours as
// QColors with a name beside each for system colours and clNone: see
// toolkit/controls/DesignColor.h). Designer writes the control's own
// properties with stdset="0", since their writers are SetX rather than
// setX, so uic sets them through QObject::setProperty, which reaches the
// same writers. A form that sets the TColor numbers is written back with
// the QColors and names in their place (initialize).
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class TZendryDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QDesignerCustomWidgetInterface_iid)
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  explicit TZendryDesignerPlugin(QObject* Parent = nullptr);

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  bool isContainer() const override;
  QWidget* createWidget(QWidget* Parent) override;
  bool isInitialized() const override;
  void initialize(QDesignerFormEditorInterface* Core) override;
  QString domXml() const override;

 private:
  bool FInitialized = false;
};
