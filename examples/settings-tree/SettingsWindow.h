#pragma once
// The settings-tree example's window: a tree of grouped settings (a
// QStandardItemModel) and a table of orders (a small model of its own),
// both drawn by TZendryDelegate, whose parameters open a popup menu, a
// drop-down list or toggle on a click; every change is written back into
// the models and shown in the status bar.

#include <QAbstractTableModel>
#include <QMainWindow>
#include <QStandardItemModel>
#include <vector>

class QTableView;
class QTreeView;
class TZendryAccessibleModel;
class TZendryDelegate;

// Orders: one row each, three columns of markup; the status and the shipping
// are parameters.
class TOrderModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TOrderModel(QObject* Parent = nullptr);
  int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& Index, int Role) const override;
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override;
  QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;

 private:
  std::vector<std::vector<QString>> FRows;
};

class TSettingsWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSettingsWindow(QWidget* Parent = nullptr);

  QTreeView* Tree() const { return FTree; }
  QTableView* Table() const { return FTable; }
  QStandardItemModel* Settings() const { return FSettings; }
  TOrderModel* Orders() const { return FOrders; }
  TZendryDelegate* TreeDelegate() const { return FTreeDelegate; }
  TZendryDelegate* TableDelegate() const { return FTableDelegate; }

 private:
  void Hook(TZendryDelegate* Delegate);

  QStandardItemModel* FSettings = nullptr;
  TZendryAccessibleModel* FSettingsNames = nullptr;
  TOrderModel* FOrders = nullptr;
  QTreeView* FTree = nullptr;
  QTableView* FTable = nullptr;
  TZendryDelegate* FTreeDelegate = nullptr;
  TZendryDelegate* FTableDelegate = nullptr;
};
