// The user's controls and the automatic flight step per frame: joystick
// roles, the autopilot with heading, altitude and speed modes engaged,
// augmentation, mixing and the governors of two governed propellers.
#include <benchmark/benchmark.h>

#include <utility>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "autopilot.h"
#include "integ_acf.h"

namespace {

// Times update_with_fullsim1 on a twin held in veh[0] and flt[0], with the autopilot, stability
// augmentation and yaw damper switched on. set_up initialises the records first, then writes the
// aircraft, switches, flight state and modes over them. It runs before the loop only, so each
// timed frame starts from the state the previous one left.
void set_up()
{
  MACIBM_init_records("/tmp/Zephon");
  set_planet_specs(0);
  con.lcl_a = 340.0f;
  con.lcl_sig = 1.0f;
  mnw.prd_FM = 0.02f;
  veh_struct& v = veh[0];
  v.num_engines = v.num_thrustpoints = 2;
  v.throt_max_FWD = 1.0f;
  v.RSC_mingreen_PROP = 150.0f;
  v.RSC_maxgreen_PROP = 250.0f;
  v.RSC_redline_PROP = 260.0f;
  v.manual_reversion_rat = 1.0f;
  v.ott_asi_ratio = 0.2f;
  v.ott_asi_kts_off_for_full_def = 10.0f;
  v.ott_phi_ratio = v.ott_the_ratio = 1.0f;
  v.ott_phi_deg_off_for_full_def = v.ott_the_deg_off_for_full_def = 20.0f;
  v.ott_phi_sec_to_tune = v.ott_the_sec_to_tune = 5.0f;
  v.V_ref_ms = 40.0f;
  // V_msc is set to 62 below, between these low and high speeds of 40 and 120, so the flight state
  // sits at neither end of the range.
  v.ASlo_the_V = v.ASlo_psi_V = v.ASlo_phi_V = 40.0f;
  v.AShi_the_V = v.AShi_psi_V = v.AShi_phi_V = 120.0f;
  for (int e = 0; e < 2; ++e) {
    v.engn_type[e] = 2;
    v.prop_type[e] = 1;
    v.min_pitch[e] = 10.0f;
    v.max_pitch[e] = 40.0f;
  }
  stg.battery = 1;
  stg.inverter[0] = 1;
  stg.art_stab_on = stg.yaw_damper_on = 1;
  flt_struct& f = flt[0];
  f.ENGN_bat_volt[0] = 1.0f;
  // 120 knots is about 61.7 m/s, in step with the 62 in V_msc.
  f.v_ind_kts = 120.0f;
  f.V_msc = 62.0f;
  f.h_ind_ft = 5000.0f;
  f.y_agl_mtr = 1200.0f;
  nav.mode_fdir = AP_FDIR_SERVOS;
  nav.mode_thro = AP_THRO_SPEED;
  nav.mode_hdng = AP_HDNG_HOLD;
  nav.mode_alt_ = AP_ALT_HOLD;
  nav.mode_hnav = nav.mode_vnav = AP_OFF;
  mnw.assigned[1] = mnw.assigned[2] = 1;
  // Small opposite deflections, so both assigned axes carry a non-zero input.
  mnw.axis[1] = 0.1f;
  mnw.axis[2] = -0.1f;
}

void BM_InputsAndAutopilotFrame(benchmark::State& state)
{
  set_up();
  for (auto _ : state) {
    update_with_fullsim1(0);
    benchmark::DoNotOptimize(std::as_const(flt[0].FC_ptch));
  }
}
BENCHMARK(BM_InputsAndAutopilotFrame);

}  // namespace
