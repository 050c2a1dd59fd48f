// Point lights drawn in batches: open a batch, give it the reference frame the
// lights are placed in, draw each light, close it. A textured batch draws
// camera-facing squares from the light atlas (slot 225) sized by distance; a
// point batch draws plain points of the light's pixel size. Between opening
// and closing a point batch a points primitive is open: the caller makes no
// OpenGL call of its own until the batch is closed.
#pragma once

// Light types, as callers write them.
constexpr int LITE_REGULAR = 107;  // 'k'
constexpr int LITE_STROBE = 108;   // 'l'
constexpr int LITE_GLOW = 109;     // 'm': regular, with a glow on the ground below

// force_textured nonzero: textured whatever the user's setting says.
void util_point_lite_init(int force_textured);
// Position (local frame) and pitch, heading, roll (degrees) of the frame the
// following lights are given in.
void util_point_lite_setref(float x, float y, float z, float the, float psi, float phi);
// One light at (x, y, z) of the reference frame (the current modelview),
// colour r, g, b, alpha a, nominal size; i1 seeds the light's steady
// brightness factor (0.35 to 1), i2 is the caller's own.
void util_point_lite_draw(float x, float y, float z, float r, float g, float b, float a, float size, int i1, int i2,
                          int lit_type);
void util_point_lite_close();

// Parts of aircraft slot p that carry its lights this frame: red and green
// navigation lights, and the two fin beacons.
struct acf_tip_parts {
  int rednav, grnnav, rotbc1, rotbc2;
};
acf_tip_parts acf_tip_choice(int p);
