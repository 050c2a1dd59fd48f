// The map window's chart: the loaded region from above, north up, in one of
// six chart modes, with its airports and runway shapes, the recorded flight
// path, the aircraft and distance scales. Main thread, context current,
// inside the map window (19 or 23).
#pragma once
#include "1_map_symbols.h"

void plot_2d_map(int do_borders);
// Marks that lie wholly outside the map rectangle (navaids, fixes, airways,
// the scale's far marks) are left out, as the map's scissor box would cut
// them away; tests switch it off to compare the pictures.
extern bool MAP_cull_outside;
// The land's cells the last untextured chart sent to the renderer.
extern int MAP_land_cells_drawn;
// One vertex of the flight path ring (snapshot c at map position x, y,
// window-relative), inside the caller's GL_LINE_STRIP.
void plot_path(int c, float x, float y);

// Map position (window-relative pixels) of a local point.
void MAP_xz_to_pix(double x, double z, float* sx, float* sy);
void MAP_latlon_to_pix(double lat, double lon, double ele, float* sx, float* sy);

// The airport apt_wrl at map position (x, y): its runway shapes when zoomed
// in (15 or more), else its icon; its name when zoomed beyond 4.
void plot_build_apt(float x, float y, int color, int apt_wrl, int plot_runways, int plot_name);
// The corners of a runway with its blast pads (latitude, longitude,
// elevation); with plot_runways also its four vertices into an open
// GL_QUADS batch.
void plot_build_rwy(int apt_wrl, int rwy_wrl, float corner_lat[4], float corner_lon[4], float corner_ele[4],
                    int plot_runways);


// The cells of the grid the chart covers this frame.
struct map_cells {
  int i1, i2, j1, j2;
};
// The chart's layers, in the order the chart draws them.
bool MAP_nav_shown(int type, int top_win);  // navaid kinds the window charts
void MAP_plot_navaids(int colour);
void MAP_plot_objects(const map_cells& cells, int colour);
void MAP_plot_lines(const map_cells& cells);
void MAP_plot_airways(int mode);
void MAP_plot_fixes(int colour);
void MAP_plot_ships_and_fire();
void MAP_plot_radar();

// The weather radar's picture: clipped to the first rectangle, the cloud grid
// spread over the second, palette colour col at alpha, turned by psi degrees.
// Defined by the weather radar's module (shared/render/4_clouds_radar.cpp).
void radar_tex_plot(float x1_clip, float y1_clip, float x2_clip, float y2_clip, float x1_text, float y1_text,
                    float x2_text, float y2_text, int col, float alpha, float psi);
