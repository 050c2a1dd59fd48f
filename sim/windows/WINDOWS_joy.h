// The joystick and equipment window: the assignment screen, the centring and
// sensitivity page with live calibration bars, and the cockpit-hardware page
// that switches the console units on and keeps the console's port open.
#pragma once
#include <string>

constexpr int JOYW_TAB_ASSIGN = 0, JOYW_TAB_CENTRING = 1, JOYW_TAB_EQUIPMENT = 2;

// One frame of the window (id 14).
void manage_joy();

// One calibration element in palette colour 40: a square centred at (x, y)
// (type 0), a horizontal bar (1) or a vertical bar rising from y (2), filled
// by ratx and raty of its size, with an optional label under it.
void util_cal_scale(int cal_type, float x, float y, float ratx, float raty, std::string label);

// The centring page's per-frame arithmetic, without drawing: the null zones
// fall back by the frame period's share and follow the stick's deflection up
// to 0.2; then the console's controls are shown on the bars.
void JOYW_follow_null_zones();
void JOYW_console_axes();
