// The engine's parameter text operations, built from a parent project.
#include "zendry/markup/ParamText.h"

int main() {
  std::string Text = "Size : <A href=\"size\">Medium</A>";
  if (FindParamValue(Text, "SIZE").Value != "Medium") return 1;
  ReplaceParamValue(Text, "size", "Large");
  return Text == "Size : <A href=\"size\">Large</A>" ? 0 : 1;
}
