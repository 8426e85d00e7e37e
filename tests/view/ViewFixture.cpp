/*
 * Shows a list, tree or table of markup rows in a real window and lets a test drive it with
 * window-system input. The constructor wires the whole chain: model, view, delegate, then hooks
 * that offer values from the two maps and signals that land in Events as text. A test finds a
 * parameter by its drawn colour, presses there, and then checks Events or the model. The fixture's
 * input methods forward to the ViewInput functions, which serve any view inside any top-level
 * window and let pending events run after each action.
 */
#include "ViewFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QListView>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "tests/support/MenuAnswer.h"
#include "toolkit/controls/Strings.h"

std::string ViewName(TViewKind Kind) {
  switch (Kind) {
    case TViewKind::List: return "List";
    case TViewKind::Tree: return "Tree";
    case TViewKind::Table: return "Table";
  }
  return "?";
}

// All three bounds are strict: (0, 128, 0) passes, while a pixel blended halfway to white, such as
// (128, 192, 128), fails on red and blue.
bool IsParamGreen(QRgb Pixel) { return qGreen(Pixel) > 90 && qRed(Pixel) < 70 && qBlue(Pixel) < 70; }

namespace {

QStandardItem* Item(const QString& Markup) {
  auto* I = new QStandardItem(Markup);
  // Views open an editor only on editable items, so a double click or a key leaves the markup
  // alone.
  I->setEditable(false);
  return I;
}

TResettableModel* MakeModel(TViewKind Kind, QObject* Parent) {
  auto* M = new TResettableModel(Parent);
  const QStringList Rows = {"Case <a href=\"case\">Desktop</a> here", "Plain row",
                            "CPU <a href=\"cpu\">P 650</a> MHz", "Last row"};
  if (Kind == TViewKind::Table) {
    for (const QString& R : Rows) M->appendRow({Item("Row"), Item(R)});
  } else if (Kind == TViewKind::Tree) {
    // The rows hang one level down here, which is why CaseIndex asks for a parent in the tree.
    auto* Group = Item("<b>Group</b>");
    for (const QString& R : Rows) Group->appendRow(Item(R));
    M->appendRow(Group);
  } else {
    for (const QString& R : Rows) M->appendRow(Item(R));
  }
  return M;
}

}  // namespace

ViewFixture::ViewFixture(TViewKind K, QAbstractItemModel* Given) : Kind(K), Window(new QWidget) {
  Model = Given;
  // Standard stays null when the caller brings a model; only the model made here belongs to the
  // window.
  if (!Model) Model = Standard = MakeModel(Kind, Window.get());
  if (Kind == TViewKind::List)
    View = new QListView;
  else if (Kind == TViewKind::Tree)
    View = new QTreeView;
  else
    View = new QTableView;
  auto* Layout = new QVBoxLayout(Window.get());
  Layout->setContentsMargins(10, 10, 10, 10);
  Layout->addWidget(View);
  View->setModel(Model);
  if (auto* Tree = qobject_cast<QTreeView*>(View)) {
    Tree->setHeaderHidden(true);
    // Expanding needs the rows to be there already, so it follows setModel; a collapsed group
    // would leave its rows without a drawn cell.
    Tree->expandAll();
  }
  if (auto* Table = qobject_cast<QTableView*>(View)) Table->setColumnWidth(1, 220);
  Delegate = new TZendryDelegate(View);
  View->setItemDelegate(Delegate);
  // The map is searched at each call, so a test may change the values after construction. An href
  // without an entry leaves DoPopup as it came.
  Delegate->OnParamPopup = [this](QObject*, const QModelIndex&, const std::string& href, TStrings& values,
                                  bool& DoPopup) {
    const auto Found = MenuValues.find(href);
    if (Found == MenuValues.end()) return;
    for (const auto& V : Found->second) values.Add(V);
    DoPopup = true;
  };
  Delegate->OnParamList = [this](QObject*, const QModelIndex&, const std::string& href, TStrings& values,
                                 bool& DoPopup) {
    const auto Found = ListValues.find(href);
    if (Found == ListValues.end()) return;
    for (const auto& V : Found->second) values.Add(V);
    DoPopup = true;
  };
  QObject::connect(Delegate, &TZendryDelegate::paramChanged,
                   [this](const QModelIndex&, const QString& href, const QString& old, const QString& now) {
                     // Picking the second menu entry for the first row reads "changed case
                     // Desktop>Midi tower".
                     Events.push_back("changed " + href.toStdString() + " " + old.toStdString() + ">" +
                                      now.toStdString());
                   });
  QObject::connect(Delegate, &TZendryDelegate::paramClicked, [this](const QModelIndex&, const QString& href) {
    Events.push_back("clicked " + href.toStdString());
  });
  Window->resize(360, 240);
  Window->show();
  // An ASSERT macro returns from its function and cannot stand in a constructor, so a failed wait
  // is recorded and construction goes on.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  Window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  View->setFocus();
  Settle();
}

ViewFixture::~ViewFixture() {
  // A menu or list still open would outlive the window.
  if (QWidget* Popup = QApplication::activePopupWidget()) Popup->close();
  // Members are destroyed after this body, so the events of the closing popup are still handled
  // while the window exists.
  Settle();
}

QModelIndex ViewFixture::CaseIndex() const {
  if (Kind == TViewKind::Tree) return Model->index(0, 0, Model->index(0, 0));
  if (Kind == TViewKind::Table) return Model->index(0, 1);
  return Model->index(0, 0);
}

// The sibling keeps the column and the parent: (0, 1) in the table becomes (1, 1), and in the tree
// it stays under the group.
QModelIndex ViewFixture::PlainIndex() const { return CaseIndex().siblingAtRow(1); }

void ViewFixture::Settle() { ViewInput::Settle(); }

QImage ViewFixture::Grab() const { return ViewInput::Grab(*View); }

QPoint ViewFixture::ParamPixel(const QModelIndex& Index) const { return ViewInput::ParamPixel(*View, Index); }

void ViewFixture::Move(QPoint At) const { ViewInput::Move(*Window, *View, At); }

void ViewFixture::Press(QPoint At, Qt::MouseButton Button) const { ViewInput::Press(*Window, *View, At, Button); }

void ViewFixture::Release(QPoint At, Qt::MouseButton Button) const { ViewInput::Release(*Window, *View, At, Button); }

void ViewFixture::Key(Qt::Key Key, Qt::KeyboardModifiers Mods) const { ViewInput::Key(*Window, Key, Mods); }

namespace ViewInput {

void Settle() {
  // Handling one event may post another, so a single pass could leave work behind; a fixed number
  // of passes also cannot loop forever.
  for (int I = 0; I < 3; ++I) QApplication::processEvents();
}

QImage Grab(const QAbstractItemView& View) {
  // Grabbing the viewport, not the view, makes picture coordinates match visualRect and leaves out
  // the frame and headers.
  return View.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint ParamPixel(const QAbstractItemView& View, const QModelIndex& Index) {
  const QImage Picture = Grab(View);
  const QRect Cell = View.visualRect(Index);
  // Goes column by column from the left, so the result lies at the left edge of the first green
  // text. A cell that is not shown has an empty rectangle, and the loops do not run.
  for (int X = Cell.left(); X <= Cell.right(); ++X)
    for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y)
      if (Picture.valid(X, Y) && IsParamGreen(Picture.pixel(X, Y))) return QPoint(X, Y);
  return QPoint(-1, -1);
}

void Move(QWidget& Top, const QAbstractItemView& View, QPoint At) {
  // Qt drops a move to where the pointer already is (a test before may
  // have left it there): it comes from one pixel aside.
  QTest::mouseMove(Top.windowHandle(), View.viewport()->mapTo(&Top, At + QPoint(1, 0)));
  QTest::mouseMove(Top.windowHandle(), View.viewport()->mapTo(&Top, At));
  Settle();
}

void Press(QWidget& Top, const QAbstractItemView& View, QPoint At, Qt::MouseButton Button) {
  // The event goes to the window, not the widget, so Qt itself decides who receives it. Top must
  // be a shown ancestor of the viewport, or there is no window handle.
  QTest::mousePress(Top.windowHandle(), Button, {}, View.viewport()->mapTo(&Top, At));
  Settle();
}

void Release(QWidget& Top, const QAbstractItemView& View, QPoint At, Qt::MouseButton Button) {
  QTest::mouseRelease(Top.windowHandle(), Button, {}, View.viewport()->mapTo(&Top, At));
  Settle();
}

void Key(QWidget& Top, Qt::Key Key, Qt::KeyboardModifiers Mods) {
  // A person presses the next key once the menu has gone. Offscreen there is
  // no window manager to give the activation back when a popup closes: the
  // test does, as a desktop would.
  QElapsedTimer Clock;
  Clock.start();
  // Waits only for a popup that is still active but already hidden, two seconds at most; a visible
  // popup keeps the key for itself.
  while (QApplication::activePopupWidget() && !QApplication::activePopupWidget()->isVisible() && Clock.elapsed() < 2000)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  if (!QApplication::activePopupWidget() && QGuiApplication::focusWindow() != Top.windowHandle()) {
    Top.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Top));
  }
  QWindow* Focus = QGuiApplication::focusWindow();
  // A failure returns from this function only, and the test that called it runs on.
  ASSERT_NE(Focus, nullptr);
  QTest::keyClick(Focus, Key, Mods);
  Settle();
}

}  // namespace ViewInput

void ViewFixture::AnswerMenu(std::function<void(QMenu& Menu)> Answer) {
  // Call this before the press that opens the menu, because the menu's own loop keeps the press
  // from returning.
  AnswerActiveMenu(Window.get(), 300, std::move(Answer));
}
