// The artificial horizons: the card and bank scale of the round horizons, the
// attitude ball and the globe drawn as a textured sphere in perspective, the
// flight-director bars, the course-deviation bars of the glass horizon, the
// gyro flag and the adjust knob.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "DO_MAPS.h"
#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_step.h"
#include "p_utils_power.h"

namespace {

struct horizon_kind {
  int code;
  int gyro;      // attitude source: 0 the vacuum gyro, 1 the electric one
  int flag;      // shows a gyro-off flag
  int knob;      // carries the adjust knob
  int electric;  // needs bus power and is self-lit
  int tape;      // entry of the tape table giving the pitch scale
  int frames;    // frames of layer 2
  int sphere;    // a textured ball instead of a card
};

constexpr horizon_kind HORIZONS[] = {
    {520, 0, 0, 0, 0, 7, 6, 0},  {90, 0, 1, 1, 0, 8, 6, 0},   {521, 0, 1, 0, 0, 9, 6, 0},
    {460, 0, 1, 1, 0, 10, 6, 0}, {522, 1, 1, 0, 0, 11, 6, 0}, {448, 1, 0, 1, 0, 12, 6, 0},
    {91, 1, 0, 0, 1, 13, 6, 0},  {92, 1, 0, 0, 1, 14, 6, 0},  {93, 1, 0, 0, 1, 15, 6, 0},
    {523, 1, 0, 0, 0, 16, 6, 0}, {524, 1, 0, 1, 0, 17, 6, 0}, {166, 1, 0, 0, 1, 18, 7, 0},
    {484, 1, 0, 0, 1, 19, 7, 0}, {477, 1, 0, 0, 0, 0, 6, 1},  {532, 1, 0, 0, 0, 20, 6, 1},
};

constexpr int GLOBE = 477, ALL_ATTITUDE = 532, EL_HORIZON_CDI = 484, SMALL_ADJUST = 524;
constexpr int HORIZON_KNOB = 517;
constexpr int FAIL_AH = 2, FAIL_EFIS_1 = 7;
constexpr int ACF_SYMBOL_SLOT = 180;  // the aircraft seen from above, filled by the map window
constexpr int COL_SELF_LIT = 42, COL_SYMBOL = 10;
constexpr float nearDIM = 1.0f, clipDIM = 7.0f;
constexpr float DEG_TO_RAD = static_cast<float>(M_PI / 180.0);
constexpr int GPS_SLOT = 4, NAV_TYPE_ILS = 4;

// One pair of smoothed director commands for every horizon of the panel, and
// the flag angle of each attitude source.
float phi_fd = 0.0f, the_fd = 0.0f;
float angle[FLT_GYRO_SETS] = {0.0f, 0.0f};

// The filters above step once per frame whatever the number of horizons and
// renders: in the frame's first render, at the first horizon drawn. The pass
// visits the slots in order, so a horizon at a slot no later than the last
// one drawn begins a new pass.
int last_slot = ACF_INS_SLOTS;

bool first_horizon_of_pass()
{
  const bool first = ins_index <= last_slot;
  last_slot = ins_index;
  return first;
}

const horizon_kind* find_kind(int code)
{
  for (const horizon_kind& h : HORIZONS)
    if (h.code == code) return &h;
  return nullptr;
}

const std::string& artwork_path()
{
  static const std::string none = "(no instrument)";
  return ins_type >= 0 && ins_type < INS_TYPES ? ins_path[ins_type] : none;
}

bool failed(int slot) { return flt[0].fail_stat[slot] == FLT_FAIL_FAILED; }

// Pixels of card travel per degree of pitch from the tape entry's two reference
// rows; ends of equal value (or figures that are no numbers) leave the card
// without pitch motion.
float pitch_scale(int tape)
{
  const float dv = v_top_tape[tape][0] - v_bot_tape[tape][0];
  if (dv == 0.0f) return 0.0f;
  const float P = (t_top_tape[tape][0] - t_bot_tape[tape][0]) / dv;
  return std::isfinite(P) ? P : 0.0f;
}

// A smoothing step of k per frame; a frame long enough to overshoot lands on
// the target.
float ease(float value, float target, float k)
{
  k = std::clamp(k, 0.0f, 1.0f);
  return (1.0f - k) * value + k * target;
}

// The director's targets for the attitude source g, then one smoothing step.
void step_director(int g)
{
  const bool roll_on = (nav.mode_fdir > 0 && (nav.mode_hdng != 9 || nav.mode_hnav == 19)) || net.getting_FD;
  const bool ptch_on = (nav.mode_fdir > 0 && (nav.mode_alt_ != 9 || nav.mode_vnav == 21)) || net.getting_FD;
  float r = roll_on ? std::clamp(nav.fd_roll - flt[0].phi_ind[g], -45.0f, 45.0f) : 0.0f;
  float p = ptch_on ? std::clamp(nav.fd_ptch - flt[0].the_ind[g], -20.0f, 20.0f) : 0.0f;
  if (nav.mode_fdir == 0) {  // the bars go to their rest place, out of sight
    r = veh[0].has_DC_fd ? -30.0f : 0.0f;
    p = -30.0f;
  }
  const float k = mnw.prd_FM * 0.5f;
  phi_fd = ease(phi_fd, r, k);
  the_fd = ease(the_fd, p, k);
}

// The flags fall out of sight once the gyro has spun up (a time constant of
// one second).
void step_flags()
{
  for (int g = 0; g < FLT_GYRO_SETS; ++g)
    angle[g] = ease(angle[g], flt[0].gyro_force[g] < 0.25f ? 45.0f : -45.0f, mnw.prd_FM);
}

// Clipping to the instrument's window of hx by hy instrument pixels about the
// origin, recorded in screen pixels. The overlays within the window are cut
// on their corners and the ball and globe cut themselves (draw_ball): no
// state change, the panel's quads go on in one batch. Only the globe's
// aircraft symbol, drawn on its own, takes the scissors (scissored).
void clip(int on, float hx, float hy)
{
  const float s = ins_size;
  PANEL_rec_add({PANEL_draw_kind::scissor, -1, 0, on, 1.0f, 0, mnw.win_x - hx * s, mnw.win_y - hy * s, 2.0f * hx * s,
                 2.0f * hy * s, 0.0f, -1, 1.0f, 0, 0, 0});
  if (PANEL_rec_draws()) PANEL_overlay_clip(on, -hx * s, -hy * s, 2.0f * hx * s, 2.0f * hy * s);
}

void scissored(int on, float hx, float hy)
{
  const float s = ins_size;
  if (on) {
    OGL_scissors(-hx * s, -hy * s, 2.0f * hx * s, 2.0f * hy * s);
  } else {
    OGL_scissors_end();
  }
}

// The ball: a unit sphere in bands of 20 degrees of polar angle i (0 at the
// bottom), each a strip round the azimuth j, the sheet of layer 1 spread over
// it by azimuth and polar angle. Wound clockwise seen from outside.
constexpr int BALL_STEP = 20, BALL_ROWS = 180 / BALL_STEP + 1, BALL_COLS = 360 / BALL_STEP + 1;

struct ball_point {
  float x, y, z;  // on the unit sphere
  float s, t;     // in the sheet's visible part, 0..1
};

const ball_point& ball_at(int row, int col)
{
  static const auto table = [] {
    std::array<ball_point, BALL_ROWS * BALL_COLS> t{};
    for (int r = 0; r < BALL_ROWS; ++r) {
      for (int c = 0; c < BALL_COLS; ++c) {
        const int i = r * BALL_STEP, j = c * BALL_STEP;
        const float ri = i * DEG_TO_RAD, rj = j * DEG_TO_RAD;
        t[r * BALL_COLS + c] = {std::sin(rj) * std::sin(ri), -std::cos(ri), std::cos(rj) * std::sin(ri), j / 360.0f,
                                i / 180.0f};
      }
    }
    return t;
  }();
  return table[row * BALL_COLS + col];
}

// A corner in clip coordinates of the ball's perspective view, with its
// texture coordinates.
struct clip_corner {
  float s, t, x, y, z, w;
};

clip_corner mix(const clip_corner& a, const clip_corner& b, float k)
{
  return {a.s + k * (b.s - a.s), a.t + k * (b.t - a.t), a.x + k * (b.x - a.x),
          a.y + k * (b.y - a.y), a.z + k * (b.z - a.z), a.w + k * (b.w - a.w)};
}

// Cuts polygon p (n corners) to the side of a plane where d(corner) >= 0, as
// the driver clips: new corners by linear steps in clip coordinates.
template <class Dist>
int cut_polygon(const clip_corner* p, int n, clip_corner* out, Dist d)
{
  int m = 0;
  for (int k = 0; k < n; ++k) {
    const clip_corner &a = p[k], &b = p[(k + 1) % n];
    const float da = d(a), db = d(b);
    if (da >= 0.0f) out[m++] = a;
    if ((da >= 0.0f) != (db >= 0.0f)) out[m++] = mix(a, b, da / (da - db));
  }
  return m;
}

// The 4x4 product a * b of column-major matrices, as OpenGL composes them.
std::array<float, 16> times(const std::array<float, 16>& a, const std::array<float, 16>& b)
{
  std::array<float, 16> r{};
  for (int c = 0; c < 4; ++c)
    for (int w = 0; w < 4; ++w)
      for (int k = 0; k < 4; ++k) r[c * 4 + w] += a[k * 4 + w] * b[c * 4 + k];
  return r;
}

// A turn by deg degrees about the x (0), y (1) or z (2) axis, as glRotatef.
std::array<float, 16> turn(float deg, int axis)
{
  const float a = deg * DEG_TO_RAD, c = std::cos(a), s = std::sin(a);
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  m[u * 4 + u] = c, m[u * 4 + v] = s;
  m[v * 4 + u] = -s, m[v * 4 + v] = c;
  return m;
}

// The ball drawn in the panel's own projection: each corner is taken through
// the perspective view the clip box would set up (the eye turn, the frustum
// and the box's viewport) and handed over in homogeneous form, so the driver
// interpolates the sheet in perspective as that view did. The quads are cut
// to the box on the CPU; the far plane (which hides the ball's back half) is
// left to the driver, as before. No viewport, matrix or scissor changes end
// the panel's batch, and the triangles go out between glBegin and glEnd: on
// the software renderer a small vertex-array draw costs more than the same
// corners sent one by one.
void draw_ball(int tex, const std::array<float, 16>& eye, float x1, float y1, float x2, float y2)
{
  const float s_max = ren.tex_dx_tot[tex] > 0.0f ? ren.tex_dx_vis[tex] / ren.tex_dx_tot[tex] : 0.0f;
  const float t_max = ren.tex_dy_tot[tex] > 0.0f ? ren.tex_dy_vis[tex] / ren.tex_dy_tot[tex] : 0.0f;
  const ogl_view_struct v = OGL_view_params(3, -1.0f, -1.0f, 1.0f, 1.0f, x1, y1, x2, y2, nearDIM, clipDIM, 10.0f);
  const ogl_view_struct p = OGL_view_params(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  if (v.pdx <= 0 || v.pdy <= 0 || p.pdx <= 0 || p.pdy <= 0) return;
  // The frustum's rows.
  const float n = static_cast<float>(v.near_clip), f = static_cast<float>(v.far_clip);
  const float fx = static_cast<float>(2.0 * v.near_clip / (v.right - v.left));
  const float fx_z = static_cast<float>((v.right + v.left) / (v.right - v.left));
  const float fy = static_cast<float>(2.0 * v.near_clip / (v.top - v.bottom));
  const float fy_z = static_cast<float>((v.top + v.bottom) / (v.top - v.bottom));
  const float fz = -(f + n) / (f - n), fz_w = -2.0f * f * n / (f - n);
  // From the box's clip coordinates to the panel's: window pixel
  // px + (x/w + 1) pdx / 2, then through the panel's own orthographic view.
  const float kx = static_cast<float>((p.right - p.left) / p.pdx), ky = static_cast<float>((p.top - p.bottom) / p.pdy);
  const float ox = static_cast<float>(p.left) + kx * (v.px - p.px), oy = static_cast<float>(p.bottom) + ky * (v.py - p.py);
  const float hx = 0.5f * kx * v.pdx, hy = 0.5f * ky * v.pdy;
  const float zn = static_cast<float>(p.near_clip), zf = static_cast<float>(p.far_clip);

  std::array<clip_corner, BALL_ROWS * BALL_COLS> c{};
  for (int k = 0; k < BALL_ROWS * BALL_COLS; ++k) {
    const ball_point& b = ball_at(k / BALL_COLS, k % BALL_COLS);
    const float ex = eye[0] * b.x + eye[4] * b.y + eye[8] * b.z + eye[12];
    const float ey = eye[1] * b.x + eye[5] * b.y + eye[9] * b.z + eye[13];
    const float ez = eye[2] * b.x + eye[6] * b.y + eye[10] * b.z + eye[14];
    float s = b.s * s_max, t = b.t * t_max;
    OGL_texcoord_map(&s, &t);
    c[k] = {s, t, fx * ex + fx_z * ez, fy * ey + fy_z * ez, fz * ez + fz_w, -ez};
  }

  glBegin(GL_TRIANGLES);
  for (int r = 0; r + 1 < BALL_ROWS; ++r) {
    for (int col = 0; col + 1 < BALL_COLS; ++col) {
      // The strip's quad as the driver splits it: two triangles on the
      // diagonal from the first corner to the third.
      const clip_corner& c00 = c[r * BALL_COLS + col];
      const clip_corner& c10 = c[(r + 1) * BALL_COLS + col];
      const clip_corner& c01 = c[r * BALL_COLS + col + 1];
      const clip_corner& c11 = c[(r + 1) * BALL_COLS + col + 1];
      const clip_corner* tris[2][3] = {{&c00, &c10, &c11}, {&c00, &c11, &c01}};
      for (const auto& tri : tris) {
        clip_corner a[9], b[9];
        bool behind = true, inside = true;  // wholly past the far plane: the driver would drop it
        for (int k = 0; k < 3; ++k) {
          a[k] = *tri[k];
          behind = behind && a[k].z > a[k].w;
          inside = inside && std::fabs(a[k].x) <= a[k].w && std::fabs(a[k].y) <= a[k].w;
        }
        if (behind) continue;
        int m = 3;
        if (!inside) {
          m = cut_polygon(a, m, b, [](const clip_corner& q) { return q.w + q.x; });
          m = cut_polygon(b, m, a, [](const clip_corner& q) { return q.w - q.x; });
          m = cut_polygon(a, m, b, [](const clip_corner& q) { return q.w + q.y; });
          m = cut_polygon(b, m, a, [](const clip_corner& q) { return q.w - q.y; });
        }
        for (int k = 1; k + 1 < m; ++k) {
          for (const clip_corner* q : {&a[0], &a[k], &a[k + 1]}) {
            // Panel x w and y w for the box's window place; z kept as the
            // perspective view's depth in the panel's depth range.
            const float X = ox * q->w + hx * (q->x + q->w), Y = oy * q->w + hy * (q->y + q->w);
            const float Z = -0.5f * ((zf - zn) * q->z + (zf + zn) * q->w);
            glTexCoord2f(q->s, q->t);
            glVertex4f(X, Y, Z, q->w);
          }
        }
      }
    }
  }
  glEnd();
}

// The attitude ball (532) or the globe under the aircraft (477), seen in
// perspective through the clip box. Recorded as a 3-D view (frame 3) over
// the box, the ball (layer 1, turned by its roll) and the return to the
// panel (frame 2); drawn in the panel's own projection (draw_ball).
void plot_sphere(const horizon_kind& h, float hx, float hy)
{
  const flt_struct& f = flt[0];
  const float s = ins_size;
  const float x1 = mnw.win_x - hx * s, y1 = mnw.win_y - hy * s, x2 = mnw.win_x + hx * s, y2 = mnw.win_y + hy * s;
  const int tex = PANEL_LAYER_BASE[1] + ins_index;
  const float roll = h.code == ALL_ATTITUDE ? f.phi : 0.0f;
  PANEL_rec_add({PANEL_draw_kind::viewport, -1, 0, 3, 1.0f, 0, x1, y1, x2 - x1, y2 - y1, 0.0f, -1, 1.0f, 0, 0, 0});
  PANEL_rec_add({PANEL_draw_kind::quad_2d, tex, 1, 0, 1.0f, 0, x1, y1, x2 - x1, y2 - y1, roll, COL_SELF_LIT, 1.0f, 1,
                 0, 0});
  if (PANEL_rec_draws()) {
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    OGL_bind(tex, 0);
    OGL_setcolorINDEX(COL_SELF_LIT, 1.0f);
    std::array<float, 16> eye{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -clipDIM, 1};
    if (h.code == GLOBE) {
      eye = times(eye, turn(static_cast<float>(f.dob_lat), 0));
      eye = times(eye, turn(180.0f - static_cast<float>(f.dob_lon), 1));
    } else {
      eye = times(eye, turn(f.phi, 2));
      eye = times(eye, turn(f.the, 0));
      eye = times(eye, turn(180.0f - f.psi_ind_mag[1], 1));
    }
    draw_ball(tex, eye, x1, y1, x2, y2);
  }
  PANEL_rec_add({PANEL_draw_kind::viewport, -1, 0, 2, 1.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1, 1.0f, 0, 0, 0});
}

// The globe's aircraft symbol: 20 pixels square whatever the instrument's
// size, pointing along the heading. Left out while the map has not filled its
// slot.
void plot_globe_symbol(float heading, float hx, float hy)
{
  if (ren.tex_vram[ACF_SYMBOL_SLOT] <= 0) return;
  const float ang = -heading, half = 10.0f;
  PANEL_rec_add({PANEL_draw_kind::quad_2d, ACF_SYMBOL_SLOT, 0, 0, 1.0f, 0, mnw.win_x - half, mnw.win_y - half,
                 2.0f * half, 2.0f * half, ang, COL_SYMBOL, 1.0f, 0, 0, 0});
  if (!PANEL_rec_draws()) return;
  const int tex = ACF_SYMBOL_SLOT;
  const float sm = ren.tex_dx_tot[tex] > 0.0f ? ren.tex_dx_vis[tex] / ren.tex_dx_tot[tex] : 0.0f;
  const float tm = ren.tex_dy_tot[tex] > 0.0f ? ren.tex_dy_vis[tex] / ren.tex_dy_tot[tex] : 0.0f;
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_bind(tex, 0);
  OGL_setcolorINDEX(COL_SYMBOL, 1.0f);
  scissored(1, hx, hy);
  glPushMatrix();
  glTranslatef(mnw.win_x, mnw.win_y, 0.0f);
  glRotatef(-ang, 0.0f, 0.0f, 1.0f);
  glBegin(GL_QUADS);  // clockwise, as every panel quad
  OGL_texcoord(0.0f, 0.0f), glVertex2f(-half, -half);
  OGL_texcoord(0.0f, tm), glVertex2f(-half, half);
  OGL_texcoord(sm, tm), glVertex2f(half, half);
  OGL_texcoord(sm, 0.0f), glVertex2f(half, -half);
  glEnd();
  glPopMatrix();
  scissored(0, hx, hy);
}

// The localizer and glide-slope bars of the glass horizon, from the receiver
// the course source selects (2: the GPS).
void plot_course_bars(const horizon_kind& h, float hx, float hy)
{
  const int src = nav.HSIsel;
  const int rx = src == 2 ? GPS_SLOT : src == 1 ? 1 : 0;
  const float n = static_cast<float>(h.frames);
  if (src == 2 || nav.nav_type[rx] != 0)
    plot_ins_overlay(hx * 0.5f * nav.hdef_dots[rx] / 2.5f, 0.0f, 0.0f, 3, n, 1, 0, 2);
  if (src != 2 && nav.nav_type[rx] == NAV_TYPE_ILS)
    plot_ins_overlay(0.0f, -nav.vdef_dots[rx] * hy * 0.5f / 2.5f, 0.0f, 4, n, 1, 0, 2);
}

void plot_director(const horizon_kind& h, float P)
{
  const float n = static_cast<float>(h.frames);
  const int lit = h.electric;
  if (veh[0].has_SC_fd) plot_ins_overlay(0.0f, the_fd * P, phi_fd, 2, n, lit, 1, 2);
  if (veh[0].has_DC_fd) {
    plot_ins_overlay(phi_fd * P, 0.0f, 0.0f, 3, n, lit, 1, 2);
    plot_ins_overlay(0.0f, the_fd * P, 0.0f, 4, n, lit, 1, 2);
  }
}

// The card moves along the aircraft's vertical by the pitch and turns with
// the bank; the glass horizons add their slip mark on the same axes.
void plot_card(const horizon_kind& h, float P)
{
  const flt_struct& f = flt[0];
  const int g = h.gyro, lit = h.electric;
  const float phi = f.phi_ind[g], the = f.the_ind[g];
  const float sp = std::sin(phi * DEG_TO_RAD), cp = std::cos(phi * DEG_TO_RAD);
  plot_ins_overlay(the * P * sp, -the * P * cp, -phi, 0, 1.0f, lit, 1, 1);
  plot_ins_overlay(0.0f, 0.0f, -phi, 0, 1.0f, lit, 1, 3);
  if (h.frames == 7) {
    const float slip = f.slip_ind_deg;
    plot_ins_overlay(-slip * P * cp, -slip * P * sp, -phi, 6, 7.0f, lit, 1, 2);
  }
}

}  // namespace

bool ATT_carries_knob(int code)
{
  for (const horizon_kind& h : HORIZONS)
    if (h.code == code) return h.knob != 0;
  return false;
}

void update_art_horiz()
{
  const horizon_kind* hk = find_kind(ins_type);
  if (hk == nullptr) {
    __MACIBM_alert(0, "Bad AH type!", "", "", artwork_path(), ALERT_FATAL, "p_attitude", __LINE__);
    return;
  }
  const horizon_kind& h = *hk;
  const flt_struct& f = flt[0];
  const int g = h.gyro, lit = h.electric;
  const float n = static_cast<float>(h.frames);

  if (first_horizon_of_pass() && PANEL_frame_step) {
    step_director(g);
    step_flags();
  }

  if (h.electric) {
    if (!stg.avionics || !(tot_volt_avail() > 0.1f) || failed(FAIL_EFIS_1)) return;
    if (failed(FAIL_AH)) {
      plot_ins_overlay(0.0f, 0.0f, 0.0f, 5, n, 1, 0, 2);
      return;
    }
  }

  const float P = pitch_scale(h.tape);
  const int bezel = PANEL_LAYER_BASE[4] + ins_index;
  const float hx = std::max(0.0f, std::trunc(ren.tex_dx_vis[bezel] * 0.5f - 1.0f));
  const float hy = std::max(0.0f, std::trunc(ren.tex_dy_vis[bezel] * 0.5f - 1.0f));

  clip(1, hx, hy);
  if (h.sphere) {
    plot_sphere(h, hx, hy);
    plot_ins_overlay(0.0f, 0.0f, -f.phi_ind[g], 0, 1.0f, lit, 1, 3);
    if (h.code == GLOBE) plot_globe_symbol(f.psi_ind_mag[g], hx, hy);
  } else {
    plot_card(h, P);
  }
  if (h.code == EL_HORIZON_CDI) {
    plot_course_bars(h, hx, hy);
  } else if (h.code != GLOBE) {
    plot_director(h, P);
  }
  if (h.code != GLOBE) plot_ins_overlay(0.0f, nav.ah_adjust, 0.0f, veh[0].has_SC_fd ? 1 : 0, n, lit, 0, 2);
  if (h.flag) plot_ins_overlay(0.0f, -hy * 0.5f, angle[g], 5, n, lit, 1, 2);
  clip(0, hx, hy);

  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, lit, 0, 4);
  if (h.knob) {
    const float kx = h.code == SMALL_ADJUST ? hx : 0.8f * hx;
    const float ky = h.code == SMALL_ADJUST ? -1.05f * hy : -0.8f * hy;
    update_rhe(kx, ky, HORIZON_KNOB);
  }
}
