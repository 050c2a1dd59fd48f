// The open dialog over a folder of 1,000 flight plans: listing the folder
// once, and whole dialog frames (list, name list, folder menu, frame loop,
// buffer swap) as the user sees them. Run under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_dialog
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "IO_UTILS.h"
#include "IO_UTILS_dialog.h"
#include "plat_events.h"
#include "plat_files.h"

namespace fs = std::filesystem;

namespace {

constexpr int FILES = 1000;
constexpr int DIALOG_FRAMES = 200;

// An install folder with 1,000 plans and the generated atlas, and the
// program's window, made once for every run.
const fs::path& install()
{
  static fs::path dir;
  if (!dir.empty()) return dir;
  dir = fs::temp_directory_path() / "zn-bench-dialog";
  fs::remove_all(dir);
  fs::create_directories(dir / "Output/FMS plans");
  for (int i = 0; i < FILES; ++i) {
    std::ofstream(dir / "Output/FMS plans" / ("plan" + std::to_string(1000 + i) + ".fms")) << "I\n";
  }
  fs::create_directories(dir / "Resources/bitmaps");
  // The generated atlas of the build's install folder, beside the bench folder.
  const fs::path built = fs::path(PLAT_program_path()).parent_path().parent_path() / "install";
  std::error_code ec;
  fs::copy_file(built / "Resources/bitmaps/interface.png", dir / "Resources/bitmaps/interface.png", ec);
  return dir;
}

bool open_window()
{
  static int opened = -1;
  if (opened >= 0) return opened == 1;
  MACIBM_init_records(install().string() + "/Zephon");
  PLAT_register_class(IBM_handlewin);
  mnw.set_res_req = 0;
  MACIBM_res_in_force();
  MACIBM_design_frame();
  opened = MACIBM_setres(1) && MACIBM_getcontext();
  if (!opened) return false;
  OGL_init_caps();
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  if (OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png")) {
    MACIBM_palette_from_atlas(scratch_array);
  }
  g_OGL_inited = 1;
  have_done_first_update = 1;
  return true;
}

void BM_ListFolder(benchmark::State& state)
{
  MACIBM_init_records(install().string() + "/Zephon");
  const std::string folder = install().string() + "/Output/FMS plans/";
  for (auto _ : state) {
    wrk_path = folder;
    benchmark::DoNotOptimize(opensave_getitems(FT_FMS));
  }
  state.counters["entries"] = static_cast<double>(opensave_getitems(FT_FMS));
}
BENCHMARK(BM_ListFolder)->Unit(benchmark::kMillisecond);

// Frames of the open dialog until a scripted Cancel; the rate counter is
// dialog frames a second.
void BM_DialogFrames(benchmark::State& state)
{
  if (!open_window()) {
    state.SkipWithError("no window");
    return;
  }
  const std::string script = (install() / "script.txt").string();
  std::ofstream(script) << DIALOG_FRAMES << " move 387 598\n"
                        << DIALOG_FRAMES << " ldown\n"
                        << DIALOG_FRAMES + 1 << " lup\n";
  for (auto _ : state) {
    PLAT_clear_messages();
    std::string err;
    PLAT_load_event_script(script, &err);
    return_hit = 0;
    mnw.top_win = 0;
    std::string file, path;
    benchmark::DoNotOptimize(dialog_opensave(DIALOG_OPEN, FT_FMS, &file, &path));
  }
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * DIALOG_FRAMES, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DialogFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
