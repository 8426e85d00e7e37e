// TZendry: the popup menu and the drop-down list of values, and the
// write-back of a chosen value. Filled in by the pickers' work.
#include "zendry/control/TZendry.h"

void TZendry::ShowParamMenu(int32_t, const std::string&, const TRect&, const TStrings&) {}

void TZendry::ParamMenuClick(QObject*) {}

void TZendry::ShowParamList(int32_t, const std::string&, const TRect&, const TStrings&, const std::string&) {}

void TZendry::CommitParamValue(const std::string&, const std::string&) {}

void TZendry::SelectParamValue(const std::string&, const std::string&) {}
