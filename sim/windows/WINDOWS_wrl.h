// The world map (window 18): a globe of the planet turning after the circling
// view, with every airport and the recorded path as dots, the user's aircraft
// and a cross under the pointer; a click starts a flight at the nearest
// airport or, away from airports, in the air over the clicked point. And the
// 3-D flight-path window (window 17): the whole loaded region's terrain with
// the recorded path, seen from the circling view.
#pragma once
#include <string>

constexpr int WIN_FLIGHT_PATH_3D = 17;

// One frame of each window while it is the top window.
void manage_wrl();
void manage_thr();

// The globe's turn, degrees of longitude and latitude. Drawn at random on the
// globe's very first frame and kept across openings after that.
struct wrl_turn {
  float lon, lat;
};
wrl_turn WRL_turn();
// Forgets the turn: the next frame draws a new one.
void WRL_reset();

// The turn one frame of prd seconds later: each angle closes prd x 10 of
// its remaining way to the circling view's (degrees), the longitude the
// short way round.
wrl_turn WRL_turn_toward(wrl_turn t, float view_lon, float view_lat, float prd);

// The latitude and longitude under the window point (mx, my) over the globe
// rectangle x1..x2, y1..y2 at turn t: the rectangle spans -90..90 degrees
// both ways around the globe's centre.
void WRL_pointer(float mx, float my, float x1, float y1, float x2, float y2, wrl_turn t, float* lat, float* lon);

// The airport whose first runway end lies nearest (lat, lon) in plain
// degrees, the first of equals, and that distance; -1 without airports.
int WRL_nearest_airport(float lat, float lon, float* dist_deg);

// The window switch a click starts the flight with (MACIBM_startwind) and
// the palette colour the globe's marks are drawn in (OGL_setcolorINDEX);
// tests put recorders in their place.
// keep_globe lays the globe and the airports from a picture kept until the
// view, the window, the colours or the airports change; tests switch it off
// to compare with the globe drawn each frame. globe_error_px is how far (in
// pixels) the globe's flat grid may stand from the sphere; 0 always draws
// the one-degree grid. cull_far_dots leaves the airports of the globe's far
// half out before drawing; tests switch it off to have the renderer clip
// every airport in its order.
struct wrl_services {
  void (*startwind)(int new_top_win, std::string from_str);
  void (*colour)(int index, float alpha);
  bool keep_globe;
  float globe_error_px;
  bool cull_far_dots = true;
};
extern wrl_services wrl_svc;
wrl_services WRL_default_services();

// A click on the globe at (lat, lon): closes the window and starts at the
// nearest airport when it lies within half the region's diagonal in tiles,
// else in the air over the point, 30000 ft up heading north.
void WRL_click(float lat, float lon);

// The globe's grid. A grid of h radians puts the sphere's chords at most
// h^2 / 8 planet radii inside it; drawn at p pixels to the planet radius,
// that is p h^2 / 8 pixels. The world map draws the coarsest of the grids of
// 6, 4, 3 and 2 degrees whose error stays within WRL_GLOBE_ERROR_PX, else
// the one-degree grid; each grid is compiled once, at its first use.
constexpr float WRL_GLOBE_ERROR_PX = 0.25f;
// Pixels to the planet radius at the globe's nearest point, drawn into a
// viewport viewport_w pixels wide at the given zoom.
float WRL_globe_px_per_radius(float viewport_w, float zoom);
// The grid step in whole degrees for p pixels to the planet radius.
int WRL_globe_step(float px_per_radius, float error_px);
