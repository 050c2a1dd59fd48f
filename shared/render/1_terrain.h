// The terrain grid of the loaded region: visibility of its points for the
// frame, the land-use strips, custom-scenery cells and border overlays, with
// one effect on the second texture unit (cloud shadow, sun glare on water or
// the landing-light pool). Also the water animation, the landing light and
// the texture-coordinate generators other drawing passes reuse.
// Main thread, inside the frame's drawing phase, context current.
#pragma once
#include "HL_MATH_FUN.h"

// xyz: the first float of a grid shaped as the region grids, [i][j][x, y, z]:
// the world grid (planexyz) for the scene, the map-plane copy (plotxyz)
// for the map; dimensions 3 or 2; draw_all non-zero skips the culling;
// do_borders non-zero adds the border overlays. Draws the ren plot range.
void terrain_grid_2d_3d(const float* xyz, int dimensions, int draw_all, int do_borders);
// The same on the world grid (planexyz): the scene frame's call.
void terrain_grid_2d_3d(int dimensions, int draw_all, int do_borders);

// OpenGL switches and colour for water or land (codes of OGL_setstate).
void set_water_land_color_state(int is_water, int is_clear, int tex, int fog, int deR, int deW);
// Texture slot of the water frame of the current sea state and animation
// phase. Drawing reads the phase and never moves it.
int water_tex();
// The water's animation (half a cycle per second) and the wave pattern's
// drift with the waves, once per frame in the world step: the scene may be
// rendered more than once a frame and draws several water textures.
void TER_water_step();
// The landing light as OpenGL light 1, and off again.
void turn_lite_on();
void turn_lite_off();
// Texture coordinates of point xyz: sun glare, light pool, cloud shadow, water.
void ret_reflect_st(const float xyz[3], float st[2]);
void ret_lite_st(const float xyz[3], float st[2]);
void ret_shadow_st(const float xyz[3], float st[2]);
void ret_water_st(const float xyz[3], float st[2]);

// The multiple of step nearest to i.
int intnear(int i, int step);
// A whole number lo..hi, the same for the same seed all run long.
int int_seedrand(int lo, int hi, int seed);

// When set (by a test), each drawing step reports: kind 0 a vertex pair of a
// strip (slot, column i, row j), 1 a custom-textured cell, 2 a border overlay
// (slot of the overlay texture; its alpha-mask slot in alpha).
extern void (*ter_trace)(int kind, int slot, int alpha, int i, int j);
