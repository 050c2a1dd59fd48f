// The airliner's glass displays in one panel pass: two tall moving maps at
// their full 640 nm range over a region list filled to its limits (300
// airports, 300 NDBs, 300 VORs, 1200 fixes, all inside the window) with nine
// other aircraft and a 100-entry route, beside the integrated primary flight
// display and its multi-function map page. Reports the main thread's own CPU
// per pass (cpu_us, the panel's drawing alone; cpu_thread_ms, the whole timed
// loop with the clear and the wait for the picture). Run under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_panel_maps
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "HL_DRPLANE_texset.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "INITPLN.h"
#include "bench_content.h"
#include "bench_panel.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "p_record.h"
#include "p_update.h"

namespace {

bench_shown_install& folder()
{
  static bench_shown_install f("panel-maps");
  return f;
}

// Region lists full, every entry within 600 nm of the aircraft.
void fill_region()
{
  vec_apt.clear(), vec_nav.clear(), vec_fix.clear();
  apt_lcl_max = ndb_lcl_max = vor_lcl_max = fix_lcl_max = -1;
  const float lat0 = env.lat_sou + lat_secs_os[0], lon0 = env.lon_wes + lon_secs_os[0];
  auto spot = [&](int k, float* lat, float* lon) {
    *lat = lat0 + 4.0f * std::sin(0.37f * k), *lon = lon0 + 4.0f * std::cos(0.53f * k);
  };
  for (int k = 0; k < 300; ++k) {
    vec_apt_struct a{};
    std::snprintf(a.apt_id, sizeof a.apt_id, "A%03u", static_cast<unsigned>(k) % 1000u);
    a.apt_type = 1;
    vec_rwy_struct r{};
    spot(k, &r.lat, &r.lon);
    a.rwy.push_back(r);
    vec_apt.push_back(a);
    apt_lcl_to_wrl[++apt_lcl_max] = k;
  }
  for (int k = 0; k < 600; ++k) {
    vec_nav_struct n{};
    std::snprintf(n.nav_id, sizeof n.nav_id, "N%03u", static_cast<unsigned>(k) % 1000u);
    spot(k + 1000, &n.lat, &n.lon);
    vec_nav.push_back(n);
    if (k < 300) ndb_lcl_to_wrl[++ndb_lcl_max] = k;
    else vor_lcl_to_wrl[++vor_lcl_max] = k;
  }
  for (int k = 0; k < 1200; ++k) {
    vec_fix_struct x{};
    std::snprintf(x.fix_name, sizeof x.fix_name, "F%04u", static_cast<unsigned>(k) % 10000u);
    spot(k + 3000, &x.lat, &x.lon);
    vec_fix.push_back(x);
    fix_lcl_to_wrl[++fix_lcl_max] = k;
  }
  for (int i = 0; i < FMS_ENTRIES; ++i) spot(i + 9000, &nav.fms_lat[i], &nav.fms_lon[i]);
  stg.numacf = ACF_SLOTS;
  for (int p = 1; p < ACF_SLOTS; ++p) flt[p].dob_x = 3000.0 * p, flt[p].dob_z = -2000.0 * p, flt[p].dob_y = 30.0 * p;
}

bool load_panel(const std::vector<int>& codes)
{
  if (!folder().shown) return false;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s",
                (acf_path + "General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf").c_str());
  if (load_plane(0) != 1) return false;
  for (int n = 0; n < ACF_INS_SLOTS; ++n) veh[0].ins_type[n] = -1;
  for (size_t n = 0; n < codes.size(); ++n) {
    veh[0].ins_type[n] = codes[n];
    veh[0].ins_size[n] = 1.0f;
    veh[0].ins_x[n] = static_cast<float>(150 + 260 * static_cast<int>(n % 4));
    veh[0].ins_y[n] = 400.0f;
  }
  geo_panel_views();
  stg.avionics = 1, stg.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -5000.0f;
  nav.map_range_sel = 6, nav.map_mode = 1, nav.map_mode_is_HSI = 0;
  nav.EFIS_wxr = 0, nav.EFIS_tcas = nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 1;
  fill_region();
  return true;
}

// With `recorded` every primitive goes to the recorder instead of OpenGL:
// what the handlers themselves cost, without the driver.
void run_pass(benchmark::State& state, const std::vector<int>& codes, bool recorded = false)
{
  if (!load_panel(codes)) {
    state.SkipWithError("no window or no aircraft");
    return;
  }
  const double loop0 = BENCH_thread_cpu_s();
  BENCH_time_panel_passes(state, [recorded](long passes) {
    if (recorded) PANEL_rec_start(0);
    const float t = static_cast<float>(passes % 600) / 60.0f;
    flt[0].psi = flt[0].psi_ind_mag[1] = std::fmod(20.0f * t, 360.0f);
  });
  const double loop_s = BENCH_thread_cpu_s() - loop0;
  if (state.iterations() > 0) state.counters["cpu_thread_ms"] = 1000.0 * loop_s / static_cast<double>(state.iterations());
  PANEL_rec_stop();
}

// Two maps, the primary flight display and the multi-function display.
void BM_PanelMapsGlassCockpit(benchmark::State& state) { run_pass(state, {185, 186, 611, 612}); }
BENCHMARK(BM_PanelMapsGlassCockpit)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass with the recorder in place of OpenGL.
void BM_PanelMapsGlassCockpitRecorded(benchmark::State& state) { run_pass(state, {185, 186, 611, 612}, true); }
BENCHMARK(BM_PanelMapsGlassCockpitRecorded)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The primary and multi-function displays alone: their share of the above.
void BM_PanelMapsIntegratedPair(benchmark::State& state) { run_pass(state, {611, 612}); }
BENCHMARK(BM_PanelMapsIntegratedPair)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
