// TZendry: parameters by href. Filled in by the parameter work.
#include "zendry/control/TZendry.h"

std::string TZendry::GetParam(const std::string&) { return std::string(); }

void TZendry::SetParam(const std::string&, const std::string&) {}
