// Clear approaches: the ground beyond each end of a levelled airport's
// runways is kept below a surface rising gently from that end along the
// extended centre line, as real airports keep their approaches. The 5-minute
// elevation grid smears the mountains' rise into the valleys the fields lie
// in; without this an approach flown on the glide path meets the ground.
#pragma once
#include <vector>

#include "wd_world.h"

// The approach surface of one runway end: it rises at WD_APPR_SLOPE from the
// end's elevation outward, starting as wide as the levelled core and widening
// by WD_APPR_SPLAY on each side per metre out. Full strength out to
// WD_APPR_LEN metres, fading to nothing over WD_APPR_FADE beyond that and over
// WD_APPR_EDGE outside its sides, so its edges leave slopes, not cliffs.
constexpr double WD_APPR_SLOPE = 1.0 / 40.0;
constexpr double WD_APPR_SPLAY = 0.15;
constexpr double WD_APPR_LEN = 10000.0, WD_APPR_FADE = 2500.0, WD_APPR_EDGE = 1000.0;
constexpr double WD_APPR_CORE = 450.0;  // beside the pavement, as the levelling's core

struct wd_funnel {
  double lat, lon;        // the runway end, degrees
  double m_lat, m_lon;    // metres per degree there
  double ux, uy;          // outward unit vector, east and north
  double half0;           // half-width at the end, metres
  double h_end;           // the end's elevation, metres
  double lat_lo, lat_hi, lon_lo, lon_hi;  // box holding every point it touches
};

// Both ends' surfaces of every runway of the airports, in their order.
std::vector<wd_funnel> WD_approach_funnels(const std::vector<const wd_airport*>& apts);

// The height h of a land point at lat, lon after the surfaces: never higher
// than it was, at most each surface where that holds at full strength, and in
// between in the fading margins. The lowest over all surfaces, so the order
// of the list does not matter.
double WD_approach_clear(const std::vector<const wd_funnel*>& funnels, double lat, double lon, double h);
