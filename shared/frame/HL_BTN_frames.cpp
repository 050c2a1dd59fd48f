// Widget frames: cells of the interface atlas stretched over rectangles by
// repeating their middles, window frames and sub-windows, sprites and the
// widget label.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "HL_ALERT.h"
#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "atlas_cells.h"
#include "hl_gl.h"

namespace {

constexpr int ATLAS_SLOT = 468;
constexpr float TEXEL = 1.0f / ATLAS_DIM;
static_assert(BTN_ATLAS_DIM == ATLAS_DIM);
constexpr int FRAME_COLOR = 0;  // frames show the atlas's own colours
constexpr int LABEL_COLOR = 37;
constexpr int LABEL_LINE_MAX = 12;  // longer labels are broken in two
constexpr float NINE_BORDER = 0.4f;  // border of a nine-cell frame, as a share of its side
constexpr float COLUMN_WIDTH = 20.0f;
constexpr float COLUMN_OVERHANG = 4.0f;  // the column frame reaches past its control at each end

// What the widgets add to the atlas's bar cells.
struct bar_extra {
  int type;
  float shadow_dx, y_shift;
};
constexpr bar_extra kBarExtra[] = {
    {0, 0, -3}, {1, 0, -3}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0},  {5, 0, 0},
    {7, 0, 0},  {8, 0, 0},  {9, 2, 0}, {10, 2, 0}, {11, 0, 0},
};

// What the widgets add to the atlas's nine-cell frames: shadows beyond the
// rectangle and the title colour.
struct nine_extra {
  int type;
  float shadow_dx, shadow_dyb, shadow_dyt;
  int title_color;
};
constexpr nine_extra kNineExtra[] = {
    {11, 9, 14, 4, 34}, {12, 9, 14, 4, 37}, {13, 9, 14, 4, 37}, {14, 9, 14, 4, 37},
    {15, 9, 14, 4, 40}, {16, 2, 2, 2, 37},  {17, 8, 13, 2, 37}, {18, 6, 9, 4, 37},
};

const atlas_cell_struct* find_cell(int kind, int code)
{
  for (const atlas_cell_struct& c : atlas_cell)
    if (c.kind == kind && c.code == code) return &c;
  return nullptr;
}

void btn_fatal(const std::string& l1, const std::string& l4, int line)
{
  __MACIBM_alert(0, l1, "", "", l4, ALERT_FATAL, "HL_BTN", line);
}

// A run of one slice covering [u0, u1] with the texels [0, span].
void single_slice(btn_run* run, float u0, float u1, float span)
{
  run->count = 1;
  run->slice[0] = {u0, u1, 0.0f, span};
}

void add_slice(btn_run* run, const btn_slice& s)
{
  if (run->count >= BTN_SLICES_MAX) {
    __MACIBM_alert(0, "Frame too long to draw! (max is " + std::to_string(BTN_SLICES_MAX) + " pieces)", "", "", "",
                   ALERT_FATAL, "HL_BTN", __LINE__);
    return;
  }
  run->slice[run->count++] = s;
}

// Slices 1 to count - 2 of a three-slice run are its middle tiles; with a
// flat middle they become one slice holding the middle's centre texel.
void merge_middle(const btn_run& in, bool flat, float centre, btn_run* out)
{
  if (!flat || in.count < 4) {
    out->count = in.count;
    std::copy(in.slice, in.slice + in.count, out->slice);
    return;
  }
  out->count = 3;
  out->slice[0] = in.slice[0];
  out->slice[1] = {in.slice[1].u0, in.slice[in.count - 2].u1, centre, centre};
  out->slice[2] = in.slice[in.count - 1];
}

// Which of the cell's middles may be drawn as one quad, and the texel at the
// middle's centre along s and t; found by BTN_atlas_scan.
struct middle_flat {
  bool along_s, along_t;
  float s_centre, t_centre;
};
middle_flat g_flat[std::size(atlas_cell)];

// The frame as drawn: the layout with its flat middles merged.
btn_layout g_drawn;

// A window-sized frame repeats its middle cell some 1,800 times, each quad
// costing the rasteriser's setup on the program's thread: a flat middle is
// drawn as one quad instead, the same pixels. The first quad sets the state,
// the atlas and the colour as any quad does, and the rest follow in one batch
// under them, corner for corner as OGL_2dquad lays each.
void draw_layout(const btn_layout& layout, int color)
{
  const btn_layout* drawn = &layout;
  if (layout.cell >= 0 && layout.cell < static_cast<int>(std::size(atlas_cell))) {
    const middle_flat& m = g_flat[layout.cell];
    if (m.along_s || m.along_t) {
      g_drawn.x0 = layout.x0;
      g_drawn.y0 = layout.y0;
      g_drawn.s0 = layout.s0;
      g_drawn.t0 = layout.t0;
      g_drawn.cell = layout.cell;
      merge_middle(layout.cols, m.along_s, m.s_centre, &g_drawn.cols);
      merge_middle(layout.rows, m.along_t, m.t_centre, &g_drawn.rows);
      drawn = &g_drawn;
    }
  }
  const btn_layout& f = *drawn;
  const int n = BTN_layout_quads(f);
  if (n <= 0) return;
  const ogl_quad q0 = BTN_layout_quad(f, 0);
  OGL_2dquad(ATLAS_SLOT, color, 1.0f, q0.x1, q0.y1, q0.s1, q0.t1, q0.x1, q0.y2, q0.s1, q0.t2, q0.x2, q0.y2, q0.s2,
             q0.t2, q0.x2, q0.y1, q0.s2, q0.t1, 1, OGL_AL_BLEND);
  if (n == 1) return;
  const float wx = mnw.win_x, wy = mnw.win_y;
  glBegin(GL_QUADS);
  for (int k = 1; k < n; ++k) {
    const ogl_quad q = BTN_layout_quad(f, k);
    glTexCoord2f(q.s1, q.t1);
    glVertex2f(q.x1 + wx, q.y1 + wy);
    glTexCoord2f(q.s1, q.t2);
    glVertex2f(q.x1 + wx, q.y2 + wy);
    glTexCoord2f(q.s2, q.t2);
    glVertex2f(q.x2 + wx, q.y2 + wy);
    glTexCoord2f(q.s2, q.t1);
    glVertex2f(q.x2 + wx, q.y1 + wy);
  }
  glEnd();
}

void draw_quad(const ogl_quad& q, int color)
{
  OGL_2dquad(ATLAS_SLOT, color, 1.0f, q.x1, q.y1, q.s1, q.t1, q.x1, q.y2, q.s1, q.t2, q.x2, q.y2, q.s2, q.t2, q.x2,
             q.y1, q.s2, q.t1, 1, OGL_AL_BLEND);
}

bool is_whole(float v) { return std::round(v) == v; }

bool is_break_char(char c) { return c == ' ' || c == '-' || c == '/'; }

// The frames live in static storage: a nine-cell frame's runs are too large
// for the stack of every caller, and drawing is single-threaded.
btn_layout g_frame;

}  // namespace

// ---------------------------------------------------------------- runs and tables

void BTN_three_slice(float L, float C, float E, btn_run* run)
{
  run->count = 0;
  const float mid = C - 2.0f * E;
  add_slice(run, {0.0f, E, 0.0f, E});
  if (mid > 0.0f) {
    const int n = static_cast<int>((L - 2.0f * E) / mid);
    for (int k = 0; k <= n; ++k) {
      const float u0 = E + k * mid;
      float u1 = u0 + mid;
      float len = mid;
      if (u1 > L - E) {
        u1 = L - E;
        len = u1 - u0 < 0.0f ? 0.0f : u1 - u0 > mid ? mid : u1 - u0;
      }
      if (len <= 0.0f) continue;
      add_slice(run, {u0, u1, E, E + len});
    }
  }
  add_slice(run, {L - E, L, C - E, C});
}

int BTN_layout_quads(const btn_layout& f) { return f.cols.count * f.rows.count; }

ogl_quad BTN_layout_quad(const btn_layout& f, int k)
{
  const btn_slice& c = f.cols.slice[k / f.rows.count];
  const btn_slice& r = f.rows.slice[k % f.rows.count];
  return {f.x0 + c.u0,           f.y0 + r.u0,           f.x0 + c.u1,           f.y0 + r.u1,
          (f.s0 + c.tx0) * TEXEL, (f.t0 + r.tx0) * TEXEL, (f.s0 + c.tx1) * TEXEL, (f.t0 + r.tx1) * TEXEL};
}

int BTN_bar_type(int type, btn_bar_type* out)
{
  for (const bar_extra& e : kBarExtra) {
    if (e.type != type) continue;
    const atlas_cell_struct* c = find_cell(ATLAS_BAR, type);
    if (!c) return 0;
    *out = {static_cast<float>(c->r.s0), static_cast<float>(c->r.t0), static_cast<float>(c->r.s1 - c->r.s0),
            static_cast<float>(c->r.t1 - c->r.t0), static_cast<float>(c->border), e.shadow_dx, e.y_shift};
    return 1;
  }
  return 0;
}

int BTN_nine_type(int type, btn_nine_type* out)
{
  for (const nine_extra& e : kNineExtra) {
    if (e.type != type) continue;
    const atlas_cell_struct* c = find_cell(ATLAS_NINE, type);
    if (!c) return 0;
    *out = {static_cast<float>(c->r.s0), static_cast<float>(c->r.t0), static_cast<float>(c->border),
            e.shadow_dx, e.shadow_dyb, e.shadow_dyt, e.title_color};
    return 1;
  }
  return 0;
}

// ---------------------------------------------------------------- layouts

int BTN_frame0_layout(int type, float x_center, float y_center, float dy_control, btn_layout* f)
{
  const atlas_cell_struct* c = find_cell(ATLAS_COLUMN, type);
  if (!c) return 0;
  const float C = static_cast<float>(c->r.t1 - c->r.t0);
  const float L = 2.0f * std::round(dy_control / 2.0f) + 2.0f * COLUMN_OVERHANG;
  f->x0 = x_center - COLUMN_WIDTH / 2.0f;
  f->y0 = y_center - L / 2.0f;
  f->s0 = static_cast<float>(c->r.s0);
  f->t0 = static_cast<float>(c->r.t0);
  f->cell = static_cast<int>(c - atlas_cell);
  single_slice(&f->cols, 0.0f, COLUMN_WIDTH, static_cast<float>(c->r.s1 - c->r.s0));
  BTN_three_slice(L, C, static_cast<float>(c->border), &f->rows);
  return 1;
}

int BTN_frame1_layout(int type, float x_center, float y_center, float dx_control, btn_layout* f)
{
  btn_bar_type b;
  if (!BTN_bar_type(type, &b)) return 0;
  y_center += b.y_shift;
  const float L = 2.0f * std::round(dx_control / 2.0f) + 2.0f * b.shadow_dx;
  f->x0 = x_center - L / 2.0f;
  f->y0 = y_center - b.H / 2.0f;
  f->s0 = b.s;
  f->t0 = b.t;
  f->cell = static_cast<int>(find_cell(ATLAS_BAR, type) - atlas_cell);
  BTN_three_slice(L, b.C, b.E, &f->cols);
  single_slice(&f->rows, 0.0f, b.H, b.H);
  return 1;
}

int BTN_frame2_layout(int type, float x, float y, float dx, float dy, btn_layout* f)
{
  btn_nine_type t;
  if (!BTN_nine_type(type, &t)) return 0;
  const float W = dx + 2.0f * t.shadow_dx;
  const float H = dy + t.shadow_dyb + t.shadow_dyt;
  f->x0 = x - t.shadow_dx;
  f->y0 = y - t.shadow_dyb;
  f->s0 = t.s;
  f->t0 = t.t;
  f->cell = static_cast<int>(find_cell(ATLAS_NINE, type) - atlas_cell);
  BTN_three_slice(W, t.D, NINE_BORDER * t.D, &f->cols);
  BTN_three_slice(H, t.D, NINE_BORDER * t.D, &f->rows);
  return 1;
}

void BTN_frame2_title(int type, float x, float y, float dx, float dy, const std::string& label0, float* x_title,
                      float* y_title)
{
  *x_title = x + dx / 2.0f - str_dx(label0) / 2.0f;
  *y_title = y + dy - (type == 11 ? 13.0f : 16.0f);
}

ogl_quad BTN_zap_box_quad(int right, int pressed, float win_dx, float win_dy)
{
  const atlas_rect& r = atlas_cell[pressed ? AT_CLOSE_DOWN : AT_CLOSE].r;
  const float hx = (r.s1 - r.s0) / 2.0f, hy = (r.t1 - r.t0) / 2.0f;
  const float xc = right ? win_dx - 16.0f : 16.0f, yc = win_dy - 10.0f;
  return {xc - hx, yc - hy, xc + hx, yc + hy, r.s0 * TEXEL, r.t0 * TEXEL, r.s1 * TEXEL, r.t1 * TEXEL};
}

void BTN_subwin_place(float tab_dy, float* x, float* y, float* dx, float* dy)
{
  if (*x < 0.0f) *x = 10.0f;
  if (*y < 0.0f) *y = 10.0f;
  if (*dx < 0.0f) *dx = mnw.win_dx - 10.0f - *x;
  if (*dy < 0.0f) *dy = mnw.win_dy - 28.0f - *y - tab_dy;
}

// ---------------------------------------------------------------- flat middles

namespace {

// The texel (s, t) of the atlas, rows past the edge clamped as the sampler
// clamps them.
uint32_t texel(const unsigned char* rgba, int s, int t)
{
  s = std::clamp(s, 0, ATLAS_DIM - 1);
  t = std::clamp(t, 0, ATLAS_DIM - 1);
  uint32_t v;
  std::memcpy(&v, rgba + (static_cast<size_t>(t) * ATLAS_DIM + static_cast<size_t>(s)) * 4, sizeof v);
  return v;
}

// Whether every line b0 .. b1 - 1 holds one value over the middle band
// [m0, m1): the lines are rows, the band along s; along_t, columns.
bool band_flat(const unsigned char* rgba, bool along_t, int m0, int m1, int b0, int b1)
{
  for (int b = b0; b < b1; ++b) {
    const uint32_t first = along_t ? texel(rgba, b, m0) : texel(rgba, m0, b);
    for (int m = m0 + 1; m < m1; ++m)
      if ((along_t ? texel(rgba, b, m) : texel(rgba, m, b)) != first) return false;
  }
  return true;
}

}  // namespace

void BTN_atlas_scan(const unsigned char* rgba)
{
  for (size_t k = 0; k < std::size(atlas_cell); ++k) {
    const atlas_cell_struct& c = atlas_cell[k];
    middle_flat& m = g_flat[k];
    m = {false, false, 0.0f, 0.0f};
    if (!rgba) continue;
    if (c.kind != ATLAS_BAR && c.kind != ATLAS_COLUMN && c.kind != ATLAS_NINE) continue;
    const float E = c.kind == ATLAS_NINE ? NINE_BORDER * static_cast<float>(c.border) : static_cast<float>(c.border);
    const float Cs = c.kind == ATLAS_NINE ? static_cast<float>(c.border) : static_cast<float>(c.r.s1 - c.r.s0);
    const float Ct = c.kind == ATLAS_NINE ? static_cast<float>(c.border) : static_cast<float>(c.r.t1 - c.r.t0);
    // The middle tiles show texels [E, C - E) of the cell; a linear filter
    // reaches one texel further each way.
    const auto flat = [&](bool along_t, float C, float* centre) {
      if (C - 2.0f * E < 1.0f) return false;
      const int base = along_t ? c.r.t0 : c.r.s0;
      const int m0 = base + static_cast<int>(std::floor(E)) - 1, m1 = base + static_cast<int>(std::ceil(C - E)) + 1;
      *centre = std::floor(C / 2.0f) + 0.5f;
      return along_t ? band_flat(rgba, true, m0, m1, c.r.s0, c.r.s1) : band_flat(rgba, false, m0, m1, c.r.t0, c.r.t1);
    };
    if (c.kind != ATLAS_COLUMN) m.along_s = flat(false, Cs, &m.s_centre);
    if (c.kind != ATLAS_BAR) m.along_t = flat(true, Ct, &m.t_centre);
  }
}

bool BTN_middle_flat(int cell, int along_t)
{
  if (cell < 0 || cell >= static_cast<int>(std::size(atlas_cell))) return false;
  return along_t ? g_flat[cell].along_t : g_flat[cell].along_s;
}

// ---------------------------------------------------------------- drawing

void BTN_frame0(int type, float x_center, float y_center, float dy_control)
{
  if (type != 6) btn_fatal("Bad BTN_frame0 call!", "", __LINE__);
  if (!is_whole(x_center)) btn_fatal("BTN_frame0 non-int x_center!", "", __LINE__);
  if (!is_whole(y_center)) btn_fatal("BTN_frame0 non-int y_center!", "", __LINE__);
  // The scroll bar's column is the only one there is.
  if (!BTN_frame0_layout(6, x_center, y_center, dy_control, &g_frame)) return;
  draw_layout(g_frame, FRAME_COLOR);
}

void BTN_frame1(int type, float x_center, float y_center, float dx_control, int color)
{
  if (!BTN_frame1_layout(type, x_center, y_center, dx_control, &g_frame)) {
    btn_fatal("Bad BTN_frame1 call!", "", __LINE__);
    return;
  }
  draw_layout(g_frame, color);
}

void BTN_frame2(int type, float x, float y, float dx, float dy, std::string label0)
{
  float x_title, y_title;
  BTN_frame2_title(type, x, y, dx, dy, label0, &x_title, &y_title);
  btn_nine_type t;
  if (!BTN_nine_type(type, &t)) {
    btn_fatal("Bad BTN_frame2 call!", label0, __LINE__);
    OGL_string(LABEL_COLOR, x_title, y_title, label0, TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
    return;
  }
  BTN_frame2_layout(type, x, y, dx, dy, &g_frame);
  draw_layout(g_frame, FRAME_COLOR);
  OGL_string(t.title_color, x_title, y_title, label0, TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
  // The alert and the modal dialogs close through their own buttons.
  const bool modal = mnw.top_win >= 996 && mnw.top_win <= 999;
  if (type == 11 && mnw.top_win != 0 && !modal) BTN_zap_boxes(0);
}

void BTN_fillwin(int bar, int fill_type)
{
  BTN_frame2(bar ? 11 : 12, 0.0f, 0.0f, mnw.win_dx, mnw.win_dy, stl.win_name);
  if (fill_type == 1) BTN_frame1(1, mnw.win_dx / 2.0f, mnw.win_dy - 50.0f, mnw.win_dx, FRAME_COLOR);
  else if (fill_type != 19) BTN_frame2(fill_type, 10.0f, 10.0f, mnw.win_dx - 20.0f, mnw.win_dy - 40.0f, "");
}

void BTN_subwin(float tab_dy, int win_type, float x, float y, float dx, float dy, std::string str, float* x2,
                float* y2)
{
  BTN_subwin_place(tab_dy, &x, &y, &dx, &dy);
  BTN_frame2(win_type, x, y, dx, dy, str);
  *x2 = x + dx + 10.0f;
  *y2 = y + dy + 10.0f;
}

void BTN_zap_boxes(int pressed)
{
  draw_quad(BTN_zap_box_quad(0, pressed, mnw.win_dx, mnw.win_dy), FRAME_COLOR);
  draw_quad(BTN_zap_box_quad(1, pressed, mnw.win_dx, mnw.win_dy), FRAME_COLOR);
}

void BTN_util_element(float xc, float yc, float sc, float tc, float sdx, float sdy, int color)
{
  const ogl_quad q = {xc - sdx, yc - sdy, xc + sdx, yc + sdy,
                      (sc - sdx) * TEXEL, (tc - sdy) * TEXEL, (sc + sdx) * TEXEL, (tc + sdy) * TEXEL};
  draw_quad(q, color);
}

// ---------------------------------------------------------------- widget labels

void label0to12h(std::string label0, std::string* label1, std::string* label2, std::string* help)
{
  const long n = static_cast<long>(label0.size());
  const size_t bar_at = label0.rfind('|'), bra_at = label0.rfind('{');
  long bra = bra_at == std::string::npos ? n : static_cast<long>(bra_at);
  long bar = bar_at == std::string::npos ? bra : static_cast<long>(bar_at);
  *label1 = label0.substr(0, static_cast<size_t>(bar));
  *label2 = bar + 1 < bra ? label0.substr(static_cast<size_t>(bar + 1), static_cast<size_t>(bra - bar - 1)) : "";
  *help = bra + 2 < n ? label0.substr(static_cast<size_t>(bra + 2)) : "";
}

int BTN_label_lines(int side, const std::string& label0, std::string* line1, std::string* line2, float* dy)
{
  *line1 = *line2 = "";
  *dy = 0.0f;
  if (label0.empty()) return 0;
  // A leading hyphen asks for one line, however long.
  const bool limited = label0[0] != '-';
  const std::string label = limited ? label0 : label0.substr(1);
  *line1 = label;
  const long len = static_cast<long>(label.size());
  if (side == BTN_LABEL_VALUE || !limited || len <= LABEL_LINE_MAX) return 1;

  const long mid = len / 2;
  long best = 0;
  for (long p = 0; p < len; ++p)
    if (is_break_char(label[static_cast<size_t>(p)]) && std::labs(p - mid) < std::labs(best - mid)) best = p;
  if (best <= 0 || best >= len - 1) return 1;
  *line1 = label.substr(0, static_cast<size_t>(best));
  *line2 = label.substr(static_cast<size_t>(best + 1));
  *dy = 5.0f;
  return 2;
}

void BTN_util_draw_label(float x, float y, int side, std::string label0)
{
  std::string line1, line2;
  float dy;
  const int lines = BTN_label_lines(side, label0, &line1, &line2, &dy);
  if (lines == 0) return;
  y += dy;
  const bool right_aligned = side == BTN_LABEL_LEFT;
  OGL_string(LABEL_COLOR, right_aligned ? x - str_dx(line1) : x, y, line1, TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
  if (lines == 2)
    OGL_string(LABEL_COLOR, right_aligned ? x - str_dx(line2) : x, y - TEXT_LINE_DY, line2, TEXT_NO_WRAP,
               CHARSET_PROPORTIONAL);
}
