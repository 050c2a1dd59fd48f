// Flight starts: the user's aircraft placed and started (init_flt_0, declared
// with the frame's services), one other aircraft slot placed (init_flt_p),
// and the traffic aircraft chosen and put around the user. Main thread only.
#pragma once
#include "HL_MATH_FUN.h"
#include <string>

// Start kinds (type_start1) and airport positions (type_start2).
constexpr int START_AIRPORT = 608;
constexpr int START_GIVEN = 1200;
constexpr int START_RAMP = 600;
constexpr int START_RUNWAY = 601;
constexpr int START_APPR_3NM = 602;
constexpr int START_APPR_10NM = 603;
constexpr int START_CARRIER_CAT = 4204;
constexpr int START_OPEN_WATER = 4205;
constexpr int START_FORMATION = 4500;
constexpr int START_REFUEL_AIRFORCE = 4501;
constexpr int START_REFUEL_NAVY = 4502;
constexpr int START_AIR_DROP = 4503;
constexpr int START_HELIPAD_BUILDING = 4800;
constexpr int START_FOREST_FIRE = 4805;
constexpr int START_REENTRY_1 = 4807;
constexpr int START_REENTRY_4 = 4810;

// Starts the user's flight (placement, then systems and records).
void init_flt_0(int type_start1, int type_start2);

// Slot p (0..9) wiped and put flying at x, y, z (local metres) with pitch,
// heading and roll (degrees) at v_msc along the heading, engines at full
// throttle, gear as suits flight; mode is the AI pilot's (1 approach, 0
// cruise, 3 tow). The grid cell is kept inside the region grid.
void init_flt_p(int p, float the, float psi, float phi, float x, float y, float z, float v_msc, int mode);

// Heading-pitch-roll quaternion (scalar first) from degrees.
void INITFLT_quaternion(float the, float psi, float phi, float q[4]);

// The sines and cosines of slot p's attitude that the flight model keeps.
void INITFLT_trig(int p);

// Chooses an aircraft for traffic slot p from the Aircraft folder and loads
// it, parked far away until placed.
void get_random_plane(int p);
// Puts traffic slot p around the user, flying back toward him.
void init_flt_p_other_ai(int p);

// The two halves of a flight start, for tests: the placement returns the
// height of the surface under the aircraft and may rewrite both codes.
float INITFLT_place(int* type_start1, int* type_start2);
void INITFLT_state(int type_start1, int type_start2, float gnd_y);

// Special starts, steps of the placement.
void INITFLT_special_aircraft(int type_start1);
void INITFLT_ship_start(int* type_start1, int* type_start2);
void INITFLT_reentry_start(int* type_start1, int* type_start2);
// The tow plane of a glider tow, 55 m ahead of the glider on the runway.
void INITFLT_tow_plane();
// The leader, refueler or carrier aircraft put in slot 1 (from where the user
// was before the start), and the user's aircraft then put behind or under it.
void INITFLT_slot1_start(int type_start1);
void INITFLT_behind_slot1(int type_start1);
// Open water, forest fire and building helipad: a start that cannot be made
// shows its message and rewrites the codes to a runway start.
void INITFLT_open_water_start(int* type_start1, int* type_start2);
void INITFLT_fire_start(int* type_start1, int* type_start2);
void INITFLT_helipad_start(int* type_start1, int* type_start2);
