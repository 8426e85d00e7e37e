/*
 * Installs a handler that carries its own state: a guarded pointer to the window, which turns null
 * if the window dies first, and a flag shared by all copies of the handler.
 */
#include "demo/ExceptionBox.h"

#include <memory>

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "toolkit/controls/ExceptionBoundary.h"

void InstallExceptionBox(QWidget* Window) {
  auto Showing = std::make_shared<bool>(false);
  SetApplicationExceptionHandler([Owner = QPointer<QWidget>(Window), Showing](std::exception_ptr Error) {
    const std::string Message = ExceptionMessage(Error);
    if (*Showing) {
      qCritical("Exception in an event handler: %s", Message.c_str());
      return;
    }
    *Showing = true;
    // Clears the flag however the handler ends.
    struct TReset {
      bool& Flag;
      ~TReset() { Flag = false; }
    } Reset{*Showing};
    const QString Caption = Owner ? Owner->windowTitle() : QString();
    QMessageBox::critical(Owner, Caption, QString::fromStdString(Message));
  });
}
