// The OpenGL state cache every drawing routine goes through: the switches are
// set in one call that touches only what differs, and texture binds skip a
// texture already on its unit. Main thread, context current.
// Declared in the frame, which draws with it; defined in shared/objects.
#pragma once

// Switch codes, one numbering so a call reads as a row of distinct numbers.
constexpr int OGL_FOG_ON = 0, OGL_FOG_OFF = 1;
constexpr int OGL_LIT_ON = 2, OGL_LIT_OFF = 3;
constexpr int OGL_AL_NONE = 4, OGL_AL_BLEND = 5, OGL_AL_TEST = 6, OGL_AL_BOTH = 7;
constexpr int OGL_DEPTH_ON = 8, OGL_DEPTH_OFF = 9;
constexpr int OGL_WRITE_ON = 10, OGL_WRITE_OFF = 11;

// fog, number of texture units (0 none, at most what the driver offers),
// lighting with light 0, blending and alpha test (other values leave both
// alone), depth test, depth writes. Ends with the colour opaque white (palette
// entry 43), so callers set their colour afterwards. Texture unit 0 is active
// afterwards.
void OGL_setstate(int fog, int tex, int lit, int al, int deR, int deW);
// Binds texture slot tex on unit 0..3 unless that unit already holds it.
void OGL_bind(int tex, int unit);
// Binds that reached OpenGL since the start. Each ends the driver's batch of
// vertices, so the count per frame says how many draws the frame costs the
// driver at least; the benchmarks report it.
extern long OGL_binds_made;
// Off-screen canvases: a framebuffer object drawing into a texture. False
// from the first two when the driver offers no framebuffer objects.
bool OGL_canvas_available();
// Makes *fb (again, when it is 0 or no longer a framebuffer of this context)
// with texture name tex, of the texture's present size, as its colour.
bool OGL_canvas_make(unsigned tex, unsigned* fb);
// Whether fb is a framebuffer of the present context.
bool OGL_canvas_alive(unsigned fb);
// Draws into canvas fb from here on, or into the window with 0.
void OGL_canvas_use(unsigned fb);
// The current colour under the scene's manual lighting (not for a light
// source, is_light non-zero), the global alpha and night vision.
void OGL_setcolorRGBA(float r, float g, float b, float a, int is_light);
// The colour OGL_setcolorRGBA would set, into rgba.
void OGL_colorRGBA(float r, float g, float b, float a, int is_light, float rgba[4]);
// lo + (hi - lo) x the table's random ratio for seed: the same value for the
// same seed all run long. Any seed, negative ones too, lands in the table.
float flt_seedrand(float lo, float hi, int seed);
