// Road traffic and automatic scenery: the world step's car motion over a
// full view of road cells, the automatic scenery's road cars, collecting the
// vehicle list, reading a rule file, and loading the default
// region (with its generated roads and power lines) from the install folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "HL_ALERT.h"
#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "INITNAV_region.h"
#include "SCN_AUTOGEN.h"
#include "SCN_CARS.h"
#include "SCN_VECTORS_lines.h"
#include "SIM_MAIN_records.h"

namespace {

// Does nothing with the record, so alerts raised while a benchmark runs are dropped.
void quiet_alert(const ALERT_record&) {}

// A view of 60 by 60 cells, each with a 20-vertex road and its 19 cars.
struct TrafficCells {
  TrafficCells()
  {
    MACIBM_init_records((std::filesystem::temp_directory_path() / "zn-bench-traffic" / "Zephon").string());
    ALERT_set_sink(quiet_alert);
    // The plotted range 100 to 159 matches the cells filled below, 60 each way. Change both
    // together, or the view and the road cells no longer agree.
    ren.i1_plot = ren.j1_plot = 100;
    ren.i2_plot = ren.j2_plot = 159;
    stg.drawvectors = stg.drawcars = 1;
    mnw.paused = 0;
    mnw.prd_FM = 1.0f / 60.0f;
    ren.aglevel = 0;
    // This is a squared distance: 1852 squared times 100 is 18520 squared.
    scn.sqr_max_dis_moving = 1852.0f * 1852.0f * 100.0f;
    for (int i = 100; i < 160; ++i)
      for (int j = 100; j < 160; ++j) {
        ter_inrange[i][j] = 1;
        buc_struct& b = buc[i][j];
        for (int r = 0; r < 20; ++r) {
          vec_lin_struct v = zero_lin;
          // Cells are 500 apart and vertices 25 apart, so in cell i = 100 the road runs from 50000
          // to 50475, one step short of the next cell's start at 50500.
          v.data[0] = i * 500.0f + r * 25.0f, v.data[2] = j * -500.0f;
          v.data[3] = v.data[0], v.data[5] = v.data[2] + 36.0f;
          v.data[6] = 90.0f, v.data[7] = 25.0f / 72.0f, v.data[8] = r == 19 ? -999.0f : 1.0f;
          b.vec_roads.push_back(v);
          // A car's first value is the index of a road vertex. Indices stop at 18, so each car's
          // vertex has a following one in the same road. Even indices get -0.9 and odd ones 1.1,
          // which puts both signs in every cell.
          if (r < 19) b.vec_hwy_car.push_back({r, 0.5f, r % 2 ? 1.1f : -0.9f});
        }
      }
  }
};

void BM_WorldStepMovesTileCars(benchmark::State& state)
{
  // The library may enter this function several times while it settles the iteration count. Being
  // static, the cells are not filled again on re-entry.
  static TrafficCells cells;
  for (auto _ : state) SCN_CARS_step();
  state.counters["cars"] = 60.0 * 60.0 * 19.0;
}
BENCHMARK(BM_WorldStepMovesTileCars)->Unit(benchmark::kMicrosecond);

void BM_CollectTileCars(benchmark::State& state)
{
  static TrafficCells cells;
  for (auto _ : state) {
    // Resets the count so that each pass begins from the same state.
    ren.car_size = 0;
    SCN_VECTORS_collect_cars();
    benchmark::DoNotOptimize(ren.car_size);
  }
}
BENCHMARK(BM_CollectTileCars)->Unit(benchmark::kMicrosecond);

void BM_AutogenRoadCars(benchmark::State& state)
{
  static TrafficCells cells;
  init_tex_specs();
  for (int t = 0; t < 10; ++t)
    for (int k = 0; k < 12; ++k) {
      ag_obj_struct p{};
      // Twelve points at steps of 0.5236 radians, about 30 degrees, form a circle of radius 0.35
      // around (0.5, 0.5): k = 0 gives (0.5, 0.85) and k = 3 about (0.85, 0.5).
      p.rat_x = 0.5f + 0.35f * std::sin(k * 0.5236f);
      p.rat_z = 0.5f + 0.35f * std::cos(k * 0.5236f);
      // Closes the ring: point 11 leads back to point 0.
      p.nex_road = (k + 1) % 12;
      ag[t][AG_ROAD].obj.push_back(p);
      AG_reset_road_car(t, k);
    }
  for (auto _ : state) AG_move_road_cars(1.0f / 60.0f);
  state.counters["cars"] = 120;
}
BENCHMARK(BM_AutogenRoadCars)->Unit(benchmark::kMicrosecond);

void BM_ReadSpecFile(benchmark::State& state)
{
  static TrafficCells cells;
  const std::string path = (std::filesystem::temp_directory_path() / "zn-bench-traffic-rules.txt").string();
  {
    std::ofstream f(path);
    f << "I\n1 version\n";
    for (int k = 0; k < 100; ++k) f << "tre 0.5 0.5 0.1 0.9 " << k % 64 << "\nlit 0.3 0.3 0.1 0.9 4 10 8 5\n";
    // Every fifth line is "ret", giving 16 "roa" and 4 "ret" lines.
    for (int k = 0; k < 20; ++k) f << (k % 5 == 4 ? "ret" : "roa") << " 0.4 0.6 0.01 1\n";
    f << "end\n";
  }
  // Measured after the block above has closed the stream; text still buffered would be missing
  // from the size.
  const double bytes = static_cast<double>(std::filesystem::file_size(path));
  for (auto _ : state) grab_tex_specs(path, 3);
  state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadSpecFile)->Unit(benchmark::kMicrosecond);

// The default region at KSBD from the generated install folder: six tiles
// with their roads, power lines and road cars.
void BM_DefaultRegionLoad(benchmark::State& state)
{
  // ZN_BENCH_INSTALL names another build's install folder.
  const char* other = std::getenv("ZN_BENCH_INSTALL");
  const std::string install = std::string(other ? other : ZN_BENCH_INSTALL_DIR) + "/";
  // Checked before any setup, so a skipped run has no threads to clean up.
  if (!std::filesystem::exists(install + "Resources")) {
    state.SkipWithError("no generated install folder");
    return;
  }
  MACIBM_init_records(install + "Zephon");
  ALERT_set_sink(quiet_alert);
  THREAD_Init();
  set_planet_specs(0);
  ren.ground_is_vis = 1;
  check_for_shift(34.0954, -117.2349);
  long road_vertices = 0, cars = 0;
  for (auto _ : state) {
    load_region(1);
    state.PauseTiming();
    // Zeroed on each pass, so the counters report the last load and not the sum of all three.
    road_vertices = cars = 0;
    for (int i = 0; i < REGN_IDIM; ++i)
      for (int j = 0; j < REGN_JDIM; ++j)
        road_vertices += static_cast<long>(buc[i][j].vec_roads.size()), cars += static_cast<long>(buc[i][j].vec_hwy_car.size());
    state.ResumeTiming();
  }
  state.counters["road_vertices"] = static_cast<double>(road_vertices);
  state.counters["cars"] = static_cast<double>(cars);
  THREAD_Cleanup();
}
BENCHMARK(BM_DefaultRegionLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
