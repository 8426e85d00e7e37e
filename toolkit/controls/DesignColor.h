#pragma once
// A TColor as a form designer edits it: a QColor, which Designer's property
// editor offers with its colour picker, beside a name (TNamedColor::TName)
// for what a QColor cannot say, a system colour or clNone.
//
//   TColor              the QColor reads        the name reads
//   RGB 00BBGGRR        that colour, opaque     clCustom
//   system 800000nn     its colour in the       the system colour (clWindow,
//                       widget's palette now    clInfoBk ...), for nn up to 18
//   clNone              transparent (alpha 0)   clNone
//
// Writing a QColor makes the TColor that RGB colour; a QColor with alpha 0
// (or an invalid one) makes it clNone. Writing the colour the QColor reads
// already changes nothing, so a system colour stays one when a form also
// holds the colour it showed as. Writing a name makes the TColor that system
// colour or clNone; clCustom changes nothing (the QColor decides). A form
// stores the QColor first and the name after it, so the name wins.
#include <QColor>
#include <QMetaType>

#include "toolkit/graphics/Color.h"

class QPalette;

class TNamedColor {
  Q_GADGET

 public:
  // The values are the system colours' element numbers (800000nn).
  enum TName {
    clCustom = -1,
    clNone = -2,
    clScrollBar = 0x00,
    clBackground = 0x01,
    clActiveCaption = 0x02,
    clInactiveCaption = 0x03,
    clMenu = 0x04,
    clWindow = 0x05,
    clWindowFrame = 0x06,
    clMenuText = 0x07,
    clWindowText = 0x08,
    clCaptionText = 0x09,
    clActiveBorder = 0x0A,
    clInactiveBorder = 0x0B,
    clAppWorkSpace = 0x0C,
    clHighlight = 0x0D,
    clHighlightText = 0x0E,
    clBtnFace = 0x0F,
    clBtnShadow = 0x10,
    clGrayText = 0x11,
    clBtnText = 0x12,
    clInactiveCaptionText = 0x13,
    clBtnHighlight = 0x14,
    cl3DDkShadow = 0x15,
    cl3DLight = 0x16,
    clInfoText = 0x17,
    clInfoBk = 0x18,
  };
  Q_ENUM(TName)
};

// What the QColor of Color reads, system colours resolved in Palette.
QColor DesignQColor(TColor Color, const QPalette& Palette);
// The TColor after writing Value to the QColor of Current.
TColor FromDesignQColor(TColor Current, const QColor& Value, const QPalette& Palette);
// What the name of Color reads.
TNamedColor::TName DesignColorName(TColor Color);
// The TColor after writing Name to the name of Current.
TColor FromDesignColorName(TColor Current, TNamedColor::TName Name);
