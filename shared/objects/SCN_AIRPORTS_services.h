// Services of the scenery-data layer that the runway set-up calls: the local
// frame of the loaded region and the clockwise edge test; and the terrain
// drawing's landing-light pool. Declared here (the lower layer) and defined
// there.
#pragma once

void xdob_xyz_with_latlonel(double* x, double* y, double* z, double lat, double lon, double ele);
void xdob_latlonel_with_xyz(double* lat, double* lon, double* ele, double x, double y, double z);
char inside_cw_reg(float x1, float z1, float x2, float z2, float x, float z, float tol);

// The ground query of the flight side: height under (x, z) and the region cell
// (*i, *j), a hint on entry, clamped to the grid on return.
float find_local_y(float x, float z, float* vx, float* vy, float* vz, int* i, int* j, int fullcheck);
// The same height, leaving the plane of the user's aircraft in env alone: for
// everything that is not the user's own contact.
float FLTUTIL_ground_y(float x, float z, float* vx, float* vy, float* vz, int* i, int* j, int fullcheck);

// The sea surface of the flight side at (x, z) over still water at height y.
float wave_h(float x, float y, float z);

// The landing lights' pool on the ground: switched on (light 1 at the pool,
// the water colour under it) before lit pavement is drawn, off after.
void turn_lite_on();
void turn_lite_off();
