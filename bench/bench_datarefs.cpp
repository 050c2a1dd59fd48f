// The plug-in data references: registering every name as the plug-in
// manager's start-up does, and one scalar read through the accessor and
// row the manager holds.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "ZNP_datarefs.h"
#include "ZNP_glue.h"

namespace {

struct held_row {
  int (*get_int)(void*) = nullptr;
  float (*get_float)(void*) = nullptr;
  void* ref = nullptr;
};
held_row g_airspeed;
long g_registered = 0;

// A registry that keeps the one row the benchmark reads, as a manager keeps
// what it finds by name.
int keep(char* name, int, int, int (*gi)(void*), void (*)(void*, int), float (*gf)(void*), void (*)(void*, float),
         double (*)(void*), void (*)(void*, double), ZNLMGetIntArray_f, ZNLMSetIntArray_f, ZNLMGetFloatArray_f,
         ZNLMSetFloatArray_f, ZNLMGetByteArray_f, ZNLMSetByteArray_f, void* ref, void*)
{
  ++g_registered;
  if (std::strcmp(name, "sim/flightmodel/position/indicated_airspeed") == 0) g_airspeed = {gi, gf, ref};
  return 1;
}

void BM_RegisterEveryName(benchmark::State& state)
{
  for (auto _ : state) {
    g_registered = 0;
    RegisterDataAccessors(keep);
    benchmark::DoNotOptimize(g_registered);
  }
  state.counters["names"] = static_cast<double>(g_registered);
}
BENCHMARK(BM_RegisterEveryName)->Unit(benchmark::kMicrosecond);

void BM_ScalarGet(benchmark::State& state)
{
  RegisterDataAccessors(keep);
  if (!g_airspeed.get_float) {
    state.SkipWithError("indicated airspeed is not a float row");
    return;
  }
  flt[0].v_ind_kts = 123.0f;
  for (auto _ : state) benchmark::DoNotOptimize(g_airspeed.get_float(g_airspeed.ref));
}
BENCHMARK(BM_ScalarGet)->Unit(benchmark::kNanosecond);

}  // namespace
