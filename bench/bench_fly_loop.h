// The air the flight benchmarks fly in, and the frame loop two of them time:
// the moving parts, then the full-physics frame of slot 0, put back to its
// start every ten simulated seconds before the aircraft wanders far from its
// cruise.
#pragma once
#include <benchmark/benchmark.h>

#include "HL_DRPLANE_defs.h"
#include "HL_TYPES.h"
#include "integ_acf.h"

// Still air of the standard sea-level day, the region's south-west corner at
// 1 S 1.5 W, the flight model's 50 Hz period with no missed cycle and no
// cycle dump.
inline void BENCH_still_air()
{
  con.lcl_g = 9.8f;
  con.lcl_a = 340.0f;
  con.lcl_r_met = 1.225f;
  con.lcl_sig = 1.0f;
  env.lat_sou = -1.0f;
  env.lon_wes = -1.5f;
  mnw.prd_FM = 0.02f;
  mnw.first_miss_cycle = 0;
  mnw.cyc_out = 0;
}

// Keeps the frame's work from being left out by way of a copy of its result.
// Handing the global itself to DoNotOptimize lets GCC pick the constraint's
// register form for a double and store a stale stack copy back into it: the
// flown height was put back to 0 m after every frame, so the "cruise at
// 1000 m" frames were flown with the wheels on the ground.
inline void BENCH_keep(double v) { benchmark::DoNotOptimize(v); }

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
    BENCH_keep(flt[0].dob_y);
  }
}
