// The cockpit step of one frame: what the instruments own besides their
// picture (knobs and selectors held to their ranges, the plan's leg, the GPS
// record, the orbiter's approach, the autopilot holds, the call-outs, tones,
// the traffic alert, the head-up display's deploy), over a full panel of 300
// slots holding every type code in turn, and over a legacy panel of 200
// slots. The busiest frame: the once-a-second pulse on, so the route step
// measures a full plan of 99 legs, the orbiter's display its approach to a
// destination with runways, and nine other aircraft are judged for the
// traffic alert. No window: the step draws nothing.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "p_step.h"

namespace {

void fill(int first_code, bool legacy)
{
  MACIBM_set_units();
  con.planet_rad = 6378145.0f;
  env.planet = 0, env.lat_sou = 34.0f, env.lon_wes = -118.0f;
  if (vec_apt.empty()) {
    vec_apt_struct a = zero_apt;
    std::snprintf(a.apt_id, sizeof a.apt_id, "KDST");
    for (int r = 0; r < 8; ++r) {
      vec_rwy_struct w = zero_rwy;
      w.lat = 34.5f + 0.001f * r, w.lon = -117.5f, w.len = 3000.0f, w.psi_true = 45.0f * r;
      a.rwy.push_back(w);
    }
    vec_apt.push_back(a);
  }
  for (int e = 0; e < FMS_ENTRIES; ++e) {
    nav.fms_type[e] = 13, nav.fms_index[e] = e;
    nav.fms_lat[e] = 30.0f + 0.1f * e;
    nav.fms_lon[e] = -118.0f + (e % 2 ? 0.2f : -0.2f);
  }
  nav.fms_next_index = 0, nav.fms_disp_index = FMS_ENTRIES - 1;
  nav.gps_type = 1, nav.gps_use_index = 0;
  nav.EFIS_tcas = 1;
  stg.avionics = stg.battery = 1, stg.HUD_on = 1, stg.tot_ener_audio = 1;
  stg.numacf = ACF_SLOTS;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  flt[0].dob_lat = 34.2, flt[0].dob_lon = -117.9;
  flt[0].V_msc = 150.0f, flt[0].y_agl_mtr = 300.0f;
  for (int p = 1; p < ACF_SLOTS; ++p) flt[p].dob_x = 100.0 * p, flt[p].dob_y = 300.0;
  veh[0].old_cus_layers = legacy ? 1 : 0;
  for (int n = 0; n < ACF_INS_SLOTS; ++n) veh[0].ins_type[n] = -1, veh[0].ins_size[n] = 1.0f;
  const int slots = legacy ? 200 : ACF_INS_SLOTS;
  for (int n = 0; n < slots; ++n) veh[0].ins_type[n] = (first_code + n) % INS_TYPES;
  mnw.prd_FM = 1.0f / 60.0f, mnw.puff1 = mnw.puff2 = 1;
  mnw.first_miss_cycle = 0;
}

// range(0): the first type code of the slots (the panel holds the next 300).
void BM_CockpitStep(benchmark::State& state, bool legacy)
{
  fill(static_cast<int>(state.range(0)), legacy);
  double t = 0.0;
  for (auto _ : state) {
    // The aircraft moves and climbs a little each frame.
    t += mnw.prd_FM;
    mnw.totl_time = static_cast<float>(t);
    flt[0].dob_y = 300.0 + 5.0 * t, flt[0].dob_x = 150.0 * t;
    flt[0].psi = static_cast<float>(fltwrap(static_cast<float>(10.0 * t), 0.0f, 360.0f));
    PANEL_cockpit_step();
    benchmark::DoNotOptimize(nav.hdg_hold_mag);
  }
}
BENCHMARK_CAPTURE(BM_CockpitStep, full_panel, false)->Arg(0)->Arg(300)->Arg(313)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CockpitStep, legacy_panel, true)->Arg(0)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
