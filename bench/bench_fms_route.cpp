// The flight-management computer's busiest frame: the once-a-second route
// step over a full plan of 99 legs (two coordinate conversions a leg) and the
// GPS receiver's once-a-second lookup of a typed identifier over an airport
// database of the world's size, both on the same pulse.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "p_gps.h"

namespace {

constexpr int AIRPORTS = 20000;

void fill()
{
  if (!vec_apt.empty()) return;
  MACIBM_set_units();
  con.planet_rad = 6378145.0f;
  env.planet = 0, env.lat_sou = 47.0f, env.lon_wes = -123.0f;
  vec_apt.reserve(AIRPORTS);
  for (int i = 0; i < AIRPORTS; ++i) {
    vec_apt_struct a = zero_apt;
    int n = i;
    for (int k = 3; k >= 0; --k, n /= 26) a.apt_id[k] = static_cast<char>('A' + n % 26);
    vec_rwy_struct r = zero_rwy;
    r.lat = static_cast<float>(i % 170) - 85.0f;
    r.lon = static_cast<float>(i % 350) - 175.0f;
    a.rwy.push_back(r);
    vec_apt.push_back(a);
  }
  // A plan of 100 typed positions zig-zagging north; the aircraft far from
  // every entry, so none is passed and every leg is measured.
  for (int e = 0; e < FMS_ENTRIES; ++e) {
    nav.fms_type[e] = 13;
    nav.fms_lat[e] = 40.0f + 0.3f * e;
    nav.fms_lon[e] = -122.0f + (e % 2 ? 0.4f : -0.4f);
  }
  nav.fms_next_index = 0, nav.fms_disp_index = 99;
  flt[0].dob_lat = 10.0, flt[0].dob_lon = 10.0;
  flt[0].V_msc = 120.0f;
}

void BM_RouteStepAndTypedLookup(benchmark::State& state)
{
  fill();
  int index = 0;
  for (auto _ : state) {
    FMS_route_step();
    benchmark::DoNotOptimize(get_index_from_id("ZZZZ", 1, &index, static_cast<float>(flt[0].dob_lat),
                                               static_cast<float>(flt[0].dob_lon)));
    benchmark::DoNotOptimize(FMS_dis_to_go_nm);
  }
}
BENCHMARK(BM_RouteStepAndTypedLookup)->Unit(benchmark::kMicrosecond);

}  // namespace
