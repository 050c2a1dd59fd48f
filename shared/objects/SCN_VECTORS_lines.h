// The line features of the scenery tiles: rivers, roads, trails and
// railways with their bridges, power lines, and the road cars collected for
// the vehicle drawing. plot_vectors1 (SCN_OBJ_handon.h) draws them; the scene
// query asks SCN_VECTORS_road_surface whether the user's aircraft stands on
// a road of its own cell.
#pragma once
#include <vector>

#include "HL_TYPES.h"

// Surface code of roads, trails and railways (as hard roofs and decks).
constexpr int ROAD_SURFACE = 156;

// The scene query's road test (registered with SURF_register): over a road,
// trail or railway quad of the user's aircraft's own cell, env.surf_tex 156;
// never while a peer delivers the terrain.
void SCN_VECTORS_road_surface(double x, double y, double z);
// 1 when (x, z) lies inside the quad of segment r of a polyline list.
int SCN_VECTORS_on_segment(const std::vector<vec_lin_struct>& list, int r, float x, float z);

// Collects the tiles' road cars of the cells in view into vec_any_car.
void SCN_VECTORS_collect_cars();

// Power lines: fade of a tower at distance dis with the limit max_dis (0.5
// when the limit is 0), and the height of a wire at ratio rat of its span
// between feet at y0 and y1 (60 m at the arms, 36 m above the foot line
// at mid-span).
float PWR_fade(float dis, float max_dis);
float PWR_wire_y(float y0, float y1, float rat);
// The next tower of a tower's link (cell i, cell j, index from the tile),
// or null when the link names no tower of the region.
const vec_lin_struct* PWR_next_tower(const vec_lin_struct& tw);
// The power towers and wires near the viewer.
void PWR_plot();
