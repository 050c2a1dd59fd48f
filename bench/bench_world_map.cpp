// The world map's frame: the globe with every airport of the generated
// database as a dot and a full path of 6000 snapshots, drawn into a 1024 x 768
// window at the least zoom (the whole globe in view) and read back to finish
// the frame. Besides the frame's real time,
// two counters split it: "thread_ms", the CPU time of the program's own
// thread while the window draws (our code and the GL library's work on that
// thread), and "finish_ms", the wait for the picture (a software rasteriser
// works on its own threads); "cpu_thread_ms" is the main thread's CPU per
// frame over the whole timed loop (the clear, the read-back and the wait's
// own work included). Needs the generated install folder and a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_world_map
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "HL_BITMAP.h"
#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_windows.h"
#include "INITNAV.h"
#include "INITNAV_load.h"
#include "INITNAV_region.h"
#include "WINDOWS_wrl.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "plat_events.h"

namespace {

constexpr int W = 1024, H = 768;

double thread_cpu_s()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double wall_s()
{
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The atlas's pixels as loaded, to read its flat middles again.
std::vector<unsigned char> g_atlas;

bool open_world_map()
{
  static int opened = -1;
  if (opened >= 0) return opened == 1;
  opened = 0;
  if (!BENCH_install_planet()) return false;
  if (!BENCH_show_window(W, H)) return false;
  // The interface atlas as the start-up loads it: the frames and the font.
  MACIBM_read_atlas(BMP_LOAD_TEXTURE);
  g_atlas.assign(scratch_array, scratch_array + BTN_ATLAS_DIM * BTN_ATLAS_DIM * 4);
  NAV_build_planet_globe();
  opened = 1;
  ren.current_alpha = 1.0f;
  ren.plan_zoom = 7.0f;  // the least the view keys allow: the whole globe in view
  mnw.prd_UI = 1.0f / 60;
  for (int i = 0; i < SNAP_MAX; ++i) {
    pat.snap[i].chr_dat[0] = 1;
    pat.snap[i].lat_lon_ele[0] = 30.0 + 0.004 * i;
    pat.snap[i].lat_lon_ele[1] = -120.0 + 0.01 * i;
    pat.snap[i].lat_lon_ele[2] = 10000.0;
  }
  MACIBM_startwind(18, "world map bench");
  mnw.mx = mnw.my = 400;
  return true;
}

// Argument 1 draws the whole frame with the view still (the globe's turn
// settled); 3 the whole frame while the view turns, so that the globe and
// the airports are drawn anew each frame; 0 leaves the globe's picture out
// (the airports, the path and the captions); 2 leaves out the airports and
// the path as well (the window, the captions and the finish of the frame);
// 5 and 4 draw as 1 and 2 with every frame's middle drawn tile by tile, as
// frames are drawn before the atlas is read for flat middles.
void BM_WorldMapFrame(benchmark::State& state)
{
  if (!open_world_map()) {
    state.SkipWithError("no install folder or no display");
    return;
  }
  const std::vector<unsigned char>& atlas = g_atlas;
  const int arg = static_cast<int>(state.range(0)) == 5 ? 1 : static_cast<int>(state.range(0)) == 4 ? 2 : static_cast<int>(state.range(0));
  BTN_atlas_scan(state.range(0) >= 4 ? nullptr : atlas.data());
  static const int globe = ren.DL_planet_map;
  ren.DL_planet_map = arg == 1 || arg == 3 ? globe : 0;
  static std::vector<vec_apt_struct> airports;
  if (airports.empty()) airports = vec_apt;
  if (arg == 2) vec_apt.clear();
  else vec_apt = airports;
  for (int i = 0; i < SNAP_MAX; ++i) pat.snap[i].chr_dat[0] = arg == 2 ? 0 : 1;
  ren.circ_psi_rad = 0;
  // Two frames that close the whole way settle the turn.
  mnw.prd_UI = 0.1f;
  for (int k = 0; k < 2; ++k) manage_wrl();
  mnw.prd_UI = 1.0f / 60;
  unsigned char px[3];
  // One frame first: the GL library prepares the globe's list at its first use.
  manage_wrl();
  OGL_read_rgb(W / 2, H / 2, 1, 1, px);
  double thread_s = 0, finish_s = 0;
  const double loop0 = thread_cpu_s();
  for (auto _ : state) {
    if (arg == 3) ren.circ_psi_rad = std::fmod(ren.circ_psi_rad + 0.01f, 6.0f);
    const double c0 = thread_cpu_s();
    glClear(GL_COLOR_BUFFER_BIT);
    manage_wrl();
    const double c1 = thread_cpu_s(), w1 = wall_s();
    OGL_read_rgb(W / 2, H / 2, 1, 1, px);  // waits for the picture
    finish_s += wall_s() - w1;
    thread_s += c1 - c0;
    benchmark::DoNotOptimize(px);
  }
  const double loop_s = thread_cpu_s() - loop0;
  const double n = static_cast<double>(state.iterations());
  if (n > 0) {
    state.counters["cpu_thread_ms"] = 1000.0 * loop_s / n;
    state.counters["thread_ms"] = 1000.0 * thread_s / n;
    state.counters["finish_ms"] = 1000.0 * finish_s / n;
  }
  state.counters["airports"] = static_cast<double>(vec_apt.size());
  vec_apt = airports;
  BTN_atlas_scan(atlas.data());
}
BENCHMARK(BM_WorldMapFrame)->Arg(1)->Arg(3)->Arg(0)->Arg(2)->Arg(5)->Arg(4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
