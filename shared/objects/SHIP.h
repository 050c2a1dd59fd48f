// The vessels of the world: the aircraft carrier (slot 0), the frigate (1),
// the oil rig (3) and the oil platform (4). Their models are fixed point
// tables held here; the two ships steam and rock once per frame in the world
// step; what their decks, the carrier's wire and catapult mean to the flight
// model is answered by the scene query; the drawing only draws.
//
// Model frame of a vessel: metres, x to starboard, y up from the reference
// point on the water line, z toward the stern (the local frame's axes when the
// vessel heads north).
#pragma once

constexpr int SHIP_CARRIER = 0, SHIP_FRIGATE = 1, SHIP_RIG = 3, SHIP_PLATFORM = 4;

extern float carr_pxyz[52][2][3];
extern float carr_lxyz[70][3];
extern float frig_pxyz[41][2][3];
extern float opla_pxyz[16][2][3];
extern float orig_pxyz[100][2][3];
extern float vasi_x, vasi_y, vasi_z;  // centre of the carrier's landing aid
extern float crane1_tip_x, crane1_tip_y, crane1_tip_z;
extern float crane2_tip_x, crane2_tip_y, crane2_tip_z;
extern float crane3_tip_x, crane3_tip_y, crane3_tip_z;

// ---------------------------------------------------------------- models (SHIP_models*.cpp)
// Fills the four point tables and the crane tips; needs no window. The
// builders call it first, so the tables are valid once a model is built.
void SHIP_fill_tables();
// Each emits one vessel into the display list being compiled.
void build_a_carr();
void build_a_frig();
void build_a_opla();
void build_a_orig();
// Start-up: one display list per vessel into ren.DL_carr, DL_frig, DL_opla,
// DL_orig, in that order. Without a window only the tables are filled.
void SHIP_build_display_lists();

// ---------------------------------------------------------------- motion (SHIP_motion.cpp)
// The world step's part: steer the two ships clear of land and the region's
// edge, advance them, rock them on the sea, keep atc.carr_dxyz and the six
// ship navaids current, and make sure the decks are in the scene query.
// Once per frame, before the flight model.
void SHIP_motion_step();
// The turn rate (degrees per second, clockwise) that keeps ship s with speed
// v (m/s) off blocked sides, from its grid cell (i, j) and heading psi.
float SHIP_turn_rate(int i, int j, float psi, float v);
// The carrier's landing reference (deck light 30) in the local frame.
void SHIP_carrier_landing_ref(float xyz[3]);
// Forgets the grid guesses (a new region, tests).
void SHIP_reset();

// ---------------------------------------------------------------- decks (SHIP_decks.cpp)
// 1 when (x, z), relative to the vessel, lies on the inner (right-hand) side
// of the edge (x1, z1) -> (x2, z2) of the model frame turned by the heading.
int inside_cw_reg_rotated(float x1, float z1, float x2, float z2, float x, float z, float sin_psi, float cos_psi);
// The scene query's test for the vessels: decks under the user's aircraft,
// the carrier's arresting wire, the catapult hook-up and the end of a
// catapult stroke off the deck. Registered with the scene query.
void SHIP_deck_test(double x, double y, double z);
// The carrier's optical landing aid for a viewer at d (the viewer relative to
// the point 17 m above the carrier's reference point): the ball's height
// offset (metres, -4..4) and colour.
struct SHIP_ball {
  float offset_m;
  float rgb[3];
};
SHIP_ball SHIP_landing_ball(const float d[3]);

// ---------------------------------------------------------------- drawing (SHIP_draw.cpp)
void draw_a_carr(float xcg, float zcg);
void draw_a_frig(float xcg, float zcg);
void draw_a_opla(float xcg, float ycg, float zcg);
void draw_a_orig(float xcg, float ycg, float zcg);
