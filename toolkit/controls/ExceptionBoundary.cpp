/*
 * Routes a caught exception to the one process-wide handler in InstalledHandler, or to a qCritical
 * line when none is set or the handler throws.
 */
#include "toolkit/controls/ExceptionBoundary.h"

#include <QtGlobal>

namespace {

void DefaultHandler(std::exception_ptr Error) {
  qCritical("Exception in an event handler: %s", ExceptionMessage(Error).c_str());
}

TApplicationExceptionHandler& InstalledHandler() {
  static TApplicationExceptionHandler Handler;
  return Handler;
}

}  // namespace

void SetApplicationExceptionHandler(TApplicationExceptionHandler Handler) { InstalledHandler() = std::move(Handler); }

std::string ExceptionMessage(std::exception_ptr Error) {
  try {
    // Rethrowing gives access to the exception's type; a null Error skips this and gets the fixed
    // text.
    if (Error) std::rethrow_exception(Error);
  } catch (const std::exception& E) {
    return E.what();
  } catch (...) {
  }
  return "unknown exception";
}

void ReportApplicationException(std::exception_ptr Error) noexcept {
  try {
    if (InstalledHandler()) {
      InstalledHandler()(Error);
      return;
    }
  } catch (...) {
    // Logs what the handler threw; control then falls through, so the original Error is logged
    // too.
    try {
      DefaultHandler(std::current_exception());
    } catch (...) {
    }
  }
  try {
    DefaultHandler(Error);
  } catch (...) {
  }
}
