// The plug-in hooks of one frame without a manager: the eighteen drawing
// phases and the aircraft-count bound of every loop over the aircraft. Each
// wrapper is one test before the call it would make. With ZN_BENCH_MANAGER
// naming a manager library (the tests build one), the same frame with it
// loaded and answering at once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "2_plot_frame_seams.h"
#include "HL_TYPES.h"
#include "Hl_MNW_services.h"

namespace {

void one_frame()
{
  int sum = 0;
  for (int phase = 1; phase <= 18; ++phase) sum += ZNPDoDrawingHook(phase);
  // The frame step's loops, the drawing of other aircraft and weapons, the
  // maps and the AI each bound their loop afresh.
  for (int loop = 0; loop < 10; ++loop) sum += ZNPGetNumberPlanesToHandle(stg.numacf, loop == 0);
  benchmark::DoNotOptimize(sum);
}

void BM_plugin_hooks_no_manager(benchmark::State& state)
{
  stg.numacf = 10;
  for (auto _ : state) one_frame();
}
BENCHMARK(BM_plugin_hooks_no_manager);

void BM_plugin_hooks_with_manager(benchmark::State& state)
{
  const char* manager = std::getenv("ZN_BENCH_MANAGER");
  if (!manager) {
    state.SkipWithError("set ZN_BENCH_MANAGER to a manager library");
    return;
  }
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "zn_bench_plugins";
  fs::create_directories(dir / "Resources" / "plugins");
  fs::copy_file(manager, dir / "Resources" / "plugins" / "ZNLM.dll", fs::copy_options::overwrite_existing);
  app_path = dir.string() + "/";
  std::string path = app_path;
  ZNPInitializePlugins(path.data());
  stg.numacf = 10;
  for (auto _ : state) one_frame();
  ZNPShutdownPlugins();
  fs::remove_all(dir);
}
BENCHMARK(BM_plugin_hooks_with_manager);

}  // namespace
