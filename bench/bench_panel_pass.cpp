// The panel pass over a full panel of 300 slots, drawn on the window from
// the generated instrument artwork, one family of instruments cycled over
// the slots: the attitude, altitude, turn and heading instruments (horizons
// with their balls and globe, altimeters with drums and pressure windows,
// turn and slip indicators, gyros) with the aircraft pitching, banking,
// climbing and turning from pass to pass; the radio heads powered with every
// read-out shown; the glass HSIs and the classic navigation heads receiving. Reports the main thread's own CPU per pass (cpu_us); the
// rasteriser's threads are not counted. Run under the test display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_panel_pass
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <string>
#include <vector>

#include "HL_BITMAP.h"
#include "HL_DRPLANE_texset.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "INITPLN.h"
#include "OGL_STATE.h"
#include "bench_content.h"
#include "bench_panel.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_update.h"

namespace {

bench_shown_install& folder()
{
  static bench_shown_install f("panel-pass");
  return f;
}

// The panel's layers loaded, the radios powered, the menu and the mouse off
// the panel.
void ready_panel()
{
  geo_panel_views();
  stg.avionics = 1, stg.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -5000.0f;
}

// The light single with its slots replaced by codes, 300 slots cycling
// through them at half size over the panel, their layers loaded.
bool load_full_panel(const std::vector<int>& codes)
{
  if (!folder().shown) return false;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (acf_path + "General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf").c_str());
  if (load_plane(0) != 1) return false;
  for (int n = 0; n < ACF_INS_SLOTS; ++n) {
    veh[0].ins_type[n] = codes[static_cast<size_t>(n) % codes.size()];
    veh[0].ins_size[n] = 0.5f;
    veh[0].ins_x[n] = static_cast<float>(50 + (n % 20) * 48);
    veh[0].ins_y[n] = static_cast<float>(40 + (n / 20) * 45);
  }
  ready_panel();
  return true;
}

// Every shipped aircraft with its own panel as the generator lays it: the
// default aircraft and the style variants, the older panel's sheets among
// them (their pass is the older panel's loop).
const char* const kShippedPanels[] = {
    "Heavy Metal:B747-400 United:United-Air.acf",
    "General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf",
    "General Aviation:Twin Piston:Twin Piston.acf",
    "General Aviation:Single Turboprop:Single Turboprop.acf",
    "Helicopters:Light Turbine Helicopter:Light Turbine Helicopter.acf",
    "General Aviation:Legacy Twin:Legacy Twin.acf",
    "Gliders:Two-Seat Glider:Two-Seat Glider.acf",
    "Gyroplanes:Two-Seat Gyroplane:Two-Seat Gyroplane.acf",
    "Heavy Metal:B-52G NASA:B-52G NASA.acf",
    "Heavy Metal:KC-10:KC-10.acf",
    "Military:Fighter:Fighter.acf",
    "Military:Guided Bomb Twin:Guided Bomb Twin.acf",
    "Military:Legacy Fighter:Legacy Fighter.acf",
    "Space Ships:Space Shuttle:Shuttle Orbiter.acf",
    "Space Ships:Legacy Orbiter:Legacy Orbiter.acf",
    "General Aviation:Cessna 172 Round Gauges:Cessna 172SP Round Gauges.acf",
    "General Aviation:Single Turboprop Executive:Single Turboprop Executive.acf",
    "Heavy Metal:KC-10 Round Dials:KC-10 Round Dials.acf",
    "General Aviation:Cessna 172 Legacy Panel:Cessna 172SP Legacy Panel.acf",
    "General Aviation:Single Turboprop Legacy Panel:Single Turboprop Legacy Panel.acf",
    "General Aviation:Twin Piston Legacy Panel:Twin Piston Legacy Panel.acf",
    "Heavy Metal:B-52G Legacy Panel:B-52G Legacy Panel.acf",
    "Heavy Metal:B747-400 Legacy Panel:B747-400 Legacy Panel.acf",
    "Heavy Metal:KC-10 Legacy Panel:KC-10 Legacy Panel.acf",
    "Helicopters:Light Turbine Helicopter Legacy Panel:Light Turbine Helicopter Legacy Panel.acf",
};
constexpr int kShippedCount = static_cast<int>(std::size(kShippedPanels));

bool load_own_panel(const char* rel)
{
  if (!folder().shown) return false;
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (acf_path + rel).c_str());
  if (load_plane(0) != 1) return false;
  ready_panel();
  return true;
}

// How a pass draws: through OpenGL from the layers' shared texture sheets as
// loaded, through OpenGL from each layer's own texture (the sheets dropped
// after the load: the pass as it was before the sheets), or into the
// recorder instead of OpenGL (what the handlers themselves cost); one_by_one
// draws from the sheets with the instruments' quad runs turned off, each
// quad its own draw as before the runs.
enum class pass_kind { sheets, own_textures, recorded, one_by_one };

// The pass over codes, with move(t) setting what the instruments show
// before each pass (t in seconds, one pass a 60th).
template <class Move>
void run_moving_pass(benchmark::State& state, const std::vector<int>& codes, pass_kind kind, Move move)
{
  if (!load_full_panel(codes)) {
    state.SkipWithError("no window or no aircraft");
    return;
  }
  if (kind == pass_kind::own_textures) OGL_sheet_drop_all();
  PANEL_gather_allow(kind != pass_kind::one_by_one);
  const bool recorded = kind == pass_kind::recorded;
  const long runs0 = PANEL_gather_draws_made;
  BENCH_time_panel_passes(state, [recorded, &move](long passes) {
    if (recorded) PANEL_rec_start(0);
    move(static_cast<float>(passes % 600) / 60.0f);
  });
  state.counters["runs"] = state.iterations() > 0 ? static_cast<double>(PANEL_gather_draws_made - runs0) /
                                                        static_cast<double>(state.iterations())
                                                  : 0.0;
  PANEL_rec_stop();
  PANEL_gather_allow(true);
  OGL_sheet_drop_all();
}

// The aircraft pitching, banking, turning and climbing, t seconds in.
void move_aircraft(float t)
{
  flt[0].the = 10.0f * std::sin(t);
  flt[0].phi = 30.0f * std::sin(0.7f * t);
  flt[0].psi_ind_mag[0] = flt[0].psi_ind_mag[1] = std::fmod(20.0f * t, 360.0f);
  flt[0].h_ind_ft = 1000.0f + 500.0f * t;
}

// The aircraft moving from pass to pass.
void run_pass(benchmark::State& state, const std::vector<int>& codes, pass_kind kind)
{
  run_moving_pass(state, codes, kind, move_aircraft);
}

// Attitude, altitude, turn and heading instruments.
void flight_instruments(benchmark::State& state, pass_kind kind)
{
  run_pass(state, {90, 94, 101, 109, 520, 97, 102, 479, 521, 98, 103, 528, 460, 99, 104, 522, 137, 105, 448, 526,
                   523, 95, 524, 96, 532, 525, 477, 100, 91, 92, 93},
           kind);
}
void BM_PanelPassFlightInstruments(benchmark::State& state) { flight_instruments(state, pass_kind::sheets); }
BENCHMARK(BM_PanelPassFlightInstruments)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass from each layer's own texture.
void BM_PanelPassFlightInstrumentsOwnTextures(benchmark::State& state)
{
  flight_instruments(state, pass_kind::own_textures);
}
BENCHMARK(BM_PanelPassFlightInstrumentsOwnTextures)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass with the recorder in place of OpenGL.
void BM_PanelPassFlightInstrumentsRecorded(benchmark::State& state) { flight_instruments(state, pass_kind::recorded); }
BENCHMARK(BM_PanelPassFlightInstrumentsRecorded)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The attitude balls and globes alone: what drawing the spheres costs.
void BM_PanelPassAttitudeBalls(benchmark::State& state) { run_pass(state, {532, 477}, pass_kind::sheets); }
BENCHMARK(BM_PanelPassAttitudeBalls)->Unit(benchmark::kMicrosecond)->UseRealTime();

// NAV, COM, ADF, combined and DME heads, tuned and powered, and the
// transponders with their codes.
void radio_heads(benchmark::State& state, pass_kind kind)
{
  for (int w = 0; w < NAV_RADIOS; ++w) {
    nav.power[w] = 1, nav.has_dme[w] = 1;
    nav.Nfreq[w] = nav.NfreqSTDBY[w] = w == 2 || w == 3 ? 362 : 11795;
    nav.Cfreq[w] = nav.CfreqSTDBY[w] = 12345;
    nav.dme_dist_nm[w] = 12.3f, nav.dme_speed[w] = 120.0f, nav.dme_time[w] = 6.0f;
  }
  run_pass(state, {215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 474, 235, 236,
                   237, 238, 454, 239, 240, 241, 475},
           kind);
}
void BM_PanelPassRadioHeads(benchmark::State& state) { radio_heads(state, pass_kind::sheets); }
BENCHMARK(BM_PanelPassRadioHeads)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass from each layer's own texture.
void BM_PanelPassRadioHeadsOwnTextures(benchmark::State& state) { radio_heads(state, pass_kind::own_textures); }
BENCHMARK(BM_PanelPassRadioHeadsOwnTextures)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass with the recorder in place of OpenGL.
void BM_PanelPassRadioHeadsRecorded(benchmark::State& state) { radio_heads(state, pass_kind::recorded); }
BENCHMARK(BM_PanelPassRadioHeadsRecorded)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The glass HSIs (the arc-and-rose faces in their rose view), every source
// receiving with distances, bearing pointers and labels on both sides, and
// the glass displays' selected-value read-outs.
void glass_hsis(benchmark::State& state, pass_kind kind)
{
  for (int w = 0; w < NAV_RADIOS; ++w) {
    nav.power[w] = 1, nav.has_dme[w] = 1, nav.ntf[w] = 1 + w % 2;
    nav.nav_type[w] = w == 2 || w == 3 ? 2 : w == 1 ? 4 : 3;
    nav.dme_dist_nm[w] = 12.3f, nav.dme_speed[w] = 120.0f, nav.rel_crs[w] = 30.0f * w - 45.0f;
    nav.hdef_dots[w] = 0.5f, nav.vdef_dots[w] = -0.7f, nav.OBS_mag[w] = 40.0f * w;
  }
  nav.EFIS_1_sel = 0, nav.EFIS_2_sel = 2, nav.HSIsel = 0;
  nav.asi_hold_kts_mac = 250.0f, nav.hdg_hold_mag = 123.0f, nav.alt_hold_ft_dial = 12000.0f, nav.vvi_hold_fpm = -1500.0f;
  stg.HSI_is_arc = 0;
  run_pass(state, {119, 120, 121, 583, 592, 593, 594, 595}, kind);
}
void BM_PanelPassGlassHsis(benchmark::State& state) { glass_hsis(state, pass_kind::sheets); }
BENCHMARK(BM_PanelPassGlassHsis)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass from each layer's own texture.
void BM_PanelPassGlassHsisOwnTextures(benchmark::State& state) { glass_hsis(state, pass_kind::own_textures); }
BENCHMARK(BM_PanelPassGlassHsisOwnTextures)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass with the recorder in place of OpenGL.
void BM_PanelPassGlassHsisRecorded(benchmark::State& state) { glass_hsis(state, pass_kind::recorded); }
BENCHMARK(BM_PanelPassGlassHsisRecorded)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass with every quad its own draw.
void BM_PanelPassGlassHsisOneByOne(benchmark::State& state) { glass_hsis(state, pass_kind::one_by_one); }
BENCHMARK(BM_PanelPassGlassHsisOneByOne)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The classic HSIs, vertical speed indicators, VOR heads, ADF dials and
// RMIs, every source receiving with distances, the needles swinging.
void nav_heads(benchmark::State& state, pass_kind kind)
{
  for (int w = 0; w < NAV_RADIOS; ++w) {
    nav.power[w] = 1, nav.has_dme[w] = 1, nav.ntf[w] = 1 + w % 2;
    nav.nav_type[w] = w == 2 || w == 3 ? 2 : w == 1 ? 4 : 3;
    nav.dme_dist_nm[w] = 12.3f, nav.dme_speed[w] = 120.0f, nav.rel_crs[w] = 30.0f * w - 45.0f;
    nav.hdef_dots[w] = 0.5f, nav.vdef_dots[w] = -0.7f, nav.OBS_mag[w] = 40.0f * w;
  }
  nav.HSIsel = 0, nav.vvi_hold_fpm = -1500.0f, flt[0].vvi_ind_fpm = 800.0f;
  stg.HSI_is_arc = 0;
  run_pass(state, {110, 111, 112, 113, 114, 115, 116, 117, 118, 122, 123, 124, 125, 126, 127, 128, 131, 132, 482, 483,
                   544, 545, 133, 136, 139, 142, 145, 150, 154, 155, 156},
           kind);
}
void BM_PanelPassNavHeads(benchmark::State& state) { nav_heads(state, pass_kind::sheets); }
BENCHMARK(BM_PanelPassNavHeads)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass with the recorder in place of OpenGL.
void BM_PanelPassNavHeadsRecorded(benchmark::State& state) { nav_heads(state, pass_kind::recorded); }
BENCHMARK(BM_PanelPassNavHeadsRecorded)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass with every quad its own draw.
void BM_PanelPassNavHeadsOneByOne(benchmark::State& state) { nav_heads(state, pass_kind::one_by_one); }
BENCHMARK(BM_PanelPassNavHeadsOneByOne)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Building the panel's shared texture sheets as the loader does after it
// uploads the layers of a full 300-slot panel of the flight instruments: each
// pass uploads every layer again (not timed) and times the build alone.
// sheet_MB is the sheets' texture memory, layer_MB the layers' own.
void sheet_build(benchmark::State& state, bool gathered)
{
  const std::vector<int> codes{90, 94, 101, 109, 520, 97, 102, 479, 521, 98, 103, 528, 460, 99, 104, 522,
                               137, 105, 448, 526, 523, 95, 524, 96, 532, 525, 477, 100, 91, 92, 93};
  if (!load_full_panel(codes)) {
    state.SkipWithError("no window or no aircraft");
    return;
  }
  // The layers in the loader's order, with their pictures as uploaded.
  struct layer {
    int slot, format;
    std::vector<uint8_t> px;
  };
  std::vector<layer> layers;
  std::vector<int> slots;
  for (int i = 0; i < ACF_INS_SLOTS; i++) {
    const int type = veh[0].ins_type[i];
    if (type < 0 || type >= INS_TYPES) continue;
    for (int l = 1; l <= 4; l++) {
      const int slot = TEX_INS_FIRST + ACF_INS_SLOTS * (l - 1) + i;
      slots.push_back(slot);
      if (!glIsTexture(static_cast<GLuint>(slot))) continue;
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(slot));
      GLint w = 0, h = 0, f = 0;
      glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
      glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
      glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &f);
      if (w != static_cast<GLint>(ren.tex_dx_tot[slot]) || h != static_cast<GLint>(ren.tex_dy_tot[slot])) continue;
      const int format = f == GL_RGB || f == GL_RGB8 || f == 3 ? BMP_GL_RGB : BMP_GL_RGBA;
      layer ly{slot, format, std::vector<uint8_t>(static_cast<size_t>(w) * h * (format == BMP_GL_RGB ? 3 : 4))};
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glGetTexImage(GL_TEXTURE_2D, 0, static_cast<GLenum>(format), GL_UNSIGNED_BYTE, ly.px.data());
      layers.push_back(std::move(ly));
    }
  }
  o_tex[0] = -1;
  int placed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (gathered) OGL_sheet_gather();
    for (layer& ly : layers) OGL_load_tex("layer", ly.slot, 0, BMP_FILTER_GREY, ly.format, ly.px.data());
    glFinish();
    state.ResumeTiming();
    placed = OGL_sheet_make(slots.data(), static_cast<int>(slots.size()));
    glFinish();
  }
  long texels = 0;
  for (int k = 0; k < 16; ++k) {
    const GLuint name = TEX_SLOTS + 50 + static_cast<GLuint>(k);
    if (!glIsTexture(name)) break;
    glBindTexture(GL_TEXTURE_2D, name);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    texels += static_cast<long>(w) * h;
  }
  o_tex[0] = -1;
  state.counters["placed"] = placed;
  state.counters["layers"] = static_cast<double>(layers.size());
  double layer_bytes = 0.0;
  for (const layer& ly : layers) layer_bytes += static_cast<double>(ly.px.size());
  state.counters["layer_MB"] = layer_bytes / (1024.0 * 1024.0);
  state.counters["sheet_MB"] = static_cast<double>(texels) * 4.0 / (1024.0 * 1024.0);
  OGL_sheet_drop_all();
}
void BM_PanelSheetBuild(benchmark::State& state) { sheet_build(state, true); }
BENCHMARK(BM_PanelSheetBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// The same build with the layers' pictures read back from the driver, as for
// slots not uploaded since the gathering began.
void BM_PanelSheetBuildReadBack(benchmark::State& state) { sheet_build(state, false); }
BENCHMARK(BM_PanelSheetBuildReadBack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);


// The adaptive dials, each scale rebuilt from the aircraft's limits every
// pass: the airspeed and Mach indicators with their V-speed arcs and tapes,
// the round, tape and engine-page gauges of every engine quantity, and the
// adaptive vertical speed indicators, with speed, climb and every engine
// reading moving from pass to pass.
void adaptive_dials(benchmark::State& state, pass_kind kind)
{
  nav.mode_ecam = 0;
  run_moving_pass(state,
                  {80,  81,  82,  83,  84,  85,  86,  87,  88,  196, 197, 198, 199, 200, 201, 202, 203, 204, 205,
                   294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312,
                   313, 314, 322, 323, 440, 461, 462, 463, 538, 539, 540, 541, 542, 543, 573, 574, 575, 576, 577,
                   578, 579, 580, 581, 582, 584, 598, 599, 607, 608},
                  kind, [](float t) {
                    const float w = 0.5f + 0.5f * std::sin(t);  // 0..1
                    flt[0].v_ind_kts = 40.0f + 120.0f * w;
                    flt[0].Mach = 0.8f * w;
                    flt[0].vvi_ind_fpm = 1500.0f * std::sin(0.7f * t);
                    flt_struct& f = flt[0];
                    for (int e = 0; e < ACF_ENGINES; ++e) {
                      const float u = 0.5f + 0.5f * std::sin(t + 0.3f * static_cast<float>(e));
                      f.ENGN_N1_[e] = 20.0f + 80.0f * u, f.ENGN_N2_[e] = 50.0f + 50.0f * u;
                      f.ENGN_tacrad[e] = 80.0f + 200.0f * u;
                      f.ENGN_MPR[e] = 10.0f + 20.0f * u, f.ENGN_EPR[e] = 1.0f + 0.6f * u;
                      f.ENGN_TRQ_nm[e] = 200.0f + 800.0f * u, f.ENGN_FF_kgs[e] = 0.002f + 0.01f * u;
                      f.ENGN_ITT[e] = 300.0f + 500.0f * u, f.ENGN_EGT[e] = 300.0f + 500.0f * u;
                      f.ENGN_CHT[e] = 100.0f + 150.0f * u;
                      f.ENGN_OILP[e] = 20.0f + 60.0f * u, f.ENGN_OILT[e] = 40.0f + 60.0f * u;
                    }
                  });
}
void BM_PanelPassAdaptiveDials(benchmark::State& state) { adaptive_dials(state, pass_kind::sheets); }
BENCHMARK(BM_PanelPassAdaptiveDials)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass from each layer's own texture.
void BM_PanelPassAdaptiveDialsOwnTextures(benchmark::State& state) { adaptive_dials(state, pass_kind::own_textures); }
BENCHMARK(BM_PanelPassAdaptiveDialsOwnTextures)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass with the recorder in place of OpenGL.
void BM_PanelPassAdaptiveDialsRecorded(benchmark::State& state) { adaptive_dials(state, pass_kind::recorded); }
BENCHMARK(BM_PanelPassAdaptiveDialsRecorded)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass with every quad its own draw.
void BM_PanelPassAdaptiveDialsOneByOne(benchmark::State& state) { adaptive_dials(state, pass_kind::one_by_one); }
BENCHMARK(BM_PanelPassAdaptiveDialsOneByOne)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Switches, push buttons, selectors and the gear handle; the autopilot's
// buttons, annunciators, knobs and read-outs; the throttle, propeller,
// mixture, heat, cowl and other levers; the flap handles and the trim wheels
// with their indicators. Levers, flaps and trims travel and the switches
// and autopilot modes change from pass to pass.
void controls(benchmark::State& state, pass_kind kind)
{
  run_moving_pass(
      state,
      {1,   2,   3,   4,   7,   8,   9,   10,  12,  13,  22,  23,  29,  30,  31,  32,  33,  34,  37,  38,
       140, 387, 388, 389, 411, 436, 446, 447, 456, 466, 467, 468, 469, 470, 471, 472, 487, 530, 533, 242,
       243, 244, 245, 246, 247, 251, 252, 253, 254, 255, 256, 257, 258, 259, 260, 261, 262, 263, 264, 265,
       266, 267, 268, 269, 270, 271, 272, 273, 275, 276, 277, 278, 279, 280, 281, 282, 283, 284, 285, 286,
       287, 288, 289, 290, 291, 292, 293, 399, 400, 401, 402, 441, 442, 443, 444, 494, 495, 496, 497, 47,
       48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  458, 62,  63,  64,  65,  453,
       601, 602, 603, 604, 66,  67,  68,  69,  70,  71,  72,  73},
      kind, [](float t) {
        const float w = 0.5f + 0.5f * std::sin(t);  // 0..1
        flt_struct& f = flt[0];
        for (int e = 0; e < ACF_ENGINES; ++e) {
          f.CONT_thro_ref[e] = f.CONT_thro_use[e] = w * veh[0].throt_max_FWD;
          f.CONT_prop_rsc[e] = veh[0].RSC_mingreen_PROP + w * (veh[0].RSC_redline_PROP - veh[0].RSC_mingreen_PROP);
          f.CONT_mixt[e] = f.CONT_heat[e] = f.CONT_cowl[e] = w;
        }
        f.flap_rqst = f.flap_rat = w;
        f.elev_trim = f.ailn_trim = f.rudd_trim = 2.0f * w - 1.0f;
        f.rotr_trim = w;
        const int second = static_cast<int>(t) % 2;
        f.lan_lite = f.nav_lite = f.bea_lite = f.str_lite = f.tax_lite = second;
        f.gear_handle = second;
        stg.ice_pitot_heat = stg.yaw_damper_on = 1 - second;
        nav.mode_hdng = second ? 2 : 0;
        nav.mode_alt_ = second ? 15 : 9;
        nav.asi_hold_kts_mac = 100.0f + 100.0f * w;
        nav.hdg_hold_mag = 360.0f * w;
        nav.alt_hold_ft_dial = 1000.0f + 10000.0f * w;
        nav.vvi_hold_fpm = 2000.0f * w - 1000.0f;
      });
}
void BM_PanelPassControls(benchmark::State& state) { controls(state, pass_kind::sheets); }
BENCHMARK(BM_PanelPassControls)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass from each layer's own texture.
void BM_PanelPassControlsOwnTextures(benchmark::State& state) { controls(state, pass_kind::own_textures); }
BENCHMARK(BM_PanelPassControlsOwnTextures)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass with the recorder in place of OpenGL.
void BM_PanelPassControlsRecorded(benchmark::State& state) { controls(state, pass_kind::recorded); }
BENCHMARK(BM_PanelPassControlsRecorded)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The same pass with every quad its own draw.
void BM_PanelPassControlsOneByOne(benchmark::State& state) { controls(state, pass_kind::one_by_one); }
BENCHMARK(BM_PanelPassControlsOneByOne)->Unit(benchmark::kMicrosecond)->UseRealTime();


// A shipped aircraft's own panel, the aircraft moving from pass to pass.
void BM_PanelPassShippedPanel(benchmark::State& state)
{
  const char* rel = kShippedPanels[state.range(0)];
  if (!load_own_panel(rel)) {
    state.SkipWithError("no window or no aircraft");
    return;
  }
  state.SetLabel(rel);
  BENCH_time_panel_passes(state, [](long passes) { move_aircraft(static_cast<float>(passes % 600) / 60.0f); });
  OGL_sheet_drop_all();
}
BENCHMARK(BM_PanelPassShippedPanel)->DenseRange(0, kShippedCount - 1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
