/*
 * Reads an added item's anchor value back through GetParam; exit code 0 means it matched.
 */
#include <QApplication>

#include "zendry/control/TZendry.h"

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  TZendry List;
  List.Items().Add("Size : <A href=\"size\">Medium</A>");
  return List.GetParam("size") == "Medium" ? 0 : 1;
}
