// One synthetic terrain view (7 nm) and the guidance hoops (10 nm grid) over
// a full region of rolling ground, apart (argument 1 the hoops, 2 the view)
// and together (3), drawn on the window, the viewer at the
// region's middle 500 m up and turning from frame to frame. Reports the main
// thread's own CPU per frame (cpu_us); the rasteriser's threads are not
// counted. Run under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_synthetic_vision
#include <benchmark/benchmark.h>

#include <ctime>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "SCN_OBJ_handon.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "p_handlers.h"
#include "p_hotspots.h"

namespace {

bool world()
{
  static const bool shown = [] {
    BENCH_rolling_region(1);
    return BENCH_show_window();
  }();
  return shown;
}

void place_viewer(float psi)
{
  flt_struct& f = flt[0];
  f.i = regn_imax[0] / 2, f.j = regn_jmax[0] / 2;
  ren.ic_plot = f.i, ren.jc_plot = f.j;
  f.dob_x = planexyz[f.i][f.j][0], f.dob_z = planexyz[f.i][f.j][2];
  ren.view_xyz[0] = planexyz[f.i][f.j][0], ren.view_xyz[1] = 800.0f, ren.view_xyz[2] = planexyz[f.i][f.j][2];
  f.psi = psi, f.the = 2.0f, f.phi = 10.0f;
  ren.hud_brt = ren.ins_brt = ren.current_alpha = 1.0f;
  stg.avionics = 1, stg.battery = 1, f.ENGN_bat_volt[0] = 1.0f;
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
}

// One frame: the hoops in the world's projection (parts 1), then the view
// on the panel (parts 2), finished.
void draw_frame(int parts, float psi)
{
  place_viewer(psi);
  // The hoops in the world's projection, then the view on the panel.
  OGL_viewport(3, -1, -1, 1, 1, 0, 0, 1024, 768, 1, 40000, 1);
  glRotatef(flt[0].psi, 0, 1, 0);
  glTranslatef(-ren.view_xyz[0], -ren.view_xyz[1], -ren.view_xyz[2]);
  ren.view_type_act = 1524;
  if (parts & 1) HUD_HOOPS_plot();
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
  ins_index = 0, ins_type = 191, ins_size = 1.0f, PANEL_frame_step = 1;
  mnw.win_x = 512.0f, mnw.win_y = 384.0f;
  if (parts & 2) update_HITS();
  glFinish();
}

// state.range(0): 1 the hoops, 2 the view, 3 both.
void BM_synthetic_view_and_hoops(benchmark::State& state)
{
  const int parts = static_cast<int>(state.range(0));
  if (!world()) {
    state.SkipWithError("no display");
    return;
  }
  double cpu = 0.0;
  int frame = 0;
  // The driver builds its programs for these states on first use: untimed.
  for (int k = 0; k < 30; ++k) draw_frame(parts, static_cast<float>(k * 7));
  for (auto _ : state) {
    const double t0 = BENCH_thread_cpu_s();
    draw_frame(parts, static_cast<float>((frame++ * 7) % 360));
    cpu += BENCH_thread_cpu_s() - t0;
  }
  state.counters["cpu_us"] = 1e6 * cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_synthetic_view_and_hoops)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
