// The map window in its three forms: the local map (window 16), the
// instructor's map with start buttons, commands and the approach profile
// (19), and one airport with its frequencies (23). One call a frame while one
// of them is open; the pieces below the manager compute without a display.
#pragma once
#include <string>

#include "hl_defs.h"

constexpr int MAP_PLACEMENT_DIGITS = 30;  // the placement text sent to the instructor station
constexpr float MAP_PROFILE_DY = 200.0f;  // height of the approach profile strip

// The map window's manager: draws its widgets and the chart, and acts on the
// click of this frame. mnw.top_win is 16, 19 or 23.
void manage_map();

// The window's own state, kept for the whole run: the instructor's reference
// field and the airport found for it, whether the map follows the user's
// aircraft, and the window (or, for window 23, 23 + the airport) shown last,
// so a window reopened as it was keeps its view.
struct map_window_struct {
  char ref_apt_str[STR_DIM];
  int ref_apt_wrl;
  int reset_to_acf;
  int old_win;
};
extern map_window_struct map_win;

// The services the map's actions start; tests put recorders in their place.
struct map_services {
  void (*init_flt_0)(int type_start1, int type_start2);
};
extern map_services map_svc;
map_services MAP_default_services();

// The map rectangle of window `win` (16, 19 or 23) of size win_dx by win_dy:
// the instructor's map leaves room at its left for the commands, the
// instructor's and the airport's map below for the profile strip.
struct map_rect {
  float x1, y1, x2, y2;
};
map_rect MAP_window_rect(int win, float win_dx, float win_dy);

// The placement text: longitude and latitude as (degrees + 500) x 10000 in
// seven digits each, heading (degrees) in three, altitude (metres) in six,
// speed (m/s) in five and the aircraft slot in two; each value rounded half
// away from zero and held to what its digits can show (no sign, so a value
// below zero is 0), so every field stays at its place and the text is always
// 30 digits.
std::string MAP_placement_text(float lat, float lon, float psi_deg, float alt_m, float v_msc, int slot);

// The local point (x, z) under the window point (mx, my) of the map as it was
// drawn (mnw.map_* fields), by the inverse of the chart's mapping between the
// region's edges. 0 when the point lies outside the map rectangle (its edges
// are inside).
int MAP_click_to_xz(float mx, float my, double* x, double* z);

// Latitude and longitude of the sea-level point that the chart draws at the
// local (x, z). The chart drops the height, so the point is taken on the
// planet's surface rather than at y = 0, which lies ever higher above it
// away from the region's origin and would put the click metres off.
void MAP_click_latlon(double x, double z, double* lat, double* lon);

// Highest speed the speed field offers at altitude alt_m, knots: the circular
// orbital speed there, or 1.5 times the aircraft's never-exceed speed over the
// square root of the density ratio when that is smaller and the air is not
// too thin (ratio above 0.01).
float MAP_speed_limit_kts(float alt_m);

// The runway end the approach profile is drawn against: of the airport's
// runways (taxiways left out), the end whose heading is nearest psi_deg.
struct map_profile_ref {
  int found;        // 0: no runway; the heading is psi_deg and the point the local origin
  int rwy;          // runway index within the airport
  float psi;        // the end's heading, 0..360 degrees
  double x, y, z;   // on the centre line 900 ft past the approach threshold
};
map_profile_ref MAP_profile_reference(int apt_wrl, float psi_deg);

// The airport window's frequency lines in their order (AWOS, unicom,
// clearance, ground, tower, approach, departure): MHz, 0 when the airport has
// none on that line, and its name.
constexpr int MAP_FREQ_LINES = 7;
struct map_freq_line {
  float mhz;
  std::string name;
};
void MAP_frequency_lines(int apt_wrl, map_freq_line lines[MAP_FREQ_LINES]);
