// The data window's graph tab with five graphed sets: the scan of the whole
// history and the curve pieces of 40 curves of 1800 samples each, as one frame
// computes them before drawing; and the whole window frame drawn (curves,
// legends, time axis, tabs), which needs the test display and reads the texts
// and atlas of the build's install folder (or the one ZN_BENCH_INSTALL_DIR
// names). Besides the frame's time, "thread_ms" counts the CPU time of the
// program's own thread while the window draws (our code and the GL library's
// work on that thread, without the buffer swap):
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_data_graph
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <cstdlib>
#include <string>
#include <vector>

#include "HL_BITMAP.h"
#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_DATAOUT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_windows.h"
#include "WINDOWS_dat.h"
#include "hl_gl.h"
#include "plat_events.h"

namespace {

void fill_history()
{
  for (int t = 0; t < GRF_SAMPLES; ++t) {
    grf_time[t] = 0.05f * static_cast<float>(t);
    for (int s = 0; s < GRF_SLOTS; ++s)
      for (int k = 0; k < 8; ++k) grf_data[s][k][t] = std::sin(0.01f * static_cast<float>(t * (s + 1) + k));
  }
}

void BM_DataGraphFrame(benchmark::State& state)
{
  fill_history();
  dat_graph g;
  g.x_lo = 10;
  g.x_hi = 1014;
  g.y_lo = 152;
  g.y_hi = 700;
  g.d_t = 90;  // the whole history in view: every piece is drawn
  std::vector<dat_segment> pieces;
  pieces.reserve(GRF_SLOTS * 8 * GRF_SAMPLES);
  int cursor = -1;
  for (auto _ : state) {
    DAT_graph_scan(&g);
    DAT_graph_mouse(&g, 500, 400, 0.02f);
    DAT_graph_curves(g, &pieces, &cursor);
    benchmark::DoNotOptimize(pieces.data());
  }
  state.counters["pieces"] = static_cast<double>(pieces.size());
}
BENCHMARK(BM_DataGraphFrame)->Unit(benchmark::kMicrosecond);

// The same history as the window draws it: the scan, then the strips of the
// 40 curves folded to the pixel columns of a 1024-wide screen and thinned,
// without a display (our own code of the window's curves).
void BM_DataGraphStrips(benchmark::State& state)
{
  fill_history();
  dat_graph g;
  g.x_lo = 10;
  g.x_hi = 1014;
  g.y_lo = 152;
  g.y_hi = 700;
  g.d_t = 90;
  dat_strips strips;
  for (auto _ : state) {
    DAT_graph_scan(&g);
    DAT_graph_mouse(&g, 500, 400, 0.02f);
    DAT_graph_strips(g, 1.0f, 0.5f, DAT_STRIP_TOLERANCE_PX, &strips);
    int cursor = DAT_graph_cursor(g);
    benchmark::DoNotOptimize(cursor);
    benchmark::DoNotOptimize(strips.xy.data());
  }
  state.counters["points"] = static_cast<double>(strips.xy.size() / 2);
}
BENCHMARK(BM_DataGraphStrips)->Unit(benchmark::kMicrosecond);

double thread_cpu_s()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

bool open_window()
{
  static int opened = -1;
  if (opened >= 0) return opened == 1;
  const char* env_dir = std::getenv("ZN_BENCH_INSTALL_DIR");
  MACIBM_init_records(std::string(env_dir ? env_dir : ZN_BENCH_INSTALL_DIR) + "/Zephon");
  PLAT_register_class(IBM_handlewin);
  mnw.set_res_req = 0;
  MACIBM_res_in_force();
  MACIBM_design_frame();
  opened = MACIBM_setres(1) && MACIBM_getcontext();
  if (!opened) return false;
  OGL_init_caps();
  MACIBM_pump_messages();
  mnw.lang = LANG_ENGLISH;
  MACIBM_setupforlang(0);
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  if (OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"))
    MACIBM_palette_from_atlas(scratch_array);
  g_OGL_inited = 1;
  have_done_first_update = 1;
  return true;
}

// The whole graph tab as the frame draws it while the data window is on top:
// five sets graphed, every sample of the history inside the five seconds in
// view, the mouse over the graph. The buffer swap ends each frame. Argument 1
// draws the whole tab; 0 the same five sets with no sample recorded (the
// legends, the time axis and the window without the curves); 2 and 3 the
// same as 1 and 0 with every frame's middle drawn tile by tile, as frames
// are drawn before the atlas is read for flat middles. The window keeps its
// curves while the history and the view stand still (the history is not
// recorded while the window is on top); 5 is 1 with one sample changed every
// frame, as while a master machine keeps the recording going, so that the
// curves are built every frame. "cpu_thread_ms" is the main thread's CPU per
// frame over the whole timed loop, the clear and the buffer swap included.
void BM_DataGraphWindowFrame(benchmark::State& state)
{
  if (!open_window()) {
    state.SkipWithError("no display");
    return;
  }
  static const std::vector<unsigned char> atlas(scratch_array, scratch_array + BTN_ATLAS_DIM * BTN_ATLAS_DIM * 4);
  const bool tiles = state.range(0) == 2 || state.range(0) == 3;
  const bool changing = state.range(0) == 5;
  BTN_atlas_scan(tiles ? nullptr : atlas.data());
  for (int t = 0; t < GRF_SAMPLES; ++t) {
    grf_time[t] = 5.0f * static_cast<float>(t) / GRF_SAMPLES;
    for (int s = 0; s < GRF_SLOTS; ++s)
      for (int k = 0; k < 8; ++k)
        grf_data[s][k][t] = state.range(0) % 2 == 1 ? std::sin(0.01f * static_cast<float>(t * (s + 1) + k)) : no_apply;
  }
  for (int set : {3, 17, 20, 25, 40}) mnw.Bgraf[set] = 1;
  MACIBM_startwind(WIN_DATA, "bench");
  stg.datW_tab = 1;
  dat_grf = dat_graph();
  mnw.mx = 500;
  mnw.my = 400;
  mnw.mouse_clicked = 0;
  mnw.prd_UI = 0.02f;
  double thread_s = 0;
  int frame = 0;
  const double loop0 = thread_cpu_s();
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    if (changing) grf_data[0][0][frame % GRF_SAMPLES] += frame % 2 == 0 ? 1e-3f : -1e-3f;
    ++frame;
    const double c0 = thread_cpu_s();
    manage_dat();
    thread_s += thread_cpu_s() - c0;
    OGL_sbuf();
  }
  const double loop_s = thread_cpu_s() - loop0;
  std::vector<dat_segment> pieces;
  int cursor = -1;
  DAT_graph_curves(dat_grf, &pieces, &cursor);
  state.counters["pieces"] = static_cast<double>(pieces.size());
  // The points the curves' strips send, folded and thinned as the window does.
  dat_strips strips;
  DAT_graph_strips(dat_grf, mnw.xy_scale, mnw.x_off + mnw.win_x + 0.5f, DAT_STRIP_TOLERANCE_PX / mnw.xy_scale, &strips);
  state.counters["points"] = static_cast<double>(strips.xy.size() / 2);
  state.counters["strips"] = static_cast<double>(strips.first.size());
  if (state.iterations() > 0) {
    state.counters["thread_ms"] = 1000.0 * thread_s / static_cast<double>(state.iterations());
    state.counters["cpu_thread_ms"] = 1000.0 * loop_s / static_cast<double>(state.iterations());
  }
  BTN_atlas_scan(atlas.data());
}
BENCHMARK(BM_DataGraphWindowFrame)->Arg(1)->Arg(5)->Arg(0)->Arg(3)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The window's own frame, piece by piece, as the data window's graph tab
// draws it: argument 0 the window frame with its title bar and close boxes,
// 1 the four tabs, 2 the graph's sub-window, 3 the two bars of the time axis,
// 4 the five legend frames. "thread_ms" as above, without the buffer swap.
void BM_DataWindowFramePiece(benchmark::State& state)
{
  if (!open_window()) {
    state.SkipWithError("no display");
    return;
  }
  MACIBM_startwind(WIN_DATA, "bench");
  stg.datW_tab = 1;
  mnw.mx = 500;
  mnw.my = 400;
  mnw.mouse_clicked = 0;
  const int piece = static_cast<int>(state.range(0));
  double thread_s = 0;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    const double c0 = thread_cpu_s();
    float x2 = 0, y2 = 0;
    switch (piece) {
      case 0: BTN_fillwin(1, 12); break;
      case 1:
        for (int t = 0; t < 4; ++t) BTN_tab(t, 0, &stg.datW_tab, stl.text[8]);
        break;
      case 2: BTN_subwin(0, 15, 10, 152, mnw.win_dx - 20, mnw.win_dy - 214, "", &x2, &y2); break;
      case 3:
        BTN_frame1(9, mnw.win_dx / 2, 133, mnw.win_dx, 0);
        BTN_frame1(9, mnw.win_dx / 2, 118, mnw.win_dx, 0);
        break;
      default:
        for (int s = 0; s < 5; ++s) BTN_frame2(15, 30 + 180 * s, 10, 128, 92, "");
        break;
    }
    thread_s += thread_cpu_s() - c0;
    OGL_sbuf();
  }
  if (state.iterations() > 0) state.counters["thread_ms"] = 1000.0 * thread_s / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DataWindowFramePiece)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
