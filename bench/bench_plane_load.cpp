// Loading the default airliner into the user's slot end to end, as a flight
// start does: the aircraft file, its airfoils, every derived figure of the
// wings, discs, bodies, engines and foils with the engineering report, the
// aircraft checks, and the starting loads.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "INITPLN.h"
#include "acf_fixtures.h"
#include "liner_fixture.h"

namespace {

[[noreturn]] void alert_is_a_bench_fault(const ALERT_record& rec)
{
  std::fprintf(stderr, "alert during the benchmark: %s / %s\n", rec.lines[0].c_str(), rec.lines[1].c_str());
  std::abort();
}

struct install_folder {
  std::string dir;
  install_folder()
  {
    char tmpl[] = "/tmp/zn-bench-load-XXXXXX";
    dir = std::string(mkdtemp(tmpl)) + "/";
    ALERT_set_sink(alert_is_a_bench_fault);
    MACIBM_init_records(dir + "Zephon");
    set_planet_specs(0);
    set_part_names();
    put_default_liner("liner.afl");
    fx_put_spec_files();
    cyc.open(dir + "Zephon.out", false);
  }
  ~install_folder()
  {
    cyc.close();
    std::filesystem::remove_all(dir);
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
    cyc.close();
    cyc.open(folder.dir + "Zephon.out", false);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadDefaultAirliner)->Unit(benchmark::kMillisecond);

}  // namespace
