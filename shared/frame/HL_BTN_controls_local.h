// What the widget files of HL_BTN share among themselves only.
#pragma once
#include <cmath>
#include <string>

#include "HL_BTN_controls.h"  // BTN_sprite

// Whole units, halves away from zero: how positions are snapped everywhere.
inline float btn_round(float v) { return std::round(v); }

// The module's fatal alerts report fixed line numbers, so that error logs
// read the same from one build to the next.
constexpr const char* BTN_MODULE = "HL_BTN";
constexpr int BTN_LINE_LIST_BAR = 573;
constexpr int BTN_LINE_LIST_OVERFLOW = 577;
constexpr int BTN_LINE_NAME_LIST_TYPE = 986;

// Palette entries the widgets draw in.
constexpr int COL_PLAIN = 0;        // the picture's own colours
constexpr int COL_LIST_VALUE = 32;  // the drop-down's shown value
constexpr int COL_TAB_ON = 35, COL_TAB_OFF = 36;
constexpr int COL_SLIDER_TEXT = 37;
constexpr int COL_VALUE = 38;       // values in fields and lists
constexpr int COL_OVER_VIEW = 40;   // text over the 3-D view; a grabbed scroll bar
constexpr int COL_MARK = 43;        // check marks, the drop-down box, file icons
constexpr int COL_NO_FILL = 15;     // a slider without a fill bar; the list's highlight

