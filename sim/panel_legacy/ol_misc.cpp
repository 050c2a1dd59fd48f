// The legacy angle-of-attack gauges and approach lights, the reaction-rocket
// buttons, the water-quantity lights and the knots/Mach button, and the
// nominal entry profile of the orbiter displays.
#include <algorithm>
#include <cmath>

#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "ol_misc.h"
#include "p_utils_power.h"

namespace {

constexpr float ENERGY_DIV = 64.23f;  // twice g in ft/s^2, as the profile is built

struct energy_table {
  float v[8];
  constexpr energy_table() : v{}
  {
    constexpr float vel[8] = {25725, 19000, 14000, 10500, 6000, 2500, 701, 470};
    constexpr float alt[8] = {400000, 199450, 167270, 152000, 124500, 83000, 30000, 5800};
    for (int i = 0; i < 8; ++i) v[i] = vel[i] * vel[i] / ENERGY_DIV + alt[i];
  }
};
constexpr energy_table ENERGY;

}  // namespace

const float OLD_nomin_dis[8] = {5053, 1100, 591, 378, 166, 60, 16, 4};
const float OLD_nomin_vel[8] = {25725, 19000, 14000, 10500, 6000, 2500, 701, 470};
const float OLD_nomin_alt[8] = {400000, 199450, 167270, 152000, 124500, 83000, 30000, 5800};
const float OLD_nomin_enr[8] = {ENERGY.v[0], ENERGY.v[1], ENERGY.v[2], ENERGY.v[3],
                                ENERGY.v[4], ENERGY.v[5], ENERGY.v[6], ENERGY.v[7]};

void OLD_update_AOA()
{
  const float w = std::clamp(flt[0].V_msc * flt[0].V_msc, 0.0f, 1.0f);
  const float alpha_use = flt[0].alpha * w;
  const float s = ins_size;
  switch (ins_type) {
    case 89:
      OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, alpha_use * std::clamp(flt[0].V_msc, 0.0f, 1.0f), 1.0f, 5, 10,
                          2, 0, OLD_CS_N);
      return;
    case 378: OLD_plot_INS_needle(0, 0, 90.0f - 6.0f * std::clamp(alpha_use, -30.0f, 30.0f), 35); return;
    case 437: {
      const float vso = veh[0].Vso_kts, v = flt[0].v_ind_kts;
      if (!(v >= 0.2f * vso && v <= 2.0f * vso)) return;
      const float opt = 0.6f * veh[0].stall_warn_aoa;
      if (alpha_use > opt + 1.0f) OLD_plot_INS_handle(0, 19 * s, 0);
      if (alpha_use >= opt - 2.0f && alpha_use <= opt + 2.0f) OLD_plot_INS_handle(0, 0, 1);
      if (alpha_use < opt - 1.0f) OLD_plot_INS_handle(0, -19 * s, 2);
      return;
    }
    default: return;
  }
}

void OLD_update_rocket(int p, int joy_sel, float dt)
{
  if (joy_sel > 0) ins_type = joy_sel;
  const bool held = OLD_but_mouse_region(-12, -12, 12, 12, 1) != 0;
  if (!held && joy_sel <= 0) return;
  if (p < 0 || p >= ACF_SLOTS) return;
  flt[p].rocket_mode = ins_type;
  flt[p].rocket_timeout = mnw.totl_time + dt;
}

void OLD_update_water_quan()
{
  if (!(tot_volt_avail() > 0.1f)) return;
  const float full = veh[0].m_jettison;
  // Without jettisonable mass on the aircraft there is nothing to show.
  if (!(full > 0.0f)) return;
  const float q = flt[0].m_jettison / full * 9.0f;
  const int n = std::clamp(static_cast<int>(q >= 0.0f ? std::trunc(q + 0.5f) : 0.0f), 0, 9);
  ins_type = 22;
  for (int i = 0; i < n; ++i) OLD_plot_INS_handle(0, (-30.0f + 7.5f * static_cast<float>(i)) * ins_size, 1);
}

void OLD_update_but_knots_mach(int auto_call)
{
  if (auto_call == 0 && !OLD_but_mouse_region(-10, -10, 10, 10, 0)) return;
  const float r = std::clamp(std::sqrt(std::max(con.lcl_sig, 0.0f)), 0.01f, 1.0f);
  const float k = con.lcl_a * con.msctokts * r;
  if (nav.km_is_mach == 0) {
    nav.km_is_mach = 1;
    if (k > 0.0f) nav.asi_hold_kts_mac /= k;
  } else {
    nav.km_is_mach = 0;
    nav.asi_hold_kts_mac *= k;
  }
}
