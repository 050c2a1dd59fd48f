// What the scene's object passes call in the layers above the objects (the
// renderer, the aircraft drawing, the flight model, the panel and the plug-in
// link). Declared here, in the lower layer, and defined there; every program
// that draws the scene links them all.
#pragma once

// Plug-in drawing phases: non-zero when the simulator draws the layer itself.
int ZNPDoDrawingHook(int phase);
// How many aircraft slots the simulator itself flies and draws.
int ZNPGetNumberPlanesToHandle(int numacf, int unused);
// The recorded flight path in the scene, and a standing figure (y at its feet).
void plot_flight_path_3d();
void OGL_person(float x, float y, float z, float psi, float wave_offset);
// Volts the user's aircraft's electrical system offers.
float tot_volt_avail();
// The wind field's own velocity at a point of the local frame, m/s (the layer
// wind not included); init_cycle 0 when only reading.
void ret_wind_spds_wrl(float x_wrl, float y_wrl, float z_wrl, float* rx, float* ry, float* rz, int init_cycle);
// Ground height under (x, z); *i, *j the grid cell, a hint in and the cell out.
float find_local_y(float x, float z, float* vx, float* vy, float* vz, int* i, int* j, int fullcheck);
// The same height, leaving the plane of the user's aircraft in env alone.
float FLTUTIL_ground_y(float x, float z, float* vx, float* vy, float* vz, int* i, int* j, int fullcheck);
// Local frame of the loaded region from latitude, longitude and elevation.
void xdob_xyz_with_latlonel(double* x, double* y, double* z, double lat, double lon, double ele);
