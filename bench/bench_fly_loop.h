// The frame loop both flight benchmarks time: the moving parts, then the
// full-physics frame of slot 0, put back to its start every ten simulated
// seconds before the aircraft wanders far from its cruise.
#pragma once
#include <benchmark/benchmark.h>

#include "HL_DRPLANE_defs.h"
#include "HL_TYPES.h"
#include "integ_acf.h"

inline void BENCH_fly_frames(benchmark::State& state)
{
  update_def_angles(0);
  update_with_fullsim2(0);
  const flt_struct start = flt[0];
  int n = 0;
  for (auto _ : state) {
    if (++n == 500) {
      flt[0] = start;
      n = 0;
    }
    update_def_angles(0);
    update_with_fullsim2(0);
    benchmark::DoNotOptimize(flt[0].dob_y);
  }
}
