// Trim wheels and indicators: how the panel's wheels, the trim keys and the
// joystick's trim buttons move the elevator, rudder, aileron and rotor trims.
#pragma once

// Trim action codes, as the key handler and the joystick's buttons pass them.
constexpr int TRIM_ELEV_UP = 24, TRIM_ELEV_DN = 26, TRIM_ROTR_UP = 27, TRIM_ROTR_DN = 28;
constexpr int TRIM_RUDD_DN = 29, TRIM_RUDD_UP = 31, TRIM_AILN_DN = 32, TRIM_AILN_UP = 34;

// With a trim action code: one step of that trim one way, ins_type set to
// the axis's wheel (it stays so), the wheel turned; nothing drawn.
// continuous_press: the key or button is held, and the step is a frame's
// worth of holding instead of one click. Any other code is the panel pass's
// call for the current instrument (continuous_press: the button held past the
// repeat delay): a wheel (66, 68, 70, 72) answers clicks and holds on its two
// halves and shows its turning picture, an indicator (67, 69, 71, 73) shows
// its trim. A wheel turns at most once a frame.
void update_trims(int joy_button, int continuous_press);

// The frame, 0 to 9, the wheel of an axis shows: 0 elevator, 1 rotor,
// 2 rudder, 3 aileron.
int TRIM_wheel_frame(int wheel);
