// The systems display's pages and the gyroplane monitor, for the files that
// build them: the page value's text, the monitor the display hands type 195,
// and the voice the monitor speaks through.
#pragma once
#include <string>

// Pages of the systems display (nav.mode_ecam).
constexpr int ECAM_PAGES = 5;

// v as the display writes it: |v| x 10^dec cut toward zero, its lowest dig
// places (the dec decimals among them) zero-padded with the point before the
// decimals, and a leading "-" only when v < 0 and a non-zero figure shows.
std::string ECAM_value_text(double v, int dig, int dec);

// The gyroplane monitor at the current slot (powered): evaluates its
// warnings in the frame's first drawing, then draws the standing warning or
// the page nav.mode_ecam chooses.
void ECAM_gyro_monitor();

// Where the monitor's warnings are spoken; tests listen in.
extern void (*ECAM_speak)(std::string text, int can_write);
