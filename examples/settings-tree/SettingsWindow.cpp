/*
 * Builds a window with two item views over markup text and wires their parameters to one lookup
 * table. Choices maps a parameter's href to the way its value is picked and the values on offer.
 * Hook gives both delegates the same handlers, which consult that table and leave alone an href of
 * another kind. The delegate's paramChanged signal then brings the old and new value to the status
 * bar. TOrderModel keeps the orders as markup strings and accepts changes outside its first
 * column.
 */
#include "SettingsWindow.h"

#include <QHeaderView>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTreeView>
#include <map>
#include <string>

#include "toolkit/controls/Strings.h"
#include "zendry/view/ZendryAccessibleModel.h"
#include "zendry/view/ZendryDelegate.h"

namespace {

// What each parameter offers: a menu, a list, or a toggle between two values.
enum class TPicker { Menu, List, Toggle };
// A Toggle entry needs at least two values, because the click handler in Hook reads the first two
// without checking.
struct TChoices {
  TPicker Picker;
  std::vector<std::string> Values;
};

// The table is built on the first call and shared by both views, so an href means the same choices
// in the tree and in the orders.
const std::map<std::string, TChoices>& Choices() {
  static const std::map<std::string, TChoices> Table = {
      {"theme", {TPicker::Menu, {"Light", "Dark", "Follow the system"}}},
      {"size", {TPicker::List, {"8 pt", "9 pt", "10 pt", "11 pt", "12 pt", "14 pt", "16 pt", "20 pt"}}},
      {"anim", {TPicker::Toggle, {"on", "off"}}},
      {"proxy", {TPicker::Menu, {"None", "System", "Manual"}}},
      {"timeout", {TPicker::List, {"5", "10", "30", "60", "120"}}},
      {"stats", {TPicker::Toggle, {"never", "weekly"}}},
      {"history", {TPicker::List, {"1 day", "7 days", "30 days", "90 days", "forever"}}},
      {"status", {TPicker::Menu, {"Ordered", "Packed", "Shipped", "Delivered"}}},
      {"ship", {TPicker::List, {"Post", "Courier", "Pick-up"}}},
  };
  return Table;
}

// The returned item has no owner until appendRow hands it to a parent item or to the model.
QStandardItem* Setting(const QString& Markup, bool Checkable = false, bool Checked = false) {
  auto* Item = new QStandardItem(Markup);
  Item->setEditable(false);
  if (Checkable) {
    Item->setCheckable(true);
    Item->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
  }
  return Item;
}

}  // namespace

TOrderModel::TOrderModel(QObject* Parent) : QAbstractTableModel(Parent) {
  FRows = {
      {"<b>#1001</b> Desk lamp", "<a href=\"status\">Packed</a>", "by <a href=\"ship\">Courier</a>"},
      {"<b>#1002</b> Office chair, <i>grey</i>", "<a href=\"status\">Ordered</a>", "by <a href=\"ship\">Post</a>"},
      {"<b>#1003</b> Monitor arm", "<a href=\"status\">Shipped</a>", "by <a href=\"ship\">Post</a>"},
      {"<b>#1004</b> Keyboard &amp; mouse", "<a href=\"status\">Delivered</a>", "by <a href=\"ship\">Pick-up</a>"},
  };
}

// A valid parent is a cell, and cells have no children: answering 0 there keeps the model a flat
// table.
int TOrderModel::rowCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : int(FRows.size()); }
int TOrderModel::columnCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : 3; }

QVariant TOrderModel::data(const QModelIndex& Index, int Role) const {
  // Both roles give the raw markup, tags included; other roles get an empty QVariant.
  if (!Index.isValid() || (Role != Qt::DisplayRole && Role != Qt::EditRole)) return QVariant();
  return FRows[size_t(Index.row())][size_t(Index.column())];
}

bool TOrderModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
  // Only the status and the shipping change; the order itself is fixed.
  if (!Index.isValid() || Role != Qt::DisplayRole || Index.column() == 0) return false;
  FRows[size_t(Index.row())][size_t(Index.column())] = Value.toString();
  // Views repaint a cell on this signal, so it follows the store and not the other way round.
  Q_EMIT dataChanged(Index, Index, {Role});
  return true;
}

QVariant TOrderModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
  if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole) return QVariant();
  static const char* const Names[] = {"Order", "Status", "Shipping"};
  return Section >= 0 && Section < 3 ? QString(Names[Section]) : QVariant();
}

// Without ItemIsEditable the views open no text editor over the markup.
Qt::ItemFlags TOrderModel::flags(const QModelIndex& Index) const {
  return Index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

TSettingsWindow::TSettingsWindow(QWidget* Parent) : QMainWindow(Parent) {
  setWindowTitle("Settings");
  FSettings = new QStandardItemModel(this);
  auto* Display = Setting("<b>Display</b>");
  Display->appendRow(Setting("Theme: <a href=\"theme\">Light</a>"));
  Display->appendRow(Setting("Font size <a href=\"size\">10 pt</a>"));
  Display->appendRow(Setting("Animations are <a href=\"anim\">on</a>"));
  Display->appendRow(Setting("Show the <i>toolbar</i>", true, true));
  auto* Network = Setting("<b>Network</b>");
  Network->appendRow(Setting("Proxy: <a href=\"proxy\">System</a>"));
  Network->appendRow(Setting("Give up after <a href=\"timeout\">30</a> seconds"));
  Network->appendRow(Setting("Work <font color=\"clGray\">offline</font>", true, false));
  auto* Privacy = Setting("<b>Privacy</b>");
  Privacy->appendRow(Setting("Send usage statistics <a href=\"stats\">never</a>"));
  Privacy->appendRow(Setting("Keep the history for <a href=\"history\">30 days</a>"));
  Privacy->appendRow(Setting("Clear cookies on exit", true, true));
  FSettings->appendRow(Display);
  FSettings->appendRow(Network);
  FSettings->appendRow(Privacy);

  // The tree reads accessible names through the proxy: the plain text.
  FSettingsNames = new TZendryAccessibleModel(this);
  // The tree's indexes belong to this proxy, not to FSettings, and need mapping before use with
  // the source model.
  FSettingsNames->setSourceModel(FSettings);
  FTree = new QTreeView;
  FTree->setHeaderHidden(true);
  FTree->setModel(FSettingsNames);
  FTreeDelegate = new TZendryDelegate(FTree);
  FTree->setItemDelegate(FTreeDelegate);
  // Expands the groups present now, so it has to come after the model is filled and set.
  FTree->expandAll();

  FOrders = new TOrderModel(this);
  FTable = new QTableView;
  FTable->setModel(FOrders);
  FTable->verticalHeader()->hide();
  FTableDelegate = new TZendryDelegate(FTable);
  FTable->setItemDelegate(FTableDelegate);
  FTable->horizontalHeader()->setStretchLastSection(true);
  FTable->setColumnWidth(0, 150);
  FTable->setColumnWidth(1, 80);

  Hook(FTreeDelegate);
  Hook(FTableDelegate);

  // The views were made without a parent; the splitter takes them over, and the window takes the
  // splitter.
  auto* Split = new QSplitter;
  Split->addWidget(FTree);
  Split->addWidget(FTable);
  Split->setSizes({260, 380});
  setCentralWidget(Split);
  statusBar()->showMessage("Point at a green value and press it");
  resize(660, 300);
}

// Fill makes one handler per kind. Each captures Wanted by value, since the handlers outlive this
// call. For "theme" the menu handler adds three values and sets DoPopup, while the list handler
// returns with its arguments untouched.
void TSettingsWindow::Hook(TZendryDelegate* Delegate) {
  auto Fill = [](TPicker Wanted) {
    return [Wanted](QObject*, const QModelIndex&, const std::string& href, TStrings& values, bool& DoPopup) {
      const auto Found = Choices().find(href);
      if (Found == Choices().end() || Found->second.Picker != Wanted) return;
      for (const std::string& Value : Found->second.Values) values.Add(Value);
      DoPopup = true;
    };
  };
  Delegate->OnParamPopup = Fill(TPicker::Menu);
  Delegate->OnParamList = Fill(TPicker::List);
  Delegate->OnParamClick = [](QObject*, const QModelIndex&, const std::string& href, std::string& value) {
    const auto Found = Choices().find(href);
    if (Found == Choices().end() || Found->second.Picker != TPicker::Toggle) return;
    const auto& Two = Found->second.Values;
    // "on" becomes "off"; a value that is not the first one, even one missing from the table,
    // becomes the first.
    value = value == Two[0] ? Two[1] : Two[0];
  };
  connect(Delegate, &TZendryDelegate::paramChanged, this,
          [this](const QModelIndex&, const QString& href, const QString& oldvalue, const QString& newvalue) {
            // The three-argument arg() replaces all markers in one pass, so a percent sign inside
            // a value is not taken for a marker. Example: "anim: on -> off".
            statusBar()->showMessage(QString("%1: %2 -> %3").arg(href, oldvalue, newvalue));
          });
}
