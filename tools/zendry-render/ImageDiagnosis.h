#pragma once
// Why the bitmap loader found no image at a path, or could not read the one
// it found: the tool's own explanation, found by looking at the file again
// after the loader gave up. The loader only tells "none" or "not valid";
// a user needs to know whether to fix the path, the permissions or the file.

#include <string>

#include <QString>

// Why there is no file or resource at Path (a file path, or ":/NAME" for a
// resource): "no such file", "it is a folder", ...
std::string WhyNoImage(const QString& Path);

// Why the file or resource at Path, which exists and which the loader has just
// failed to decode, cannot be read as an image: "permission denied" (or the
// system's own words when it cannot be opened for another reason), "the file
// is empty", "not image data in any format Qt reads", "too large: ..." (the
// loader's pixel limit, or Qt's allocation limit), "damaged or incomplete png
// data".
std::string WhyImageUnreadable(const QString& Path);
