// The world step's marker-beacon scan over every marker of the generated
// navigation-aid file of the whole world, as each frame runs it; every
// marker counted as inside the loaded region (the scan's worst case).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV_nav.h"
#include "integ_wrl_local.h"

namespace {

bool load_world_navaids(std::string* why)
{
  static int loaded = -1;
  if (loaded >= 0) return loaded == 1;
  // ZN_BENCH_INSTALL_DIR in the environment points at another build's folder.
  const char* env_dir = std::getenv("ZN_BENCH_INSTALL_DIR");
  const std::string folder = std::string(env_dir ? env_dir : ZN_BENCH_INSTALL_DIR) + "/";
  if (!std::filesystem::exists(folder + "Resources/Earth nav data/nav.dat")) {
    *why = "no generated nav.dat in " + folder + " (build zn_install_folder)";
    loaded = 0;
    return false;
  }
  MACIBM_init_records(folder + "Zephon");
  env.planet = 0;
  loaded = IO_nav(0) ? 1 : 0;
  if (!loaded) *why = "nav.dat could not be read";
  for (auto& n : vec_nav) n.inreg = 1;
  return loaded == 1;
}

void BM_MarkerScan(benchmark::State& state)
{
  std::string why;
  if (!load_world_navaids(&why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  flt[0].onground_any = 0;
  flt[0].dob_lat = 34.1;  // on the approach to the default airport's region
  flt[0].dob_lon = -117.2;
  for (auto _ : state) {
    WRL_markers();
    benchmark::DoNotOptimize(std::as_const(nav.ovr_OM));
  }
  state.counters["markers"] = static_cast<double>(nav_hash.count(0));
  state.counters["navaids"] = static_cast<double>(vec_nav.size());
}
BENCHMARK(BM_MarkerScan)->Unit(benchmark::kMicrosecond);

}  // namespace
