// The map window's chart of the region around KSBD with its navaids, fixes,
// airways and airports (the land-and-water chart, zoomed so the fixes show),
// drawn into a 1024 x 768 window, read back to finish the frame; "thread_ms"
// is the CPU time of the program's own thread while the chart draws,
// "cpu_thread_ms" the main thread's CPU per frame over the whole timed loop
// (the clear and the read-back included), "cells" the land's cells sent to
// the renderer. Needs the
// generated install folder and a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_map
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DO_MAPS_map.h"
#include "HL_BITMAP.h"
#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_windows.h"
#include "INITNAV.h"
#include "INITNAV_coords.h"
#include "INITNAV_load.h"
#include "INITNAV_region.h"
#include "MAP_plot.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "plat_events.h"

namespace {

constexpr int W = 1024, H = 768;

bool open_map()
{
  static int opened = -1;
  if (opened >= 0) return opened == 1;
  opened = 0;
  if (!BENCH_install_planet()) return false;
  check_for_shift(34.0954, -117.2349);
  if (!BENCH_show_window(W, H)) return false;
  opened = 1;
  mnw.win_x = mnw.win_y = 0;
  mnw.map_x1_pix = 0, mnw.map_y1_pix = 0, mnw.map_x2_pix = W, mnw.map_y2_pix = H;
  mnw.top_win = 19;
  stg.numacf = 1;
  stg.mapW_tab = 0;
  ren.current_alpha = 1.0f;
  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, 34.0954, -117.2349, 353.0);
  mnw.map_zoom = 5.5f;
  const float ppm = mnw.map_zoom * std::min(H / (env.hi_z - env.lo_z), W / (env.hi_x - env.lo_x));
  mnw.map_os_x = static_cast<float>(x - W / 2.0 / ppm);
  mnw.map_os_z = static_cast<float>(z + H / 2.0 / ppm);
  flt[0].dob_x = x, flt[0].dob_z = z;
  return true;
}

// Argument 1 as the program draws it; 0 with nothing left out for lying
// outside the map (every mark drawn, the land's cells in one draw).
void BM_MapChartKsbd(benchmark::State& state)
{
  if (!open_map()) {
    state.SkipWithError("no install folder or no display");
    return;
  }
  MAP_cull_outside = state.range(0) == 1;
  unsigned char px[3];
  double thread_s = 0;
  const double loop0 = BENCH_thread_cpu_s();
  for (auto _ : state) {
    const double c0 = BENCH_thread_cpu_s();
    glClear(GL_COLOR_BUFFER_BIT);
    plot_2d_map(0);
    thread_s += BENCH_thread_cpu_s() - c0;
    OGL_read_rgb(W / 2, H / 2, 1, 1, px);  // waits for the picture
    benchmark::DoNotOptimize(px);
  }
  const double loop_s = BENCH_thread_cpu_s() - loop0;
  if (state.iterations() > 0) {
    state.counters["thread_ms"] = 1000.0 * thread_s / static_cast<double>(state.iterations());
    state.counters["cpu_thread_ms"] = 1000.0 * loop_s / static_cast<double>(state.iterations());
  }
  state.counters["cells"] = MAP_land_cells_drawn;
  MAP_cull_outside = true;
}
BENCHMARK(BM_MapChartKsbd)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The local map window as the frame draws it while it is on top: its frame,
// tabs, captions and controls around the chart, the atlas loaded as at
// start-up. Argument 1 as the program draws it; 0 with every frame's middle
// drawn tile by tile, as frames are drawn before the atlas is read for flat
// middles. "thread_ms" as above.
void BM_MapWindowKsbd(benchmark::State& state)
{
  if (!open_map()) {
    state.SkipWithError("no install folder or no display");
    return;
  }
  static std::vector<unsigned char> atlas;
  if (atlas.empty()) {
    MACIBM_read_atlas(BMP_LOAD_TEXTURE);
    atlas.assign(scratch_array, scratch_array + BTN_ATLAS_DIM * BTN_ATLAS_DIM * 4);
  }
  BTN_atlas_scan(state.range(0) == 1 ? atlas.data() : nullptr);
  MACIBM_startwind(16, "map bench");
  mnw.mx = mnw.my = 5;
  mnw.mouse_clicked = 0;
  manage_map();
  unsigned char px[3];
  double thread_s = 0;
  const double loop0 = BENCH_thread_cpu_s();
  for (auto _ : state) {
    const double c0 = BENCH_thread_cpu_s();
    glClear(GL_COLOR_BUFFER_BIT);
    manage_map();
    thread_s += BENCH_thread_cpu_s() - c0;
    OGL_read_rgb(W / 2, H / 2, 1, 1, px);  // waits for the picture
    benchmark::DoNotOptimize(px);
  }
  const double loop_s = BENCH_thread_cpu_s() - loop0;
  if (state.iterations() > 0) {
    state.counters["thread_ms"] = 1000.0 * thread_s / static_cast<double>(state.iterations());
    state.counters["cpu_thread_ms"] = 1000.0 * loop_s / static_cast<double>(state.iterations());
  }
  state.counters["cells"] = MAP_land_cells_drawn;
  BTN_atlas_scan(atlas.data());
}
BENCHMARK(BM_MapWindowKsbd)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
