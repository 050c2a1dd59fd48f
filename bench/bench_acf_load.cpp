// Loading one aircraft end to end: the file, the airfoils of all 44 airfoil
// parts (eight propellers and 36 wing-type parts, four files each, four
// distinct foils among them), the derived settings and the design check.
// And, for scale, reading one airfoil file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "IO_ACF.h"
#include "IO_AFL.h"
#include "acf_fixtures.h"
#include "bench_install.h"

namespace {

// Writes four airfoil files and one aircraft file into a temporary folder, then times reading them
// back. The first call to folder() does all the preparation, before any timed loop, and both
// benchmarks share the result. make_aircraft fills veh[0], IO_acf with a first argument of 1 saves
// it, and the timed calls with 0 load it into the same record. The folder is removed when the
// static object is destroyed at normal exit.
const char* const foils[4] = {"root_lo.afl", "root_hi.afl", "tip_lo.afl", "tip_hi.afl"};

// Eight piston engines with propellers and every wing-type part present.
void make_aircraft()
{
  veh_struct& v = veh[0];
  // Clears the record first, so fields not set below are zero in the saved file.
  zero_record(v);
  std::strcpy(v.name, "Bench.acf");
  std::strcpy(v.path, (acf_path + "Bench.acf").c_str());
  std::strcpy(v.tailnum, "N44AF");
  v.Vne_kts = 200.0f;
  v.m_empty = 5000.0f;
  v.m_max = 9000.0f;
  v.h_eqlbm = 4.0f;
  v.num_engines = v.num_thrustpoints = ACF_ENGINES;
  v.throt_max_FWD = 1.0f;
  v.MP_max = 29.92f;
  v.RSC_idlespeed_ENGN = 600.0f;
  v.RSC_redline_ENGN = 2700.0f;
  v.RSC_mingreen_ENGN = 2000.0f;
  v.RSC_maxgreen_ENGN = 2500.0f;
  v.power_max = 300.0f;
  for (int en = 0; en < ACF_AFL_PARTS; en++) {
    // Parts below ACF_ENGINES are propellers and get no flag here; they are covered by num_engines
    // above.
    if (en >= ACF_ENGINES) v.part_eq[en] = 1;
    v.els[en] = en < ACF_ENGINES ? 4 : 8;
    v.Croot[en] = 3.0f;
    v.Ctip[en] = 2.0f;
    v.semilen_SEG[en] = 10.0f;
    // Every part names the same four files, so 44 parts make 176 references to only four distinct
    // foils.
    std::strcpy(v.Rafl0[en], foils[0]);
    std::strcpy(v.Rafl1[en], foils[1]);
    std::strcpy(v.Tafl0[en], foils[2]);
    std::strcpy(v.Tafl1[en], foils[3]);
  }
  for (int el = 67; el <= 69; el++) {
    v.part_eq[el] = 1;
    v.tire_radius[el] = 0.8f;
  }
  // Zero would be left by the clearing above, so the empty mark has to be written into each slot.
  for (int s = 0; s < ACF_INS_SLOTS; s++) v.ins_type[s] = -1;  // no panel
}

struct BenchFolder {
  BenchFolder()
  {
    // The process id keeps runs at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("zn-bench-acf-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "Aircraft");
    std::filesystem::create_directories(dir / "Airfoils");
    // Comes before the uses of afl_path here and acf_path in make_aircraft.
    MACIBM_init_records(dir.string() + "/Zephon");
    ALERT_set_sink(BENCH_alert_is_a_fault);
    // A different scale per file, 1 to 4, keeps the four foils distinct.
    for (int k = 0; k < 4; k++) fx_write_foil(afl_path + foils[k], 1.0f + static_cast<float>(k));
    make_aircraft();
    // Without the saved file there is nothing to time, so a failed save ends the program.
    if (IO_acf(1, 0, 0) != 1) std::abort();
  }
  ~BenchFolder()
  {
    // With an error code a failed removal is ignored, not thrown out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
};

BenchFolder& folder()
{
  static BenchFolder f;
  return f;
}

void BM_LoadAircraft44Parts(benchmark::State& state)
{
  folder();
  for (auto _ : state) {
    if (IO_acf(0, 0, 0) != 1) state.SkipWithError("the aircraft did not load");
    // Reads from part 43, the last of the 44.
    benchmark::DoNotOptimize(std::as_const(veh[0].afl[43].cl[1][1][360]));
  }
}
BENCHMARK(BM_LoadAircraft44Parts)->Unit(benchmark::kMillisecond);

void BM_ReadAirfoil700(benchmark::State& state)
{
  folder();
  // The struct holds whole coefficient tables, so it is allocated once on the heap, outside the
  // timing.
  auto a = std::make_unique<airfoil_struct>();
  for (auto _ : state) {
    if (IO_afl(0, a.get(), 0, 0, afl_path + foils[0]) != 700) state.SkipWithError("the airfoil did not load");
    benchmark::DoNotOptimize(a->cl[0][0][360]);
  }
}
BENCHMARK(BM_ReadAirfoil700)->Unit(benchmark::kMicrosecond);

}  // namespace
