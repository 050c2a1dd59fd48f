// The loaded scenery region: when it moves, and its reloading. The region is
// a block of one-degree tiles around the user's aircraft (2 by 3 on Earth, 5
// by 6 on Mars) whose south-west corner is env.lat_sou, env.lon_wes.
#pragma once
#include <atomic>
#include <string>

// Called with the user's aircraft position (degrees) every frame and whenever
// the aircraft is put somewhere new. Stores it in flt[0]; near an edge moves
// the region one tile (latitude first, one step a call), far outside re-centres
// it, and reloads. A position out of range or not a number is fatal.
void check_for_shift(double lat, double lon);

// Reloads the region at the corner env.lat_sou, env.lon_wes already hold:
// mode 1 a full reload, 2 west, 3 east, 4 north, 5 south by one tile. Runs to
// its end on the main thread, with two jobs on the worker pool. Needs no
// OpenGL context: textures and display lists are made only when one exists.
void load_region(int typeshift);

// The region's extent in the local frame (env.lo_x .. env.hi_z) from the
// corner, and the 2-D map reset onto it.
void REGION_set_bounds();

// Without a window nothing draws, so nothing would say whether the ground is
// in sight: 1 when the viewpoint's height above the sea-level sphere is within
// the ground visibility (any visibility not yet set counts as clear).
int REGION_ground_vis_headless();

// The rotation that carries positions of the old region frame into the new
// one for a one-tile step (modes 2..5); (1, 0, 0, 0) for other modes.
void REGION_q_shift(int typeshift, float q_shift[4]);

// Worker job of every region load: carries positions, velocities and
// attitudes over to the new origin (one-tile steps) or parks the ships (mode
// 1), then resets the grids to water at sea level and empties every cell's
// lists. Returns 1.
int MP_shift_and_clear(int typeshift);

// The region's airport, VOR, NDB and fix lists, runway geometry records, the
// airport and navaid menus and the radio-busy factor. Returns 1. Entries a
// menu cannot hold are left out with a line in "Error.out".
int MP_make_airports_and_menus(int typeshift);
// Counts the lists made: what keeps a copy of what the lists name (their
// places) makes it again when the count moves.
extern std::atomic<unsigned> MP_lists_made;

// Appends "PAD " (a label starting with 'H') or "RWY " and the label, a final
// 'x' shown as a blank, to *c_output.
void rway_to_cs(std::string c_input, std::string* c_output);

// A point moved about the planet's centre by q (y is height in the local
// frame), and a point on the surface at height h of which only x and z move.
void REGION_move_point(const float q[4], float* x, float* y, float* z);
void REGION_move_surface(const float q[4], float* x, float h, float* z);

// The simulator's own scene effects (contrail puffs, forest fires, ship
// wakes) live in its records, which the other programs do not have. Its
// start-up sets these: move_hook moves them with a one-tile step, after the
// ships; fire_hook places the forest fire of a newly loaded Earth region,
// before the ships. Both run on the region load's worker jobs. Null: nothing.
extern void (*REGION_move_hook)(const float q[4]);
extern void (*REGION_fire_hook)(int typeshift);
// Called on the main thread at the end of every region load (the simulator
// tells its plug-ins). Null: nothing.
extern void (*REGION_loaded_hook)();
