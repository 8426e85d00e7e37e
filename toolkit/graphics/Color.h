#pragma once
// Colours: 32-bit values in the desktop layout.
//   00BBGGRR  an RGB colour, red in the low byte;
//   800000nn  system colour nn of the desktop scheme, resolved only when drawn;
//   1FFFFFFF  clNone, "no colour": a fill or text background in it draws nothing.

#include <cstdint>

using TColor = uint32_t;

constexpr TColor RGBColor(uint8_t Red, uint8_t Green, uint8_t Blue) {
  return TColor(Red) | (TColor(Green) << 8) | (TColor(Blue) << 16);
}
constexpr uint8_t RedOf(TColor Color) { return uint8_t(Color & 0xFF); }
constexpr uint8_t GreenOf(TColor Color) { return uint8_t((Color >> 8) & 0xFF); }
constexpr uint8_t BlueOf(TColor Color) { return uint8_t((Color >> 16) & 0xFF); }

constexpr TColor SystemColorFlag = 0x80000000u;
constexpr bool IsSystemColor(TColor Color) { return (Color & 0xFF000000u) == SystemColorFlag; }
constexpr int SystemColorIndex(TColor Color) { return int(Color & 0xFFu); }

// Plain colours.
constexpr TColor clBlack = 0x00000000;
constexpr TColor clMaroon = 0x00000080;
constexpr TColor clGreen = 0x00008000;
constexpr TColor clOlive = 0x00008080;
constexpr TColor clNavy = 0x00800000;
constexpr TColor clPurple = 0x00800080;
constexpr TColor clTeal = 0x00808000;
constexpr TColor clGray = 0x00808080;
constexpr TColor clSilver = 0x00C0C0C0;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clLime = 0x0000FF00;
constexpr TColor clYellow = 0x0000FFFF;
constexpr TColor clBlue = 0x00FF0000;
constexpr TColor clFuchsia = 0x00FF00FF;
constexpr TColor clAqua = 0x00FFFF00;
constexpr TColor clWhite = 0x00FFFFFF;

// System colours, element nn of the desktop scheme.
constexpr TColor clScrollBar = 0x80000000;
constexpr TColor clBackground = 0x80000001;
constexpr TColor clActiveCaption = 0x80000002;
constexpr TColor clInactiveCaption = 0x80000003;
constexpr TColor clMenu = 0x80000004;
constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowFrame = 0x80000006;
constexpr TColor clMenuText = 0x80000007;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clCaptionText = 0x80000009;
constexpr TColor clActiveBorder = 0x8000000A;
constexpr TColor clInactiveBorder = 0x8000000B;
constexpr TColor clAppWorkSpace = 0x8000000C;
constexpr TColor clHighlight = 0x8000000D;
constexpr TColor clHighlightText = 0x8000000E;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clBtnShadow = 0x80000010;
constexpr TColor clGrayText = 0x80000011;
constexpr TColor clBtnText = 0x80000012;
constexpr TColor clInactiveCaptionText = 0x80000013;
constexpr TColor clBtnHighlight = 0x80000014;
constexpr TColor cl3DDkShadow = 0x80000015;
constexpr TColor cl3DLight = 0x80000016;
constexpr TColor clInfoText = 0x80000017;
constexpr TColor clInfoBk = 0x80000018;

// Special values.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
