// Saving the weapon being built and opening it again, as the weapon builder
// does, with one station of the aircraft carrying that weapon: the save
// re-reads the station and rebuilds the aircraft's geometry.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "IO_WPN.h"
#include "PLN_NEW.h"

namespace {

struct weapon_folder {
  std::string dir;
  weapon_folder()
  {
    std::string tmpl = "/tmp/zn-bench-weapon-XXXXXX";
    if (!mkdtemp(tmpl.data())) std::abort();
    dir = tmpl + "/";
    std::filesystem::create_directories(dir + "Weapons");
    MACIBM_init_records(dir + "Craftwright");
    setup_base_acf();
    setup_base_wpn(PLN_WPN_EDIT);
    wpn_struct& w = veh[0].wpn[PLN_WPN_EDIT];
    w.type = 19;
    w.total_weapon_mass_max = 190.0f;
    w.mis_fin_semilen[0] = w.mis_fin_semilen[1] = 0.5f;
    std::snprintf(veh[0].wpn_name[3], sizeof veh[0].wpn_name[3], "%s", "Bench.wpn");
  }
  ~weapon_folder()
  {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

void BM_WeaponSaveAndOpen(benchmark::State& state)
{
  static weapon_folder folder;
  const std::string name = "Bench.wpn", path = folder.dir + "Weapons/" + name;
  for (auto _ : state) {
    if (IO_wpn(1, 0, PLN_WPN_EDIT, name, path, 1) != 1) state.SkipWithError("the weapon file was not written");
    IO_wpn(0, 0, PLN_WPN_EDIT, name, path, 1);
    benchmark::DoNotOptimize(veh[0].wpn[3].type);
  }
  if (veh[0].wpn[3].type != 19) state.SkipWithError("the station did not take the saved weapon");
}
BENCHMARK(BM_WeaponSaveAndOpen)->Unit(benchmark::kMillisecond);

}  // namespace
