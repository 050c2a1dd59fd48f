// The panel's drawing recorder: every panel primitive reports what it draws
// here (texture slot, layer, frame, place, angle, colour), so instrument
// behaviour can be checked without reading pixels back. Off in the program;
// tests switch it on.
#pragma once
#include <vector>

enum class PANEL_draw_kind { overlay, number_cell, text_cell, quad_2d, rect, scissor, viewport };

struct PANEL_draw {
  PANEL_draw_kind kind;
  int tex;         // texture slot, -1 none
  int layer;       // artwork layer 1..4, 0 none
  int frame;       // frame drawn, or the strip column of a cell
  float frames;    // frames in the layer, or rows in a strip
  int row;         // strip row of a cell
  float x, y;      // centre of an overlay, lower left corner of anything else (screen pixels)
  float w, h;      // size in screen pixels
  float angle;     // degrees, positive clockwise
  int colour;      // palette entry, -1 none
  float alpha;     // opacity asked for (before the panel's transparency)
  int lit;         // self-lit (palette entry 42) rather than panel-lit
  int ins;         // slot (ins_index) and type (ins_type) the drawing served
  int type;
  // Texture rectangle of a textured quad in texels (columns s, rows t) of the
  // slot's image, where the drawing chose it; 0 elsewhere.
  float s1 = 0.0f, t1 = 0.0f, s2 = 0.0f, t2 = 0.0f;
};

struct PANEL_recorder {
  int on = 0;    // record every primitive
  int draw = 1;  // also draw it (0: no OpenGL call at all, for tests without a window)
  std::vector<PANEL_draw> calls;
};
extern PANEL_recorder PANEL_rec;

// Starts a recording: calls cleared; draw 0 keeps OpenGL out of it.
void PANEL_rec_start(int draw);
void PANEL_rec_stop();
// Records one primitive when the recorder is on; the slot and type are the
// current instrument's.
void PANEL_rec_add(PANEL_draw d);
// Whether a primitive should reach OpenGL.
inline bool PANEL_rec_draws() { return !PANEL_rec.on || PANEL_rec.draw; }
