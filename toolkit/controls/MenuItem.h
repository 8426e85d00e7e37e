#pragma once
// TMenuItem: one entry of a TPopupMenu, over a QAction. Its caption shows an
// "&" as the underline of the next character (the entry's mnemonic); "&&"
// shows one "&". Choosing the entry runs OnClick with the entry as Sender.
//
// An entry is owned by the QObject given to its constructor (or by whoever
// deletes it); deleting it takes it out of the menu it is in.

#include <memory>
#include <string>

#include <QObject>

#include "toolkit/controls/InputTypes.h"

class QAction;
class TPopupMenu;

class TMenuItem : public QObject {
  Q_OBJECT

 public:
  explicit TMenuItem(QObject* Owner);
  ~TMenuItem() override;

  std::string Caption() const { return FCaption; }
  void SetCaption(const std::string& Caption);
  bool Enabled() const;
  void SetEnabled(bool Enabled);
  // A check mark beside the entry, in the style's usual look.
  bool Checked() const;
  void SetChecked(bool Checked);
  // The caption as the menu shows it: an "&" that marks a mnemonic gone,
  // "&&" as one "&".
  std::string ShownCaption() const;

  // The menu that holds the entry, or null.
  TPopupMenu* Parent() const { return FMenu; }
  QAction* Action() const { return FAction.get(); }

  // What choosing the entry does: raises OnClick, inside the event boundary.
  virtual void Click();

  TNotifyEvent OnClick;

 private:
  friend class TPopupMenu;
  std::string FCaption;
  std::unique_ptr<QAction> FAction;
  TPopupMenu* FMenu = nullptr;
};
