// The airliner's systems display, one panel pass: the display with its row of
// page keys (194), the five page keys of their own (206 to 210) and four
// engines' round and linear engine gauges, drawn on the window from the
// generated artwork, on each of the five pages (argument). Reports the main
// thread's own CPU per pass (cpu_us), to be held against the panel pass's
// 1 ms. Run under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_systems_display
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <vector>

#include "HL_DRPLANE_texset.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "INITPLN.h"
#include "SIM_MAIN_records.h"
#include "bench_content.h"
#include "bench_panel.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "p_update.h"

namespace {

bench_shown_install& folder()
{
  static bench_shown_install f("systems-display");
  return f;
}

bool load_display()
{
  if (!folder().shown) return false;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s",
                (acf_path + "Heavy Metal:B747-400 United:United-Air.acf").c_str());
  if (load_plane(0) != 1) return false;
  veh_struct& v = veh[0];
  for (int n = 0; n < ACF_INS_SLOTS; ++n) v.ins_type[n] = -1;
  int n = 0;
  auto put = [&](int code, float x, float y, float size) {
    v.ins_type[n] = code, v.ins_x[n] = x, v.ins_y[n] = y, v.ins_size[n] = size;
    ++n;
  };
  put(194, 500, 400, 1.0f);
  for (int k = 0; k < 5; ++k) put(206 + k, 700, 480 - 24 * k, 0.45f);
  for (int e = 0; e < 4; ++e) put(198, 420 + 55 * e, 440, 0.55f), put(205, 420 + 55 * e, 370, 0.55f);
  geo_panel_views();
  stg.avionics = 1, stg.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -5000.0f;
  // Every page full: three tanks, flows, controls out, a few failures.
  v.num_tanks = 3, v.slatEQ = v.flapEQ = v.sbrkEQ = 1, v.ff_hydraulic = 1;
  flt_struct& f = flt[0];
  f.slat_rat = 0.5f, f.flap_rat = 0.3f, f.flap_rqst = 0.5f, f.sbrk_rat = 0.4f;
  f.fail_stat[17] = f.fail_stat[55] = FLT_FAIL_FAILED;
  rel.hyd_rat = 0.8f;
  return true;
}

void BM_SystemsDisplayPage(benchmark::State& state)
{
  if (!load_display()) {
    state.SkipWithError("no window or no aircraft");
    return;
  }
  nav.mode_ecam = static_cast<int>(state.range(0));
  // The first passes upload the artwork and warm the driver: not counted.
  for (int i = 0; i < 30; ++i) APPLICATION_update_panel(), glFinish();
  BENCH_time_panel_passes(state, [](long passes) {
    flt[0].FC_roll = 0.001f * static_cast<float>(passes % 1000);
  });
}
BENCHMARK(BM_SystemsDisplayPage)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
