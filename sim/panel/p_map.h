// The moving maps of the panel: the symbol sheet's symbols and labels, and
// the seams the map's tests replace (the alert sound, the count of aircraft
// the plug-in manager hands over, the route's lines, the radar picture).
#pragma once
#include <string>

#include "MAP_geometry.h"
#include "hl_helpers.h"

// Symbol codes of the map sheet.
constexpr int MAP_ICO_APT = 1, MAP_ICO_NDB = 2, MAP_ICO_VOR = 3, MAP_ICO_FIX = 11;
constexpr int MAP_ICO_TRAFFIC_ABOVE_FAR = 21, MAP_ICO_TRAFFIC_ABOVE_NEAR = 22;
constexpr int MAP_ICO_TRAFFIC_BELOW_FAR = 23, MAP_ICO_TRAFFIC_BELOW_NEAR = 24, MAP_ICO_VESSEL = 25;
constexpr int MAP_ICO_SELF = 21;  // the small stand-alone map's own aircraft
constexpr int MAP_TYPE_ARGUS = 331, MAP_TYPE_RADAR = 333, MAP_TYPE_MFD = 612;

// One symbol at (dx_mtr east, dz_mtr south) of the aircraft on a map turned
// to psi_map (true heading of map up), dropped when its centre lies outside
// the window mapx1..mapx2, mapy1..mapy2 (about the rose centre, ends
// included); with its label under it. n: the database index of airports,
// navaids and fixes, the height above the user in feet of traffic. Emits
// quads only: the caller has bound layer 3 and opened the batch. A code the
// sheet does not hold is a fatal alert.
void HS_plot_ico(int ico_typ, int n, float dx_mtr, float dz_mtr, float mapx1, float mapy1, float mapx2, float mapy2,
                 float map_ran, float pix_per_meter, float psi_map);
// input in the sheet's small font from its lower left corner (x, y) in window
// units, 4 units a character, unscaled.
void HS_plot_str(float x, float y, const char* input, float row);
// The sheet font's glyph of a character: 0 (blank) for any it lacks.
int HS_glyph(char c);

// Seams: the program's own services unless a test puts its recorder here.
extern void (*MAP_play_sound)(int snd_en, float frq_rat, float vol_rat);
extern int (*MAP_planes_to_handle)(int numacf, int unused);
// The route's legs: n lines of four numbers each (x1, y1, x2, y2) from the origin.
extern void (*MAP_lines)(int colour, float alpha, const float* xy, int n);
// The traffic alert of the last cockpit step (the sound starts at its onset).
extern int MAP_tcas_alert;
// Whether the moving map of type code t, with its power and switches as they
// stand, shows the traffic.
bool MAP_shows_traffic(int t);
// The maps' share of the cockpit step, once a frame: while a map shows the
// traffic (shown) the alert stands when another aircraft is within 1 nm and
// 100 ft of the airborne user, and sounds at its onset; while none shows it
// the alert stays as it was.
void MAP_traffic_step(bool shown);
