// One pass of the legacy orbiter displays on a real window: the primary
// display, the approach plan, the trajectory page and one planet globe (one
// display-list call per globe slot), with the vehicle moving from pass to
// pass. Reports the main thread's own CPU per pass (cpu_us). Run under the
// test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_legacy_orbiter
#include <benchmark/benchmark.h>

#include <cmath>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "INITNAV_load.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "ol_loop.h"
#include "ol_orbiter.h"

namespace {

// globe: with the globe slot (1) or the three displays alone (0).
bool set_up(bool globe)
{
  static const bool shown = BENCH_open_window();
  if (!shown) return false;
  static bool built = false;
  if (!built) NAV_build_planet_globe(), built = true;
  veh_struct& v = veh[0];
  for (int i = 0; i < ACF_INS_SLOTS; ++i) v.ins_type[i] = -1;
  const int codes[4] = {188, 189, 190, 477};
  for (int i = 0; i < (globe ? 4 : 3); ++i) {
    v.ins_type[i] = codes[i], v.ins_size[i] = 1.0f;
    v.ins_x[i] = 150.0f + 250.0f * static_cast<float>(i), v.ins_y[i] = 300.0f;
  }
  BENCH_orbiter_approach();
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -5000.0f;
  mnw.prd_FM = 1.0f / 60.0f;
  return true;
}

void BM_LegacyOrbiterDisplays(benchmark::State& state)
{
  if (!set_up(state.range(0) != 0)) {
    state.SkipWithError("no window");
    return;
  }
  double cpu = 0.0;
  long passes = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(passes % 600) / 60.0f;
    flt_struct& f = flt[0];
    f.dob_x += 800.0 / 60.0;
    f.the = 10.0f * std::sin(t), f.phi = 30.0f * std::sin(0.7f * t), f.psi = 90.0f + 20.0f * std::sin(t);
    f.alpha = 20.0f + 5.0f * std::sin(t), f.h_ind_ft = 80000.0f - 100.0f * t;
    f.dob_lat = 34.5 + 0.01 * t, f.dob_lon = -117.5;
    mnw.totl_time = static_cast<float>(passes) / 60.0f;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    const double t0 = BENCH_thread_cpu_s();
    OLD_ins_loop();
    cpu += BENCH_thread_cpu_s() - t0;
    glFinish();
    ++passes;
  }
  state.counters["cpu_us"] = passes > 0 ? 1e6 * cpu / static_cast<double>(passes) : 0.0;
  state.counters["dis_nm"] = OLD_dis_nm;
}
BENCHMARK(BM_LegacyOrbiterDisplays)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
