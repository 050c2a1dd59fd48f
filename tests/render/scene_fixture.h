// Records for the scene tests: Earth, the region around KSBD, clear weather,
// the user's aircraft on the ground there, and sky-colour tables the tests
// paint themselves (the real ones come from the start-up images).
#pragma once
#include <string>
#include <vector>

#include "test_support.h"

// KSBD, San Bernardino, and the region that holds it.
constexpr double KSBD_LAT = 34.0954, KSBD_LON = -117.2349, KSBD_ELE = 353.0;

// The shared records started in dir, then the scene defaults above.
void scene_records(const TempDir& dir);
// Local position of a latitude, longitude and elevation in the loaded region.
void scene_xyz(double lat, double lon, double ele, double* x, double* y, double* z);
// The user's aircraft and the eye at a point, heading psi.
void scene_place_aircraft(double lat, double lon, double ele, float psi);
// Every colour table filled with one sky colour (light tables at 1).
void scene_flat_tables(unsigned char r, unsigned char g, unsigned char b);
// Tables painted from night to day to dusk: dark blue nights, blue days with a
// paler horizon, orange toward the sun at dawn and dusk.
void scene_painted_tables();
// Local time of day at KSBD in hours (8 hours behind UTC) on day 90, the
// default start's date.
void scene_set_local_time(float hours);

// Records each step the scene frame reports, in order.
struct SceneTrace {
  SceneTrace();
  ~SceneTrace();
  SceneTrace(const SceneTrace&) = delete;
  SceneTrace& operator=(const SceneTrace&) = delete;
  int count(const std::string& step) const;
  // Position of the first report of step, or -1.
  int first(const std::string& step) const;
  std::vector<std::string> steps;
  // The OpenGL state as each step began (with a context current): depth
  // function, and whether fog, 2-D texturing, lighting, blending and the
  // depth test were on.
  struct gl_state {
    int depth_func;
    bool fog, tex, lit, blend, depth_test;
  };
  std::vector<gl_state> states;
  bool record_gl = false;
  const gl_state& state_at(const std::string& step) const;
};

// A shown window of the given size with its context current, its design
// frame and the OpenGL capabilities found. False when none could be made.
bool scene_open_window(const TempDir& dir, int w, int h);
void scene_close_window();
// Star lists (a fixed random sky of six brightness bands) and the sun, haze
// and moon pictures, made in the current context as start-up would.
void scene_sky_objects();
