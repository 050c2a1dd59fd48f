// The legacy timers' display mode: 0 the stopwatch, 1 the local time; one
// value for every timer and chronometer of the panel, for the whole run.
#pragma once

extern int OLD_timer_mode;
// The readout "first:second", each at least two digits, into a
// 500-character field.
void OLD_timer_text(int first, int second, char* out);
