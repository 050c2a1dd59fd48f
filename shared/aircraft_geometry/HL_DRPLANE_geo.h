// The aircraft mesh build: wing and blade surfaces, bodies, normals, texture
// coordinates of parts and stores, and the paint and panel bitmap paths.
// Runs without an OpenGL context: it is part of loading an aircraft.
#pragma once
#include <string>

// Sections and points per section of part en's mesh (a store's mesh when
// is_wpn is nonzero). A wing-like part has two sections per element.
int f_body_s_DIM(int p, int en, int is_wpn);
int f_body_r_DIM(int en, int is_wpn);

// The stages of load_plane_geo, in run order; each reads the ones before it.
void geo_wing_surfaces(int p);   // a_xyz, co_xyz, ca_xyz of present parts 0-43
void geo_bodies(int p);          // a_xyz of present bodies 44-66 from their shapes
void geo_part_normals(int p);    // n_xyz of every present part
void geo_store_normals(int p);   // wpn_n_xyz of every present store
void geo_part_tex(int p);        // st of every present part
void geo_store_tex(int p);       // wpn_st of every present store

// Where the reference line of part en of slot p lies at station el (elements
// from the root), along axis 'X', 'Y' or 'Z'. Blades run in their own frame.
float geo_base_loc(int p, int en, float el, char axis);

// y on the line through (x1, y1) and (x2, y2) at x, extrapolated beyond them;
// the mean of y1 and y2 when x1 equals x2.
float geo_interp(float x1, float y1, float x2, float y2, float x);

// 1 when part en of slot p takes part in the build and the drawing.
int geo_part_here(int p, int en);
// 1 when thrust point en (0 to 7) of slot p is there to burn and push:
// every thrust point not failed off, nor hidden by a disc vectored to 90
// degrees; parts 8 and up as geo_part_here.
int geo_thrust_here(int p, int en);
// 1 when station w of slot p carries a store: stations 0 to 23 with a type.
int geo_store_here(int p, int w);

// The twelve bitmaps that sit beside an aircraft file, named after it.
struct geo_paint_paths {
  std::string paint1_path, paint1_pathLIT, paint2_path, paint2_pathLIT;
  std::string panel_test_nearest_path, panel_test_nearest_path_LIT;
  std::string panel_test_linear_path, panel_test_linear_path_LIT;
  std::string panel_blend_linear_path, panel_compass_rose_path, panel_HSI_rose_path;
  std::string prop_path;
};
// Built from the aircraft file's path: its last 4 characters (the extension)
// go when the path is longer than 4 characters, then each suffix is added.
geo_paint_paths geo_paths_for(const std::string& acf_path);
// The same for aircraft slot p, from its record's path.
geo_paint_paths geo_paths(int p);

// Pixel rectangle of part en on its paint sheet: columns i1 to i2 and rows j1
// to j2, both ends included (a rectangle may run backwards and hold nothing).
void geo_paint_rect(int en, int* i1, int* j1, int* i2, int* j2);

// Texture slots of the two paint bitmaps of aircraft slot p.
inline int geo_paint_slot(int p, int side) { return 424 + 4 * p + 2 * side; }
