// Functions of the layers above the renderer (scenery data, flight model)
// that the render's visibility step calls; defined there.
#pragma once

// Latitude, longitude and elevation of a local point, and back.
void xdob_latlonel_with_xyz(double* lat, double* lon, double* ele, double x, double y, double z);
void xdob_xyz_with_latlonel(double* x, double* y, double* z, double lat, double lon, double ele);
// Ground height under (x, z); *i, *j: the grid cell, a hint in and the cell
// out. fullcheck 0 asks for the bare terrain.
float find_local_y(float x, float z, float* vx, float* vy, float* vz, int* i, int* j, int fullcheck);
// The same height, leaving the plane of the user's aircraft in env alone: the
// drawing asks this one, so what is drawn never moves the contact plane.
float FLTUTIL_ground_y(float x, float z, float* vx, float* vy, float* vz, int* i, int* j, int fullcheck);
// Volts the user's aircraft's electrical system offers.
float tot_volt_avail();
// Plays sound slot snd_en once at the given pitch and volume ratios.
void SOUND_play_buffer(int snd_en, float frq_rat, float vol_rat);
