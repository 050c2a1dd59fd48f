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

// The gyroplane monitor at the current slot (powered): draws the standing
// warning or the page nav.mode_ecam chooses.
void ECAM_gyro_monitor();
// The monitor's share of the cockpit step, once a frame while it has power:
// which warning stands, its voice every two seconds, the master caution
// held on while it stands.
void ECAM_gyro_step();

// Where the monitor's warnings are spoken; tests listen in.
extern void (*ECAM_speak)(std::string text, int can_write);
