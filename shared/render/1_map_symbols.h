// The map symbols both programs draw: icons cut from the widget atlas or an
// aircraft's top view, navigation aids, at window-relative map positions. Main thread, context
// current, inside the map being drawn.
#pragma once
#include <vector>

// Icon obj_type of the widget atlas (99: aircraft I's top view) centred at (x, y).
void plot_icon(float x, float y, int color, int obj_type, int I);
// Navaid record I (index into vec_nav) of type obj_type at (x, y): its symbol
// and, where the type has one, its label box with name, identifier and
// frequency. Kinds 2 to 9 and 12; any other is a fatal alert.
void plot_nav(float x, float y, int color, int obj_type, int I);
// What plot_icon draws for a custom object (type 8) of index I at zoom 30 or
// more instead of its icon: the outline of its model seen from above (x, z
// pairs in metres, x to the model's right, z backward, as MAP_hull_xz gives
// them; null or empty: the icon is drawn), turned to heading psi (degrees),
// at pix_per_metre. The program drawing the map answers through
// MAP_custom_model; unset, the icon is drawn.
struct map_custom_model {
  const std::vector<float>* outline = nullptr;
  float psi = 0, pix_per_metre = 0;
};
using MAP_custom_model_fn = map_custom_model (*)(int I);
extern MAP_custom_model_fn MAP_custom_model;
constexpr float MAP_OUTLINE_ZOOM = 30.0f;
// The outline of m centred at (x, y), north up; 0 when it has none (nothing
// drawn).
int MAP_model_outline(const map_custom_model& m, float x, float y, int color);
// The convex hull of points xz (x, z pairs), counter-clockwise in x, z, as
// x, z pairs; fewer than three distinct points come back as they are.
std::vector<float> MAP_hull_xz(const std::vector<float>& xz);

// An atlas rectangle s1..s2 by t1..t2 (pixels of the 512 by 512 sheet, or
// 0..512 of a whole picture) of texture slot `slot` centred at (x, y), half
// sizes dx, dy, turned clockwise on the screen by psi degrees.
void MAP_icon_quad(int slot, int color, float x, float y, float s1, float s2, float t1, float t2, float dx, float dy,
                   float psi);
// The 20 and 10 nm rings and twelve spokes around the user's aircraft at (x, y).
void MAP_range_rings(float x, float y);

// The pixel rectangle of icon cell (i, j) of the widget atlas: cells of 14 by
// 16 pixels on an 18-pixel pitch from (378, 220).
void thing_st(float* s1, float* t1, float* s2, float* t2, int i, int j);

// The smallest of three and of five values.
float fltmin3(float x1, float x2, float x3);
float fltmin5(float x1, float x2, float x3, float x4, float x5);
