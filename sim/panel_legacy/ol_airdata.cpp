// The legacy air-data instruments: the airspeed and Mach tapes with the glass
// airspeed tape and its speed marks, the round altimeters with needles, drums
// and baro knobs, the altitude tapes, and the vertical-speed dials and tapes.
//
// The speed and ground marks ride on the see-through tapes, which are laid
// out in unscaled pixels; the marks are too, so they stay on their ticks.
#include <algorithm>
#include <cmath>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "ol_airdata.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_record.h"
#include "p_utils_power.h"

namespace {

constexpr int FAIL_EFIS_1 = 7;

bool glass_powered()
{
  return stg.avionics && tot_volt_avail() > 0.1f && flt[0].fail_stat[FAIL_EFIS_1] != FLT_FAIL_FAILED;
}

// A filled mark of w by h pixels with its corner at (x, y).
void mark(int colour, float x, float y, float w, float h)
{
  OLD_rec_add({OLD_draw_kind::fill, -1, colour, 0, mnw.win_x + x, mnw.win_y + y, w, h, 0.0f, colour, 1.0f, 0, 0, 0,
               0});
  OLD_run_fill(colour, 1.0f, x, y, w, h);
}

// The ground below the aircraft on an altitude tape, 0.1 pixel a foot.
void ground_mark(int colour, float x, float window)
{
  const float y = -flt[0].y_agl_mtr * con.mtrstoft * 0.1f;
  if (y >= -window && y <= window) mark(colour, x, y - 3.0f, 4.0f, 5.0f);
}

// A knob's baro step this frame (0 when the mouse is elsewhere).
float baro_knob(float x, float y) { return OLD_but_scroll(0, x, y, 10.0f, 0.01f, 0.1f, 1); }

}  // namespace

void OLD_update_airspeed()
{
  const float v = flt[0].v_ind_kts;
  switch (ins_type) {
    case 87: OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, v, 2, 10, 2, 1, 0, OLD_CS_N); return;
    case 88: OLD_plot_clear_tape(0, 1, -13, 10, 0, 60, -999, flt[0].Mach, 0.1f, 1, 50, 1, 0, OLD_CS_N); return;
    case 170: break;
    default: OLD_update_eng_asi(ins_type, 0, 0, 0, 0); return;
  }
  if (!glass_powered()) return;
  OLD_plot_clear_tape(43, -1, -12, 11, 0, 62, 10, v, 5, 10, 2, 1, 0, OLD_CS_N);
  const veh_struct& a = veh[0];
  const struct {
    float speed;
    int colour;
  } marks[] = {{a.Vso_kts, 43}, {a.Vs_kts, 44}, {a.Vno_kts, 52}, {a.Vne_kts, 51}};
  for (const auto& m : marks) {
    const float y = (m.speed - v) * 2.0f;
    if (y >= -60.0f && y <= 60.0f) mark(m.colour, 9.0f, y + 3.0f, 4.0f, 5.0f);
  }
  const float shown = std::isfinite(v) ? std::clamp(v, 0.0f, 999.0f) : 0.0f;
  OLD_OGL_number(44, -13.0f * ins_size, -4.0f * ins_size, shown, 3, 0, 0, OLD_CS_N);
}

void OLD_baro_in_range() { nav.baro_setting_HG = std::clamp(nav.baro_setting_HG, 0.0f, 35.0f); }

void OLD_altimeter_angles(float alt, float ang[3])
{
  const veh_struct& a = veh[0];
  if (a.cus_rnd_use[3]) {
    const float lo_a = a.cus_rnd_lo_ang[3], hi_a = a.cus_rnd_hi_ang[3];
    const float span = a.cus_rnd_hi_val[3] - a.cus_rnd_lo_val[3];
    // A scale with equal end values has no slope: the hands stay at its low angle.
    const float k = span != 0.0f ? (hi_a - lo_a) / span : 0.0f;
    ang[0] = lo_a + alt * k;
    ang[1] = lo_a + alt * 0.1f * k;
    ang[2] = lo_a + alt * 0.01f * k;
    return;
  }
  ang[0] = alt * 0.36f;
  ang[1] = alt * 0.036f;
  ang[2] = alt * 0.0036f;
}

void OLD_update_altitude()
{
  const int t = ins_type;
  const float s = ins_size;
  if ((t >= 94 && t <= 99) || t == 420) {
    const float n_alt = t == 420 ? stg.cabin_alt_act_ft : flt[0].h_ind_ft;  // 420: the cabin's altitude
    float n_ang[3];
    OLD_altimeter_angles(n_alt, n_ang);
    const bool dig_out = t >= 97 && t <= 99, bar_out = t != 420;
    const float baro = nav.baro_setting_HG;
    if (dig_out) {
      OLD_plot_solid_tape_group(-17, 19, n_alt * 0.1f, 4);
      OLD_plot_solid_tape_group(11, 19, 0, 1);
      OLD_plot_solid_tape_group(-36, -24, baro * con.hg_tomil, 4);
      OLD_plot_solid_tape_group(5, -24, baro * 100.0f, 4);
      OLD_plot_INS_needle(0, 0, n_ang[0], t == 97 ? 6 : t == 98 ? 8 : 7);
    } else {
      if (bar_out) OLD_plot_solid_tape_group(-12, -26, baro * (con.metric_press ? con.hg_tomil : 100.0f), 4);
      if (t != 94 && t != 420) OLD_plot_INS_needle(0, 0, n_ang[2], 5);
      OLD_plot_INS_needle(0, 0, n_ang[1], 4);
      if (t != 420) OLD_plot_INS_needle(0, 0, n_ang[0], 3);
    }
    if (t == 420) return;
    float step = baro_knob(-47.0f, -55.0f);
    if (t == 98 || t == 99) step += baro_knob(50.0f, -55.0f);
    if (step != 0.0f) nav.baro_setting_HG = std::clamp(baro + step, 0.0f, 35.0f);
    return;
  }
  if (t == 100) {
    OLD_plot_clear_tape(0, 1, -10, -14, 0, 58, -999, flt[0].h_ind_ft / 100.0f, 1, 5, 10, 1, 0, OLD_CS_N);
    ground_mark(1, -8.0f, 56.0f);
    return;
  }
  if (t != 171 || !glass_powered()) return;
  OLD_plot_clear_tape(43, -1, -11, -18, 0, 62, 10, flt[0].h_ind_ft / 100.0f, 1, 5, 10, 1, 0, OLD_CS_N);
  ground_mark(51, -21.0f, 60.0f);
  const float tens = flt[0].h_ind_ft / 10.0f;
  const float shown = (tens >= 0.0f ? std::trunc(tens + 0.5f) : std::trunc(tens - 0.5f)) * 10.0f;
  OLD_OGL_number(44, -11.0f * s, -4.0f * s, shown, 5, 0, 0, OLD_CS_N);
  OLD_OGL_number(53, -11.0f * s, -72.0f * s, nav.baro_setting_HG, 4, 2, 0, OLD_CS_N);
}

float OLD_vvi_angle(int type, float v)
{
  struct law {
    int type, kind;
    float max1, ang1, max2, ang2, pow2, x;
  };
  static constexpr law laws[] = {
      {122, 11, 0, 0, 2000, 160, 1, 0},     {123, 11, 1000, 70, 3000, 150, 1, 0},
      {124, 13, 0, 0, 2000, 160, 1, 0},     {125, 13, 0, 0, 5000, 160, 1, 0},
      {126, 13, 1000, 60, 6000, 170, 0.65f, 0}, {127, 14, 0, 0, 2000, 160, 1, 0},
      {128, 14, 0, 0, 5000, 160, 1, 0},     {129, 14, 1000, 60, 6000, 170, 0.65f, 0},
      {421, 13, 0, 0, 2000, 160, 1, 0},     {172, 15, 1000, 30, 6000, 70, 0.65f, 17}};
  for (const law& l : laws) {
    if (l.type != type) continue;
    const float m = std::fabs(v), sg = v < 0.0f ? -1.0f : 1.0f;
    float a;
    if (m < l.max1) a = m / l.max1 * l.ang1 * sg;
    else a = (l.ang1 + (l.ang2 - l.ang1) * std::pow((m - l.max1) / (l.max2 - l.max1), l.pow2)) * sg;
    if (!std::isfinite(a)) a = 0.0f;
    return std::clamp(a, -l.ang2, l.ang2);
  }
  return 0.0f;
}

void OLD_update_VVI()
{
  const int t = ins_type;
  const float v = t == 421 ? stg.cabin_vvi_act_fpm : flt[0].vvi_ind_fpm;  // 421: the cabin's climb
  if (t == 130) {
    OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, v / 100.0f, 1, 10, 5, 2, 0, OLD_CS_N);
    return;
  }
  if (t == 440) {
    OLD_update_eng_asi(440, 0, 0, 0, 0);
    return;
  }
  if ((t == 172 || t == 181) && !glass_powered()) return;
  if (t == 181) {
    OLD_OGL_number(43, -12.0f, -4.0f, v, 4, 0, 1, OLD_CS_N);
    return;
  }
  const int kind = t == 122 || t == 123 ? 11 : t == 127 || t == 128 || t == 129 ? 14 : t == 172 ? 15 : 13;
  if ((t < 122 || t > 129) && t != 421 && t != 172) return;
  OLD_plot_INS_needle(t == 172 ? 17.0f : 0.0f, 0.0f, OLD_vvi_angle(t, v) - 90.0f, kind);
}
