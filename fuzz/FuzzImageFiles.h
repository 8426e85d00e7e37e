#pragma once
// The image files that the Qt canvas fuzz target lets markup name: real files
// in a folder of their own, written once per run. Valid ones in the formats Qt
// reads, two at the bitmap loader's pixel limit and just beyond it, truncated
// ones, headers that claim huge images, a decode bomb (a small PNG of 5790 x
// 5790 one-bit pixels), an empty file, a text file and a folder.

#include <string>

// The folder, with a trailing "/", made on first use and removed at exit.
const std::string& FuzzImageFolder();
