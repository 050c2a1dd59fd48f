// The simulator's whole frame seen from outside with the default aircraft
// carrying stores: the simulator started in this process from a copy of the
// install folder as a first flight starts, the chase view chosen, and each of
// the 24 weapon stations given a store read by its name from the "Weapons"
// folder (a drop tank, a bomb and a missile in turn, spread under the wings
// and the fuselage), the geometry rebuilt as the weight window does. The
// aircraft's lights are on and drawn as textured sprites. The argument is
// the number of stations carrying a store (0 or 24), so the two figures
// compare. Run under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_sim_stores
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "HL_DRPLANE.h"
#include "HL_TYPES.h"
#include "IO_WPN.h"
#include "Hl_MNW.h"
#include "hl_gl.h"
#include "sim_here.h"

namespace {

constexpr int kChaseView = 1518;
const char* const kStores[] = {"Drop Tank.wpn", "Iron Bomb.wpn", "IR Missile.wpn"};

// The install folder outlives every run of the benchmarks.
FlightInstall* g_install = nullptr;

// Started once for the binary; false without a simulator in the build or a
// display.
bool start()
{
  static int started = -1;
  if (started < 0) {
    g_install = new FlightInstall;
    started = g_install->make() && SIM_start_here(*g_install, sim_start_options{}) ? 1 : 0;
    if (started) {
      SIM_frames(5);  // past the first frame's floor
      APPLICATION_handlemenu(kChaseView);
      SIM_frames(10);
    }
  }
  return started == 1;
}

// Stations 0 .. n-1 carry a store, the others nothing; the geometry rebuilt.
// Returns the stations whose weapon file was read.
int hang_stores(int n)
{
  veh_struct& v = veh[0];
  int hung = 0;
  for (int en = 0; en < ACF_WPN_STATIONS; ++en) {
    const bool on = en < n;
    std::snprintf(v.wpn_name[en], sizeof v.wpn_name[en], "%s", on ? kStores[en % 3] : "");
    v.x_wpn_att[en] = on ? static_cast<float>((en % 12) - 6) * 0.9f : 0.0f;
    v.y_wpn_att[en] = on ? -0.6f : 0.0f;
    v.z_wpn_att[en] = on ? static_cast<float>(en / 12) * 1.5f : 0.0f;
    v.wpn_att_con[en] = 0;
    IO_wpn(0, 0, en, std::string(v.wpn_name[en]), "", 0);
    hung += v.wpn[en].type != 0;
  }
  load_plane_geo(1, 0, 0, 0);
  return hung;
}

void BM_SimFrameWithStoresAndLights(benchmark::State& state)
{
  if (!start()) {
    state.SkipWithError("no simulator in the install folder, or no display");
    return;
  }
  const int asked = static_cast<int>(state.range(0));
  const int hung = hang_stores(asked);
  if (hung != asked) {
    state.SkipWithError("a station did not read its weapon file");
    return;
  }
  stg.drawtexlites = 1;
  flt_struct& f = flt[0];
  f.lan_lite = f.tax_lite = f.bea_lite = f.nav_lite = 1;
  SIM_frames(30);  // the geometry and the lights settle before the timing
  for (auto _ : state) {
    SIM_frames(1);
    glFinish();
  }
  state.counters["stores"] = hung;
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimFrameWithStoresAndLights)->Arg(0)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The copy of the install folder goes with the process.
struct cleanup {
  ~cleanup() { delete g_install; }
} g_cleanup;

}  // namespace
