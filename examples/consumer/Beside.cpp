/*
 * Builds a throwaway window with two captioned columns, a TZendry and a QListWidget with matching
 * rows, and grabs it into a PNG. The font and palette go to the application first, so both lists
 * take their looks from the same source.
 */
#include "Beside.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

#include "zendry/control/TZendry.h"

namespace {

// A dark palette as desktops give one: light text on dark grounds.
QPalette DarkPalette() {
  QPalette Dark(QColor(0x31, 0x36, 0x3b));
  const QColor Text(0xef, 0xf0, 0xf1);
  // The Disabled group is left out and keeps what QPalette derives from the button colour above.
  for (QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive}) {
    Dark.setColor(Group, QPalette::Base, QColor(0x23, 0x26, 0x29));
    Dark.setColor(Group, QPalette::Text, Text);
    Dark.setColor(Group, QPalette::WindowText, Text);
    Dark.setColor(Group, QPalette::ButtonText, Text);
    Dark.setColor(Group, QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
    Dark.setColor(Group, QPalette::ToolTipText, Text);
    Dark.setColor(Group, QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
  }
  return Dark;
}

// One column: a caption over the list.
QWidget* Column(QWidget* Parent, const QString& Caption, QWidget* List) {
  auto* Box = new QWidget(Parent);
  auto* Layout = new QVBoxLayout(Box);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->addWidget(new QLabel(Caption, Box));
  // The layout reparents List to Box, so Box owns it from here on.
  Layout->addWidget(List);
  return Box;
}

}  // namespace

bool DrawBeside(const QString& File, int Points, bool Dark) {
  QFont Font(QStringLiteral("DejaVu Sans"));
  Font.setPointSize(Points);
  QApplication::setFont(Font);
  if (Dark) QApplication::setPalette(DarkPalette());

  QWidget Window;
  auto* Layout = new QHBoxLayout(&Window);
  auto* Zendry = new TZendry(&Window);  // in the application's font, as its neighbours
  Zendry->SetAutoItemHeight(true);
  Zendry->Items().Add("<B>Breakfast</B>");
  Zendry->Items().Add("Coffee, size : <U><A href=\"size\">Medium</A></U>");
  Zendry->Items().Add("Eggs : <U><A href=\"eggs\">poached</A></U>, H<SUB>2</SUB>O");
  Zendry->Items().Add("Jam, yoghurt, figs");
  Zendry->SetItemHeader(0, true);
  Zendry->SetItemChecked(1, true);
  auto* Peer = new QListWidget(&Window);
  for (const char* Text : {"Coffee, size : Medium", "Eggs : poached, H2O", "Jam, yoghurt, figs"}) {
    auto* Item = new QListWidgetItem(QString::fromUtf8(Text), Peer);
    // An item built with Peer as its parent is already counted, so count() is 1 for the first row:
    // only Coffee is checked, matching row 1 of the TZendry, whose row 0 is the header.
    Item->setCheckState(Peer->count() == 1 ? Qt::Checked : Qt::Unchecked);
  }
  Layout->addWidget(Column(&Window, QStringLiteral("TZendry"), Zendry));
  Layout->addWidget(Column(&Window, QStringLiteral("QListWidget"), Peer));
  Window.resize(Points > 10 ? 620 : 460, Points > 10 ? 200 : 150);
  Window.show();
  // One round of events lets the shown window settle its layout before it is grabbed.
  QApplication::processEvents();
  return Window.grab().save(File, "PNG");
}
