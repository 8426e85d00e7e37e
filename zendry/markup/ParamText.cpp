#include "zendry/markup/ParamText.h"

// Placeholders until the parameter operations land.
TParamMatch FindParamValue(std::string_view, std::string_view) { return {}; }
std::string ReplaceFirst(std::string_view Text, std::string_view, std::string_view) { return std::string(Text); }
bool ReplaceParamValue(std::string&, std::string_view, std::string_view) { return false; }
