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
// Binds texture slot tex on unit 0..3 unless that unit already holds it. A
// slot placed on a texture sheet binds its sheet: the slots of one sheet
// follow one another without a bind, and OGL_texcoord puts their texture
// coordinates in the slot's cell.
void OGL_bind(int tex, int unit);
// Binds that reached OpenGL since the start. Each ends the driver's batch of
// vertices, so the count per frame says how many draws the frame costs the
// driver at least; the benchmarks report it.
extern long OGL_binds_made;
// Switch queries (glIsEnabled) OGL_setstate has made since the start.
extern long OGL_state_queries_made;

// Texture sheets: many clamped textures copied side by side into a few large
// ones. Each slot's whole texture lies in a cell of its own, ringed by a
// gutter of its edge texels repeated OGL_SHEET_GUTTER deep, so that linear
// filtering at a cell's edge reads what clamping to the edge read from the
// slot's own texture, never a neighbour.
constexpr int OGL_SHEET_GUTTER = 2;
// The place of a slot: sheet (its texture name, TEX_SLOTS + 50 onwards) and
// the cell's corner and size in texels, within a sheet of sheet_w x sheet_h.
struct OGL_sheet_cell {
  unsigned sheet;
  int x, y, w, h, sheet_w, sheet_h;
};
// Puts the listed slots on sheets (sides up to side texels, taken down to a
// power of two; 0 for the driver's largest up to 4096), replacing the sheets
// of the last call. Each sheet is as large as its cells need, its sides
// rounded up to powers of two, in the shape of fewest texels. A slot goes on
// only when it holds an RGB or RGBA texture of one level, filtered linearly,
// clamped to its edges both ways, that fits a sheet; every other slot is
// drawn from its own texture as before. The slots' own textures stay. List
// the slots in the order they are drawn: each sheet takes the longest run of
// the list that fits it, so slots drawn one after another share a sheet.
// Returns the number of slots placed. Main thread, context current. A slot's
// texels come from its picture as kept since OGL_sheet_gather, else they are
// read back from the driver; the build lets go of every kept picture and
// ends the gathering. Texels between the cells are never sampled and left
// as the driver gives them.
int OGL_sheet_make(const int* slots, int count, int side = 0);
// From here until the next OGL_sheet_make, the pictures uploaded through the
// loader (OGL_sheet_keep) are kept for it to take.
void OGL_sheet_gather();
// Keeps the w x h picture of slot tex (3 or 4 bytes a texel, rows packed) as
// just uploaded as its texture's level 0, while gathering.
void OGL_sheet_keep(int tex, int w, int h, int bytes, const unsigned char* px);
// Deletes slot tex's texture: the slot leaves its sheet and is drawn from
// the texture the slot is given next; its texture memory counts 0.
void OGL_tex_delete(int tex);
// Takes slot tex off its sheet (its texture is about to change); every slot
// with none. The loader drops each slot it uploads, OGL_tex_delete each slot
// it deletes.
void OGL_sheet_drop(int tex);
void OGL_sheet_drop_all();
// Where slot tex lies; false when it is on no sheet.
bool OGL_sheet_place(int tex, OGL_sheet_cell* cell);
// glTexCoord2f of (s, t) in the texture bound on unit 0 through OGL_bind: in
// that slot's cell when it lies on a sheet. OGL_texcoord_map changes (s, t)
// in place the same way, for a run of corners sent together.
void OGL_texcoord(float s, float t);
void OGL_texcoord_map(float* s, float* t);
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
