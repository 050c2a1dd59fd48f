// The scene frame of the outside view: the computation of one render
// (camera, visibility, sun and moon, sky colours, light effects) on the
// processor alone, and one whole frame of sky, stars, sun and moon on a
// 1024 x 768 window. Run the window case under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_scene
#include <benchmark/benchmark.h>


#include "2_math_frame.h"
#include "2_plot_frame.h"
#include "2_view_frame.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "bench_ksbd_morning.h"
#include "hl_gl.h"
#include "plat_events.h"

namespace {

// Clear weather near KSBD at 08:00 local on day 90, a sky painted from night
// to day, the eye on the runway looking east.
void scene_state()
{
  static bool done = false;
  if (done) return;
  done = true;
  BENCH_ksbd_morning();
  for (int s = 0; s < REN_LGT_SETS; ++s) {
    for (int k = 0; k < REN_LGT_STEPS; ++k)
      for (int c = 0; c < 3; ++c) ren.raw_sun_amb[s][k][c] = ren.raw_sun_dir[s][k][c] = k / 511.0f;
    for (int f = 0; f < REN_SKY_I; ++f)
      for (int i = 0; i < REN_SKY_J; ++i)
        for (int j = 0; j < REN_SKY_K; ++j)
          for (int c = 0; c < 3; ++c)
            ren.raw_sky_256[s][f][i][j][c] = static_cast<unsigned char>((f * 16 + j * 8 + i + c * 40) & 0xFF);
  }
}

void BM_RenderComputation(benchmark::State& state)
{
  scene_state();
  for (auto _ : state) {
    WORLD_view_per_frame();
    WORLD_visibility_per_render();
    WORLD_place_sun_moon();
    WORLD_lightning_per_render();
    WORLD_sky_colors();
    WORLD_cockpit_light_per_render();
    WORLD_light_pool_per_render();
    WORLD_glare_per_render();
    benchmark::DoNotOptimize(ren.sky_256);
  }
}
BENCHMARK(BM_RenderComputation);

void BM_SkyColors(benchmark::State& state)
{
  scene_state();
  WORLD_place_sun_moon();
  for (auto _ : state) {
    WORLD_sky_colors();
    benchmark::DoNotOptimize(ren.sky_256);
  }
}
BENCHMARK(BM_SkyColors);

// One whole frame on the window, finished before the clock stops.
void BM_SceneFrameOnWindow(benchmark::State& state)
{
  scene_state();
  static int opened = -1;
  if (opened < 0) {
    PLAT_register_class(IBM_handlewin);
    mnw.set_res_req = 0;
    MACIBM_res_in_force();
    MACIBM_design_frame();
    opened = MACIBM_setres(1) && MACIBM_getcontext();
    if (opened) OGL_init_caps();
  }
  if (!opened) {
    state.SkipWithError("no window");
    return;
  }
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    WORLD_scene_all_cases();
    glFinish();
  }
}
BENCHMARK(BM_SceneFrameOnWindow)->Unit(benchmark::kMillisecond);

}  // namespace
