// The recorded flight path in the 3-D scene (line, one vertical line per
// second, or a sheet down to sea level, and tubes along event stretches), the
// waving figure, and the instrument light colour.
#pragma once

void plot_flight_path_3d();
// A standing figure at (x, y, z) (y at the feet), heading psi degrees, its
// right arm waving at the phase wave_offset seconds.
void OGL_person(float x, float y, float z, float psi, float wave_offset);
// count figures at places (x, y, z, psi each) drawn together, as OGL_person draws
// each: the points are moved here and sent in one run of quads, so the
// driver draws them in one batch.
void OGL_people(const float* places, int count, float wave_offset);
// Palette entry 42, the tint of instrument faces and the head-up display:
// 0 the panel brightness but never darker than the cockpit lighting, 1 the
// panel brightness, 2 the head-up display brightness.
void set_lit_ins(int col_type);
