// The legacy lightning-strike display, radar altimeters with their
// decision-height bug and call-out, and the total-energy variometer with its
// climb and descent tones.
//
// The variometer's energy rate is taken once per frame, by the first
// variometer drawn on the frame's first drawing; the first frame after start
// only takes the energy and shows 0 without a tone. Every variometer shows
// the same rate, so two of them, or two drawings a frame, keep one
// continuous tone.
#include <algorithm>
#include <cmath>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "ol_radalt.h"
#include "p_flightgauges.h"
#include "p_hotspots.h"
#include "p_record.h"
#include "p_utils_power.h"

namespace {

constexpr int RING = 30;
constexpr float STRIKE_SHOWN_S = 120.0f;

// An entry shows only while its strike_t_exp is later than mnw.totl_time, so marks disappear by
// time alone and nothing has to be erased.
float strike_X[RING] = {}, strike_Z[RING] = {}, strike_t_exp[RING] = {};
int next_strike = 0;
int o_inprog = 0;

// Starts at 1 so that beginning below the bug stays silent; the call-out needs a step at or above
// the bug first.
int below = 1;

float e_o = 0.0f;
bool e_primed = false;
float vario = 0.0f;
int audio = 1;
int o_warn_up = 0, o_warn_dn = 0;

bool bus() { return tot_volt_avail() > 0.1f; }

// Two straight scales that meet at 165 degrees: 250 ft gives 82.5, 1250 ft gives 165 + 74 * 750 /
// 1500 = 202.
float radalt_angle(float v) { return v < 500.0f ? 165.0f * v / 500.0f : 165.0f + 74.0f * (v - 500.0f) / 1500.0f; }

void step_vario()
{
  // Energy per unit mass, so dividing its rate by con.g gives a climb rate: speed traded for
  // height cancels out, and at constant speed the result is the plain vertical speed.
  const float e = 0.5f * flt[0].V_msc * flt[0].V_msc + con.g * static_cast<float>(flt[0].dob_y);
  if (!e_primed || !(mnw.prd_FM > 0.0f)) {
    // Nothing to differentiate against yet (or no time passed): show 0.
    vario = 0.0f;
  } else {
    const float de_dt = (e - e_o) / mnw.prd_FM;
    vario = de_dt / con.g * con.msctofpm;
    if (!std::isfinite(vario)) vario = 0.0f;
  }
  // Stored even when no rate was taken, so the next difference spans one step only.
  e_o = e;
  e_primed = true;
}

// With the default range 0 ft/min gives -90 degrees and 500 gives -218 + 1300 * 0.16 = -10. The
// angles may run either way, hence the min and max around the clamp.
float vario_angle(float v)
{
  float lo_val = -800.0f, hi_val = 800.0f, lo_ang = -218.0f, hi_ang = 38.0f;
  constexpr int CUS = 23;
  const veh_struct& a = veh[0];
  if (a.cus_rnd_use[CUS])
    lo_val = a.cus_rnd_lo_val[CUS], hi_val = a.cus_rnd_hi_val[CUS], lo_ang = a.cus_rnd_lo_ang[CUS],
    hi_ang = a.cus_rnd_hi_ang[CUS];
  if (lo_val == hi_val) return 0.5f * (lo_ang + hi_ang);
  const float ang = lo_ang + (v - lo_val) * (hi_ang - lo_ang) / (hi_val - lo_val);
  return std::clamp(ang, std::min(lo_ang, hi_ang), std::max(lo_ang, hi_ang));
}

// Sounds start and stop only on a change against o_warn_up and o_warn_dn, so a repeated call in
// one frame restarts nothing. Between -10 and 10 ft/min both are silent.
void tones()
{
  const int warn_up = vario > 10.0f && audio ? 1 : 0;
  const int warn_dn = vario < -10.0f && audio ? 1 : 0;
  if (!warn_up && o_warn_up) FGAUGE_stop_sound(FGAUGE_SND_CLIMB);
  if (!warn_dn && o_warn_dn) FGAUGE_stop_sound(FGAUGE_SND_SINK);
  if (warn_up && !o_warn_up) FGAUGE_play_sound(FGAUGE_SND_CLIMB, 1.0f, 0.01f);
  if (warn_dn && !o_warn_dn) FGAUGE_play_sound(FGAUGE_SND_SINK, 1.0f, 0.01f);
  if (warn_up) {
    const float r = std::clamp((vario + 10.0f) / 600.0f, 0.01f, 2.0f);
    FGAUGE_set_sound(FGAUGE_SND_CLIMB, r, r);
  }
  if (warn_dn) {
    // Type 397 starts near 0.98 at -10 ft/min and falls as the sink deepens; the others start near
    // 0.03 and rise, reaching 1 at -590.
    const float r = std::clamp(ins_type == 397 ? (vario + 600.0f) / 600.0f : (10.0f - vario) / 600.0f, 0.01f, 2.0f);
    FGAUGE_set_sound(FGAUGE_SND_SINK, r, r);
  }
  o_warn_up = warn_up, o_warn_dn = warn_dn;
}

}  // namespace

void OLD_update_stormscope()
{
  if (!bus()) return;
  const int inprog = atm.strike_stop_time > mnw.totl_time ? 1 : 0;
  // Only the start of a strike takes an entry, however many frames or drawings it lasts.
  if (inprog && !o_inprog) {
    // Advanced before the write, so next_strike names the newest entry; after 29 comes 0.
    next_strike = next_strike >= RING - 1 ? 0 : next_strike + 1;
    strike_X[next_strike] = atm.strike_xyz[0][0][0];
    strike_Z[next_strike] = atm.strike_xyz[0][0][2];
    strike_t_exp[next_strike] = mnw.totl_time + STRIKE_SHOWN_S;
  }
  o_inprog = inprog;
  for (int i = 0; i < RING; ++i) {
    if (!(strike_t_exp[i] > mnw.totl_time)) continue;
    const float dx = strike_X[i] - static_cast<float>(flt[0].dob_x);
    // Z is subtracted the other way round so that smaller Z plots upward at zero heading;
    // atan2(dx, dy) then measures clockwise from up.
    const float dy = static_cast<float>(flt[0].dob_z) - strike_Z[i];
    const float d = std::sqrt(dx * dx + dy * dy) * con.mtrstonm * 0.25f * ins_size;
    if (!(d < 44.0f)) continue;
    const float a = std::atan2(dx, dy) - flt[0].psi * con.degtorad;
    OLD_OGL_string(44, d * std::sin(a) - 2.0f, d * std::cos(a) - 2.0f, "+", OLD_NO_WRAP, OLD_CS_N);
  }
}

void OLD_update_radalt()
{
  const bool powered = stg.avionics && bus();
  float h = std::clamp(flt[0].y_agl_mtr * con.mtrstoft, 0.0f, 2500.0f);
  // A NaN passes through the clamp, so it is caught here; without power the height reads 0.
  if (!powered || !std::isfinite(h)) h = 0.0f;
  const float s = ins_size;

  if (ins_type == 334) {
    OLD_plot_INS_needle(0, 0, radalt_angle(nav.radalt_bug_ft), 57);
    OLD_plot_INS_needle(0, 0, radalt_angle(h), 56);
    float r = 0.0f;
    if (OLD_in_ins_box(34, -57, 54, -37)) {
      if (mnw.mouse_clicked) r = 10.0f;
      // Holding replaces the click's 10 ft with a rate: at 0.02 s a frame, 2 ft below 500 and 10
      // ft from there up.
      if (mnw.delay_dragging) r = (nav.radalt_bug_ft < 500.0f ? 100.0f : 500.0f) * mnw.prd_FM;
      const float mx = mnw.mx - (44.0f * s + mnw.win_x), my = mnw.my - (-47.0f * s + mnw.win_y);
      // The diagonal through the knob's centre splits it: lower left turns down, upper right turns
      // up, and the line itself does nothing.
      if (-my > mx) r = -r, mnw.cursor_type = 2;
      else if (-my < mx) mnw.cursor_type = 3;
      else r = 0.0f;
    }
    if (r != 0.0f) nav.radalt_bug_ft = std::clamp(nav.radalt_bug_ft + r, 0.0f, 2500.0f);
  } else if (ins_type == 335) {
    OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, h, 20, 100, 0.25f * s, 1, 0, OLD_CS_N);
    // The bar keeps the tape's own spacing, which grows with the instrument.
    const float b = (nav.radalt_bug_ft - h) * 0.25f * s;
    if (b >= -54.0f && b <= 54.0f) {
      // The record takes window coordinates, while the direct drawing below stays relative to the
      // instrument.
      OLD_rec_add({OLD_draw_kind::fill, -1, 1, 0, mnw.win_x - 13, mnw.win_y + b - 3, 4, 5, 0, 1, 1, 0, 0, 0, 0});
      if (PANEL_rec_draws()) OGL_fillrect(1, 1.0f, -13, b - 3, 4, 5);
    }
  } else if (ins_type == 336 && powered) {
    // The height is clamped to 2500, so at or above that the readout is blank.
    if (h < 2500.0f) OLD_OGL_number(43, -26 * s, -4 * s, h, 4, 0, 0, OLD_CS_P);
    OLD_OGL_number(43, 24 * s, -4 * s, nav.radalt_bug_ft, 4, 0, 0, OLD_CS_P);
  }
}

void OLD_update_totenergy()
{
  OLD_plot_INS_needle(0, 0, vario_angle(vario), 58);
  const bool toggled = OLD_but_mouse_region(34, -55, 54, -35, 0) != 0;
  if (toggled) audio = audio ? 0 : 1;
  if (audio) OLD_plot_INS_handle(44 * ins_size, -45 * ins_size, 0);
  // Applies the switch to the sounds at once instead of at the next step.
  if (toggled) tones();
}

void OLD_radalt_bug_in_range() { nav.radalt_bug_ft = std::clamp(nav.radalt_bug_ft, 0.0f, 2500.0f); }

void OLD_radalt_step()
{
  const bool powered = stg.avionics && bus();
  float h = std::clamp(flt[0].y_agl_mtr * con.mtrstoft, 0.0f, 2500.0f);
  if (!powered || !std::isfinite(h)) h = 0.0f;
  // Calls once per downward crossing: with the bug at 200, 201 then 199 sounds, and 198 does not.
  // Raising the bug past the present height counts as a crossing too.
  if (powered && h < nav.radalt_bug_ft && !below) FGAUGE_play_sound(FGAUGE_SND_MINIMUMS, 1.0f, 1.0f);
  // Updated without power as well, where h is 0, so power returning below the bug makes no call.
  below = h < nav.radalt_bug_ft ? 1 : 0;
}

void OLD_vario_step()
{
  // The rate must come first, since tones() reads vario.
  step_vario();
  tones();
}

void OLD_radalt_reset()
{
  for (int i = 0; i < RING; ++i) strike_X[i] = strike_Z[i] = strike_t_exp[i] = 0.0f;
  next_strike = 0, o_inprog = 0, below = 1;
  e_o = 0.0f, e_primed = false, vario = 0.0f, audio = 1, o_warn_up = o_warn_dn = 0;
}
int OLD_stormscope_newest() { return next_strike; }
float OLD_vario_fpm() { return vario; }
int OLD_vario_audio() { return audio; }
