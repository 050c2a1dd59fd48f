// One legacy highway-in-the-sky display (its 11 nm terrain window, runways,
// gates and flight data) over a full region of rolling ground, drawn on the
// window, the viewer at the region's middle 800 m up and turning from frame
// to frame. Reports the main thread's own CPU per frame (cpu_us); the
// rasteriser's threads are not counted. Run under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_legacy_hits
#include <benchmark/benchmark.h>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "ol_handlers.h"
#include "p_hotspots.h"

namespace {

bool world() {
  static const bool shown = [] {
    BENCH_rolling_region(1);
    return BENCH_show_window();
  }();
  return shown;
}

void draw_frame(float psi) {
  flt_struct &f = flt[0];
  f.i = regn_imax[0] / 2, f.j = regn_jmax[0] / 2;
  ren.ic_plot = f.i, ren.jc_plot = f.j;
  f.dob_x = planexyz[f.i][f.j][0], f.dob_z = planexyz[f.i][f.j][2];
  ren.view_xyz[0] = planexyz[f.i][f.j][0], ren.view_xyz[1] = 800.0f,
  ren.view_xyz[2] = planexyz[f.i][f.j][2];
  f.psi = psi, f.the = 2.0f, f.phi = 10.0f;
  ren.current_alpha = 1.0f;
  stg.avionics = 1, stg.battery = 1, f.ENGN_bat_volt[0] = 1.0f;
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
  ins_index = 0, ins_type = 191, ins_size = 1.0f, PANEL_frame_step = 1;
  mnw.win_x = 512.0f, mnw.win_y = 384.0f;
  OLD_update_HITS(0);
  glFinish();
}

void BM_legacy_hits(benchmark::State &state) {
  if (!world()) {
    state.SkipWithError("no display");
    return;
  }
  double cpu = 0.0;
  int frame = 0;
  // The driver builds its programs for these states on first use: untimed.
  for (int k = 0; k < 30; ++k)
    draw_frame(static_cast<float>(k * 7));
  for (auto _ : state) {
    const double t0 = BENCH_thread_cpu_s();
    draw_frame(static_cast<float>((frame++ * 7) % 360));
    cpu += BENCH_thread_cpu_s() - t0;
  }
  state.counters["cpu_us"] =
      1e6 * cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_legacy_hits)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
