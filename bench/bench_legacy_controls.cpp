// One pass of the legacy panel over 200 slots of switches, selectors, starter
// keys, levers, flap handles, trim wheels and the autopilot's buttons, knobs
// and readouts, with the mouse away and the drawing kept out of OpenGL by the
// panel recorder: the program's share of the pass's CPU time.
#include <benchmark/benchmark.h>

#include "HL_TYPES.h"
#include "ol_kit.h"
#include "ol_loop.h"
#include "p_record.h"

static void BM_LegacyControls(benchmark::State& state)
{
  static constexpr int kCodes[] = {29, 30, 31, 33, 34, 387, 388, 3, 19, 20, 22, 394, 5, 25, 39, 41, 42, 46, 48, 50,
                                   52, 55, 56, 62, 65, 66, 67, 68, 69, 453, 245, 251, 254, 273, 275, 283, 284, 287,
                                   291, 293};
  constexpr int kinds = sizeof(kCodes) / sizeof(kCodes[0]);
  veh_struct& v = veh[0];
  v.num_engines = 2;
  v.gear_retract = 1;
  v.flap_detents = 3;
  v.flap_dn[0] = 0, v.flap_dn[1] = 10, v.flap_dn[2] = 20, v.flap_dn[3] = 40;
  v.throt_max_FWD = 1.0f;
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    v.ins_type[i] = i < OLD_LOOP_SLOTS ? kCodes[i % kinds] : -1;
    v.ins_size[i] = 1.0f;
    v.ins_x[i] = static_cast<float>(i % 20) * 50.0f, v.ins_y[i] = static_cast<float>(i / 20) * 70.0f;
  }
  stg.battery = 1;
  flt[0].ENGN_bat_volt[0] = flt[0].ENGN_bat_volt[1] = 1.0f;
  flt[0].gear_handle = 1;
  mnw.mx = mnw.my = -1000.0f;
  mnw.menu_up = -1;
  mnw.prd_FM = 0.02f;
  OLD_rec_start(0);
  for (auto _ : state) {
    OLD_rec.calls.clear();
    mnw.totl_time += 0.02f;
    OLD_ins_loop();
    benchmark::DoNotOptimize(OLD_rec.calls.data());
  }
  PANEL_rec_stop();
}
BENCHMARK(BM_LegacyControls)->Unit(benchmark::kMicrosecond);
