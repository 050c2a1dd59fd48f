// Searching the airport and aid databases by identifier, at the size of a
// full world database.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"

namespace {

constexpr int AIRPORTS = 20000;
constexpr int AIDS = 30000;

// Identifiers AAAA, AAAB, ... spread over the globe; one runway per airport.
void fill_databases()
{
  if (!vec_apt.empty()) return;
  vec_apt.reserve(AIRPORTS);
  for (int i = 0; i < AIRPORTS; ++i) {
    vec_apt_struct a = zero_apt;
    int n = i;
    for (int k = 3; k >= 0; --k, n /= 26) a.apt_id[k] = static_cast<char>('A' + n % 26);
    vec_rwy_struct r = zero_rwy;
    std::memcpy(r.num_str, "09L", 3);
    r.lat = static_cast<float>(i % 170) - 85.0f;
    r.lon = static_cast<float>(i % 350) - 175.0f;
    a.rwy.push_back(r);
    vec_apt.push_back(a);
  }
  vec_nav.reserve(AIDS);
  for (int i = 0; i < AIDS; ++i) {
    vec_nav_struct v = zero_nav;
    v.type = 2 + i % 2;
    int n = i;
    for (int k = 2; k >= 0; --k, n /= 26) v.nav_id[k] = static_cast<char>('A' + n % 26);
    v.lat = static_cast<float>(i % 170) - 85.0f;
    v.lon = static_cast<float>(i % 330) - 165.0f;
    vec_nav.push_back(v);
  }
}

void BM_FindAirport(benchmark::State& state)
{
  fill_databases();
  int index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(get_index_from_id("ZZZZ", 1, &index, 10.0f, 10.0f));
    benchmark::DoNotOptimize(get_index_from_id("ABCD", 1, &index, 10.0f, 10.0f));
  }
  state.SetItemsProcessed(state.iterations() * 2 * AIRPORTS);
}
BENCHMARK(BM_FindAirport);

void BM_FindAid(benchmark::State& state)
{
  fill_databases();
  int index = 0;
  for (auto _ : state) benchmark::DoNotOptimize(get_index_from_id("BCD ", 3, &index, 47.0f, -122.0f));
  state.SetItemsProcessed(state.iterations() * AIDS);
}
BENCHMARK(BM_FindAid);

}  // namespace
