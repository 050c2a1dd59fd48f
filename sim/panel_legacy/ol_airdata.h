// The legacy air-data instruments' scale laws.
#pragma once

// The altimeter's three hand angles (1,000-ft, 10,000-ft and 100,000-ft
// hands) at alt feet, by the aircraft's custom scale when it has one.
void OLD_altimeter_angles(float alt, float ang[3]);
// The vertical-speed needle's angle from straight left (zero climb) on the
// dial of type at v ft/min, pinned at the dial's end.
float OLD_vvi_angle(int type, float v);
