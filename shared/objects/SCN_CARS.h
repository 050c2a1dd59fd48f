// Ground vehicles: the frame's vehicle list, the road cars of the scenery
// tiles and of the automatic scenery, and the twelve vehicle shapes.
// Cars move once per frame in the world step (SCN_CARS_step), never while
// drawing; the drawing passes only collect them into vec_any_car.
#pragma once
#include <vector>

#include "HL_TYPES.h"

// ---------------------------------------------------------------- the vehicle list
// Appends a vehicle to vec_any_car (growing it only when needed) and counts
// it in ren.car_size.
void CARS_add(int type, float x, float y, float z, float psi, float dis_sqr, char lites, char brakes, char blinker);
// The vehicle kind of seed: seed mod 10, with the police car and the fire
// engine (8, 9) turned into an ordinary car (seed mod 8) when the seed's
// random ratio is above 0.4.
int CARS_kind(int seed);

// ---------------------------------------------------------------- road cars of the tiles
// Where car c (its index in the cell's list) stands on its road: x, y, z and
// heading. 0 when its segment is not in the list.
int HWY_car_place(const std::vector<vec_lin_struct>& roads, const vec_hwy_car_struct& car, float xyz[3], float* psi);
// One frame's move of a car by step (road texture lengths, before the car's
// own speed factor): along its segment, on to the next plain one, or turning
// back at the end of its polyline. A segment of no length counts as run.
void HWY_move_car(const std::vector<vec_lin_struct>& roads, vec_hwy_car_struct* car, float step);
// The step of this frame in road texture lengths: 65 mph for dt seconds.
float HWY_step(float dt);

// ---------------------------------------------------------------- the world step
// Once per frame, after the weather: moves the tiles' road cars of the cells
// in view (with line features and cars switched on) and the automatic
// scenery's road cars (with a density above 0). Nothing moves while paused.
void SCN_CARS_step();

// ---------------------------------------------------------------- shapes
constexpr int CARS_TYPES = 12;
constexpr int CARS_RING = 20;  // vertices of each of the two outline rings
// One vertex of a shape: position, texture coordinate.
struct cars_vertex {
  float x, y, z, s, t;
};
// The 40 outline vertices of a type (lower ring 0..19, upper ring 20..39).
void CARS_outline(int car_type, cars_vertex out[2 * CARS_RING]);
// Emits the primitives of a type (two quad strips): one call per vertex with
// its normal. Used for the display lists.
using CARS_emit = void (*)(int what, const float* v);  // what: 0 begin strip, 1 end, 2 normal, 3 texcoord, 4 vertex
void CARS_shape(int car_type, CARS_emit emit);
// The same straight into OpenGL (inside the caller's display list).
void init_a_car_geo(int car_type);

// ---------------------------------------------------------------- lights
// The flashing toggles: flash0 5 Hz side, flash1 and flash2 20 Hz opposite
// pulses, flash3 10 Hz head-light swap, blinkon 2 Hz turn signal.
struct cars_flash {
  int flash0, flash1, flash2, flash3, blinkon;
};
// The lights' flashing toggles flipped by the frame's rate pulses, once a
// frame before the scene's renders (while the cars show lit: the ground in
// sight, at night), so that a frame drawn several times flashes as one drawn
// once; and the toggles as they stand.
void CARS_flash_step();
cars_flash CARS_flash_now();
constexpr int CARS_LIGHTS_MAX = 5;
struct cars_light {
  float xyz[3], rgb[3], alpha, size;
};
// The light points of vehicle c (entry i of the list) as a camera heading
// camera_psi sees it: head lights when it faces the camera, tail lights
// (brakes, turn signal) when it drives away, and the flashers of police cars
// and fire engines. Returns how many.
int CARS_lights(const vec_any_car_struct& c, int i, float camera_psi, const cars_flash& f,
                cars_light out[CARS_LIGHTS_MAX]);

// A light drawn as a textured sprite (the light atlas, slot 225): the four
// corners of a square of half-size h centred at (x, y, z) that faces a camera
// of the view's heading and pitch (ren.final_psi, ren.final_the), in the
// order of the atlas cell's corners (-h, -h), (-h, h), (h, h), (h, -h).
void CARS_lite_sprite(float x, float y, float z, float h, float out[4][3]);
// Half-size of a light sprite of nominal size at squared distance dis_sqr
// from the eye: it grows with the distance's 0.7th power, so far lights stay
// visible while near ones do not swell.
float CARS_lite_half_size(float size, float dis_sqr);
