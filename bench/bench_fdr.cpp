// Reading a flight-data recorder file of 6000 records, as in the frame the
// user picks it (the aircraft load it ends with is measured by the aircraft
// loading benchmark, so here it is left out), headless.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "WINDOWS_fdr.h"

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

}  // namespace
