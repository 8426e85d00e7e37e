#pragma once
// The nine items of the demo's sample computer order, as the demo's form
// loads them, for tests that work on the real texts.

#include <array>

inline constexpr std::array<const char*, 9> DemoOrderItems = {
    "<B>Computer supplies</B>",
    "Case : <U><A href=\"case\">Desktop</A></U>",
    "CPU : <U><A href=\"cpu\">Pentium 750</A></U>",
    "Keyboard : <U><A href=\"keyb\">Cherry</A></U>",
    "Software",
    "<IMG src=\"idx:1\">OS installed : <U><A href=\"os\">Yes</A></U>",
    "<IMG src=\"idx:2\">Order cancelled : <U><A href=\"cancel\">No</A></U>",
    "",
    "Customer name : <U><A href=\"name\">?</A></U>",
};
