// Synthetic vision over the terrain ahead: the terrain window both the
// guidance hoops and the panel's synthetic views limit their drawing to, the
// hoops themselves (HUD_HOOPS_plot, declared with the passes' hand-on
// drawing), and the few drawing calls these go through, which tests replace
// to see what is drawn.
#pragma once

// The window of terrain seen from cell (ir, jr), position (xr, zr) in whole
// metres, heading psi (degrees true) out to dis metres: cells i1..i2 and
// j1..j2, clamped to the region's grid, reaching dis ahead and to both sides
// and two cells behind; metres x1..x2 and z1..z2, not clamped, reaching dis
// ahead and to both sides and nothing behind. Writes only its outputs.
void HUD_view_dims(int ir, int jr, int xr, int zr, int* i1, int* j1, int* i2, int* j2, float* x1, float* z1,
                   float* x2, float* z2, float psi, float dis);

// The calls the synthetic-vision drawing makes. colour receives the colour as
// it reaches OpenGL (night vision and the scene's alpha applied).
struct HOOPS_gl_calls {
  void (*setstate)(int fog, int tex, int lit, int al, int deR, int deW);
  void (*begin)(unsigned mode);
  void (*end)();
  void (*colour)(float r, float g, float b, float a);
  void (*vertex)(const float* xyz);
  void (*normal)(const float* n);
  void (*texcoord)(float s, float t);
  void (*bind)(int tex, int unit);
  void (*quad_st)(const float* a, const float* b, const float* c, const float* d, float s1, float t1, float s2,
                  float t2);
  void (*scissors)(float x, float y, float dx, float dy);
  void (*scissors_end)();
};
HOOPS_gl_calls& HOOPS_gl();
void HOOPS_gl_reset();  // back to OpenGL
bool HOOPS_gl_is_default();  // whether the calls go to OpenGL

// The colour (r, g, b) with alpha a under the scene's rules: alpha times
// ren.current_alpha; under night vision (0, clamp(r + g + b, 0, 1), 0).
void HOOPS_colour(float r, float g, float b, float a);
