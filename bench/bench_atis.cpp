// The default airport's terminal information over the full generated
// airport and navigation-aid files: naming the active runway searches every
// aid for a localizer, each time the information is made. Reports the CPU
// of one call.
#include <benchmark/benchmark.h>

#include <cstring>

#include "DO_ATC.h"
#include "HL_TYPES.h"
#include "bench_world.h"

namespace {

int default_airport()
{
  static const int index = [] {
    if (!BENCH_install_planet()) return -1;
    for (size_t i = 0; i < vec_apt.size(); ++i)
      if (std::strcmp(vec_apt[i].apt_id, "KSBD") == 0) return static_cast<int>(i);
    return -1;
  }();
  return index;
}

void BM_AtisDefaultAirport(benchmark::State& state)
{
  const int apt = default_airport();
  if (apt < 0) {
    state.SkipWithError("the install folder or its default airport is missing");
    return;
  }
  for (auto _ : state) {
    stl.verbal_timeout = 0.0f;
    get_ATIS(apt);
    benchmark::DoNotOptimize(stl.verbal_string);
  }
  state.counters["aids"] = static_cast<double>(vec_nav.size());
}
BENCHMARK(BM_AtisDefaultAirport)->Unit(benchmark::kMicrosecond);

}  // namespace
