// A whole region load: the world carried over, the grids reset, the airport
// lists and menus, six generated tiles with objects, roads, power lines,
// taxi lines and rivers, and the region's own objects. Reported per load and
// per tile.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "INITNAV_region.h"
#include "IO_ENV_tile.h"
#include "IO_UTILS.h"
#include "bench_install.h"

namespace {

// Hilly land with a lake, a few objects and a network of lines.
ENV_tile make_tile(int lat, int lon)
{
  ENV_tile t;
  ENV_tile_init(&t, 0, lat, lon);
  const int cols = ENV_grid_cols(0);
  for (size_t k = 0; k < t.grid.size(); ++k) {
    const int i = static_cast<int>(k) % cols, j = static_cast<int>(k) / cols;
    ENV_vertex& v = t.grid[k];
    v.ele = 400.0f + 150.0f * std::sin(i * 0.07f) * std::cos(j * 0.05f);
    const bool lake = (i - 70) * (i - 70) + (j - 120) * (j - 120) < 300;
    v.landuse = static_cast<uint16_t>(lake ? 15 : (i / 20 + j / 25) % 3 == 0 ? 1 : 4);
  }
  for (int k = 0; k < 40; ++k)
    t.objects.push_back({2 + k % 2, lat + 0.1f + 0.02f * k, lon + 0.05f + 0.02f * k, 50.0f + k, ""});
  // Roads and trails across the tile, each chain a zig-zag of ten points.
  for (int kind : {0, 1, 2, 5}) {
    for (int c = 0; c < 6; ++c) {
      for (int p = 0; p < 10; ++p) {
        const float f = p / 9.0f;
        t.lines[kind].push_back({lat + 0.1f + 0.13f * c + 0.02f * (p % 2), lon + 0.05f + 0.9f * f, p == 9});
      }
    }
  }
  for (int c = 0; c < 3; ++c)
    t.lines[3].push_back({lat + 0.2f + 0.3f * c, lon + 0.1f, 0}),
        t.lines[3].push_back({lat + 0.25f + 0.3f * c, lon + 0.9f, 1});
  for (int p = 0; p < 20; ++p) t.lines[4].push_back({lat + 0.5f, lon + 0.4f + 0.005f * p, p == 19});
  return t;
}

struct BenchRegion {
  BenchRegion()
  {
    dir = std::filesystem::temp_directory_path() / ("zn-bench-region-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    MACIBM_init_records(dir.string() + "/Zephon");
    ALERT_set_sink(BENCH_alert_is_a_fault);
    THREAD_Init();
    set_planet_specs(0);
    for (int lat = 33; lat <= 34; ++lat) {
      for (int lon = -118; lon <= -116; ++lon) {
        const std::string native = native_path(ear_path + ENV_tile_rel_path(lat, lon));
        std::filesystem::create_directories(std::filesystem::path(native).parent_path());
        if (!ENV_write_tile(native, make_tile(lat, lon))) std::abort();
      }
    }
    env.lat_sou = 33.0f;
    env.lon_wes = -118.0f;
    ren.ground_is_vis = 1;
  }
  ~BenchRegion()
  {
    THREAD_Cleanup();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
};

void BM_RegionLoadSixTiles(benchmark::State& state)
{
  static BenchRegion region;
  for (auto _ : state) load_region(1);
  // Tiles read per second; the time per tile is its inverse.
  state.counters["tiles"] = benchmark::Counter(6.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RegionLoadSixTiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
