// Radio frequency and transponder code steppers: every way of tuning a radio
// (the heads' knobs, the keys, the console) changes a setting through these,
// in place, and the result is always a setting the radios can hold.
//
// Settings are ints: NAV and COM in units of 10 kHz (11030 = 110.30 MHz),
// ADF in kHz with three digits, the transponder code as four octal digits
// written in decimal (7700).
#pragma once

// part 1: MHz + inc, wrapped into 108..117. part 2: hundredths one channel
// of the 25 kHz grid toward the sign of inc (0 counts as up), wrapped into
// .00...97 without touching the MHz. Any other part leaves *freq alone.
void NAVinc(int* freq, int inc, int part);

// As NAVinc, the MHz wrapped into 118..136.
void COMinc(int* freq, int inc, int part);

// part 1, 2, 3: the hundreds, tens or units digit + inc, wrapped into 0..9.
// The result is always 0..999: a thousands digit is dropped by every call.
void ADFinc(int* freq, int inc, int part);

// part 1..4: the thousands..units digit + inc, wrapped into 0..7; the other
// digits stay as they are, digits above the thousands are dropped.
void XPNinc(int* code, int inc, int part);
