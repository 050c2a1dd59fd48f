// Loading the default airliner into the user's slot end to end, as a flight
// start does: the aircraft file, its airfoils, every derived figure of the
// wings, discs, bodies, engines and foils with the engineering report, the
// aircraft checks, and the starting loads.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "INITPLN.h"
#include "acf_fixtures.h"
#include "bench_install.h"
#include "liner_fixture.h"

namespace {

struct install_folder : bench_install {
  install_folder() : bench_install("load")
  {
    start_records();
    set_part_names();
    put_default_liner("liner.afl");
    fx_put_spec_files();
  }
};

void BM_LoadDefaultAirliner(benchmark::State& state)
{
  static install_folder folder;
  for (auto _ : state) {
    std::memset(veh[0].path, 0, sizeof(veh[0].path));  // the default aircraft
    benchmark::DoNotOptimize(load_plane(0));
    // The report of every load is appended; start each load on an empty log.
    state.PauseTiming();
    folder.empty_log();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadDefaultAirliner)->Unit(benchmark::kMillisecond);

}  // namespace
