// The moving air: wind, turbulence, thermals and ridge lift at a point.
#pragma once

// Air velocity in world axes (m/s) at the world point (x, y, z). A non-zero
// init_cycle advances the turbulence state first.
void ret_wind_spds_wrl(float x_wrl, float y_wrl, float z_wrl, float* rx, float* ry, float* rz, int init_cycle);

// Velocity of the air relative to the user's aircraft, in its axes (m/s), at
// the point (x, y, z) in its axes: the wind, less the aircraft's own motion
// and the motion its rotation gives the point.
void ret_wind_spds_acf(float x_acf, float y_acf, float z_acf, float* wind_x_acf, float* wind_y_acf,
                       float* wind_z_acf, int init_cycle);
