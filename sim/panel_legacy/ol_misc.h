// The nominal entry profile the legacy orbiter displays compare against,
// from the start of entry (index 0) down to the runway.
#pragma once

extern const float OLD_nomin_dis[8];  // nautical miles to go
extern const float OLD_nomin_vel[8];  // feet per second
extern const float OLD_nomin_alt[8];  // feet
extern const float OLD_nomin_enr[8];  // energy altitude, feet: alt + vel^2 / 64.23
