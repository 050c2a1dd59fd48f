// BM_LegacyRadios: one pass of the legacy panel over 200 slots of the radio
// stack, powered: audio panels, NAV, COM, NAV/COM and ADF heads single and
// with standby, combined heads, DME heads, GPS units, transponders and
// timers, with the mouse away and every readout's text built each pass, the
// distances, times and timer moving from pass to pass. Arg 1 draws on a real
// window (cpu_us: the main thread's CPU per pass, the software renderer's
// work on it included; binds, kit_draws: what reached OpenGL), arg 0 through
// the panel recorder alone: the program's share of the pass's CPU time.
//
// BM_LegacyGpsIdentifierSearch: the search the legacy GPS makes once a second
// while an identifier is being typed, as the GPS makes it, over the whole
// airport database of the default install (the default airport's identifier,
// arg 0, and one no airport has, arg 1).
//
// Run under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_legacy_radios
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "bench_legacy.h"
#include "ol_gps.h"
#include "ol_radios.h"
#include "ol_xpndr.h"

namespace {

// Audio panels, the heads of every pair (the second of each with standby),
// the combined heads, GPS units, DME heads, transponders and timers.
constexpr int kCodes[] = {211, 212, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226,
                          227, 228, 229, 230, 231, 474, 232, 233, 234, 235, 236, 237, 238, 454,
                          239, 240, 241, 475, 343, 344, 345, 346};
constexpr int kKinds = sizeof(kCodes) / sizeof(kCodes[0]);

// A few airports for the GPS's name line.
std::vector<vec_apt_struct> gps_airports()
{
  std::vector<vec_apt_struct> out(3);
  const char* ids[3] = {"KSBD", "KRAL", "KONT"};
  const char* names[3] = {"San Bernardino Intl", "Riverside Muni", "Ontario Intl"};
  for (int i = 0; i < 3; ++i) {
    std::strncpy(out[static_cast<size_t>(i)].apt_id, ids[i], DB_ID_DIM - 1);
    out[static_cast<size_t>(i)].apt_name = names[i];
  }
  return out;
}

void set_up_radios()
{
  veh_struct& v = veh[0];
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    v.ins_type[i] = i < OLD_LOOP_SLOTS ? kCodes[i % kKinds] : -1;
    v.ins_size[i] = 1.0f;
    // Every face inside the window of 1024 by 768, so none is clipped.
    v.ins_x[i] = 80.0f + static_cast<float>(i % 20) * 44.0f, v.ins_y[i] = 50.0f + static_cast<float>(i / 20) * 70.0f;
  }
  stg.battery = 1, stg.avionics = 1;
  for (float& b : flt[0].ENGN_bat_volt) b = 0.0f;
  flt[0].ENGN_bat_volt[0] = 28.0f;
  for (char& f : flt[0].fail_stat) f = 0;
  for (int w = 0; w < 4; ++w) {
    nav.Nfreq[w] = 11030 + 45 * w, nav.NfreqSTDBY[w] = 10890 + 20 * w;
    nav.has_dme[w] = 1;
  }
  nav.Nfreq[2] = 362, nav.NfreqSTDBY[2] = 415, nav.Nfreq[3] = 1210, nav.NfreqSTDBY[3] = 890;
  for (int c = 0; c < 2; ++c) nav.Cfreq[c] = 12190 + 115 * c, nav.CfreqSTDBY[c] = 11810 + 75 * c;
  nav.audio_sel = 1, nav.marker_aud = 1;
  nav.DME_mode = 1;
  nav.transponder = 4721;
  stg.tran_mode = 3, stg.tran_alpha = 1.0f;
  OLD_radios = {};
  OLD_xpndr = {};
  OLD_gps_scroll_mode = 0;
  nav.gps_type = 1, nav.gps_use_index = 0, nav.gps_apt_index = 0;
  flt[0].V_msc = 60.0f;
  mnw.timer_running = 1;
  mnw.locl_time = 49530.0f;
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -5000.0f;
  mnw.mouse_clicked = 0;
  mnw.puff1 = 0;
  mnw.prd_FM = 1.0f / 60.0f;
}

// The receivers' figures moved from pass to pass, so each readout's text
// changes.
void move(long pass)
{
  const float t = static_cast<float>(pass % 600) / 60.0f;
  for (int w = 0; w < NAV_RADIOS; ++w) {
    nav.dme_dist_nm[w] = 12.0f + 3.0f * t + static_cast<float>(w);
    nav.dme_speed[w] = 110.0f + 10.0f * t;
    nav.dme_time[w] = 6.0f + t;
    nav.sel_crs_mag[w] = 30.0f * t;
    nav.hdef_dots[w] = -2.0f + 0.4f * t;
  }
  mnw.timr_time = 60.0f + t;
  mnw.totl_time = static_cast<float>(pass) / 60.0f;
}

void BM_LegacyRadios(benchmark::State& state)
{
  const bool window = state.range(0) != 0;
  if (window && !BENCH_legacy_window()) {
    state.SkipWithError("no window");
    return;
  }
  set_up_radios();
  std::vector<vec_apt_struct> airports = gps_airports();
  std::swap(airports, vec_apt);
  if (!window) OLD_rec_start(0);
  const BENCH_legacy_totals t = BENCH_time_legacy_passes(state, window, move);
  BENCH_legacy_counters(state, window, t);
  if (window) {
    move(0);
    BENCH_legacy_picture("radios");
  }
  std::swap(airports, vec_apt);
}
BENCHMARK(BM_LegacyRadios)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

bool install_loaded()
{
  static const bool loaded = BENCH_install_planet() && !vec_apt.empty();
  return loaded;
}

void BM_LegacyGpsIdentifierSearch(benchmark::State& state)
{
  if (!install_loaded()) {
    state.SkipWithError("the install folder's airport database is missing");
    return;
  }
  // Typed into the GPS's identifier field as the position buttons leave it.
  char* id = nav.nav_id[4];
  std::memset(id, 0, STR_DIM);
  std::strcpy(id, state.range(0) == 0 ? "KSBD" : "QZQZ");
  nav.gps_type = 1;
  int found = 0;
  for (auto _ : state) {
    get_index_from_id(std::string(id, strnlen(id, STR_DIM)), nav.gps_type, &nav.gps_use_index,
                      static_cast<float>(flt[0].dob_lat), static_cast<float>(flt[0].dob_lon));
    found = nav.gps_use_index;
    benchmark::DoNotOptimize(found);
  }
  state.counters["airports"] = static_cast<double>(vec_apt.size());
}
BENCHMARK(BM_LegacyGpsIdentifierSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
