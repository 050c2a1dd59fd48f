// Frame time while a movie is recorded, against not recording: one frame is a
// cleared screen with a few hundred quads, the buffer swap and, while a take
// runs, the movie's frame step. The clock is injected so the frames come 1/60 s
// apart (at a rate of 20, every third or fourth frame becomes a sample) or
// 0.1 s apart (every frame a sample). Run under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_movie
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "HL_GRAPH.h"
#include "HL_MOVIE.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "OGL_STATE.h"
#include "hl_gl.h"
#include "plat_clock.h"
#include "plat_events.h"

namespace {

constexpr int QUADS = 400;
constexpr double WAIT_STEP_S = 0.05;  // clock moves at each reading while a take starts

double g_now = 0.0, g_step_per_read = 0.0;
double bench_clock()
{
  g_now += g_step_per_read;
  return g_now;
}

bool open_window()
{
  static int opened = -1;
  if (opened >= 0) return opened == 1;
  const std::string folder = std::filesystem::temp_directory_path().string() + "/zn-bench-movie/";
  std::filesystem::create_directories(folder);
  MACIBM_init_records(folder + "Zephon");
  PLAT_register_class(IBM_handlewin);
  mnw.set_res_req = 0;
  MACIBM_res_in_force();
  MACIBM_design_frame();
  opened = MACIBM_setres(1) && MACIBM_getcontext();
  if (!opened) return false;
  OGL_init_caps();
  MACIBM_pump_messages();
  PLAT_set_clock(bench_clock);
  mnw.movie_framerate = 20;
  stl.movie_entered_path = "bench";
  MOV_init();
  return mnw.has_QT_movie == 1;
}

void frame(double dt)
{
  g_now += dt;
  MACIBM_read_clock();
  glClear(GL_COLOR_BUFFER_BIT);
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  for (int q = 0; q < QUADS; ++q)
    OGL_fillrect(q % 40, 1.0f, static_cast<float>(q % 20) * 50, static_cast<float>(q / 20) * 38, 48, 36);
  OGL_sbuf();
  if (mnw.movie_in_prog) MOV_addframe();
}

// Arguments: movie width and height (0: not recording), and 1 when every
// frame becomes a sample.
void BM_Frame(benchmark::State& state)
{
  if (!open_window()) {
    state.SkipWithError("no display or no movie support");
    return;
  }
  const int dx = static_cast<int>(state.range(0)), dy = static_cast<int>(state.range(1));
  const double dt = state.range(2) ? 0.1 : 1.0 / 60.0;
  if (dx > 0) {
    mnw.movie_dx = dx;
    mnw.movie_dy = dy;
    g_step_per_read = WAIT_STEP_S;
    MOV_toggle();
    g_step_per_read = 0.0;
  }
  for (auto _ : state) frame(dt);
  if (mnw.movie_in_prog) {
    g_now += 1.0;
    MACIBM_read_clock();
    MOV_toggle();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Frame)
    ->ArgNames({"dx", "dy", "every_frame"})
    ->Args({0, 0, 0})
    ->Args({320, 240, 0})
    ->Args({320, 240, 1})
    ->Args({1024, 768, 0})
    ->Args({1024, 768, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
