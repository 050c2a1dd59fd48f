// The small square gauges: a short needle sweeping 60 degrees behind a
// square window, for engine temperatures, oil, generator and battery, and
// for the linear fuel gauge and thermometers that look the same.
#pragma once

// The tank the fuel gauge being drawn shows, written by the fuel handler
// before it hands its linear gauge to the square gauge (update_sqr_eng):
// the fill fraction (fuel over capacity) and the entry of the aircraft's
// custom round scales for that tank (18, 19, 20 for tanks 0, 1, 2, 21 for a
// drop tank). Kept for the whole run; the entry starts at 18.
extern float crt_fuel_rat;
extern int crt_fuel_en;
