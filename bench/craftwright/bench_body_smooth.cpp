// Full smoothing of the fuselage: 20 stations of 18 points, a wavy body so
// that every pass moves points.
#include <benchmark/benchmark.h>

#include <cmath>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "PLN_KEYS.h"
#include "PLN_SMOOTH.h"

namespace {

constexpr int FUSELAGE = 44;

void wavy_fuselage()
{
  veh_struct& v = veh[0];
  v.body_r[FUSELAGE] = 100.0f;
  for (int s = 0; s < ACF_BODY_SECTS; s++)
    for (int r = 0; r < ACF_BODY_POINTS; r++) {
      const float t = 2.0f * con.pi * static_cast<float>(r < 9 ? r : r - 1) / 16.0f;
      const float w = 0.3f * std::sin(3.0f * s + 1.7f * r);
      v.body_X[FUSELAGE][s][r] = 2.0f * std::sin(t) * (1.0f + w);
      v.body_Y[FUSELAGE][s][r] = 2.0f * std::cos(t) + w;
      v.body_Z[FUSELAGE][s][r] = static_cast<float>(s) + 0.5f * w;
    }
}

void BM_full_smoothing_fuselage(benchmark::State& state)
{
  MACIBM_set_units();
  wavy_fuselage();
  for (auto _ : state) {
    smoothit_main(FUSELAGE, 1, 0);
    pln_pending_calls.clear();
    benchmark::DoNotOptimize(veh[0].body_X[FUSELAGE][5][5]);
  }
}
BENCHMARK(BM_full_smoothing_fuselage);

}  // namespace
