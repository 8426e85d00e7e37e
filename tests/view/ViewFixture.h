#pragma once
// A window holding one item view (a list, a tree or a table) over a
// QStandardItemModel whose items are markup, drawn by a TZendryDelegate,
// and input through the window system as a person's would come.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QImage>
#include <QMenu>
#include <QStandardItemModel>
#include <QWidget>
#include <gtest/gtest.h>

#include "zendry/view/ZendryDelegate.h"

// A standard model that can also say it was reset, and refuse what the
// view writes into it (Refuse: its setData answers false; the items' own
// setters still change it).
class TResettableModel : public QStandardItemModel {
 public:
  using QStandardItemModel::QStandardItemModel;
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override {
    return !Refuse && QStandardItemModel::setData(Index, Value, Role);
  }
  bool Refuse = false;
};

enum class TViewKind { List, Tree, Table };
std::string ViewName(TViewKind Kind);

class ViewFixture {
 public:
  explicit ViewFixture(TViewKind Kind, QAbstractItemModel* Model = nullptr);
  ~ViewFixture();

  // The model of rows "Case <a href="case">Desktop</a> here", "Plain row", ...
  // under a group row in the tree; in the table the anchors are in column 1.
  QModelIndex CaseIndex() const;
  QModelIndex PlainIndex() const;

  QImage Grab() const;
  // A point of the index's cell drawn in the parameter colour (a shade of
  // green), or (-1, -1).
  QPoint ParamPixel(const QModelIndex& Index) const;

  void Move(QPoint At) const;
  void Press(QPoint At, Qt::MouseButton Button = Qt::LeftButton) const;
  void Release(QPoint At, Qt::MouseButton Button = Qt::LeftButton) const;
  void Click(QPoint At) const { Press(At), Release(At); }
  void Key(Qt::Key Key, Qt::KeyboardModifiers Mods = Qt::NoModifier) const;
  // Answers the menu once it is open, from a timer (it runs its own loop).
  void AnswerMenu(std::function<void(QMenu& Menu)> Answer);
  static void Settle();

  QString Text(const QModelIndex& Index) const { return Index.data().toString(); }

  TViewKind Kind;
  std::unique_ptr<QWidget> Window;
  TResettableModel* Standard = nullptr;
  QAbstractItemModel* Model = nullptr;
  QAbstractItemView* View = nullptr;
  TZendryDelegate* Delegate = nullptr;
  // "changed href old>new" and "clicked href", in order.
  std::vector<std::string> Events;
  // What the hooks offer, by href.
  std::map<std::string, std::vector<std::string>> MenuValues = {{"case", {"Desktop", "Midi tower", "Maxi tower"}}};
  std::map<std::string, std::vector<std::string>> ListValues = {{"cpu", {"P 500", "P 650", "P 750"}}};
};

bool IsParamGreen(QRgb Pixel);

// Input into View inside its top-level window Top, as a person's comes
// through the window system; points are the viewport's.
namespace ViewInput {
QImage Grab(const QAbstractItemView& View);
// A point of the index's cell drawn in the parameter colour, or (-1, -1).
QPoint ParamPixel(const QAbstractItemView& View, const QModelIndex& Index);
void Move(QWidget& Top, const QAbstractItemView& View, QPoint At);
void Press(QWidget& Top, const QAbstractItemView& View, QPoint At, Qt::MouseButton Button = Qt::LeftButton);
void Release(QWidget& Top, const QAbstractItemView& View, QPoint At, Qt::MouseButton Button = Qt::LeftButton);
// A key to the window that has the keyboard (an open list's), once a menu
// that closed has gone; Top takes it back when nothing else has it.
void Key(QWidget& Top, Qt::Key Key, Qt::KeyboardModifiers Mods = Qt::NoModifier);
void Settle();
}  // namespace ViewInput
