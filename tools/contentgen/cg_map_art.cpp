// The maps' pictures. Every map but the small stand-alone one reads one
// 512 x 512 sheet: pointer frames in 36 equal columns from the left (frames
// 0-12 for the map form, 14-26 for the HSI form, the rest clear), symbols in
// 16-texel cells from s 392, the small font and the heading digits stored
// turned a quarter from s 456. Pictures are white or lightly coloured: the
// map draws them in its lit colour.
#include "cg_map_art.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "MAP_geometry.h"

namespace {

constexpr int SHEET = 512;
constexpr double COLUMN = SHEET / 36.0;
constexpr const char* FONT_CHARS = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%()-_+=|:<.>,/`*";

bool tall(int c) { return c >= 185 && c <= 187; }
bool small(int c) { return c >= 371 && c <= 373; }
bool map_code(int c) { return tall(c) || small(c) || c == 331 || c == 333 || c == 612 || c == 192 || c == 611; }
constexpr int PFD_FACE_W = 314, PFD_FACE_H = 320, PFD_SYM_W = 32, PFD_SYM_H = 128;
constexpr int PFD_GLYPH_W = 7, PFD_GLYPH_H = 10;

cg_ins_layer layer(cg_frames_kind k, int frames, int fw, int fh, int rows = 1)
{
  cg_ins_layer l;
  l.kind = k, l.frames = frames, l.fw = fw, l.fh = fh, l.rows = rows;
  return l;
}

// The screen's size (one frame of layer 1) and the readout frames' height.
void screen_of(int c, int* w, int* h)
{
  *w = tall(c) ? 200 : small(c) ? 160 : 240;
  *h = tall(c) ? 240 : small(c) ? 160 : 200;
}

void rgb(cairo_t* cr, double r, double g, double b) { cairo_set_source_rgb(cr, r, g, b); }

void line(cairo_t* cr, double x1, double y1, double x2, double y2, double w)
{
  cairo_set_line_width(cr, w);
  cairo_move_to(cr, x1, y1), cairo_line_to(cr, x2, y2), cairo_stroke(cr);
}

void font(cairo_t* cr, double size)
{
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

// Text centred on (x, y).
void centred(cairo_t* cr, double x, double y, const std::string& s)
{
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, s.c_str());
}

// A character filling a box of w x h with its ink.
void glyph_in(cairo_t* cr, char ch, double w, double h)
{
  if (ch == ' ') return;
  const std::string s(1, ch);
  font(cr, h * 1.25);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  if (e.width <= 0 || e.height <= 0) return;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h), cairo_clip(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, std::min(1.0, w * 0.9 / e.width), std::min(1.0, h * 0.9 / e.height));
  cairo_move_to(cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
  cairo_show_text(cr, s.c_str());
  cairo_restore(cr);
}

// The rose: a ring graduated every 5 degrees, numerals every 30.
void rose(cairo_t* cr, double cx, double cy, double r, bool hsi)
{
  rgb(cr, 0.95, 0.95, 0.95);
  cairo_set_line_width(cr, 1.5);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI), cairo_stroke(cr);
  font(cr, r * 0.14);
  for (int a = 0; a < 360; a += 5) {
    const double t = a * M_PI / 180, len = a % 10 ? r * 0.05 : r * 0.1;
    line(cr, cx + r * std::sin(t), cy - r * std::cos(t), cx + (r - len) * std::sin(t), cy - (r - len) * std::cos(t),
         1.2);
    if (a % 30 == 0) {
      static const char* const N[12] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
      centred(cr, cx + r * 0.8 * std::sin(t), cy - r * 0.8 * std::cos(t), N[a / 30]);
    }
  }
  if (hsi) {  // the lubber mark over the top of the card
    rgb(cr, 1.0, 0.75, 0.2);
    line(cr, cx, cy - r - 8, cx, cy - r + 4, 2);
  }
}

// The window's frame: a thin bezel round a clear middle, with the form's name.
void window_frame(cairo_t* cr, int w, int h, const char* form)
{
  rgb(cr, 0.35, 0.36, 0.38);
  cairo_set_line_width(cr, 3);
  cairo_rectangle(cr, 1.5, 1.5, w - 3, h - 3), cairo_stroke(cr);
  rgb(cr, 0.4, 0.85, 0.95);
  font(cr, 8);
  cairo_move_to(cr, 6, h - 6), cairo_show_text(cr, form);
}

// Pointer frame f of one form, in a column w wide and the sheet's height,
// turning about the column's centre.
void pointer(cairo_t* cr, int f, double w, double h)
{
  const double cx = w / 2, cy = h / 2;
  switch (f) {
  case 0:  // course arrow
    rgb(cr, 0.95, 0.4, 0.95);
    line(cr, cx, cy + 70, cx, cy + 32, 2), line(cr, cx, cy - 32, cx, cy - 66, 2);
    cairo_move_to(cr, cx, cy - 76), cairo_line_to(cr, cx - 6, cy - 62), cairo_line_to(cr, cx + 6, cy - 62);
    cairo_close_path(cr), cairo_fill(cr);
    break;
  case 1:  // deviation bar
    rgb(cr, 0.95, 0.4, 0.95);
    line(cr, cx, cy - 30, cx, cy + 30, 2.5);
    break;
  case 2:  // dots, one every 14 units either side
    rgb(cr, 0.95, 0.95, 0.95);
    for (int k : {-2, -1, 1, 2}) cairo_arc(cr, cx, cy + 14 * k, 2.2, 0, 2 * M_PI), cairo_fill(cr);
    break;
  case 3:
  case 4:  // to and from flags
    rgb(cr, 0.95, 0.95, 0.95);
    {
      const double y = f == 3 ? cy - 42 : cy + 42, d = f == 3 ? -6 : 6;
      cairo_move_to(cr, cx, y + d), cairo_line_to(cr, cx - 5, y - d), cairo_line_to(cr, cx + 5, y - d);
      cairo_close_path(cr), cairo_fill(cr);
    }
    break;
  case 5:
  case 6:
  case 7:
  case 8: {  // bearing pointers: NAV1 and NAV2 green, ADF1 and ADF2 cyan; the second of each double
    const bool nav = f <= 6;
    rgb(cr, 0.3, nav ? 0.95 : 0.85, nav ? 0.4 : 0.95);
    if (f == 6 || f == 8) {
      line(cr, cx - 3, cy + 80, cx - 3, cy - 70, 1.2), line(cr, cx + 3, cy + 80, cx + 3, cy - 70, 1.2);
    } else {
      line(cr, cx, cy + 80, cx, cy - 70, 1.5);
    }
    cairo_move_to(cr, cx, cy - 82), cairo_line_to(cr, cx - 5, cy - 70), cairo_line_to(cr, cx + 5, cy - 70);
    cairo_close_path(cr), cairo_fill(cr);
    break;
  }
  case 9:
  case 10:  // heading bug, outline and fill
    rgb(cr, 0.95, 0.4, 0.95);
    cairo_rectangle(cr, cx - 5, cy - 92, 10, 6);
    if (f == 9) cairo_set_line_width(cr, 1.2), cairo_stroke(cr);
    else cairo_fill(cr);
    break;
  case 11:  // the aircraft
    rgb(cr, 0.95, 0.95, 0.95);
    line(cr, cx, cy - 7, cx, cy + 7, 2), line(cr, cx - 6, cy - 1, cx + 6, cy - 1, 2), line(cr, cx - 3, cy + 6, cx + 3, cy + 6, 1.5);
    break;
  case 12:  // track mark
    rgb(cr, 0.95, 0.95, 0.95);
    line(cr, cx, cy - 88, cx, cy - 70, 1.5);
    break;
  default: break;
  }
}

// A symbol in a 16 x 16 cell (y down from the cell's top).
void symbol(cairo_t* cr, int code)
{
  const double c = 8;
  cairo_set_line_width(cr, 1.5);
  switch (code) {
  case 1:  // airport: circle with a runway
    rgb(cr, 0.4, 0.85, 0.95);
    cairo_arc(cr, c, c, 5, 0, 2 * M_PI), cairo_stroke(cr);
    line(cr, c, 1, c, 15, 1.5);
    break;
  case 2:  // NDB: dotted ring and a centre
    rgb(cr, 0.85, 0.6, 0.95);
    for (int k = 0; k < 12; k++) cairo_arc(cr, c + 5.5 * std::cos(k * M_PI / 6), c + 5.5 * std::sin(k * M_PI / 6), 0.9, 0, 2 * M_PI), cairo_fill(cr);
    cairo_arc(cr, c, c, 2, 0, 2 * M_PI), cairo_fill(cr);
    break;
  case 3:  // VOR: hexagon and a centre dot
    rgb(cr, 0.4, 0.85, 0.95);
    for (int k = 0; k <= 6; k++) {
      const double a = k * M_PI / 3;
      if (k == 0) cairo_move_to(cr, c + 6 * std::cos(a), c + 6 * std::sin(a));
      else cairo_line_to(cr, c + 6 * std::cos(a), c + 6 * std::sin(a));
    }
    cairo_stroke(cr);
    cairo_arc(cr, c, c, 1.2, 0, 2 * M_PI), cairo_fill(cr);
    break;
  case 11:  // fix: triangle
    rgb(cr, 0.95, 0.95, 0.95);
    cairo_move_to(cr, c, 2), cairo_line_to(cr, 14, 13), cairo_line_to(cr, 2, 13), cairo_close_path(cr), cairo_stroke(cr);
    break;
  case 21:
  case 23:  // traffic farther: open diamond
  case 22:
  case 24:  // closer: filled diamond
    rgb(cr, 0.95, code <= 22 ? 0.95 : 0.8, code <= 22 ? 0.95 : 0.3);  // below: amber
    cairo_move_to(cr, c, 2), cairo_line_to(cr, 14, c), cairo_line_to(cr, c, 14), cairo_line_to(cr, 2, c);
    cairo_close_path(cr);
    if (code == 22 || code == 24) cairo_fill(cr);
    else cairo_stroke(cr);
    // an arrow up or down beside it
    line(cr, 14.5, code <= 22 ? 12 : 4, 14.5, code <= 22 ? 4 : 12, 1);
    break;
  case 25:  // vessel: a hull
    rgb(cr, 0.4, 0.85, 0.95);
    cairo_move_to(cr, 2, 7), cairo_line_to(cr, 14, 7), cairo_line_to(cr, 12, 12), cairo_line_to(cr, 4, 12);
    cairo_close_path(cr), cairo_fill(cr);
    line(cr, c, 7, c, 2, 1.2);
    break;
  default: break;
  }
}

struct sheet_symbol {
  int code, col, row;
};
constexpr sheet_symbol SYMBOLS[] = {{1, 1, 8},  {2, 0, 5},  {3, 1, 6},  {11, 3, 5}, {21, 0, 2},
                                    {22, 1, 2}, {23, 2, 2}, {24, 3, 2}, {25, 0, 7}};

// Draws `draw` into the texel rectangle (s, t, ds wide, dt high, t up from the
// bottom row) of the sheet, turned a quarter when `turned`: its width then
// runs along t upward and its height along s.
template <typename F>
void in_cell(art_image_struct& img, int s, int t, int ds, int dt, bool turned, F draw)
{
  ART_draw_cairo(img, {s, t, s + ds, t + dt}, [&](cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h), cairo_clip(cr);
    if (turned) {
      // Picture x (0..dt) along t upward: cell row h - x; picture y (0..ds) along s.
      cairo_matrix_t m;
      cairo_matrix_init(&m, 0, -1, 1, 0, 0, h);
      cairo_transform(cr, &m);
      draw(cr, static_cast<double>(h), static_cast<double>(w));
    } else {
      draw(cr, static_cast<double>(w), static_cast<double>(h));
    }
  });
}

art_image_struct standard_sheet()
{
  art_image_struct img = ART_image(SHEET, SHEET, 4);
  for (int f = 0; f < 27; ++f) {
    if (f == 13) continue;
    const int x0 = static_cast<int>(std::ceil(COLUMN * f)), x1 = static_cast<int>(std::floor(COLUMN * (f + 1)));
    ART_draw_cairo(img, {x0, 0, x1, SHEET}, [&](cairo_t* cr, int w, int h) { pointer(cr, f % 14, w, h); });
  }
  for (const sheet_symbol& y : SYMBOLS)
    in_cell(img, 392 + 16 * y.col, 144 + 16 * y.row, 16, 16, false, [&](cairo_t* cr, double, double) { symbol(cr, y.code); });
  const std::string chars = FONT_CHARS;
  for (size_t g = 0; g < chars.size(); ++g)
    in_cell(img, 456, 4 * static_cast<int>(g), 6, 4, true, [&](cairo_t* cr, double w, double h) {
      rgb(cr, 0.95, 0.95, 0.95);
      glyph_in(cr, chars[g], w, h);
    });
  for (int p = 0; p < 3; ++p)
    for (int d = 0; d < 10; ++d)
      in_cell(img, 458 + 12 * p, 226 + 6 * d, 12, 6, true, [&](cairo_t* cr, double w, double h) {
        rgb(cr, 0.95, 0.95, 0.95);
        glyph_in(cr, static_cast<char>('0' + d), w, h);
      });
  return img;
}

// The small map's strip: glyphs at s = 4 g and symbols in 12-texel cells from
// s 212, over the bottom 24 of its 64 rows.
art_image_struct argus_strip()
{
  art_image_struct img = ART_image(512, 64, 4);
  const std::string chars = FONT_CHARS;
  for (size_t g = 0; g < chars.size(); ++g)
    in_cell(img, 4 * static_cast<int>(g), 0, 4, 24, false, [&](cairo_t* cr, double w, double h) {
      rgb(cr, 0.3, 0.95, 0.4);
      glyph_in(cr, chars[g], w, h * 0.6);
    });
  const int cells[][2] = {{21, 0}, {1, 2}, {3, 3}, {2, 4}, {11, 9}};
  for (const auto& c : cells)
    in_cell(img, 212 + 12 * c[1], 0, 12, 24, false, [&](cairo_t* cr, double, double) {
      cairo_translate(cr, -2, 4);
      if (c[0] == 21) {
        rgb(cr, 0.95, 0.95, 0.95);
        line(cr, 8, 2, 8, 14, 2), line(cr, 3, 7, 13, 7, 2);
      } else {
        symbol(cr, c[0]);
      }
    });
  return img;
}

void readout_box(cairo_t* cr, int w, bool track, bool hsi)
{
  rgb(cr, 0.05, 0.05, 0.06);
  cairo_rectangle(cr, 2, 1, w - 4, 16), cairo_fill(cr);
  rgb(cr, 0.8, 0.8, 0.82);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 2.5, 1.5, w - 5, 15), cairo_stroke(cr);
  rgb(cr, 0.3, 0.95, 0.4);
  font(cr, 6);
  cairo_move_to(cr, 3, 24), cairo_show_text(cr, track ? "TRK" : "HDG");
  if (hsi) cairo_move_to(cr, w - 12, 24), cairo_show_text(cr, "M");
}

// The integrated display's attitude picture: sky over ground, the pitch
// ladder every 10 degrees at 2 units a degree.
void pfd_horizon(cairo_t* cr, int w, int h)
{
  rgb(cr, 0.2, 0.45, 0.85), cairo_rectangle(cr, 0, 0, w, h / 2.0), cairo_fill(cr);
  rgb(cr, 0.55, 0.35, 0.15), cairo_rectangle(cr, 0, h / 2.0, w, h / 2.0), cairo_fill(cr);
  rgb(cr, 0.95, 0.95, 0.95);
  line(cr, 0, h / 2.0, w, h / 2.0, 1.5);
  font(cr, 7);
  for (int p = -90; p <= 90; p += 10) {
    if (p == 0) continue;
    const double y = h / 2.0 - 2.0 * p, half = p % 20 ? 12 : 22;
    line(cr, w / 2.0 - half, y, w / 2.0 + half, y, 1);
    cairo_move_to(cr, w / 2.0 + half + 3, y + 3), cairo_show_text(cr, std::to_string(std::abs(p)).c_str());
  }
}

// Frame f of the integrated display's symbol strip, turning about the
// frame's centre (y down from its top).
void pfd_symbol(cairo_t* cr, int f, double w, double h)
{
  const double cx = w / 2, cy = h / 2;
  auto tri = [&](double y, double d, double half) {
    cairo_move_to(cr, cx, y), cairo_line_to(cr, cx - half, y + d), cairo_line_to(cr, cx + half, y + d);
    cairo_close_path(cr), cairo_fill(cr);
  };
  rgb(cr, 0.95, 0.95, 0.95);
  switch (f) {
  case 0: line(cr, cx, cy - 56, cx, cy - 52, 1.5); break;
  case 1: line(cr, cx, cy - 58, cx, cy - 50, 1.5); break;
  case 2: tri(cy - 50, -7, 4); break;
  case 3: rgb(cr, 1.0, 0.85, 0.2), tri(cy - 48, 7, 4); break;
  case 4: rgb(cr, 1.0, 0.85, 0.2), cairo_rectangle(cr, cx - 4, cy - 46, 8, 3), cairo_fill(cr); break;
  case 5:
  case 7:
    for (int k : {-2, -1, 1, 2}) cairo_arc(cr, cx, cy + 11.5 * k, 1.8, 0, 2 * M_PI), cairo_stroke(cr);
    if (f == 7) rgb(cr, 0.95, 0.3, 0.3), line(cr, cx - 5, cy - 5, cx + 5, cy + 5, 1.5), line(cr, cx - 5, cy + 5, cx + 5, cy - 5, 1.5);
    break;
  case 6:
    rgb(cr, 0.3, 0.95, 0.4);
    cairo_move_to(cr, cx, cy - 5), cairo_line_to(cr, cx + 4, cy), cairo_line_to(cr, cx, cy + 5), cairo_line_to(cr, cx - 4, cy);
    cairo_close_path(cr), cairo_fill(cr);
    break;
  case 8: line(cr, cx, cy, cx, cy - 40, 2); break;
  case 9:
  case 10:
    rgb(cr, 0.3, 0.85, 0.95), cairo_rectangle(cr, cx - 3, cy - 46, 6, 6);
    if (f == 10) cairo_fill(cr);
    else cairo_set_line_width(cr, 1), cairo_stroke(cr);
    break;
  case 11: line(cr, cx, cy + 12, cx, cy - 10, 1.5), tri(cy - 14, 6, 4); break;
  case 12:
  case 13: line(cr, cx, cy - 40, cx, cy - (f == 13 ? 34 : 37), 1); break;
  case 14:
  case 15: line(cr, cx, cy - 60, cx, cy - (f == 15 ? 54 : 57), 1); break;
  case 16:
    for (int k : {-2, -1, 1, 2}) cairo_arc(cr, cx, cy + 11.5 * k, 1.6, 0, 2 * M_PI), cairo_stroke(cr);
    break;
  case 17: rgb(cr, 0.95, 0.4, 0.95), tri(cy - 22, 6, 4); break;
  case 18: rgb(cr, 0.95, 0.4, 0.95), line(cr, cx, cy + 32, cx, cy - 28, 2), tri(cy - 34, 8, 4); break;
  case 19: rgb(cr, 0.95, 0.4, 0.95), line(cr, cx, cy - 14, cx, cy + 14, 2.5); break;
  case 20: rgb(cr, 0.3, 0.85, 0.95), line(cr, cx, cy + 36, cx, cy - 30, 1.5), tri(cy - 36, 7, 4); break;
  case 21:
    cairo_move_to(cr, cx, cy - 44), cairo_line_to(cr, cx + 3, cy - 40), cairo_line_to(cr, cx, cy - 36), cairo_line_to(cr, cx - 3, cy - 40);
    cairo_close_path(cr), cairo_fill(cr);
    break;
  case 22:
  case 23:
  case 27:
  case 28: {
    const double r = f >= 27 ? 60 : 40;
    rgb(cr, 0.3, 0.85, 0.95), cairo_rectangle(cr, cx - 5, cy - r - 6, 10, 6);
    if (f == 23 || f == 28) cairo_fill(cr);
    else cairo_set_line_width(cr, 1), cairo_stroke(cr);
    break;
  }
  case 24: line(cr, cx, cy - 6, cx, cy + 6, 2), line(cr, cx - 6, cy, cx + 6, cy, 2); break;
  case 25:
  case 26: rgb(cr, 0.3, 0.85, 0.95), cairo_rectangle(cr, cx - 4, cy - 16, 8, 32), cairo_fill(cr); break;
  default: break;
  }
}

// The face: a bezel round the display, the soft keys' marks beside it and
// the knobs' places below; clear where the moving parts show.
void pfd_face(cairo_t* cr, int w, int h)
{
  rgb(cr, 0.12, 0.12, 0.13);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, w, h), cairo_rectangle(cr, 6, 6, w - 12, h - 12), cairo_fill(cr);
  rgb(cr, 0.6, 0.6, 0.62);
  for (int k = 0; k < 4; ++k) {
    const double y = h / 2.0 + 17 + 26 * k;
    line(cr, 0, y, 6, y, 2), line(cr, w - 6, y, w, y, 2);
  }
  // the knobs' places
  for (double x : {w / 2.0 - 140, w / 2.0 + 140}) cairo_arc(cr, x, h / 2.0 + 142, 12, 0, 2 * M_PI), cairo_stroke(cr);
  // the brightness knob
  cairo_arc(cr, w / 2.0 + 150, h / 2.0 - 112, 6, 0, 2 * M_PI), cairo_stroke(cr);
}

// Six rows of the 53-glyph font: white, cyan, green, white, black on cyan
// (a selected value), magenta.
void pfd_font(art_image_struct& img)
{
  const double colours[6][3] = {{0.95, 0.95, 0.95}, {0.3, 0.85, 0.95}, {0.3, 0.95, 0.4},
                                {0.95, 0.95, 0.95}, {0.0, 0.0, 0.0},    {0.95, 0.4, 0.95}};
  const std::string chars = FONT_CHARS;
  for (int r = 0; r < 6; ++r)
    for (size_t g = 0; g < chars.size(); ++g)
      in_cell(img, PFD_GLYPH_W * static_cast<int>(g), PFD_GLYPH_H * r, PFD_GLYPH_W, PFD_GLYPH_H, false,
              [&](cairo_t* cr, double w, double h) {
                if (r == 4) rgb(cr, 0.3, 0.85, 0.95), cairo_rectangle(cr, 0, 0, w, h), cairo_fill(cr);
                rgb(cr, colours[r][0], colours[r][1], colours[r][2]);
                cairo_translate(cr, 0.5, 1);
                glyph_in(cr, chars[g], w - 1, h - 2);
              });
}

art_image_struct pfd_layer(int l)
{
  switch (l) {
  case 1: {
    art_image_struct img = ART_image(420, 480, 4);
    ART_draw_cairo(img, {0, 0, 420, 480}, [](cairo_t* cr, int w, int h) { pfd_horizon(cr, w, h); });
    return img;
  }
  case 2: {
    art_image_struct img = ART_image(32 * PFD_SYM_W, PFD_SYM_H, 4);
    for (int f = 0; f < 30; ++f)
      ART_draw_cairo(img, {f * PFD_SYM_W, 0, (f + 1) * PFD_SYM_W, PFD_SYM_H},
                     [f](cairo_t* cr, int w, int h) { pfd_symbol(cr, f, w, h); });
    // The key selection frame: one double-width cell over frames 30 and 31.
    ART_draw_cairo(img, {30 * PFD_SYM_W, 0, 32 * PFD_SYM_W, PFD_SYM_H}, [](cairo_t* cr, int w, int h) {
      rgb(cr, 0.3, 0.85, 0.95);
      cairo_set_line_width(cr, 1.5);
      cairo_rectangle(cr, w / 2.0 - 9, h / 2.0 - 22, 18, 44), cairo_stroke(cr);
    });
    return img;
  }
  case 3: {
    art_image_struct img = ART_image(PFD_FACE_W, PFD_FACE_H, 4);
    ART_draw_cairo(img, {0, 0, PFD_FACE_W, PFD_FACE_H}, [](cairo_t* cr, int w, int h) { pfd_face(cr, w, h); });
    return img;
  }
  case 4: {
    art_image_struct img = ART_image(53 * PFD_GLYPH_W, 6 * PFD_GLYPH_H, 4);
    pfd_font(img);
    return img;
  }
  default: return {};
  }
}

}  // namespace

bool CG_map_art(int c, cg_ins_art* a)
{
  if (!map_code(c)) return false;
  for (cg_ins_layer& l : a->layer) l = {};
  a->look = CG_LOOK_SCREEN;
  a->legend.clear();
  if (c == 192) {
    a->look = CG_LOOK_BUTTON;
    a->w = 130, a->h = 30;
    a->legend = "WXR TFC APT FIX VOR NDB";
    a->layer[0] = layer(CG_FR_LAMP, 2, 14, 14);
    return true;
  }
  if (c == 611) {
    a->w = 420, a->h = 340;
    a->layer[0] = layer(CG_FR_HORIZON, 1, 420, 480);
    a->layer[1] = layer(CG_FR_SYMBOLS, 32, PFD_SYM_W, PFD_SYM_H);
    a->layer[2] = layer(CG_FR_COVER, 1, PFD_FACE_W, PFD_FACE_H);
    a->layer[3] = layer(CG_FR_SYMBOLS, 1, 53 * PFD_GLYPH_W, 6 * PFD_GLYPH_H, 6);
    return true;
  }
  if (c == 333) {
    a->w = a->h = 100;
    a->layer[1] = layer(CG_FR_SYMBOLS, 1, 82, 86);
    return true;
  }
  if (c == 331) {
    a->w = 110, a->h = 100;
    a->layer[0] = layer(CG_FR_LAMP, 2, 14, 14);
    a->layer[1] = layer(CG_FR_SYMBOLS, 1, 66, 10);
    a->layer[2] = layer(CG_FR_SYMBOLS, 1, 512, 64);
    a->layer[3] = layer(CG_FR_NUMBERS, 1, CG_NUM_COLUMNS * CG_NUM_CELL_W, CG_NUM_CELL_H * 3, 3);
    a->layer[3].cell_h = CG_NUM_CELL_H;
    return true;
  }
  int w, h;
  screen_of(c, &w, &h);
  // The tall and small maps draw their window off the slot's origin: the
  // picture reaches as far the other way, clear there, so that its bezel
  // stands round the window.
  a->w = w, a->h = h + 2 * static_cast<int>(std::fabs(MAP_window_rise(c)));
  const int mfd = c == 612;
  const int r = 2 * static_cast<int>(std::lround(0.42 * std::min(w, h))) + 16;
  a->layer[0] = layer(CG_FR_SYMBOLS, mfd ? 1 : 3, w, h);
  a->layer[1] = layer(CG_FR_CARD, mfd ? 1 : 2, r, r);
  a->layer[2] = layer(CG_FR_SYMBOLS, 1, SHEET, SHEET);
  a->layer[3] = layer(CG_FR_SYMBOLS, mfd ? 2 : 4, 36, h - 20);
  return true;
}

bool CG_map_layer_image(const cg_ins_art& a, int l, art_image_struct* img)
{
  const int c = a.code;
  if (!map_code(c) || l < 1 || l > 4) return false;
  const cg_ins_layer& L = a.layer[l - 1];
  if (L.kind == CG_FR_NONE) return false;
  if (c == 611) return *img = pfd_layer(l), true;
  if (c == 331 && l == 3) return *img = argus_strip(), true;
  if (c != 331 && c != 333 && c != 192 && l == 3) return *img = standard_sheet(), true;
  if (L.kind == CG_FR_NUMBERS) return false;  // the common number strip
  art_image_struct out = ART_image(L.fw * L.frames, L.fh, 4);
  for (int f = 0; f < L.frames; ++f)
    ART_draw_cairo(out, {f * L.fw, 0, (f + 1) * L.fw, L.fh}, [&](cairo_t* cr, int w, int h) {
      if (c == 192 || (c == 331 && l == 1)) {  // button lamps, off and on
        rgb(cr, 0.2, 0.2, 0.22);
        cairo_rectangle(cr, 1, 1, w - 2, h - 2), cairo_fill(cr);
        if (f == 1) rgb(cr, 0.3, 0.95, 0.4), cairo_rectangle(cr, 3, 3, w - 6, h - 6), cairo_fill(cr);
      } else if (c == 333) {  // range rings
        rgb(cr, 0.3, 0.95, 0.4);
        for (int k = 1; k <= 4; ++k) {
          cairo_set_line_width(cr, 1);
          cairo_arc(cr, w / 2.0, h - 13.0, 18.0 * k, M_PI, 2 * M_PI), cairo_stroke(cr);
        }
      } else if (c == 331) {  // the readouts' bar at the window's top
        rgb(cr, 0.35, 0.36, 0.38);
        cairo_rectangle(cr, 0, 0, w, h), cairo_fill(cr);
      } else if (l == 1) {
        static const char* const FORMS[3] = {"MAP", "HSI", "NORTH UP"};
        window_frame(cr, w, h, FORMS[f]);
      } else if (l == 2) {
        rose(cr, w / 2.0, h / 2.0, w / 2.0 - 8, f == 1);
      } else if (l == 4) {
        readout_box(cr, w, f % 2 == 0, f >= 2);
      }
    });
  *img = std::move(out);
  return true;
}

std::vector<cg_map_cell> CG_map_sheet_cells()
{
  std::vector<cg_map_cell> out;
  for (const sheet_symbol& y : SYMBOLS) out.push_back({392 + 16 * y.col, 144 + 16 * y.row, 16, 16});
  for (int g = 0; g < 53; ++g) out.push_back({456, 4 * g, 6, 4});
  for (int p = 0; p < 3; ++p)
    for (int d = 0; d < 10; ++d) out.push_back({458 + 12 * p, 226 + 6 * d, 12, 6});
  return out;
}
