// Widget frames (the drawing part of HL_BTN): bars, columns and nine-cell
// frames stretched from cells of the interface atlas (slot 468), the open
// window's frame with its title and close boxes, sub-windows, single atlas
// sprites, and the widget label with its placement beside a control.
//
// A frame grows by repeating the middle of its cell, one texel a design unit,
// never by scaling it. Positions are design units relative to the open window;
// OGL_2dquad adds the window's origin. The layout functions compute the quads
// without a display; the drawers emit them. Main thread only.
#pragma once
#include <string>

#include "HL_GRAPH_text.h"

// ---------------------------------------------------------------- three-slice runs
// A run covers a length with a cell's start border, middle tiles and end
// border; each slice gives its units along the run and the texels of the cell
// it shows, both from the run's and the cell's start.
struct btn_slice {
  float u0, u1;
  float tx0, tx1;
};
constexpr int BTN_SLICES_MAX = 1024;
struct btn_run {
  int count;
  btn_slice slice[BTN_SLICES_MAX];
};
// Length L with a cell C texels long with a border of E at each end. Middle
// tiles cut to nothing are left out. A run longer than BTN_SLICES_MAX slices
// ends the program through the fatal alert naming the limit.
void BTN_three_slice(float L, float C, float E, btn_run* run);

// A frame: the cross of its columns and rows (bars have one row, the column
// frame one column), placed at (x0, y0) and showing the cell from texel (s0, t0).
struct btn_layout {
  float x0, y0;
  float s0, t0;
  btn_run cols, rows;
  int cell = -1;  // its cell's index in atlas_cell; -1 for none
};
int BTN_layout_quads(const btn_layout& f);
// Quad k, columns left to right and, within each, rows bottom to top.
ogl_quad BTN_layout_quad(const btn_layout& f, int k);

// The frame types as the atlas and the widgets define them; 0 for a type
// that does not exist.
struct btn_bar_type {
  float s, t, C, H, E;  // cell corner, length and height, end border (texels)
  float shadow_dx;      // the bar reaches this much further at each end
  float y_shift;
};
int BTN_bar_type(int type, btn_bar_type* out);
struct btn_nine_type {
  float s, t, D;  // cell corner and side (texels); the border is 0.4 D
  float shadow_dx, shadow_dyb, shadow_dyt;
  int title_color;
};
int BTN_nine_type(int type, btn_nine_type* out);

// Layouts of the three frames, window-relative; 0 for a type that does not exist.
int BTN_frame0_layout(int type, float x_center, float y_center, float dy_control, btn_layout* f);
int BTN_frame1_layout(int type, float x_center, float y_center, float dx_control, btn_layout* f);
int BTN_frame2_layout(int type, float x, float y, float dx, float dy, btn_layout* f);
// Where BTN_frame2 puts its title.
void BTN_frame2_title(int type, float x, float y, float dx, float dy, const std::string& label0, float* x_title,
                      float* y_title);
// The close box at the window's left (right 0) or right top corner.
ogl_quad BTN_zap_box_quad(int right, int pressed, float win_dx, float win_dy);
// BTN_subwin's defaults: negative places and sizes filled in.
void BTN_subwin_place(float tab_dy, float* x, float* y, float* dx, float* dy);

// The atlas's pixels (512 x 512 RGBA, row t at t * 512) read for what the
// frames may draw as one quad: a run of middle tiles whose texels, with the
// filter's reach of one texel, are the same along the run in every row (or
// column) of the cell shows the same picture as one quad holding the middle's
// centre texel along the run. Every atlas load passes here; until the first,
// each middle tile is drawn, and after an atlas of another form (null).
constexpr int BTN_ATLAS_DIM = 512;
void BTN_atlas_scan(const unsigned char* rgba);
// Whether cell `cell` of atlas_cell may draw its middle as one quad along s
// (columns of a bar or nine-cell frame) and along t (rows).
bool BTN_middle_flat(int cell, int along_t);

// ---------------------------------------------------------------- drawing
// A vertical bar (type 6 only) for a control dy_control tall; whole-number centre.
void BTN_frame0(int type, float x_center, float y_center, float dy_control);
// A horizontal bar of frame type 0..11 (not 6) for a control dx_control wide,
// tinted by palette entry `color` (0: the picture's own colours).
void BTN_frame1(int type, float x_center, float y_center, float dx_control, int color);
// A nine-cell frame of type 11..18 around the rectangle, titled at its top.
void BTN_frame2(int type, float x, float y, float dx, float dy, std::string label0);
// The open window's frame (bar: with title bar) and, by fill_type, the bar
// below the title (1), nothing (19) or an inset panel of that frame type.
void BTN_fillwin(int bar, int fill_type);
// A titled sub-window; negative places and sizes fill the rest of the
// window below tab_dy of tabs. *x2, *y2: where the next one goes.
void BTN_subwin(float tab_dy, int win_type, float x, float y, float dx, float dy, std::string str, float* x2,
                float* y2);
// The close boxes at the open window's top corners.
void BTN_zap_boxes(int pressed);
// One atlas sprite centred at (xc, yc) from the cell centred at texel (sc,
// tc), half-sizes sdx, sdy in units and texels alike.
void BTN_util_element(float xc, float yc, float sc, float tc, float sdx, float sdy, int color);

// ---------------------------------------------------------------- widget labels
// "left|right { help": split at the last '|' and the last '{'.
void label0to12h(std::string label0, std::string* label1, std::string* label2, std::string* help);
// Label sides: right-aligned ending at x, one line at x, left-aligned at x.
constexpr int BTN_LABEL_LEFT = 0, BTN_LABEL_VALUE = 1, BTN_LABEL_RIGHT = 2;
// The lines BTN_util_draw_label draws and how far the first is raised;
// returns the number of lines (0, 1 or 2).
int BTN_label_lines(int side, const std::string& label0, std::string* line1, std::string* line2, float* dy);
void BTN_util_draw_label(float x, float y, int side, std::string label0);
