#pragma once
// Handing control away. Whenever a control calls out (an application's
// handler, the slots of a signal, a nested event loop: a popup menu, a modal
// dialog), whoever runs may delete the control: directly, or through a
// deferred delete that the nested loop carries out. The control then must
// not touch anything of itself any more, and the handler it was running
// (a std::function that the control held) must not be destroyed under it.
//
// THandOff is the one guard for that: made before the call, it tells
// afterwards whether the object still exists, and it calls handlers through
// a copy, so that a handler deleting its control runs to its end.
//
//   const THandOff Self(this);
//   if (!Self.Call(OnSomething, this, Args)) return;  // gone: touch nothing
//   emit something();
//   if (!Self.Alive()) return;

#include <utility>

#include <QObject>
#include <QPointer>

class THandOff {
 public:
  explicit THandOff(QObject* Object) : FObject(Object) {}

  // False once the object has been destroyed.
  bool Alive() const { return !FObject.isNull(); }

  // Calls a copy of Handler with Args when it is assigned; true when the
  // object is still there afterwards (also when nothing was called).
  template <class THandler, class... TArgs>
  [[nodiscard]] bool Call(const THandler& Handler, TArgs&&... Args) const {
    if (Handler) {
      const THandler Copy(Handler);
      Copy(std::forward<TArgs>(Args)...);
    }
    return Alive();
  }

 private:
  QPointer<QObject> FObject;
};
