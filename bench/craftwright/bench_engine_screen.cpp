// A frame of the aircraft editor on the engines window's thrust-point tab,
// with the install's twin given eight thrust points: eight columns of fields
// and labels, and every frame the geometry rebuilt and the derived data set
// as the editor does. Wall time and the process's CPU time per frame. The
// frames need a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_engine_screen
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "IO_ACF.h"
#include "PLN_NEW.h"
#include "PLN_STG.h"
#include "hl_gl.h"
#include "test_support.h"
#include "test_window.h"

namespace fs = std::filesystem;

namespace {

constexpr int kEnginesWindow = 604;
const char* const kTwinFolder = "Aircraft/General Aviation/Legacy Twin";
const char* const kTwinFile = "Legacy Twin.acf";

void read_texts(const fs::path& file)
{
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);  // the byte-order mark
  std::getline(in, line);  // the version
  while (std::getline(in, line)) {
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    const int n = std::stoi(line.substr(0, blank));
    if (n >= 0 && n < TEXT_MAX) stl.text[n] = line.substr(blank + 1);
  }
}

// The records in a folder of their own with the atlas, the English texts,
// the airfoils and the twin read into slot 0; false without an install
// folder, a display or the twin.
bool twin_on_window()
{
  static TempDir* dir = nullptr;
  static int opened = -1;
  if (opened >= 0) return opened == 1;
  opened = 0;
  const fs::path from = ZN_BENCH_INSTALL_DIR;
  const fs::path atlas = from / "Resources/bitmaps/interface.png";
  if (!fs::exists(atlas) || !fs::exists(from / kTwinFolder / kTwinFile)) return false;
  dir = new TempDir;
  fs::create_directories(dir->path() / "Resources/bitmaps");
  fs::create_directories(dir->path() / kTwinFolder);
  fs::copy_file(atlas, dir->path() / "Resources/bitmaps/interface.png");
  fs::copy(from / kTwinFolder, dir->path() / kTwinFolder, fs::copy_options::recursive);
  if (fs::exists(from / "Airfoils")) fs::copy(from / "Airfoils", dir->path() / "Airfoils", fs::copy_options::recursive);
  MACIBM_init_records(dir->folder() + "Craftwright");
  if (!TEST_open_window(1024, 768)) return false;
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  if (OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png") != 1) return false;
  MACIBM_palette_from_atlas(scratch_array);
  read_texts(from / "Resources/text/english/Craftwright.txt");
  g_OGL_inited = 1;
  have_done_first_update = 1;
  MACIBM_design_frame();
  PLN_start_settings();
  setup_base_acf();
  const std::string path = dir->folder() + kTwinFolder + "/" + kTwinFile;
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  std::strncpy(veh[0].path, path.c_str(), sizeof veh[0].path - 1);
  if (IO_acf(0, 0, 0) != 1) return false;
  mnw.prd_FM = 0.02f;
  mnw.top_win = 0, mnw.menu_up = -1;
  mnw.mx = mnw.my = -100;
  opened = 1;
  return true;
}

// Argument: the thrust points shown (the twin's engines stay as they are).
void BM_ThrustPointTab(benchmark::State& state)
{
  if (!twin_on_window()) {
    state.SkipWithError("no install folder, no display or no twin");
    return;
  }
  veh[0].num_thrustpoints = static_cast<int>(state.range(0));
  APPLICATION_handlemenu(kEnginesWindow);
  pln_stg.engnW_tab = 1;
  APPLICATION_update();
  for (auto _ : state) {
    APPLICATION_update();
    glFinish();
  }
  state.counters["engines"] = veh[0].num_engines;
  state.counters["points"] = veh[0].num_thrustpoints;
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// CPU: the whole process, its worker threads too; Xvfb draws in its own.
BENCHMARK(BM_ThrustPointTab)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
