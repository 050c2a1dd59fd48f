// One pass of the legacy panel over 200 slots of switches, selectors, starter
// keys, levers, flap handles, trim wheels and the autopilot's buttons, knobs
// and readouts, with the mouse away. Arg 1 draws on a real window (cpu_us:
// the main thread's CPU per pass, the software renderer's work on it
// included; binds, kit_draws: what reached OpenGL), arg 0 through the panel
// recorder alone: the program's share of the pass's CPU time.
// Run the window case under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_legacy_controls
#include <benchmark/benchmark.h>

#include "HL_TYPES.h"
#include "bench_legacy.h"

static void BM_LegacyControls(benchmark::State& state)
{
  const bool window = state.range(0) != 0;
  if (window && !BENCH_legacy_window()) {
    state.SkipWithError("no window");
    return;
  }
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
  if (!window) OLD_rec_start(0);
  const BENCH_legacy_totals t =
      BENCH_time_legacy_passes(state, window, [](long) { mnw.totl_time += 0.02f; });
  BENCH_legacy_counters(state, window, t);
  if (window) BENCH_legacy_dump("controls");
}
BENCHMARK(BM_LegacyControls)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
