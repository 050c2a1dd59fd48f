// Loading the navigation data of the current planet: its fix, airway,
// navigation-aid and airport files, the airports of the custom scenery
// folders merged in, then everything that depends on them (sky colours, the
// start airport and its region, the globe, the GPS selections).
#pragma once

// Main thread; the fix and navigation-aid files are read on the worker pool
// beside the airway and airport files. The dialog's working folder is the
// same afterwards as before.
void read_planet_nav();

// The start airport msc.apt_id_str (its first four characters; the last
// match in vec_apt wins) into msc.loc_apt_wrl; the user's aircraft's
// latitude and longitude to its first runway and the region's south-west
// corner around it. Without a match the airport in msc.loc_apt_wrl is used.
void get_basic_specs_with_apt_ID();

// The steps of read_planet_nav that work on the lists alone.
// The airports appended from apt_def_siz on replace, in place, the first
// earlier airport of the same identifier; each such appended copy is marked
// with the identifier "XXXX".
void NAV_merge_custom_airports(int apt_def_siz);
// Removes every airport named "XXXX", keeping the order of the others.
void NAV_remove_marked_airports();
// apt_hash anew from vec_apt: each key to its first airport.
void NAV_rebuild_apt_hash();
// Each remembered GPS entry clamped into its list, then the entry in use
// into the one of the current kind. An index into an empty list becomes -1,
// which means "none": a reader of the GPS entries checks for it.
void NAV_clamp_gps();
// The textured unit sphere of the world map, ren.DL_planet_map on a grid of
// one degree, and right after it (ren.DL_planet_map + 1) the same sphere on a
// grid of NAV_SMALL_GLOBE_STEP degrees for small pictures (needs the OpenGL
// context); the previous pair is deleted.
void NAV_build_planet_globe();
// Drawn with a radius of r pixels, a grid of h radians puts a map point at
// most r h^2 / 8 pixels from where the sphere would show it: 6 degrees keep
// that under a tenth of a pixel up to a radius of 70 pixels.
constexpr int NAV_SMALL_GLOBE_STEP = 6;
constexpr float NAV_SMALL_GLOBE_RADIUS = 70.0f;
// The same textured unit sphere on a grid of step degrees (a divisor of 180)
// as a new display list of its own, which the caller deletes, each point with
// its own normal (a coarse grid shading with the pairs' shared normals shows
// a band a row); 0 for any other step. Needs the OpenGL context and the globe's textures' names only.
int NAV_make_planet_sphere(int step);
// The list of the globe for a picture of radius_px pixels (0 before the
// globe is built).
int NAV_planet_globe_list(float radius_px);
