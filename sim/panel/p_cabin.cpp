// The cabin pressurisation panel, the manoeuvring-rocket buttons, the water
// gauge of a water-bomber and the propeller synchroscope.
#include <algorithm>
#include <cmath>

#include "2_math_frame_atmo.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"
#include "p_step.h"
#include "p_tapes.h"
#include "p_utils_power.h"

namespace {

constexpr int TYPE_SET_ALT = 418, TYPE_SET_VVI = 419, TYPE_CABIN_ALT = 420, TYPE_CABIN_VVI = 421,
              TYPE_CABIN_COMBO = 499;
constexpr float CABIN_ALT_MAX_FT = 12500.0f, HOLD_ALT_MAX_FT = 100000.0f;
constexpr float CABIN_VVI_MIN_FPM = 250.0f, CABIN_VVI_MAX_FPM = 2500.0f;
constexpr float SEA_LEVEL_PA = 101325.0f;
constexpr int WATER_LAMPS = 10;

// Standard density at a height in feet on the current planet.
float rho_at_ft(float ft) { return find_standard_rho(env.planet, ft * con.fttomtrs); }

// One step toward the highest aircraft altitude at which the cabin can stay
// at its selected altitude: the outside density the hull stands at its
// largest pressure difference, and the altitude moved up while the air there
// is still denser than that. Converges over frames.
void refine_holdable_altitude()
{
  const float sigma_cabin = rho_at_ft(stg.cabin_alt_set_ft) / con.sl_r_met;
  const float press_in_cabin = sigma_cabin * SEA_LEVEL_PA;
  const float press_outside = press_in_cabin - veh[0].max_press_diff;
  const float rho_outside = con.sl_r_met * press_outside / SEA_LEVEL_PA;
  const float rho_found = rho_at_ft(stg.max_allowable_alt_ft);
  const float next = stg.max_allowable_alt_ft + (rho_found - rho_outside) * 5000.0f;
  if (std::isfinite(next)) stg.max_allowable_alt_ft = std::clamp(next, 0.0f, HOLD_ALT_MAX_FT);
}

void set_cabin_alt()
{
  const float amount = but_scroll(0, 0.0f, -19.0f, 15.0f, 50.0f, 500.0f, 1);
  if (amount != 0.0f) stg.cabin_alt_set_ft = std::clamp(stg.cabin_alt_set_ft + amount, 0.0f, CABIN_ALT_MAX_FT);
  plot_solid_0_10_vert(4.0f, 20.0f, stg.cabin_alt_set_ft / 100.0f, 3, 0, 2.0f, 0);
  plot_solid_0_10_vert(4.0f, 2.0f, stg.max_allowable_alt_ft / 100.0f, 3, 1, 2.0f, 0);
}

void set_cabin_vvi()
{
  // A click alone does not move the rate; holding the knob does.
  const float amount = but_scroll(0, 0.0f, 0.0f, 25.0f, 0.0f, 1000.0f, 1);
  if (amount != 0.0f)
    stg.cabin_vvi_set_fpm = std::clamp(stg.cabin_vvi_set_fpm + amount, CABIN_VVI_MIN_FPM, CABIN_VVI_MAX_FPM);
  plot_ins_overlay(0.0f, 0.0f, (stg.cabin_vvi_set_fpm - 250.0f) * 0.12f - 135.0f, 0, 1.0f, 0, 1, 2);
}

void cabin_altimeter()
{
  const float alt = stg.cabin_alt_act_ft;
  plot_ins_overlay(0.0f, 0.0f, alt * 0.036f, 1, 2.0f, 0, 1, 2);  // a turn per 10,000 ft
  plot_ins_overlay(0.0f, 0.0f, alt * 0.36f, 0, 2.0f, 0, 1, 2);   // a turn per 1,000 ft
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 0, 0, 3);
}

// The climb needle's law spreads small rates: 170 degrees at 4,000 ft/min,
// stopped at 155 either way.
float cabin_vvi_angle(float fpm)
{
  const float a = 170.0f * std::pow(std::fabs(fpm) / 4000.0f, 0.6f);
  return std::clamp(fpm < 0.0f ? -a : a, -155.0f, 155.0f);
}

void cabin_vvi()
{
  plot_ins_overlay(0.0f, 0.0f, cabin_vvi_angle(stg.cabin_vvi_act_fpm) - 90.0f, 0, 1.0f, 0, 1, 2);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 0, 0, 3);
}

// The combined gauge's altitude law, with thousands of feet to a power that
// shrinks as the altitude grows. An unpressurised cabin on a high-pressure
// day stands below sea level: the needle turns back by the same law.
float cabin_combo_angle(float ft)
{
  const float kft = std::fabs(ft) * 0.001f;
  const float a = 10.0f * std::pow(kft, 1.1f - 0.004f * kft);
  return ft < 0.0f ? -a : a;
}

void cabin_combo()
{
  plot_ins_overlay(0.0f, 0.0f, cabin_combo_angle(stg.cabin_alt_act_ft), 0, 2.0f, 0, 1, 2);
  plot_ins_overlay(0.0f, 0.0f, std::clamp(stg.cabin_alt_set_ft * 0.033f, 0.0f, 330.0f), 1, 2.0f, 0, 1, 2);
}

// The synchroscope's disc angle, degrees, kept for the whole run.
float sync_ang = 0.0f;
// The disc turns once per frame, by the first synchroscope of the pass: the
// pass visits slots in order, so a slot no later than the last one seen
// starts a new pass.
int sync_last_slot = ACF_INS_SLOTS;

bool sync_first_of_pass()
{
  const bool first = ins_index <= sync_last_slot;
  sync_last_slot = ins_index;
  return first;
}

}  // namespace

void update_cabin_press()
{
  switch (ins_type) {
  case TYPE_SET_ALT: set_cabin_alt(); break;
  case TYPE_SET_VVI: set_cabin_vvi(); break;
  case TYPE_CABIN_ALT: cabin_altimeter(); break;
  case TYPE_CABIN_VVI: cabin_vvi(); break;
  case TYPE_CABIN_COMBO: cabin_combo(); break;
  default: break;
  }
}

void update_rocket(int p, int joy_sel, float dt)
{
  const bool joystick = joy_sel > 0;
  if (joystick) ins_type = joy_sel;
  // From the joystick no instrument is current: its origin and size belong
  // to whatever slot the last pass ended on, so no hot spot is asked there.
  const bool pressed = !joystick && but_bool(0.0f, 0.0f, 12.0f, 1);
  if (pressed || joystick) {
    flt_struct& f = flt[p >= 0 && p < ACF_SLOTS ? p : 0];
    f.rocket_mode = ins_type;
    f.rocket_timeout = mnw.totl_time + dt;
  }
  if (!joystick) plot_ins_overlay(0.0f, 0.0f, 0.0f, pressed ? 1 : 0, 2.0f, 0, 0, 1);
}

void update_water_quan()
{
  for (int i = 0; i < WATER_LAMPS; ++i) plot_ins_overlay(0.0f, 6.0f * i - 26.0f, 0.0f, 0, 2.0f, 0, 0, 1);
  if (tot_volt_avail() > 0.1f && veh[0].m_jettison > 0.0f) {
    const float share = std::round(flt[0].m_jettison / veh[0].m_jettison * WATER_LAMPS);
    const int n = std::isfinite(share) ? static_cast<int>(std::clamp(share, 0.0f, float(WATER_LAMPS))) : 0;
    for (int i = 0; i < n; ++i) plot_ins_overlay(0.0f, 6.0f * i - 26.0f, 0.0f, 1, 2.0f, 1, 0, 1);
  }
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 1, 0, 3);
}

void update_engine_sync()
{
  // Turned by the speed difference once per frame, not scaled by its length.
  if (PANEL_frame_step && sync_first_of_pass()) {
    const float diff = flt[0].POINT_tac_rad[1] - flt[0].POINT_tac_rad[0];
    if (std::isfinite(diff)) sync_ang = fltwrap(sync_ang + diff, 0.0f, 360.0f);
  }
  plot_ins_overlay(0.0f, 0.0f, sync_ang, 0, 1.0f, 0, 1, 2);
}

void CABIN_step() { refine_holdable_altitude(); }

void CABIN_set_step()
{
  if (ins_type == TYPE_SET_ALT) stg.cabin_alt_set_ft = std::clamp(stg.cabin_alt_set_ft, 0.0f, CABIN_ALT_MAX_FT);
  if (ins_type == TYPE_SET_VVI)
    stg.cabin_vvi_set_fpm = std::clamp(stg.cabin_vvi_set_fpm, CABIN_VVI_MIN_FPM, CABIN_VVI_MAX_FPM);
}
