// The radio menu open at its list of towered airports over the full
// generated airport file: each frame walks every airport of the planet for
// those of the loaded region, as the menu draws. The region is the default
// airport's; the frame is drawn into a 1024 x 768 window and read back.
// Argument 0 leaves the menu out: the clear and the read-back alone.
// Needs the generated install folder and a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_atc_menu
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "2_plot_frame_seams.h"
#include "DO_ATC.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "INITNAV_region.h"
#include "SIM_MAIN_records.h"
#include "bench_world.h"
#include "hl_gl.h"

namespace {

constexpr int W = 1024, H = 768;

bool open_menu()
{
  static int opened = -1;
  if (opened >= 0) return opened == 1;
  opened = 0;
  if (!BENCH_install_planet() || !BENCH_show_window(W, H)) return false;
  for (const vec_apt_struct& a : vec_apt)
    if (std::strcmp(a.apt_id, "KSBD") == 0 && !a.rwy.empty()) {
      env.lat_sou = std::floor(static_cast<float>(a.rwy[0].lat)) - 1.0f;
      env.lon_wes = std::floor(static_cast<float>(a.rwy[0].lon)) - 1.0f;
    }
  MP_make_airports_and_menus(0);
  atc.menu_up = 1;
  atc.menu_level = 1;
  mnw.mx = 200, mnw.my = 600;
  opened = 1;
  return true;
}

void BM_AtcMenuAirportList(benchmark::State& state)
{
  if (!open_menu()) {
    state.SkipWithError("no install folder or no display");
    return;
  }
  unsigned char px[3];
  const double cpu0 = BENCH_thread_cpu_s();
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    if (state.range(0)) plot_atc_options(0);
    OGL_read_rgb(W / 2, H / 2, 1, 1, px);  // waits for the picture
    benchmark::DoNotOptimize(px);
  }
  // The program's own thread, without the software rasteriser's threads.
  state.counters["thread_us"] =
      benchmark::Counter(1e6 * (BENCH_thread_cpu_s() - cpu0), benchmark::Counter::kAvgIterations);
  int listed = 0;
  for (size_t k = 0; k < vec_apt.size(); ++k) listed += use_apt(static_cast<int>(k));
  state.counters["airports"] = static_cast<double>(vec_apt.size());
  state.counters["listed"] = listed;
}
BENCHMARK(BM_AtcMenuAirportList)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
