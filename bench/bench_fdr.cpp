// Reading a flight-data recorder file of 6000 records, as in the frame the
// user picks it (the aircraft load it ends with is measured by the aircraft
// loading benchmark, so here it is left out), headless; and whole frames of
// the recorder window over that file, the grid's 36 records recalled into the
// user's aircraft and drawn under their header row. The window's frames need
// the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_fdr
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_windows.h"
#include "WINDOWS_fdr.h"
#include "hl_gl.h"
#include "plat_events.h"

namespace {

int no_load(int) { return 1; }
void no_sound(int, std::string, std::string) {}

// 6000 records a second apart of a climbing turn, every column filled, with
// the digits a recorder writes.
std::string write_file(const std::filesystem::path& dir)
{
  std::string f = "A\n1 Version\nACFT,Aircraft/none.acf\nTAIL,N1ZN\nTIME,10:00:00\nDATE,06/15/26\n";
  char b[64];
  for (int k = 0; k < 6000; ++k) {
    f += "DATA";
    for (int c = 0; c < FDR_COLUMNS; ++c) {
      const double v = c == 0 ? k : c == 2 ? -117.25 + k * 1e-5 : c == 3 ? 34.09 + k * 1e-5 : 100.0 * c + 0.37 * k;
      std::snprintf(b, sizeof(b), c == 2 || c == 3 ? ",%.6f" : ",%.2f", v);
      f += b;
    }
    f += "\n";
  }
  const auto path = dir / "Bench.FDR";
  std::ofstream(path, std::ios::binary) << f;
  return path.string();
}

void BM_fdr_read_6000_records(benchmark::State& state)
{
  const auto dir = std::filesystem::temp_directory_path() / ("zn-bench-fdr-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  MACIBM_init_records(dir.string() + "/Zephon");
  xer.open((dir / "Error.out").string(), false);
  FDR_load_plane = no_load;
  FDR_fill_sound = no_sound;
  const std::string path = write_file(dir);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  for (auto _ : state) {
    if (!fdr_read_file(path) || fdr.f_max != 5999) state.SkipWithError("the file did not read whole");
  }
  xer.close();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_fdr_read_6000_records)->Unit(benchmark::kMillisecond);

// The program's window at 1024x768 with the generated widget atlas, its
// records in a folder of their own that holds the recorder file; made once.
bool open_window(std::string* file)
{
  static int opened = -1;
  static std::string path;
  *file = path;
  if (opened >= 0) return opened == 1;
  opened = 0;
  const auto dir = std::filesystem::temp_directory_path() / ("zn-bench-fdr-grid-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "Resources/bitmaps");
  std::error_code ec;
  std::filesystem::copy_file(std::string(ZN_BENCH_INSTALL_DIR) + "/Resources/bitmaps/interface.png",
                             dir / "Resources/bitmaps/interface.png", ec);
  if (ec) return false;
  MACIBM_init_records(dir.string() + "/Zephon");
  xer.open((dir / "Error.out").string(), false);
  PLAT_register_class(IBM_handlewin);
  mnw.x_res_req = 1024, mnw.y_res_req = 768, mnw.set_res_req = 0;
  MACIBM_res_in_force();
  MACIBM_design_frame();
  if (!MACIBM_setres(1) || !MACIBM_getcontext()) return false;
  OGL_init_caps();
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  if (!OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png")) return false;
  MACIBM_palette_from_atlas(scratch_array);
  g_OGL_inited = 1;
  have_done_first_update = 1;
  path = *file = write_file(dir);
  opened = 1;
  return true;
}

// One frame of the window as the frame step runs it, scrolled to the middle
// of the recording. The pipeline is drained after each frame so no frame's
// drawing is left for the next; with the argument 1 the drain is left out of
// the timing, so the processor time is the program's own with the driver's
// cost of taking its calls, without the software rasteriser's work; with 2 as
// well, but the file's records are hidden, so the grid draws its header row
// only: the difference to 1 is what the 36 rows and their recalls cost.
void BM_fdr_window_frame(benchmark::State& state)
{
  const bool drain_timed = state.range(0) == 0;
  const bool rows_hidden = state.range(0) == 2;
  std::string file;
  if (!open_window(&file)) {
    state.SkipWithError("no window or atlas");
    return;
  }
  FDR_load_plane = no_load;
  FDR_fill_sound = no_sound;
  if (!fdr_read_file(file) || fdr.f_max != 5999) {
    state.SkipWithError("the file did not read whole");
    return;
  }
  MACIBM_startwind(WIN_RECORDER, "bench");
  fdr.f_cen = 3000;
  fdr.x_os = 0.0f;
  mnw.mx = mnw.my = -100.0f;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    const int f_max = fdr.f_max;
    if (rows_hidden) fdr.f_max = -1;
    manage_fdr();
    fdr.f_max = f_max;
    if (drain_timed) {
      glFinish();
    } else {
      state.PauseTiming();
      glFinish();
      state.ResumeTiming();
    }
  }
  state.counters["records"] = FDR_GRID_RECORDS;
}
BENCHMARK(BM_fdr_window_frame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
