// One legacy highway-in-the-sky display (its 11 nm terrain window, runways,
// gates and flight data) over a full region of rolling ground, drawn on the
// window, the viewer at the region's middle 800 m up and turning from frame
// to frame. Reports the main thread's own CPU per frame (cpu_us); the
// rasteriser's threads are not counted.
//
// BM_legacy_hits_and_fms: the glass-cockpit budget's busiest frame of the
// legacy panel, through the panel's own loop: the same display and a
// flight-management computer (390) whose leg pass measures a full plan of
// 99 legs in the 1 Hz frame and then draws its page. Reports cpu_us and the
// frames per second of wall time, the driver's finish included (fps).
// Run under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_legacy_hits
#include <benchmark/benchmark.h>

#include <chrono>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW_init.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "ol_fms.h"
#include "ol_handlers.h"
#include "ol_loop.h"
#include "p_hotspots.h"

namespace {

bool world() {
  static const bool shown = [] {
    BENCH_rolling_region(1);
    return BENCH_show_window();
  }();
  return shown;
}

// The aircraft over the region's middle cell, 800 m up, turned to psi and
// banked, with the panel powered.
void place_over_middle(float psi) {
  flt_struct &f = flt[0];
  f.i = regn_imax[0] / 2, f.j = regn_jmax[0] / 2;
  ren.ic_plot = f.i, ren.jc_plot = f.j;
  f.dob_x = planexyz[f.i][f.j][0], f.dob_z = planexyz[f.i][f.j][2];
  ren.view_xyz[0] = planexyz[f.i][f.j][0], ren.view_xyz[1] = 800.0f,
  ren.view_xyz[2] = planexyz[f.i][f.j][2];
  f.psi = psi, f.the = 2.0f, f.phi = 10.0f;
  ren.current_alpha = 1.0f;
  stg.avionics = 1, stg.battery = 1, f.ENGN_bat_volt[0] = 1.0f;
}

void draw_frame(float psi) {
  place_over_middle(psi);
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

// The HITS display in slot 0 at the window's middle and the computer in
// slot 1 beside it; a plan of 100 typed positions zig-zagging north, far
// from the aircraft, so no waypoint is passed and every leg is measured.
void set_up_hits_and_fms() {
  MACIBM_set_units();
  veh_struct &v = veh[0];
  for (int i = 0; i < ACF_INS_SLOTS; ++i)
    v.ins_type[i] = -1;
  v.ins_type[0] = 191, v.ins_x[0] = 512.0f, v.ins_y[0] = 384.0f;
  v.ins_type[1] = 390, v.ins_x[1] = 800.0f, v.ins_y[1] = 384.0f;
  v.ins_size[0] = v.ins_size[1] = 1.0f;
  for (int e = 0; e < FMS_ENTRIES; ++e) {
    nav.fms_type[e] = 13;
    nav.fms_lat[e] = 40.0f + 0.3f * static_cast<float>(e);
    nav.fms_lon[e] = -122.0f + (e % 2 ? 0.4f : -0.4f);
  }
  nav.fms_next_index = 0, nav.fms_disp_index = 99;
  flt[0].V_msc = 120.0f;
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -5000.0f;
  mnw.puff1 = 1;  // every frame the 1 Hz frame
  OLD_fms_reset();
}

void hits_and_fms_frame(float psi) {
  place_over_middle(psi);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
  PANEL_frame_step = 1;
  mnw.win_x = mnw.win_y = 0.0f;
  OLD_ins_loop();
}

void BM_legacy_hits_and_fms(benchmark::State &state) {
  if (!world()) {
    state.SkipWithError("no display");
    return;
  }
  set_up_hits_and_fms();
  for (int k = 0; k < 30; ++k) {
    hits_and_fms_frame(static_cast<float>(k * 7));
    glFinish();
  }
  double cpu = 0.0;
  int frame = 0;
  const auto w0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const double t0 = BENCH_thread_cpu_s();
    hits_and_fms_frame(static_cast<float>((frame++ * 7) % 360));
    cpu += BENCH_thread_cpu_s() - t0;
    glFinish();
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - w0)
          .count();
  const double n = static_cast<double>(state.iterations());
  state.counters["cpu_us"] = 1e6 * cpu / n;
  state.counters["fps"] = wall > 0.0 ? n / wall : 0.0;
  state.counters["dis_nm"] = OLD_fms_dis_to_go_nm;
}
BENCHMARK(BM_legacy_hits_and_fms)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace
