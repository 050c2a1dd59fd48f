// The clouds: building the field of a full layer of broken cumulus (density
// grid, puffs, radar picture) and its full shading, one stage of the
// shading cycle, the stage under a flat layer with its shadow picture on a
// window, and one whole frame of the default start under that layer
// on a 1024 x 768 window with the shadow picture. Run under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_clouds
// The frame reports frames per second and the main thread's own CPU time
// per frame (cpu_ms); the rasteriser's threads are not counted there.
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <vector>

#include "2_plot_frame.h"
#include "4_clouds.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "bench_ksbd_morning.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "plat_events.h"
#include "plat_rand.h"

namespace {

// KSBD at 08:00 on day 90, broken cumulus based 900 m above the field, the
// full puff number and size, the eye on the runway looking east.
void cloud_state()
{
  static bool done = false;
  if (done) return;
  done = true;
  BENCH_ksbd_morning();
  ren.current_alpha = 1.0f;
  flt[0].the = 15.0f;
  ren.sel_cld_num_rat = ren.sel_cld_rad_rat = 1.0f;
  atm.cld_type[0] = 4;
  atm.cld_type[1] = 0;
  atm.base_h_MSL[0] = 1250.0f;
  atm.tops_h_MSL[0] = 2750.0f;
  atm.weather_seed = 5;
  ren.sin_azi_any = 0.6f, ren.cos_azi_any = 0.8f, ren.sin_dec_any = 0.64f, ren.cos_dec_any = 0.77f;
  for (int s = 0; s < REN_LGT_SETS; ++s) {
    for (int k = 0; k < REN_LGT_STEPS; ++k)
      for (int c = 0; c < 3; ++c) {
        ren.raw_sun_amb[s][k][c] = ren.raw_sun_dir[s][k][c] = k / 511.0f;
        ren.raw_cld_lgt[s][k][c] = 0.95f, ren.raw_cld_drk[s][k][c] = 0.4f;
      }
    for (int f = 0; f < REN_SKY_I; ++f)
      for (int i = 0; i < REN_SKY_J; ++i)
        for (int j = 0; j < REN_SKY_K; ++j)
          for (int c = 0; c < 3; ++c)
            ren.raw_sky_256[s][f][i][j][c] = static_cast<unsigned char>(90 + 40 * c + 3 * j);
  }
  for (int c = 0; c < 3; ++c) ren.cld_drk[c] = 0.4f, ren.cld_lgt[c] = 0.95f;
}

int total_puffs()
{
  int n = 0;
  for (auto& row : puff_buck)
    for (const puff_buck_struct& b : row) n += b.puff_number;
  return n;
}

// The build a changed setting sets off in one frame: the field and the
// full shading (no window: the shadow picture is left out).
void BM_CloudBuildBrokenLayer(benchmark::State& state)
{
  cloud_state();
  g_OGL_inited = 0;
  float base = atm.base_h_MSL[0];
  for (auto _ : state) {
    base = base == 1250.0f ? 1400.0f : 1250.0f;  // 150 m: beyond the tolerance
    atm.base_h_MSL[0] = base;
    cloud_update_vars();
  }
  state.counters["puffs"] = total_puffs();
}
BENCHMARK(BM_CloudBuildBrokenLayer)->Unit(benchmark::kMillisecond);

// One stage of the hundred-stage shading cycle, as the world step runs it.
void BM_CloudShadingStage(benchmark::State& state)
{
  cloud_state();
  g_OGL_inited = 0;
  cloud_update_vars();
  for (auto _ : state) cloud_shading_step();
}
BENCHMARK(BM_CloudShadingStage)->Unit(benchmark::kMicrosecond);

bool open_window()
{
  static int opened = -1;
  if (opened < 0) {
    PLAT_register_class(IBM_handlewin);
    mnw.set_res_req = 0;
    MACIBM_res_in_force();
    MACIBM_design_frame();
    opened = MACIBM_setres(1) && MACIBM_getcontext();
    if (opened) OGL_init_caps();
  }
  return opened == 1;
}

// The world step's shading stage under a flat (cirrus) layer with its shadow
// picture on a window, as the default start has it: steady frames keep the
// picture, so a stage that copies it out again waits on the renderer each
// frame and shows here in the real time.
void BM_FlatLayerShadowStage(benchmark::State& state)
{
  cloud_state();
  if (!open_window()) {
    state.SkipWithError("no window");
    return;
  }
  g_OGL_inited = 1;
  const int type = atm.cld_type[0];
  atm.cld_type[0] = 1;
  CLOUD_forget();
  ren.shadow_build_tex = 203;  // the cirrus sheet
  ren.shadow_final_tex = 423;
  ren.shadow_alpha = 0.8f;
  cloud_update_vars();
  glFinish();
  double cpu = 0;
  for (auto _ : state) {
    const double t0 = BENCH_thread_cpu_s();
    cloud_shading_step();
    cpu += BENCH_thread_cpu_s() - t0;
  }
  glFinish();
  state.counters["cpu_us"] = 1e6 * cpu / static_cast<double>(state.iterations());
  ren.shadow_build_tex = ren.shadow_final_tex = 0;
  atm.cld_type[0] = type;
  CLOUD_forget();
}
BENCHMARK(BM_FlatLayerShadowStage)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One whole frame of the scene under the layer (argument: the cloud type), the shading stage of the
// world step included, finished before the clock stops.
void BM_BrokenCumulusFrame(benchmark::State& state)
{
  cloud_state();
  if (!open_window()) {
    state.SkipWithError("no window");
    return;
  }
  g_OGL_inited = 1;
  atm.cld_type[0] = static_cast<int>(state.range(0));  // 0: the same frame in clear air
  CLOUD_forget();
  crt_srand(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  WORLD_scene_all_cases();  // the build, outside the timing
  glFinish();
  double cpu = 0;
  for (auto _ : state) {
    const double t0 = BENCH_thread_cpu_s();
    cloud_shading_step();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    WORLD_scene_all_cases();
    glFinish();
    cpu += BENCH_thread_cpu_s() - t0;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["cpu_ms"] = 1000.0 * cpu / static_cast<double>(state.iterations());
  state.counters["puffs"] = total_puffs();
}
BENCHMARK(BM_BrokenCumulusFrame)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
