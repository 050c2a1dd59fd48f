// The scenery editor over the full generated database: saving the airport and
// navigation-aid files, a tile change (the tile read, its land-use textures
// brought up to date and its first map drawn), a frame of the terrain mode
// zoomed out and far in, and a frame of the airports mode (the panel of an
// airport with many runways beside the map of its tile, the runways sorted
// every frame) and of the navigation-aid mode (the aids of the shown kind
// found in the whole list). Reads a copy of the build's install folder; the
// frames need a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_airport_files
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_lang.h"
#include "INITNAV_apt.h"
#include "INITNAV_nav.h"
#include "WRL_MODES.h"
#include "WRL_RENDER.h"
#include "WRL_SAVE.h"
#include "WRL_SHELL.h"
#include "WRL_STG.h"
#include "hl_gl.h"
#include "test_support.h"
#include "test_window.h"

namespace fs = std::filesystem;

namespace {

// The install's navigation data copied into a folder of its own, the
// records started there and both files read; false without an install.
TempDir* database()
{
  static TempDir* dir = nullptr;
  static int state = -1;
  if (state >= 0) return state ? dir : nullptr;
  state = 0;
  const fs::path from = fs::path(ZN_BENCH_INSTALL_DIR) / "Resources";
  if (!fs::exists(from / "Earth nav data" / "apt.dat")) return nullptr;
  dir = new TempDir;
  fs::create_directories(dir->path() / "Resources");
  for (const char* sub : {"Earth nav data", "Preferences", "bitmaps", "text", "menus"})
    if (fs::exists(from / sub))
      fs::copy(from / sub, dir->path() / "Resources" / sub, fs::copy_options::recursive);
  for (const fs::directory_entry& e : fs::directory_iterator(from))
    if (e.is_regular_file()) fs::copy_file(e.path(), dir->path() / "Resources" / e.path().filename());
  start_records_in(dir->folder());
  env.planet = 0;
  if (IO_apt(0, "") != 1 || IO_nav(0) != 1) return nullptr;
  state = 1;
  return dir;
}

void BM_SaveAirportsAndNavaids(benchmark::State& state)
{
  if (!database()) {
    state.SkipWithError("no install folder");
    return;
  }
  for (auto _ : state) {
    if (IO_apt(1, "") != 1 || IO_nav(1) != 1) {
      state.SkipWithError("a save failed");
      return;
    }
  }
  state.counters["airports"] = static_cast<double>(vec_apt.size());
  state.counters["aids"] = static_cast<double>(vec_nav.size());
}
BENCHMARK(BM_SaveAirportsAndNavaids)->Unit(benchmark::kMillisecond);

bool editor_window()
{
  static int opened = -1;
  if (opened >= 0) return opened == 1;
  opened = 0;
  if (!database()) return false;
  mnw.lang = LANG_ENGLISH;
  MACIBM_setupforlang(0);
  if (!TEST_open_window(1024, 768)) return false;
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  if (OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png") != 1) return false;
  MACIBM_palette_from_atlas(scratch_array);
  g_OGL_inited = 1;
  mnw.x_res_now = 1024, mnw.y_res_now = 768;
  mnw.menu_up = -1, mnw.top_win = 0, mnw.entry_field = -1;
  mnw.mx = mnw.my = 0;
  opened = 1;
  return true;
}

// Argument: the mode, 3 airports or 4 navigation aids (the VORs shown).
void BM_EditorModeFrame(benchmark::State& state)
{
  if (!editor_window()) {
    state.SkipWithError("no install folder or no display");
    return;
  }
  wrl_stg = wrl_stg_struct{};
  // The airport with the most runways and taxiways.
  size_t most = 0;
  for (size_t i = 0; i < vec_apt.size(); ++i)
    if (vec_apt[i].rwy.size() > most) most = vec_apt[i].rwy.size(), wrl_stg.apt_index = static_cast<int>(i);
  mnw.search_type = 3;
  setup_for_mode(static_cast<int>(state.range(0)));
  WRL_forget_request();
  APPLICATION_update();  // the first frame loads the tile
  for (auto _ : state) {
    APPLICATION_update();
    glFinish();
  }
  state.counters["runways"] = static_cast<double>(most);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EditorModeFrame)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// One tile change a round, between two neighbouring tiles of the generated
// world: the tile read, the world rendering's tile set-up and the first map.
void BM_TileChange(benchmark::State& state)
{
  if (!editor_window()) {
    state.SkipWithError("no install folder or no display");
    return;
  }
  wrl_stg = wrl_stg_struct{};
  wrl_stg.show_tex = 1;
  setup_for_mode(0);
  WRL_forget_request();
  int k = 0;
  for (auto _ : state) {
    const float lat = k % 2 ? 34.5f : 33.5f;
    ++k;
    move_to_right_file(lat, -117.5f);
    plot_2d_map(1);
    glFinish();
    if (env.lat_sou != lat - 0.5f) {
      state.SkipWithError("the tile did not change");
      return;
    }
  }
}
BENCHMARK(BM_TileChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument: the zoom. A whole frame of the terrain mode, which recomputes the
// tile's normals and border cells and draws the map every frame.
void BM_TerrainModeFrame(benchmark::State& state)
{
  if (!editor_window()) {
    state.SkipWithError("no install folder or no display");
    return;
  }
  wrl_stg = wrl_stg_struct{};
  wrl_stg.show_tex = wrl_stg.show_polynum = wrl_stg.show_texname = 1;
  wrl_stg.units = 625;
  setup_for_mode(0);
  WRL_forget_request();
  APPLICATION_update();  // the first frame loads the tile
  mnw.map_zoom = static_cast<float>(state.range(0));
  WRL_map_scale();
  mnw.map_os_x = env.lon_wes + 0.5f, mnw.map_os_z = env.lat_sou + 0.5f;
  for (auto _ : state) {
    APPLICATION_update();
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TerrainModeFrame)->Arg(1)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
