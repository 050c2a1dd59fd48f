// One pass of the legacy panel over 200 slots of the loop's own instruments
// (clocks, compasses, g-meters, slip balls, tail numbers, turn needles), the
// drawing kept out of OpenGL by the panel recorder: the program's share of
// the pass's CPU time.
#include <benchmark/benchmark.h>

#include <cstring>

#include "HL_TYPES.h"
#include "ol_kit.h"
#include "ol_loop.h"
#include "p_record.h"

static void BM_LegacyPass(benchmark::State& state)
{
  static constexpr int kCodes[] = {340, 106, 329, 103, 0, 101, 342, 338, 213, 354};
  veh_struct& v = veh[0];
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    v.ins_type[i] = i < OLD_LOOP_SLOTS ? kCodes[i % 10] : -1;
    v.ins_size[i] = 1.0f;
    v.ins_x[i] = static_cast<float>(i % 20) * 50.0f, v.ins_y[i] = static_cast<float>(i / 20) * 70.0f;
  }
  std::strcpy(v.tailnum, "N58LG");
  nav.OM_lit = nav.MM_lit = nav.IM_lit = 1;
  mnw.locl_time = 49530.0f;
  OLD_rec_start(0);
  for (auto _ : state) {
    OLD_rec.calls.clear();
    OLD_ins_loop();
    benchmark::DoNotOptimize(OLD_rec.calls.data());
  }
  PANEL_rec_stop();
}
BENCHMARK(BM_LegacyPass)->Unit(benchmark::kMicrosecond);
