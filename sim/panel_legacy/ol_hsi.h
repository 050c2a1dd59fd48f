// The legacy heading and course instruments' shared helpers.
#pragma once

// Angles wrapped to [0, 360] and to [-180, 180] (either end kept as it is);
// a value that is not finite becomes 0.
float OLD_wrap360(float v);
float OLD_wrap180(float v);

// The course pointer, deviation bar, TO/FROM flag and glideslope symbols of
// the current HSI type against the card's heading psi_mag; also the glass
// localizer (173) and glideslope (174) elements.
void OLD_update_loc_gls(float psi_mag);

// The RMI and ADF bearing needles of NAV 1, NAV 2, ADF 1, ADF 2 and GPS
// (shared by every RMI and ADF instrument); reset puts them back to 0.
float OLD_rmi_bearing(int source);
void OLD_rmi_reset();
