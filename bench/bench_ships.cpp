// The vessels' per-frame cost without a window: the world step's motion of
// both ships with their landing aids, and the scene query's deck test of an
// aircraft rolling on the carrier's deck (deck, wire and catapult checks).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "INITNAV_region.h"
#include "SHIP.h"

namespace {

void set_up_sea()
{
  MACIBM_init_records("/tmp/Zephon");
  set_planet_specs(0);
  env.lat_sou = 33.0f;
  env.lon_wes = -119.5f;
  REGION_set_bounds();
  const float dx = (env.hi_x - env.lo_x) / regn_imax[0], dz = (env.hi_z - env.lo_z) / regn_jmax[0];
  for (int i = 0; i <= regn_imax[0]; ++i)
    for (int j = 0; j <= regn_jmax[0]; ++j) {
      planexyz[i][j][0] = env.lo_x + dx * i;
      planexyz[i][j][1] = 0.0f;
      planexyz[i][j][2] = env.hi_z - dz * j;
      landuse[i][j] = 14;
    }
  vec_nav.clear();
  for (int k = 0; k < 6; ++k) {
    vec_nav_struct n{};
    n.nav_name = k < 3 ? "USS Enterprise" : "USS Tessary";
    vec_nav.push_back(n);
  }
  SHIP_reset();
  SHIP_fill_tables();
  stg.drawboats = 1;
  atm.wave_height = 1.2f;
  mnw.prd_FM = 1.0f / 60.0f;
  env.boat_x[0] = 1000.0f, env.boat_z[0] = -2000.0f, env.boat_psi[0] = 37.0f;
  env.boat_x[1] = -4000.0f, env.boat_z[1] = 3000.0f, env.boat_psi[1] = 210.0f;
}

void BM_ShipMotionStep(benchmark::State& state)
{
  set_up_sea();
  for (auto _ : state) {
    mnw.totl_time += mnw.prd_FM;
    SHIP_motion_step();
    benchmark::DoNotOptimize(std::as_const(env.boat_psi[0]));
  }
}
BENCHMARK(BM_ShipMotionStep);

void BM_ShipDeckTest(benchmark::State& state)
{
  set_up_sea();
  flt[0].V_msc = 40.0f;
  flt[0].onground_any = flt[0].onground_all = 1;
  stg.arrest_gear = 0;
  const double x = env.boat_x[0] + 5.0, z = env.boat_z[0] + 30.0;
  for (auto _ : state) {
    env.over_carr = 0;
    SHIP_deck_test(x, 21.0, z);
    benchmark::DoNotOptimize(std::as_const(env.over_carr));
  }
}
BENCHMARK(BM_ShipDeckTest);

}  // namespace
