// BM_LegacyPass: one pass of the legacy panel over 200 slots of the loop's
// own instruments (clocks, compasses, g-meters, slip balls, tail numbers, turn
// needles), through the panel recorder (arg 0: the program's share of the
// pass's CPU time) and on a real window (arg 1). BM_SetState and
// BM_StateQueries: one state switch and its six driver queries on the window.
//
// BM_LegacyDialsEcam: the panel's slots full of adaptive airspeed and engine
// dials, each building its automatic scale (ticks, labels, arcs) every pass,
// the last slot an engine-warning display of round dials on its engine page
// for an eight-engine aircraft. Arg 0 draws through the recorder alone, arg 1
// on a real window; both report the main thread's own CPU per pass (cpu_us),
// the window case also the texture binds that reached OpenGL per pass (binds)
// and the draws of the kit's runs (kit_draws).
//
// BM_LegacyFlightInstruments: 200 slots of horizons with the director,
// HSIs, RMIs, altimeters with drums and vertical-speed dials, as above.
// Run the window case under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_legacy_panel
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "bench_legacy.h"

static bool window_shown() { return BENCH_legacy_window(); }

static void BM_LegacyPass(benchmark::State& state)
{
  const bool window = state.range(0) != 0;
  if (window) {
    if (!window_shown()) {
      state.SkipWithError("no window");
      return;
    }
  }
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
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -5000.0f;
  mnw.mouse_clicked = 0;
  if (!window) OLD_rec_start(0);
  const BENCH_legacy_totals t = BENCH_time_legacy_passes(state, window, [](long) {});
  BENCH_legacy_counters(state, window, t);
  state.counters["queries"] = t.per_pass(t.queries);
  if (window) BENCH_legacy_dump("pass");
}
// Arg 0 through the recorder alone, arg 1 on a real window (cpu_us: the main
// thread's own CPU per pass; queries: the switch queries OGL_setstate made;
// binds: the texture binds that reached OpenGL).
BENCHMARK(BM_LegacyPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One OGL_setstate on a real window, each call asking for other switches
// than the last, as the panel's drawing alternates text and cells.
static void BM_SetState(benchmark::State& state)
{
  if (!window_shown()) {
    state.SkipWithError("no window");
    return;
  }
  long n = 0;
  for (auto _ : state) {
    if (n++ & 1) OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    else OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  }
}
BENCHMARK(BM_SetState)->Unit(benchmark::kNanosecond);

// The six switch queries alone, as OGL_setstate makes them on every call.
static void BM_StateQueries(benchmark::State& state)
{
  if (!window_shown()) {
    state.SkipWithError("no window");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(glIsEnabled(GL_FOG));
    benchmark::DoNotOptimize(glIsEnabled(GL_TEXTURE_2D));
    benchmark::DoNotOptimize(glIsEnabled(GL_LIGHTING));
    benchmark::DoNotOptimize(glIsEnabled(GL_DEPTH_TEST));
    benchmark::DoNotOptimize(glIsEnabled(GL_BLEND));
    benchmark::DoNotOptimize(glIsEnabled(GL_ALPHA_TEST));
  }
}
BENCHMARK(BM_StateQueries)->Unit(benchmark::kNanosecond);

// BM_LegacyFlightInstruments: 200 slots of the legacy flight instruments,
// classic horizons with the power flag and glass horizons with the director
// bars, HSIs, RMIs, altimeters with drums and vertical-speed dials, the
// aircraft turning, climbing and banking from pass to pass. Arg 0 through the
// recorder, arg 1 on a real window (cpu_us: the main thread's CPU per pass).
static void BM_LegacyFlightInstruments(benchmark::State& state)
{
  const bool window = state.range(0) != 0;
  if (window && !window_shown()) {
    state.SkipWithError("no window");
    return;
  }
  static constexpr int kCodes[] = {460, 166, 110, 154, 94, 123, 90, 116, 155, 126};
  MACIBM_set_units();
  veh_struct& v = veh[0];
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    v.ins_type[i] = i < OLD_LOOP_SLOTS ? kCodes[i % 10] : -1;
    v.ins_size[i] = 0.6f;
    v.ins_x[i] = 40.0f + static_cast<float>(i % 20) * 50.0f, v.ins_y[i] = 40.0f + static_cast<float>(i / 20) * 70.0f;
  }
  v.num_engines = 2, v.has_SC_fd = 1;
  stg.battery = 1, stg.avionics = 1;
  for (float& b : flt[0].ENGN_bat_volt) b = 0.0f;
  flt[0].ENGN_bat_volt[0] = 28.0f;
  for (char& f : flt[0].fail_stat) f = 0;
  nav.mode_fdir = 2, nav.HSIsel = 0;
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -5000.0f;
  mnw.mouse_clicked = 0;
  mnw.prd_FM = 1.0f / 60.0f;
  if (!window) OLD_rec_start(0);
  const auto fly = [](long pass) {
    const float t = static_cast<float>(pass % 600) / 60.0f;
    flt_struct& f = flt[0];
    for (int g = 0; g < FLT_GYRO_SETS; ++g) {
      f.the_ind[g] = 8.0f * std::sin(t), f.phi_ind[g] = 30.0f * std::sin(0.7f * t);
      f.psi_ind_mag[g] = std::fmod(36.0f * t, 360.0f);
    }
    f.h_ind_ft = 5000.0f + 800.0f * std::sin(0.3f * t), f.vvi_ind_fpm = 1200.0f * std::cos(0.3f * t);
    mnw.totl_time = static_cast<float>(pass) / 60.0f;
  };
  const BENCH_legacy_totals t = BENCH_time_legacy_passes(state, window, fly);
  BENCH_legacy_counters(state, window, t);
  if (window) {
    // Settled on one state, banked and pitched, so the horizons' turned
    // pieces and their cuts show.
    fly(100);
    BENCH_legacy_picture("flight", 600);
  }
}
BENCHMARK(BM_LegacyFlightInstruments)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

namespace {

// Slots 0..198 adaptive dials: airspeed with and without drums, propeller
// rpm, manifold pressure and fuel flow, each bound in turn to one of eight
// piston engines; slot 199 the engine-warning display of round piston dials.
void set_up_dials_and_ecam()
{
  static constexpr int kDials[] = {80, 81, 294, 296, 299};
  MACIBM_set_units();
  veh_struct& v = veh[0];
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    v.ins_type[i] = i < OLD_LOOP_SLOTS - 1 ? kDials[i % 5] : -1;
    v.ins_size[i] = 1.0f;
    v.ins_x[i] = 40.0f + static_cast<float>(i % 20) * 60.0f, v.ins_y[i] = 40.0f + static_cast<float>(i / 20) * 90.0f;
  }
  v.ins_type[OLD_LOOP_SLOTS - 1] = 194;
  v.ins_x[OLD_LOOP_SLOTS - 1] = 640.0f, v.ins_y[OLD_LOOP_SLOTS - 1] = 500.0f;
  v.num_engines = ACF_ENGINES;
  for (int e = 0; e < ACF_ENGINES; ++e) v.engn_type[e] = 0;
  for (int s = 0; s < ACF_CUS_GAUGES; ++s) v.cus_rnd_use[s] = v.cus_rnd_mirror[s] = 0;
  v.RSC_redline_ENGN = 2700.0f / con.rsctorpm, v.MP_max = 30.0f;
  v.Vso_kts = 55, v.Vs_kts = 60, v.Vfe_kts = 100, v.Vno_kts = 140, v.Vne_kts = 180, v.Vmca_kts = 70, v.Vyse_kts = 90;
  v.vect_EQ = 0, v.Mmo = 0.5f;
  ren.view_bmp_avail[0] = 0;  // no panel picture of its own: the panel gauges draw their scales
  stg.battery = 1;
  for (float& b : flt[0].ENGN_bat_volt) b = 0.0f;
  flt[0].ENGN_bat_volt[0] = 28.0f;
  for (char& f : flt[0].fail_stat) f = 0;
  nav.mode_ecam = 0;  // the engine page
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -5000.0f;
  mnw.mouse_clicked = 0;
  mnw.prd_FM = 1.0f / 60.0f;
}

// The aircraft's speeds and engines moved from pass to pass.
void move(long pass)
{
  const float t = static_cast<float>(pass % 600) / 60.0f;
  flt_struct& f = flt[0];
  f.v_ind_kts = 90.0f + 60.0f * std::sin(t);
  for (int e = 0; e < ACF_ENGINES; ++e) {
    const float s = 0.5f + 0.5f * std::sin(t + 0.3f * static_cast<float>(e));
    f.ENGN_tacrad[e] = (800.0f + 1800.0f * s) / con.rsctorpm;
    f.ENGN_MPR[e] = 12.0f + 16.0f * s;
    f.ENGN_FF_kgs[e] = 0.005f + 0.015f * s;
  }
  mnw.totl_time = static_cast<float>(pass) / 60.0f;
}

void BM_LegacyDialsEcam(benchmark::State& state)
{
  const bool window = state.range(0) != 0;
  if (window) {
    if (!window_shown()) {
      state.SkipWithError("no window");
      return;
    }
  }
  set_up_dials_and_ecam();
  if (!window) OLD_rec_start(0);
  const BENCH_legacy_totals t = BENCH_time_legacy_passes(state, window, move);
  BENCH_legacy_counters(state, window, t);
  if (window) {
    move(0);
    BENCH_legacy_picture("dials");
  }
}
BENCHMARK(BM_LegacyDialsEcam)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
