// The briefing program's start-up reading of the generated airport file, and
// one briefing with a weather-report file of 5,000 stations (the reader reads
// the file once for each of the three fields).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "BRI_MAIN.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV_apt.h"

namespace fs = std::filesystem;

namespace {

constexpr int REPORT_STATIONS = 5000;

struct Folder {
  fs::path dir;
  uintmax_t apt_bytes = 0;
};

// A private install folder holding the generated airport file.
const Folder& folder()
{
  static const Folder f = [] {
    Folder made;
    made.dir = fs::temp_directory_path() / ("zn-bench-briefing-" + std::to_string(getpid()));
    fs::create_directories(made.dir / "Resources/Earth nav data");
    const fs::path apt = fs::path(ZN_BENCH_INSTALL_DIR) / "Resources/Earth nav data/apt.dat";
    fs::copy_file(apt, made.dir / "Resources/Earth nav data/apt.dat", fs::copy_options::overwrite_existing);
    made.apt_bytes = fs::file_size(apt);
    MACIBM_init_records(made.dir.string() + "/Radedez");
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(fs::temp_directory_path() / ("zn-bench-briefing-" + std::to_string(getpid())), ec);
    });
    return made;
  }();
  return f;
}

int airport_index(const char* id)
{
  for (size_t i = 0; i < vec_apt.size(); ++i)
    if (std::string(vec_apt[i].apt_id) == id) return static_cast<int>(i);
  return 0;
}

void BM_BriefingAirportFile(benchmark::State& state)
{
  const Folder& f = folder();
  for (auto _ : state) benchmark::DoNotOptimize(IO_apt(0, ear_path + "apt.dat"));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.apt_bytes));
  state.counters["airports"] = static_cast<double>(vec_apt.size());
}
BENCHMARK(BM_BriefingAirportFile)->Unit(benchmark::kMillisecond);

// The same read as at start-up, into an empty airport list and index: what a
// read before it left is freed outside the timing.
void BM_BriefingAirportFileFirstRead(benchmark::State& state)
{
  const Folder& f = folder();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<vec_apt_struct>().swap(vec_apt);
    std::unordered_map<int64_t, int>().swap(apt_hash);
    state.ResumeTiming();
    benchmark::DoNotOptimize(IO_apt(0, ear_path + "apt.dat"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.apt_bytes));
  state.counters["airports"] = static_cast<double>(vec_apt.size());
}
BENCHMARK(BM_BriefingAirportFileFirstRead)->Unit(benchmark::kMillisecond);

void BM_BriefingWith5000Stations(benchmark::State& state)
{
  const Folder& f = folder();
  IO_apt(0, ear_path + "apt.dat");
  std::ofstream out(f.dir / BRI_RWX_FILE);
  int written = 0;
  for (size_t i = 0; i < vec_apt.size() && written < REPORT_STATIONS; ++i) {
    if (vec_apt[i].rwy.empty()) continue;
    out << vec_apt[i].apt_id << " 121853Z 27012G20KT 10SM SCT030 BKN090 22/14 A2992\n";
    ++written;
  }
  out.close();
  stg_bri.dep_sel = airport_index("KSBD");
  stg_bri.arr_sel = airport_index("KONT");
  stg_bri.alt = 8500.0f;
  stg_bri.Vcruise = 150.0f;
  for (auto _ : state) benchmark::DoNotOptimize(make_the_report());
  state.counters["stations"] = written;
}
BENCHMARK(BM_BriefingWith5000Stations)->Unit(benchmark::kMillisecond);

}  // namespace
