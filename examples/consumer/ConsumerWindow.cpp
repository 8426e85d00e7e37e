#include "ConsumerWindow.h"

#include <QVBoxLayout>

TConsumerWindow::TConsumerWindow() {
  setWindowTitle("Zendry consumer");
  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(&FList);
  Layout->addWidget(&FStatus);
  resize(260, 120);

  // Rows as tall as the font needs, whatever font the desktop gives.
  FList.SetAutoItemHeight(true);
  FList.Items().Add("Coffee, size : <U><A href=\"size\">Medium</A></U>");
  FList.Items().Add("<B>Sugar</B>");
  FList.SetItemChecked(0, true);

  // An event: the values of the menu, asked for when the parameter is pressed.
  FList.OnParamPopup = [](QObject*, int32_t, const std::string& href, TStrings& values, bool& DoPopup) {
    if (href != "size") return;
    values.Add("Small");
    values.Add("Medium");
    values.Add("Large");
    DoPopup = true;
  };
  // A signal: the value chosen, once it is written into the item.
  connect(&FList, &TZendry::paramChanged, this,
          [this](int, const QString& href, const QString& oldvalue, const QString& newvalue) {
            FStatus.setText(href + ": " + oldvalue + " -> " + newvalue);
          });
  FStatus.setText("size: " + QString::fromStdString(FList.GetParam("size")));
}
