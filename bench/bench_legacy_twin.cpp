// The legacy twin's whole legacy panel, loaded from the generated aircraft
// with its own artwork and drawn on a 1024 x 768 window, battery and
// avionics on, the aircraft turning from pass to pass. One pass of the
// panel a frame (the legacy pass is the whole panel pass of a legacy
// aircraft). Reports the main thread's own CPU per pass (cpu_us), the
// texture binds that reached OpenGL (binds) and passes per second of wall
// time with the driver's finish (fps).
//
// Arg 0: the panel without its moving map (the map slot taken out).
// Arg 1: the panel with its moving map at 640 nm over full local lists (300
// NDBs, 300 VORs, 1,200 fixes, 300 airports), a 100-entry plan and every
// other aircraft slot: more than the default region holds.
// Run under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_legacy_twin
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "HL_DRPLANE_texset.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "INITPLN.h"
#include "OGL_STATE.h"
#include "bench_content.h"
#include "bench_full_region.h"
#include "bench_panel.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "ol_efis_map.h"
#include "p_update.h"

namespace {

bool load_twin()
{
  static bench_content_install folder("legacy-twin");
  static const bool shown = BENCH_show_window(1024, 768);
  if (!shown) return false;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s",
                (acf_path + "General Aviation:Legacy Twin:Legacy Twin.acf").c_str());
  if (load_plane(0) != 1 || !veh[0].old_cus_layers) return false;
  geo_panel_views();
  return true;
}

// The slots of the moving map (371): taken out, or kept at 640 nm.
int g_map_slots[ACF_INS_SLOTS];
int g_map_count = 0;

void set_up(bool map)
{
  veh_struct& v = veh[0];
  if (g_map_count == 0)
    for (int i = 0; i < ACF_INS_SLOTS; ++i)
      if (v.ins_type[i] == 371) g_map_slots[g_map_count++] = i;
  for (int k = 0; k < g_map_count; ++k) v.ins_type[g_map_slots[k]] = map ? 371 : -1;
  env.planet = 0, env.lat_sou = 35.0f, env.lon_wes = -125.0f;
  bench_fill_full_map();
  stg.battery = 1, stg.avionics = 1, stg.drawboats = 1, stg.numacf = ACF_SLOTS;
  flt[0].ENGN_bat_volt[0] = 28.0f;
  for (char& f : flt[0].fail_stat) f = 0;
  ren.current_alpha = 1.0f;
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -5000.0f;
  mnw.prd_FM = 1.0f / 60.0f;
}

void BM_LegacyTwinPanel(benchmark::State& state)
{
  if (!load_twin()) {
    state.SkipWithError("no window or no legacy twin");
    return;
  }
  set_up(state.range(0) != 0);
  const auto w0 = std::chrono::steady_clock::now();
  BENCH_time_panel_passes(state, [](long passes) {
    const float t = static_cast<float>(passes % 600) / 60.0f;
    flt_struct& f = flt[0];
    f.psi = std::fmod(30.0f + 6.0f * t, 360.0f), f.phi = 15.0f * std::sin(t), f.the = 3.0f * std::sin(0.5f * t);
    f.v_ind_kts = 140.0f + 20.0f * std::sin(t), f.h_ind_ft = 6000.0f + 300.0f * std::sin(0.3f * t);
    f.dob_lat = 36.0 + 0.001 * t, f.dob_lon = -121.0;
    mnw.totl_time = static_cast<float>(passes) / 60.0f;
  });
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
  state.counters["fps"] = wall > 0.0 ? static_cast<double>(state.iterations()) / wall : 0.0;
  state.counters["slots"] = [] {
    int k = 0;
    for (int i = 0; i < ACF_INS_SLOTS; ++i) k += veh[0].ins_type[i] != -1;
    return k;
  }();
}
BENCHMARK(BM_LegacyTwinPanel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
