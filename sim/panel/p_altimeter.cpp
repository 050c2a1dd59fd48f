// The altimeters with their hands, altitude drums, pressure windows and
// setting knobs (and the airspeed strip of the combined altimeter), the slip
// ball, the turn needle, the turn coordinator and the directional gyros.
#include <algorithm>
#include <cmath>

#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_tapes.h"

namespace {

constexpr int ALT_LINEAR = 100, ALT_GA = 94, ALT_IAS_COMBO = 137;
constexpr int ALT_CUSTOM = 3;  // the aircraft's custom scale entry of the altimeter
constexpr int PRESS_TAPE = 6;  // tape entry of the two pressure tapes of type 94
constexpr int STRIP_SCROLL = 5, STRIP_ROW = 12;
constexpr float BARO_MAX_HG = 35.0f;
constexpr float DEG_TO_RAD = static_cast<float>(M_PI / 180.0);

// Positions in artwork pixels. A knob at x 0 is none, a drum at y 0 none; the
// pressure windows stand at win_y when it is below -5: one window when
// mb_x lies within 5 of the centre, else a millibar window at mb_x (below -5)
// and an inch window at in_x (above 5).
struct altimeter_kind {
  int code;
  float knob1_x, knob2_x, knob_y;
  float drum_x, drum_y;
  int drum_digits;
  float win_y, mb_x, in_x;
  int masks;
  float needle_y;
};

constexpr altimeter_kind ALTIMETERS[] = {
    {94, -50, 0, -55, 0, 0, 0, 0, 0, 0, 1, 0},          {95, 0, 50, -53, 0, 0, 0, -27, 0, 0, 1, 0},
    {96, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},              {525, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    {97, 0, 50, -55, 1, 19, 3, -21, -18, 19, 3, 0},     {98, -50, 50, -53, 2, 20, 3, -23, -20, 20, 3, 0},
    {99, -50, 48, -56, 1, 18, 4, -25, -20, 19, 3, 0},   {526, -35, 35, -42, 0, 12, 3, -15, -15, 12, 3, 0},
    {137, -32, 0, -38, -1, 19, 3, -6, -26, 26, 4, 13},
};

const altimeter_kind* find_kind(int code)
{
  for (const altimeter_kind& a : ALTIMETERS)
    if (a.code == code) return &a;
  return nullptr;
}

// Hand angle in degrees at h feet for a hand turning deg_per_ft: on the
// aircraft's custom scale the 100-foot hand follows the entry's slope from its
// low angle (a scale whose ends share a value leaves it there) and the slower
// hands custom_share of it.
float hand_angle(float h, float deg_per_ft, float custom_share)
{
  const veh_struct& v = veh[0];
  if (!v.cus_rnd_use[ALT_CUSTOM]) return h * deg_per_ft;
  const float lo = v.cus_rnd_lo_ang[ALT_CUSTOM];
  const float dv = v.cus_rnd_hi_val[ALT_CUSTOM] - v.cus_rnd_lo_val[ALT_CUSTOM];
  if (dv == 0.0f) return lo;
  const float a = lo + custom_share * h * (v.cus_rnd_hi_ang[ALT_CUSTOM] - lo) / dv;
  return std::isfinite(a) ? a : lo;
}

void plot_windows(const altimeter_kind& a)
{
  const float baro = nav.baro_setting_HG;
  if (!(a.win_y < -5.0f)) return;
  if (std::fabs(a.mb_x) <= 5.0f) {
    const float shown = con.metric_press ? baro * con.hg_tomil : baro * 100.0f;
    plot_solid_0_10_vert(a.mb_x, a.win_y, shown, 4, 0, a.masks, 0);
    return;
  }
  if (a.mb_x < -5.0f) plot_solid_0_10_vert(a.mb_x, a.win_y, baro * con.hg_tomil, 4, 1, a.masks, 0);
  if (a.in_x > 5.0f) plot_solid_0_10_vert(a.in_x, a.win_y, baro * 100.0f, 4, 2, a.masks, 0);
}

// The combined altimeter's airspeed strip: painted down layer 1 so that it
// runs sideways on the instrument, the speed's texel row at its middle. The
// record keeps the strip's texels as drawn: columns s1 at its lower edge and
// s2 at its upper edge, rows t1 at its left end and t2 at its right end.
void plot_speed_strip()
{
  float v = flt[0].v_ind_kts;
  if (veh[0].asi_is_kts == 0) v *= con.nm_to_sm;
  const float c = std::clamp(24.0f + 0.4f * v, 24.0f, 244.0f);
  const int tex = PANEL_LAYER_BASE[1] + ins_index;
  const float lft = s_lft_scroll[STRIP_SCROLL][STRIP_ROW], rgt = s_rgt_scroll[STRIP_SCROLL][STRIP_ROW];
  const float w = std::trunc(ren.tex_dx_vis[PANEL_LAYER_BASE[3] + ins_index] / 4.0f * 0.5f);
  const float e = std::trunc((rgt - lft) * 0.5f);
  const float s = ins_size, y = -22.0f * s;  // the centre, from the instrument's origin
  PANEL_draw d{PANEL_draw_kind::quad_2d, tex, 1, 0, 1.0f, 0, mnw.win_x - w * s, mnw.win_y + y - e * s, 2.0f * w * s,
               2.0f * e * s, 0.0f, 0, 1.0f, 0, 0, 0};
  d.s1 = rgt, d.s2 = lft, d.t1 = c - w, d.t2 = c + w;
  PANEL_rec_add(d);
  if (PANEL_rec_draws()) {
    const float sx = ren.tex_dx_tot[tex] > 0.0f ? 1.0f / ren.tex_dx_tot[tex] : 0.0f;
    const float ty = ren.tex_dy_tot[tex] > 0.0f ? 1.0f / ren.tex_dy_tot[tex] : 0.0f;
    const float s_low = rgt * sx, s_high = lft * sx, t_left = (c - w) * ty, t_right = (c + w) * ty;
    // Window-relative corners, clockwise from the lower left as every panel quad.
    OGL_2dquad(tex, 0, 1.0f, -w * s, y - e * s, s_low, t_left, -w * s, y + e * s, s_high, t_left, w * s, y + e * s,
               s_high, t_right, w * s, y - e * s, s_low, t_right, 1, OGL_AL_BLEND);
  }
  plot_ins_overlay(0.0f, -22.0f, 0.0f, 3, 4.0f, 0, 0, 3);
}

// The setting knobs: a click moves the setting 0.005 inHg, a held button
// 0.05 inHg a second, up on the knob's upper right and down on its lower left.
// The range holds whether the knob turned or not: the cockpit step keeps it.
void turn_setting_knob(float x, float y)
{
  if (x == 0.0f) return;
  const float step = but_scroll(0, x, y, 10.0f, 0.005f, 0.05f, 1);
  if (step != 0.0f) nav.baro_setting_HG = std::clamp(nav.baro_setting_HG + step, 0.0f, BARO_MAX_HG);
}

// The slip ball rides an arc of radius R whose lowest point is d above the
// origin.
void plot_ball(float R, float d, int frame, float frames)
{
  const float a = flt[0].slip_ind_deg * DEG_TO_RAD;
  plot_ins_overlay(-R * std::sin(a), R - R * std::cos(a) + d, 0.0f, frame, frames, 0, 1, 2);
}

}  // namespace

void update_altitude()
{
  const altimeter_kind* ak = find_kind(ins_type);
  const float h = flt[0].h_ind_ft;
  if (ins_type == ALT_LINEAR) {
    plot_solid_0_10_vert(0.0f, 0.0f, h * 0.01f, 3, 0, 1, 0);
    return;
  }
  if (ak == nullptr) {
    __MACIBM_alert(0, "Bad altimeter type!", "", "", "", ALERT_FATAL, "p_altimeter", __LINE__);
    return;
  }
  const altimeter_kind& a = *ak;

  if (a.drum_y != 0.0f) {
    const float shown = a.drum_digits == 4 ? h * 0.1f : h * 0.01f;
    plot_solid_0_10_vert(a.drum_x, a.drum_y, shown, a.drum_digits, 0, a.masks, 0);
  }
  plot_windows(a);
  if (a.code == ALT_GA) {
    plot_solid_tape_vert(misc1_tape[PRESS_TAPE][0], 0.0f, nav.baro_setting_HG * con.hg_tomil, 0, 2);
    plot_solid_tape_vert(misc1_tape[PRESS_TAPE][1], 0.0f, nav.baro_setting_HG, 1, 2);
  }
  if (a.code == ALT_IAS_COMBO) plot_speed_strip();

  plot_ins_overlay(0.0f, a.needle_y, hand_angle(h, 0.0036f, 0.01f), 2, 4.0f, 0, 1, 2);
  plot_ins_overlay(0.0f, a.needle_y, hand_angle(h, 0.036f, 0.1f), 1, 4.0f, 0, 1, 2);
  plot_ins_overlay(0.0f, a.needle_y, hand_angle(h, 0.36f, 1.0f), 0, 4.0f, 0, 1, 2);

  turn_setting_knob(a.knob1_x, a.knob_y);
  turn_setting_knob(a.knob2_x, a.knob_y);
}

void update_slip()
{
  plot_ball(200.0f, 0.0f, 0, 1.0f);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 0, 0, 3);
}

void update_needle()
{
  plot_ball(cus_dat_1[102], cus_dat_2[102], 1, 2.0f);
  plot_ins_overlay(0.0f, 0.0f, flt[0].TR_hdng_ind_deg, 0, 2.0f, 0, 1, 2);
}

void update_turn()
{
  plot_ball(cus_dat_1[101], cus_dat_2[101], 1, 2.0f);
  plot_ins_overlay(0.0f, 0.0f, flt[0].TR_roll_ind_deg + 90.0f, 0, 2.0f, 0, 1, 2);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 0, 0, 3);
}

void update_DG()
{
  constexpr int DG_HDG_BUG = 109, DG_SYNC = 479;
  constexpr int KNOB_HDG = 478, KNOB_SYNC = 519;
  const float psi = flt[0].psi_ind_mag[0];
  plot_ins_overlay(0.0f, 0.0f, -psi, 0, 1.0f, 0, 1, 1);
  if (ins_type == DG_HDG_BUG) plot_ins_overlay(0.0f, 0.0f, nav.hdg_hold_mag - psi, 0, 1.0f, 0, 1, 2);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 0, 0, 3);
  if (ins_type == DG_HDG_BUG) update_rhe(-49.0f, -54.0f, KNOB_HDG);
  if (ins_type == DG_HDG_BUG || ins_type == DG_SYNC) update_rhe(49.0f, -54.0f, KNOB_SYNC);
}

bool ALT_has_setting_knob(int code)
{
  const altimeter_kind* a = code == ALT_LINEAR ? nullptr : find_kind(code);
  return a != nullptr && (a->knob1_x != 0.0f || a->knob2_x != 0.0f);
}

void ALT_step() { nav.baro_setting_HG = std::clamp(nav.baro_setting_HG, 0.0f, BARO_MAX_HG); }
