#include "p_inline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "DO_MAPS.h"
#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "p_record.h"

float inv_num_NUM = 1.0f / NUM_DIM;
float inv_num_TEXT = 1.0f / TXT_DIM;

namespace {

constexpr int COL_PANEL_LIT = 0, COL_SELF_LIT = 42;

// Linear from (v0, a0) to (v1, a1), held between the two angles; a piece
// whose ends share a value gives the mean angle (no division by zero).
float scale_piece(float val, float v0, float a0, float v1, float a1)
{
  if (v0 == v1) return 0.5f * (a0 + a1);
  const float a = a0 + (val - v0) * (a1 - a0) / (v1 - v0);
  return std::clamp(a, std::min(a0, a1), std::max(a0, a1));
}

// The non-linear scale: the band from -D to D (within the scale's ends)
// carries twice the angle per unit of the rest.
float non_linear_angle(int c, float a0, float a1, float val)
{
  const veh_struct& v = veh[0];
  const float L = v.cus_rnd_lo_val[c], H = v.cus_rnd_hi_val[c];
  // A negative half-width is an empty band.
  const float D = v.cus_doub_val[c] > 0.0f ? v.cus_doub_val[c] : 0.0f;
  const float b0 = std::max(L, -D);
  const float b1 = std::max(b0, std::min(H, D));  // an empty band when the scale lies off zero
  const float units = (H - L) + (b1 - b0);
  if (!(units != 0.0f)) return 0.5f * (a0 + a1);
  const float s = (a1 - a0) / units;
  const float Ab0 = a0 + (b0 - L) * s;
  const float Ab1 = Ab0 + 2.0f * (b1 - b0) * s;
  if (val < b0) return scale_piece(val, L, a0, b0, Ab0);
  if (val < b1) return scale_piece(val, b0, Ab0, b1, Ab1);
  return scale_piece(val, b1, Ab1, H, a1);
}

const std::string& current_path()
{
  static const std::string none = "(no instrument)";
  return ins_type >= 0 && ins_type < INS_TYPES ? ins_path[ins_type] : none;
}

void panel_state()
{
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
}

float tex_ratio(float vis, float tot) { return tot > 0.0f ? vis / tot : 0.0f; }

int cur_colour = COL_SELF_LIT;

// The artwork layer a texture slot of the panel holds, 0 for another slot.
int layer_of(int tex)
{
  for (int k = 1; k <= 4; ++k)
    if (tex >= PANEL_LAYER_BASE[k] && tex < PANEL_LAYER_BASE[k] + ACF_INS_SLOTS) return k;
  return 0;
}

// A whole pixel count for OpenGL, held to what it takes (a value that is no
// number becomes the least).
int gl_pixels(float v, float lo)
{
  const float w = PANEL_whole(v);
  if (!(w >= lo)) return static_cast<int>(lo);
  return static_cast<int>(std::min(w, 32767.0f));
}  // the colour the open number batch was given

// A turn by ang degrees clockwise on the screen, as cosine and sine, worked
// out as the matrix stack works out a turn of -ang about the screen normal.
struct turn {
  float c, s;
};

turn turn_of(float ang)
{
  const double r = static_cast<double>(-ang) * M_PI / 180.0;
  return {std::cos(static_cast<float>(r)), std::sin(static_cast<float>(r))};
}

// The corner (x, y) about an origin at (cx, cy), turned by t.
void corner(turn t, float cx, float cy, float x, float y)
{
  glVertex2f(cx + (t.c * x - t.s * y), cy + (t.s * x + t.c * y));
}

// A corner of an overlay: texture and screen coordinates.
struct overlay_corner {
  float s, t, x, y;
};

// The overlays' clip box in screen coordinates (PANEL_overlay_clip).
struct overlay_box {
  bool on = false;
  float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
} overlay_clip;

// The part of the convex polygon in[0..n) on the inner side of one edge of
// the box (axis 0: x, 1: y; keep the side above lim when above), into out;
// returns its corner count. A corner on the edge counts as inside.
int clip_edge(const overlay_corner* in, int n, overlay_corner* out, int axis, float lim, bool above)
{
  const auto coord = [axis](const overlay_corner& c) { return axis == 0 ? c.x : c.y; };
  const auto inside = [&](const overlay_corner& c) { return above ? coord(c) >= lim : coord(c) <= lim; };
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const overlay_corner& a = in[i];
    const overlay_corner& b = in[(i + 1) % n];
    const bool ia = inside(a), ib = inside(b);
    if (ia) out[m++] = a;
    if (ia != ib) {
      const float u = (lim - coord(a)) / (coord(b) - coord(a));
      overlay_corner c{a.s + u * (b.s - a.s), a.t + u * (b.t - a.t), a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)};
      (axis == 0 ? c.x : c.y) = lim;  // exactly on the edge
      out[m++] = c;
    }
  }
  return m;
}

// The quad q (clockwise) cut to the overlays' clip box; returns the corner
// count of the convex, clockwise polygon left in out (at most 8), 0 if none.
int clip_overlay(const overlay_corner (&q)[4], overlay_corner (&out)[8])
{
  const overlay_box& b = overlay_clip;
  overlay_corner tmp[8];
  int n = clip_edge(q, 4, tmp, 0, b.x1, true);
  n = clip_edge(tmp, n, out, 0, b.x2, false);
  n = clip_edge(out, n, tmp, 1, b.y1, true);
  n = clip_edge(tmp, n, out, 1, b.y2, false);
  return n >= 3 ? n : 0;
}

// The open run of quads: s, t, x, y of each corner.
std::vector<float> quad_run;
bool quad_run_open = false;

// The gathering (PANEL_gather_begin): the texture name (the sheet's for a
// placed slot) of the open run and its corners, s, t, x, y, r, g, b, a: the
// colour goes with each corner, so self-lit and panel-lit quads share a run.
// row: a row of slots is being gathered (PANEL_gather_row_begin), and the
// instruments' own begins and ends leave the run open.
struct gather_run {
  bool on = false, open = false, row = false;
  int name = 0;
  float rgba[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // the last quad's colour
} gather;
std::vector<float> gather_corners;
bool gather_allowed = true;
// The most corners a run holds before it goes out and the next begins: on
// the software renderer a draw of a few thousand quads costs more than the
// same quads in draws of a few dozen (a 300-slot pass of glass HSIs in runs
// of 1,024 quads took twice the time of runs of 64).
constexpr size_t GATHER_MOST_DEFAULT = 256;
size_t gather_most = GATHER_MOST_DEFAULT;

// The open run as one vertex-array draw.
void gather_draw()
{
  if (!gather.open) return;
  gather.open = false;
  if (gather_corners.empty()) return;
  OGL_quads_interleaved(gather_corners.data(), static_cast<int>(gather_corners.size() / 8));
  ++PANEL_gather_draws_made;
  gather_corners.clear();
  // The colour the last quad would have left set, drawn on its own.
  glColor4fv(gather.rgba);
}

// The texture name OpenGL draws slot tex from.
int drawn_name(int tex)
{
  OGL_sheet_cell cell;
  return OGL_sheet_place(tex, &cell) ? static_cast<int>(cell.sheet) : tex;
}

// The convex polygon p[0..n) (clockwise) of slot tex in palette colour
// colour (at alpha, as OGL_setcolorINDEX takes it) into the gathered runs: a
// new run where the texture name changes, else on in the open one; cut to
// the overlays' clip box when it is on.
void gather_polygon(int tex, int colour, const overlay_corner* in, int n, float alpha = 1.0f)
{
  overlay_corner cut[8];
  const overlay_corner* p = in;
  if (overlay_clip.on && n == 4) {
    const overlay_corner q[4] = {in[0], in[1], in[2], in[3]};
    n = clip_overlay(q, cut);
    p = cut;
  }
  if (n < 3) return;
  const int name = drawn_name(tex);
  if (!gather.open || name != gather.name) {
    gather_draw();
    panel_state();
    OGL_bind(tex, 0);
    gather.open = true, gather.name = name;
  } else {
    OGL_bind(tex, 0);  // the same texture: only its cell on the sheet is taken
    if (gather_corners.size() >= gather_most * 8) {
      gather_draw();
      gather.open = true;
    }
  }
  float* rgba = gather.rgba;
  OGL_palette_rgba(colour, alpha, rgba);
  const auto put = [rgba](const overlay_corner& c) {
    float s = c.s, t = c.t;
    OGL_texcoord_map(&s, &t);
    gather_corners.insert(gather_corners.end(), {s, t, c.x, c.y, rgba[0], rgba[1], rgba[2], rgba[3]});
  };
  // As a fan of quads from the first corner, a last triangle closed by its
  // own corner again (a quad without area beyond it).
  if (n == 4) {
    for (int i = 0; i < 4; ++i) put(p[i]);
    return;
  }
  for (int i = 1; i + 1 < n; i += 2) {
    const int k = std::min(i + 2, n - 1);
    for (const overlay_corner* c : {&p[0], &p[i], &p[i + 1], &p[k]}) put(*c);
  }
}

}  // namespace

float PANEL_whole(float v) { return v >= 0.0f ? std::trunc(v + 0.5f) : std::trunc(v - 0.5f); }

float val_to_ang(int cus_sel, float lo_val_ned, float lo_ang_ned, float hi_val_ned, float hi_ang_ned, int en, float val)
{
  const veh_struct& v = veh[0];
  const bool entry = cus_sel >= 0 && cus_sel < ACF_CUS_GAUGES;
  float ang;
  if (entry && v.cus_rnd_use[cus_sel] && v.cus_non_lin[cus_sel]) {
    ang = non_linear_angle(cus_sel, lo_ang_ned, hi_ang_ned, val);
  } else {
    ang = scale_piece(val, lo_val_ned, lo_ang_ned, hi_val_ned, hi_ang_ned);
  }
  // The second needle of a twin gauge turns the other way.
  if (entry && v.cus_rnd_mirror[cus_sel] && (en & 1)) ang = 360.0f - ang;
  return ang;
}

void plot_ins_overlay(float x, float y, float ang, int val, float num_vals, int lit, int rotated, int layer)
{
  if (layer < 1 || layer > 4) {
    __MACIBM_alert(0, "Trying to do an illegal overlay!", "", "instrument path:", current_path(), ALERT_FATAL,
                   "p_inline", __LINE__);
    return;
  }
  // A layer has at least one frame and never more than its pixels' worth.
  const float frames = num_vals >= 1.0f && num_vals <= 65536.0f ? num_vals : 1.0f;
  const int last = static_cast<int>(frames - 1.0f);
  const int f = std::clamp(val, 0, last);
  const int tex = PANEL_LAYER_BASE[layer] + ins_index;
  const float dx_vis = ren.tex_dx_vis[tex], dy_vis = ren.tex_dy_vis[tex];

  float cx = x * ins_size + mnw.win_x, cy = y * ins_size + mnw.win_y;
  float w = dx_vis / frames * ins_size, h = dy_vis * ins_size;
  float hw = w * 0.5f, hh = h * 0.5f;
  if (!rotated) {  // unturned artwork lands on the pixel grid
    cx = PANEL_whole(cx), cy = PANEL_whole(cy), w = PANEL_whole(w), h = PANEL_whole(h);
    hw = PANEL_whole(hw), hh = PANEL_whole(hh);
  }
  const int colour = lit ? COL_SELF_LIT : COL_PANEL_LIT;
  PANEL_rec_add({PANEL_draw_kind::overlay, tex, layer, f, frames, 0, cx, cy, w, h, rotated ? ang : 0.0f, colour, 1.0f,
                 lit ? 1 : 0, 0, 0});
  // A layer without a picture covers no pixel: it costs no bind.
  if (!PANEL_rec_draws() || !(w != 0.0f && h != 0.0f)) return;

  const float cw = tex_ratio(dx_vis / frames, ren.tex_dx_tot[tex]);
  const float th = tex_ratio(dy_vis, ren.tex_dy_tot[tex]);
  // The corners are placed here rather than through the modelview matrix: a
  // matrix change ends the driver's batch of vertices, and consecutive
  // overlays from one layer then go out as a single draw.
  const turn t = rotated ? turn_of(ang) : turn{1.0f, 0.0f};
  const auto at = [&](float s, float tt, float x, float y) {
    return overlay_corner{s, tt, cx + (t.c * x - t.s * y), cy + (t.s * x + t.c * y)};
  };
  if (gather.on) {
    const overlay_corner q[4] = {at(f * cw, 0.0f, -hw, -hh), at(f * cw, th, -hw, -hh + h),
                                 at((f + 1) * cw, th, -hw + w, -hh + h), at((f + 1) * cw, 0.0f, -hw + w, -hh)};
    gather_polygon(tex, colour, q, 4);
    return;
  }
  panel_state();
  OGL_bind(tex, 0);
  OGL_setcolorINDEX(colour, 1.0f);
  // Clockwise, the program's front faces: the other winding is culled.
  if (!overlay_clip.on) {
    glBegin(GL_QUADS);
    OGL_texcoord(f * cw, 0.0f), corner(t, cx, cy, -hw, -hh);
    OGL_texcoord(f * cw, th), corner(t, cx, cy, -hw, -hh + h);
    OGL_texcoord((f + 1) * cw, th), corner(t, cx, cy, -hw + w, -hh + h);
    OGL_texcoord((f + 1) * cw, 0.0f), corner(t, cx, cy, -hw + w, -hh);
    glEnd();
    return;
  }
  const overlay_corner q[4] = {at(f * cw, 0.0f, -hw, -hh), at(f * cw, th, -hw, -hh + h),
                               at((f + 1) * cw, th, -hw + w, -hh + h), at((f + 1) * cw, 0.0f, -hw + w, -hh)};
  overlay_corner p[8];
  const int n = clip_overlay(q, p);
  if (n == 0) return;
  // The convex polygon as a fan of quads from its first corner, a last
  // triangle closed by its own corner again (a quad without area beyond it).
  glBegin(GL_QUADS);
  for (int i = 1; i + 1 < n; i += 2) {
    const int k = std::min(i + 2, n - 1);
    for (const overlay_corner* c : {&p[0], &p[i], &p[i + 1], &p[k]}) OGL_texcoord(c->s, c->t), glVertex2f(c->x, c->y);
  }
  glEnd();
}

void PANEL_overlay_clip(int on, float x, float y, float dx, float dy)
{
  overlay_clip.on = false;
  if (!on) return;
  // The pixels the frame's scissors would keep, back in screen coordinates
  // (the panel's projection puts x at (x + x_off) * scale pixels).
  int box[4];
  OGL_scissor_box(x, y, dx, dy, box);
  const float s = mnw.xy_scale;
  if (!(s > 0.0f)) return;
  overlay_clip = {true, box[0] / s - mnw.x_off, box[1] / s, (box[0] + box[2]) / s - mnw.x_off,
                  (box[1] + box[3]) / s};
}

namespace {

// A number-strip cell: its corners on the screen and in the strip.
struct number_cell {
  float x1, y1, x2, y2, s1, t1, s2, t2;
};

// The cell of NUM_plot_dig_INLOOP, recorded; false when it draws nothing
// (no such slot, or the recorder alone).
bool place_number_cell(float x, float y, int input, int dig_from_right, int en, float num_rows, number_cell* c)
{
  if (en < 0 || en >= TEX_SLOTS) return false;
  const float rows = num_rows > 0.0f ? num_rows : 1.0f;
  const float gw = ren.tex_dx_vis[en] * inv_num_NUM, gh = ren.tex_dy_vis[en] / rows;
  c->x1 = x, c->y1 = y - 6.0f * ins_size;
  c->x2 = x + gw * ins_size, c->y2 = c->y1 + gh * ins_size;
  PANEL_rec_add({PANEL_draw_kind::number_cell, en, layer_of(en), input, rows, dig_from_right, c->x1, c->y1,
                 c->x2 - c->x1, c->y2 - c->y1, 0.0f, cur_colour, 1.0f, cur_colour == COL_SELF_LIT, 0, 0});
  if (!PANEL_rec_draws()) return false;
  const float cw = tex_ratio(ren.tex_dx_vis[en], ren.tex_dx_tot[en]) * inv_num_NUM;
  c->s1 = input * cw, c->s2 = (input + 1) * cw;
  c->t1 = tex_ratio(dig_from_right * gh, ren.tex_dy_tot[en]);
  c->t2 = tex_ratio((dig_from_right + 1) * gh, ren.tex_dy_tot[en]);
  return true;
}

}  // namespace

void NUM_gather_cell(float x, float y, float ang, int input, int dig_from_right, int en, float num_rows, int colour)
{
  number_cell c;
  if (!place_number_cell(x, y, input, dig_from_right, en, num_rows, &c) || !gather.on) return;
  // Turned about (x, y) as the matrix stack turns it: translate, rotate by
  // -ang, translate back.
  const turn t = turn_of(ang);
  const auto at = [&](float s, float tt, float cx, float cy) {
    const float dx = cx - x, dy = cy - y;
    return overlay_corner{s, tt, x + (t.c * dx - t.s * dy), y + (t.s * dx + t.c * dy)};
  };
  const overlay_corner q[4] = {at(c.s1, c.t1, c.x1, c.y1), at(c.s1, c.t2, c.x1, c.y2), at(c.s2, c.t2, c.x2, c.y2),
                               at(c.s2, c.t1, c.x2, c.y1)};
  gather_polygon(en, colour, q, 4);
}

void NUM_plot_dig_INLOOP(float x, float y, int input, int dig_from_right, int en, float num_rows)
{
  number_cell c;
  if (!place_number_cell(x, y, input, dig_from_right, en, num_rows, &c)) return;
  if (gather.on) {
    const overlay_corner q[4] = {
        {c.s1, c.t1, c.x1, c.y1}, {c.s1, c.t2, c.x1, c.y2}, {c.s2, c.t2, c.x2, c.y2}, {c.s2, c.t1, c.x2, c.y1}};
    gather_polygon(en, cur_colour, q, 4);
    return;
  }
  OGL_texcoord(c.s1, c.t1), glVertex2f(c.x1, c.y1);  // clockwise, as every panel quad
  OGL_texcoord(c.s1, c.t2), glVertex2f(c.x1, c.y2);
  OGL_texcoord(c.s2, c.t2), glVertex2f(c.x2, c.y2);
  OGL_texcoord(c.s2, c.t1), glVertex2f(c.x2, c.y1);
}

void NUM_plot_readout(float x, float y, double v, int places, int decimals, const int* rows, float num_rows,
                      int minus_row, int point_row)
{
  // Counted in 64 bits: 18 places are the most an unsigned 64-bit count holds
  // with its lead-zero test.
  const int P = std::clamp(places, 0, 18);
  const int d = std::clamp(decimals, 0, 3);
  const int tex = PANEL_LAYER_BASE[4] + ins_index;
  const float X = PANEL_whole(x * ins_size + mnw.win_x), Y = PANEL_whole(y * ins_size + mnw.win_y);
  const float w = ren.tex_dx_vis[tex] * inv_num_NUM * ins_size;

  const bool finite = std::isfinite(v);
  uint64_t n = 0;
  bool above = false;  // n stands for a count beyond 10^18: no place is a leading zero
  if (finite) {
    // The powers of ten of 0 to 3 decimals, as pow gives them (all exact).
    static constexpr double scale[4] = {1.0, 10.0, 100.0, 1000.0};
    double a = std::trunc(std::fabs(v) * scale[d]);
    if (a >= 1e18) {
      a = std::fmod(a, 1e18);  // exact: only the last places are shown
      above = true;
    }
    n = static_cast<uint64_t>(a);
  }

  cur_colour = COL_SELF_LIT;
  const bool own_batch = PANEL_rec_draws() && !gather.on;
  if (own_batch) {
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    OGL_bind(tex, 0);
    OGL_setcolorINDEX(COL_SELF_LIT, 1.0f);
    glBegin(GL_QUADS);
  }
  if (finite && v < 0.0) NUM_plot_dig_INLOOP(X - w, Y, static_cast<int>(NUM_dash), minus_row, tex, num_rows);
  float cx = X;
  uint64_t weight = 1;
  for (int k = 1; k < P; ++k) weight *= 10;
  for (int k = P - 1; k >= 0; --k, weight /= 10) {
    const int place = P - 1 - k;
    int col = static_cast<int>(NUM_lead_zero);
    if (finite) {
      const int digit = static_cast<int>((n / weight) % 10);
      const bool leading = !above && digit == 0 && n / weight < 10;  // n below 10^(k+1)
      if (!leading) col = digit;
    }
    NUM_plot_dig_INLOOP(cx, Y, col, rows ? rows[place] : k, tex, num_rows);
    cx += w;
    if (d > 0 && k == d) {
      NUM_plot_dig_INLOOP(cx, Y, static_cast<int>(NUM_period), point_row, tex, num_rows);
      cx += w;
    }
  }
  if (own_batch) glEnd();
}

int TEXT_column(char c)
{
  if (c >= '0' && c <= '9') return 1 + (c - '0');
  if (c >= 'A' && c <= 'Z') return 11 + (c - 'A');
  if (c >= 'a' && c <= 'z') return 11 + (c - 'a');
  switch (c) {
  case '%': return 37;
  case '(': return 38;
  case ')': return 39;
  case '-': return 40;
  case '_': return 41;
  case '+': return 42;
  case '=': return 43;
  case '|': return 44;
  case ':': return 45;
  case '<': return 46;
  case '.': return 47;
  case '>': return 48;
  case ',': return 49;
  case '/': return 50;
  case '`': return 51;
  case '*': return 52;
  case '#': return TEXT_HASH;
  default: return 0;
  }
}

void TEXT_plot_string(float x, float y, std::string_view input, float row, float num_rows)
{
  // The orbiter's primary display keeps its font in layer 3.
  const int layer = ins_type == 188 ? 3 : 4;
  const int tex = PANEL_LAYER_BASE[layer] + ins_index;
  const float x0 = PANEL_whole(x * ins_size + mnw.win_x), y0 = PANEL_whole(y * ins_size + mnw.win_y);
  const float rows = num_rows > 0.0f ? num_rows : 1.0f;
  const float gw = ren.tex_dx_vis[tex] * inv_num_TEXT, gh = ren.tex_dy_vis[tex] / rows;
  const float t1 = tex_ratio(row * gh, ren.tex_dy_tot[tex]), t2 = tex_ratio((row + 1.0f) * gh, ren.tex_dy_tot[tex]);
  const float cw = tex_ratio(gw, ren.tex_dx_tot[tex]);
  // The tail number is painted on the panel; every other text is self-lit.
  const int colour = ins_type == 0 ? COL_PANEL_LIT : COL_SELF_LIT;
  const float W = gw * ins_size, Hh = gh * ins_size;
  const int strip_row = row >= 0.0f && row < rows ? static_cast<int>(row) : 0;
  const bool draws = PANEL_rec_draws();
  if (draws) {
    panel_state();
    OGL_bind(tex, 0);
    OGL_setcolorINDEX(colour, 1.0f);
    glBegin(GL_QUADS);
  }
  // One glyph of the strip with its lower left corner at (x, y0).
  const auto glyph = [&](int col, float x) {
    OGL_texcoord(col * cw, t1), glVertex2f(x, y0);  // clockwise, as every panel quad
    OGL_texcoord(col * cw, t2), glVertex2f(x, y0 + Hh);
    OGL_texcoord((col + 1) * cw, t2), glVertex2f(x + W, y0 + Hh);
    OGL_texcoord((col + 1) * cw, t1), glVertex2f(x + W, y0);
  };
  float xc = x0;
  for (char ch : input) {
    const int col = TEXT_column(ch);
    PANEL_rec_add({PANEL_draw_kind::text_cell, tex, layer, col, rows, strip_row, xc, y0, W, Hh, 0.0f,
                   colour, 1.0f, colour == COL_SELF_LIT, 0, 0});
    if (draws && col == TEXT_HASH) {
      // The two bars of '=' crossed by two strokes of '/' a fifth of the
      // cell either side of its middle.
      glyph(TEXT_column('='), xc);
      glyph(TEXT_column('/'), xc - 0.2f * W);
      glyph(TEXT_column('/'), xc + 0.2f * W);
    } else if (draws) {
      glyph(col, xc);
    }
    xc += W;
  }
  if (draws) glEnd();
}

void PANEL_quads_begin()
{
  quad_run.clear();
  quad_run_open = true;
}

void PANEL_quad_corner(float s, float t, float x, float y)
{
  if (!quad_run_open) return;
  OGL_texcoord_map(&s, &t);
  quad_run.insert(quad_run.end(), {s, t, x, y});
}

void PANEL_quads_end()
{
  if (!quad_run_open) return;
  quad_run_open = false;
  const GLsizei corners = static_cast<GLsizei>(quad_run.size() / 4) / 4 * 4;  // whole quads only
  if (corners == 0) return;
  constexpr GLsizei stride = 4 * sizeof(float);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, stride, quad_run.data());
  glVertexPointer(2, GL_FLOAT, stride, quad_run.data() + 2);
  glDrawArrays(GL_QUADS, 0, corners);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}

long PANEL_gather_draws_made = 0;

void PANEL_gather_begin()
{
  if (gather.row) return;  // the row's run goes on
  gather_draw();
  gather = gather_run{};
  gather.on = gather_allowed && PANEL_rec_draws();
}

void PANEL_gather_allow(bool on) { gather_allowed = on; }

bool PANEL_gathering() { return gather.on; }

void PANEL_gather_end()
{
  if (gather.row) return;
  gather_draw();
  gather = gather_run{};
}

void PANEL_gather_row_begin()
{
  if (gather.row) return;
  gather_draw();
  gather = gather_run{};
  gather.on = gather.row = gather_allowed && PANEL_rec_draws();
}

void PANEL_gather_row_end()
{
  if (!gather.row) return;
  gather_draw();
  gather = gather_run{};
}

bool PANEL_gather_row_open() { return gather.row; }

void PANEL_gather_most(int corners)
{
  gather_most = corners > 0 ? static_cast<size_t>(corners) : GATHER_MOST_DEFAULT;
}

void PANEL_textured_quad(int tex, int colour, float x1, float y1, float x2, float y2, float s1, float t1, float s2,
                         float t2, float alpha)
{
  if (!PANEL_rec_draws()) return;
  if (gather.on) {
    const overlay_corner q[4] = {{s1, t1, x1, y1}, {s1, t2, x1, y2}, {s2, t2, x2, y2}, {s2, t1, x2, y1}};
    gather_polygon(tex, colour, q, 4, alpha);
    return;
  }
  panel_state();
  OGL_bind(tex, 0);
  OGL_setcolorINDEX(colour, alpha);
  glBegin(GL_QUADS);  // clockwise, as every panel quad
  OGL_texcoord(s1, t1), glVertex2f(x1, y1);
  OGL_texcoord(s1, t2), glVertex2f(x1, y2);
  OGL_texcoord(s2, t2), glVertex2f(x2, y2);
  OGL_texcoord(s2, t1), glVertex2f(x2, y1);
  glEnd();
}

void PANEL_fillrect(int colour, float alpha, float x, float y, float dx, float dy)
{
  PANEL_rec_add({PANEL_draw_kind::rect, -1, 0, 1, 1.0f, 0, x, y, dx, dy, 0.0f, colour, alpha, 0, 0, 0});
  // The frame's shapes add the instrument's origin to what they are given.
  if (PANEL_rec_draws()) OGL_fillrect(colour, alpha, x - mnw.win_x, y - mnw.win_y, dx, dy);
}

void PANEL_framerect(int colour, float alpha, float x, float y, float dx, float dy)
{
  PANEL_rec_add({PANEL_draw_kind::rect, -1, 0, 0, 1.0f, 0, x, y, dx, dy, 0.0f, colour, alpha, 0, 0, 0});
  if (PANEL_rec_draws()) OGL_framerect(colour, alpha, x - mnw.win_x, y - mnw.win_y, dx, dy);
}

void PANEL_2dquad(int tex, int colour, float alpha, float x1, float y1, float x2, float y2, float s1, float t1, float s2,
                  float t2)
{
  PANEL_rec_add({PANEL_draw_kind::quad_2d, tex, 0, 0, 1.0f, 0, x1, y1, x2 - x1, y2 - y1, 0.0f, colour, alpha, 0, 0, 0});
  if (!PANEL_rec_draws()) return;
  // Clockwise, the program's front faces, blended; relative to the origin
  // the frame's quad adds.
  const float ox = mnw.win_x, oy = mnw.win_y;
  OGL_2dquad(tex, colour, alpha, x1 - ox, y1 - oy, s1, t1, x1 - ox, y2 - oy, s1, t2, x2 - ox, y2 - oy, s2, t2, x2 - ox,
             y1 - oy, s2, t1, tex > 0 ? 1 : 0, OGL_AL_BLEND);
}

void PANEL_scissor(int on, float x, float y, float dx, float dy)
{
  PANEL_rec_add({PANEL_draw_kind::scissor, -1, 0, on, 1.0f, 0, x, y, dx, dy, 0.0f, -1, 1.0f, 0, 0, 0});
  if (!PANEL_rec_draws()) return;
  if (!on) {
    OGL_scissors_end();
    return;
  }
  // Screen pixels here; the frame's scissors take the instrument's origin,
  // the window's offset and its scale into account.
  OGL_scissors(x - mnw.win_x, y - mnw.win_y, dx, dy);
}

void PANEL_viewport(float x, float y, float dx, float dy)
{
  PANEL_rec_add({PANEL_draw_kind::viewport, -1, 0, 0, 1.0f, 0, x, y, dx, dy, 0.0f, -1, 1.0f, 0, 0, 0});
  if (!PANEL_rec_draws()) return;
  glViewport(gl_pixels(x, -32768.0f), gl_pixels(y, -32768.0f), gl_pixels(dx, 0.0f), gl_pixels(dy, 0.0f));
}
