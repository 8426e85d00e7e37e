#pragma once
// The window style a control asks for when its window is (re-)created. A
// control's CreateParams fills it; the list box reads it back in CreateWnd and
// builds its window from it. The flags keep the desktop's values.

#include <cstdint>

struct TCreateParams {
  uint32_t Style = 0;
  uint32_t ExStyle = 0;
};

// Window styles.
constexpr uint32_t WS_POPUP = 0x80000000u;   // a top-level window (placed in screen coordinates)
constexpr uint32_t WS_CHILD = 0x40000000u;   // a window inside its parent
constexpr uint32_t WS_BORDER = 0x00800000u;  // a flat one-pixel border
constexpr uint32_t WS_VSCROLL = 0x00200000u;
constexpr uint32_t WS_TABSTOP = 0x00010000u;
constexpr uint32_t WS_EX_CLIENTEDGE = 0x00000200u;  // a sunken three-dimensional border

// List-box styles.
constexpr uint32_t LBS_NOTIFY = 0x0001u;
constexpr uint32_t LBS_SORT = 0x0002u;
constexpr uint32_t LBS_OWNERDRAWFIXED = 0x0010u;
constexpr uint32_t LBS_OWNERDRAWVARIABLE = 0x0020u;
constexpr uint32_t LBS_HASSTRINGS = 0x0040u;
constexpr uint32_t LBS_USETABSTOPS = 0x0080u;
constexpr uint32_t LBS_NOINTEGRALHEIGHT = 0x0100u;
