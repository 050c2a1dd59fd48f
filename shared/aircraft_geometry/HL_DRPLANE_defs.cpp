// The moving parts of one aircraft, brought up to date once a frame with its
// control inputs: gear and doors, thrust vectors, throttles and burners,
// variable geometry, the incidence each piece gains from the surfaces it
// carries, the slow actuators, the control-surface deflections, the rotor
// pitch and the trig the flight model and the drawing read. No drawing here:
// it runs the same without a window.
#include "HL_DRPLANE_defs.h"

#include <cmath>
#include <iomanip>

#include "HL_DRPLANE_geo.h"
#include "HL_DRPLANE_local.h"
#include "HL_TYPES.h"

namespace {

constexpr int FAIL_FLAP_LEFT = 26;
constexpr int FAIL_FLAP_RIGHT = 27;
constexpr int FAIL_SLATS = 30;
constexpr int FAIL_ELECTRICAL = 44;
constexpr int TEXT_PART_NAMES = 820;
constexpr float POWERED_ABOVE = 0.1f;      // bus level the actuators need
constexpr float RATIO_DEADBAND = 0.0001f;  // a ratio this near its request stays
constexpr float SWDI_PER_SEC = 0.1f;
constexpr float SLAT_SPEEDUP = 4.0f;       // slats run four times the flaps' rate
constexpr float SBRK_LAG_PER_SEC = 3.0f;

bool present(int p, int en) { return geo_part_here(p, en) != 0; }
bool failed(int p, int slot) { return flt[p].fail_stat[slot] == FLT_FAIL_FAILED; }
float fmax2(float a, float b) { return a > b ? a : b; }

// One line of the incidence report: which piece gains how much, and why.
void report_increment(int p, int en, int el, float value, const char* cause)
{
  if (!mnw.cyc_out || p != 0) return;
  cyc << stl.text[TEXT_PART_NAMES + en] << "element #" << std::setprecision(0) << std::setw(2) << el
      << " incidence is being increased by " << std::setprecision(2) << std::setw(7) << value << cause;
}

// Stabiliser trim of one element: the trim input over its range, toward the
// nose-up side for a surface behind the reference point. A trim range of zero
// gives no trim on that side.
float stab_trim(const veh_struct& v, const flt_struct& f, int en)
{
  const bool ahead = v.Zarm[en] + v.Croot[en] * (0.25f + 0.25f * v.delta_fac[en]) < 0.0f;
  if (f.elev_trim < 0.0f && v.min_trim_elev != 0.0f)
    return f.elev_trim / v.min_trim_elev * (ahead ? v.hstb_trim_up : -v.hstb_trim_dn);
  if (f.elev_trim > 0.0f && v.max_trim_elev != 0.0f)
    return f.elev_trim / v.max_trim_elev * (ahead ? v.hstb_trim_dn : -v.hstb_trim_up);
  return 0.0f;
}

// Step 8: the incidence every piece gains this frame, from the deflections of
// the previous call and this call's nacelle vector. A never-exceed speed of
// zero or less gives no change with speed.
void incidence_increments(int p, float nace_inc)
{
  const veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  const float v_rat = v.Vne_kts > 0.0f ? def_clamp(f.v_ind_kts / v.Vne_kts, 0.0f, 1.0f) : 0.0f;
  const float speed_term = v.stab_delinc_to_Vne * v_rat;
  for (auto& row : f.elem_inc_inc)
    for (float& x : row) x = 0.0f;
  for (int en = DEF_PART_WING_FIRST; en <= DEF_PART_MISC_WING_LAST; ++en) {
    if (!present(p, en)) continue;
    const float tilt = v.wing_tilt_ptch * f.FC_ptch;
    f.stab_def = stab_trim(v, f, en);
    const int els = v.els[en] < ACF_ELEMS ? v.els[en] : ACF_ELEMS;
    for (int el = 0; el < els; ++el) {
      float& inc = f.elem_inc_inc[en][el];
      const auto add = [&](bool when, float change, float shown, const char* cause) {
        if (!when) return;
        inc += change;
        report_increment(p, en, el, shown, cause);
      };
      add(tilt != 0.0f, tilt, tilt, " deg thanks to wing tilt for pitch control.\n");
      add(v.inc_ail1[en][el], -f.ail1_def[en], f.ail1_def[en], " deg thanks to aileron-1.\n");
      add(v.inc_ail2[en][el], -f.ail2_def[en], f.ail2_def[en], " deg thanks to aileron-2.\n");
      add(v.inc_elev[en][el], -f.elev_def[en], f.elev_def[en], " deg thanks to elevator.\n");
      add(v.inc_rudd[en][el], -f.rudd_def[en], f.rudd_def[en], " deg thanks to rudder.\n");
      add(v.inc_vect[en][el], nace_inc, nace_inc, " deg thanks to thrust vector.\n");
      add(v.inc_trim[en][el], f.stab_def, f.stab_def, " deg thanks to stab trim.\n");
      add(v.varinc[en], v.incnow[en], v.incnow[en], " deg thanks to variable incidence.\n");
      add(en == DEF_PART_HSTB_LEFT || en == DEF_PART_HSTB_RIGHT, speed_term, speed_term,
          " deg thanks to incidence change with speed.\n");
    }
  }
}

// The electrical power aircraft p's actuators have, 0..1. The user's aircraft
// reads the user's battery and generator switches; another aircraft flies
// with no electrical model of its own, so its actuators have power unless
// its own electrical system has failed.
float actuator_power(int p)
{
  if (failed(p, FAIL_ELECTRICAL)) return 0.0f;
  if (p != 0) return 1.0f;
  const veh_struct& v = veh[0];
  const flt_struct& f = flt[0];
  float power = 0.0f;
  const int n = v.num_engines > 1 ? (v.num_engines < ACF_ENGINES ? v.num_engines : ACF_ENGINES) : 1;
  for (int i = 0; i < n; ++i) {
    const int type = v.engn_type[i];
    if (stg.battery) power += f.ENGN_bat_volt[i];
    else if (stg.generator[i] && (type == 2 || type == 4 || type == 5 || type == 8)) power += f.ENGN_N1_[i] / 15.0f;
  }
  return def_clamp(power, 0.0f, 1.0f);
}

// A ratio toward its request by at most rate x period, never past it. A rate
// that is not finite (a travel time of zero) moves it there at once.
void travel(float& rat, float rqst, float rate)
{
  const float d = rqst - rat;
  if (!(std::fabs(d) > RATIO_DEADBAND)) return;
  const float step = std::isfinite(rate) ? def_clamp(rate * mnw.prd_FM, 0.0f, std::fabs(d)) : std::fabs(d);
  rat += d > 0.0f ? step : -step;
}

// Step 9: the slow actuators, only while there is power for them.
void actuators(int p)
{
  const veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  if (!(actuator_power(p) > POWERED_ABOVE)) return;
  const float flap_rate = v.flap_deftime > 0.0f ? 1.0f / v.flap_deftime : INFINITY;
  if (v.varsweepEQ || v.vardihedEQ || v.varincEQ) travel(f.swdi_rat, f.swdi_rqst, SWDI_PER_SEC);
  if (v.vect_EQ) travel(f.vect_rat, f.vect_rqst, v.vect_rate);
  if (v.flapEQ) travel(f.flap_rat, f.flap_rqst, flap_rate);
  if (v.slatEQ && !failed(p, FAIL_SLATS)) travel(f.slat_rat, f.slat_rqst, SLAT_SPEEDUP * flap_rate);
  const float k = SBRK_LAG_PER_SEC * mnw.prd_FM;
  f.sbrk_rat = def_clamp(k * f.sbrk_rqst + (1.0f - k) * f.sbrk_rat, 0.0f, 1.0f);
}

// A roll spoiler rises once the roll input passes its engage point, reaching
// full at full roll. An engage point of 1 or more never engages it.
float roll_spoiler(float roll_toward, float engage, float up)
{
  if (!(engage < 1.0f)) return 0.0f;
  const float def = (roll_toward - engage) / (1.0f - engage) * up;
  return def > 0.0f ? def : 0.0f;
}

// Step 10: every surface follows the controls at once.
void deflections(int p)
{
  if (net.getting_indcons) return;
  const veh_struct& v = veh[p];
  flt_struct& f = flt[p];
  const float low1 = -fmax2(v.ail1_dn, v.ail1_flaps) - std::fabs(v.ail1_pitch);
  const float high1 = fmax2(v.ail1_up, v.ail1_flaps) + std::fabs(v.ail1_pitch);
  const float low2 = -fmax2(v.ail2_dn, v.ail2_flaps) - std::fabs(v.ail2_pitch);
  const float high2 = fmax2(v.ail2_up, v.ail2_flaps) + std::fabs(v.ail2_pitch);
  const float roll = f.FC_roll, ptch = f.FC_ptch, hdng = f.FC_hdng;
  for (int en = DEF_PART_WING_FIRST; en <= DEF_PART_MISC_WING_LAST; ++en) {
    if (!present(p, en)) continue;
    const bool left = v.is_left[en] != 0;
    const float ls = v.lat_sign[en];
    if (left) {
      f.ail1_def[en] = -roll * (roll >= 0.0f ? v.ail1_dn : v.ail1_up);
      f.ail2_def[en] = -roll * (roll >= 0.0f ? v.ail2_dn : v.ail2_up);
    } else {
      f.ail1_def[en] = roll * (roll >= 0.0f ? v.ail1_up : v.ail1_dn);
      f.ail2_def[en] = roll * (roll >= 0.0f ? v.ail2_up : v.ail2_dn);
    }
    f.ail1_def[en] = def_clamp(f.ail1_def[en] + ptch * v.ail1_pitch - f.flap_rat * v.ail1_flaps, low1, high1);
    f.ail2_def[en] = def_clamp(f.ail2_def[en] + ptch * v.ail2_pitch - f.flap_rat * v.ail2_flaps, low2, high2);
    if (f.v_ind_kts > v.ail1_vmax) f.ail1_def[en] = 0.0f;
    if (f.v_ind_kts > v.ail2_vmax) f.ail2_def[en] = 0.0f;

    const float toward = left ? -roll : roll;
    f.spo1_def[en] = roll_spoiler(toward, v.roll_to_eng_spo1, v.spo1_up);
    f.spo2_def[en] = roll_spoiler(toward, v.roll_to_eng_spo2, v.spo2_up);
    const float yawb = (left ? -hdng : hdng) * v.yawb_ud;
    f.yawb_def[en] = yawb > 0.0f ? yawb : 0.0f;
    if (f.v_ind_kts > v.spo1_vmax) f.spo1_def[en] = 0.0f;
    if (f.v_ind_kts > v.spo2_vmax) f.spo2_def[en] = 0.0f;

    const float s = v.rev_con[en] == 1 ? -1.0f : 1.0f;
    const float elev_throw = ptch > 0.0f ? v.elev_up : v.elev_dn;
    f.elev_def[en] = roll * v.stab_roll * ls + ptch * elev_throw * s - hdng * v.stab_hdng * ls;
    f.rudd_def[en] = -hdng * v.rudd_lr * (v.dihednow[en] < 0.0f ? -1.0f : 1.0f) * s * ls;

    const int last = v.flap_detents < 0 ? 0 : (v.flap_detents < ACF_FLAP_SETTINGS ? v.flap_detents
                                                                                   : ACF_FLAP_SETTINGS - 1);
    const float f0 = v.flap_dn[0], fN = v.flap_dn[last];
    float flap = f0 + f.flap_rat * (fN - f0);
    flap -= v.flap_roll * roll * ls;
    flap -= v.flap_ptch * ptch * (v.Zarm[en] < 0.0f ? -1.0f : 1.0f);
    f.flap_def[en] = def_clamp(flap, f0, fN);
    if ((ls < 0.0f && failed(p, FAIL_FLAP_LEFT)) || (ls > 0.0f && failed(p, FAIL_FLAP_RIGHT))) f.flap_def[en] = 0.0f;
  }
}

void attitude_trig(int p)
{
  flt_struct& f = flt[p];
  f.sin_the = std::sin(f.the * con.degtorad);
  f.cos_the = std::cos(f.the * con.degtorad);
  f.sin_psi = std::sin(f.psi * con.degtorad);
  f.cos_psi = std::cos(f.psi * con.degtorad);
  f.sin_phi = std::sin(f.phi * con.degtorad);
  f.cos_phi = std::cos(f.phi * con.degtorad);
}

}  // namespace

float def_interp(float x1, float y1, float x2, float y2, float x)
{
  if (x1 == x2) return (y1 + y2) * 0.5f;
  const float y = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
  return y1 < y2 ? def_clamp(y, y1, y2) : def_clamp(y, y2, y1);
}

float def_clamp(float v, float lo, float hi)
{
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

float def_sgn(float v) { return v < 0.0f ? -1.0f : 1.0f; }

// Each step sees the ratios of step 9 as they were before this frame's travel.
void update_def_angles(int p)
{
  if (p < 0 || p >= ACF_SLOTS) return;
  def_gear_travel(p);
  def_gear_position(p);
  def_gear_doors(p);
  const float nace_inc = def_thrust_vector(p);
  def_throttle_lag(p);
  def_afterburners(p);
  def_variable_geometry(p);
  incidence_increments(p, nace_inc);
  actuators(p);
  deflections(p);
  def_rotor_pitch(p);
  attitude_trig(p);
  def_sweep_dihedral_trig(p);
}
