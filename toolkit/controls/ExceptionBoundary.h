#pragma once
// The event boundary. Qt's event loop is not exception-safe, so no exception
// may leave an event handler of a toolkit control. Each handler runs its
// steps through RunGuarded: an exception ends that input's handling and is
// given to the application-wide exception handler, and the application goes
// on.

#include <exception>
#include <functional>
#include <string>

using TApplicationExceptionHandler = std::function<void(std::exception_ptr Error)>;

// Installs the handler that hears of every exception caught at the boundary;
// an empty function puts the default back. The default writes the message
// to Qt's message handler (qCritical).
void SetApplicationExceptionHandler(TApplicationExceptionHandler Handler);

// Gives Error to the installed handler. A handler that throws itself is
// reported by the default and does not leave this call.
void ReportApplicationException(std::exception_ptr Error) noexcept;

// The message of an exception: what() for a std::exception, else a fixed text.
std::string ExceptionMessage(std::exception_ptr Error);

// Runs Action; when it throws, reports the exception and returns false.
template <class F>
bool RunGuarded(F&& Action) noexcept {
  try {
    Action();
    return true;
  } catch (...) {
    ReportApplicationException(std::current_exception());
    return false;
  }
}
