// The program's clock: seconds on a monotonic wall clock since the first call.
#pragma once

double PLAT_seconds();

// Tests drive time themselves: a non-null source replaces the wall clock.
using PLAT_clock_source = double (*)();
void PLAT_set_clock(PLAT_clock_source source);
