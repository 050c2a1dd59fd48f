// The panel pass over a full panel of radio heads: 300 slots of NAV, COM,
// ADF, combined and DME heads, powered, every read-out drawn into the
// program's window, the picture finished by a read-back. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench/bench_panel_radios
#include <benchmark/benchmark.h>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "bench_world.h"
#include "hl_gl.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_update.h"

namespace {

constexpr int HEADS[] = {215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226,
                         227, 228, 229, 230, 231, 474, 235, 236, 237, 238, 454};

bool open_panel()
{
  static int opened = -1;
  if (opened >= 0) return opened == 1;
  opened = BENCH_open_window() ? 1 : 0;
  if (!opened) return false;
  veh_struct& v = veh[0];
  v.old_cus_layers = 0;
  v.num_engines = 1;
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    v.ins_type[i] = HEADS[i % (sizeof HEADS / sizeof HEADS[0])];
    v.ins_size[i] = 1.0f;
    v.ins_x[i] = 100.0f + 40.0f * (i % 20);
    v.ins_y[i] = 100.0f + 40.0f * (i / 20);
    for (int layer = 1; layer <= 4; ++layer) {
      const int tex = PANEL_LAYER_BASE[layer] + i;
      ren.tex_dx_vis[tex] = ren.tex_dx_tot[tex] = 256.0f;
      ren.tex_dy_vis[tex] = ren.tex_dy_tot[tex] = 64.0f;
    }
  }
  stg.avionics = 1, stg.battery = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  for (int w = 0; w < NAV_RADIOS; ++w) {
    nav.power[w] = 1, nav.has_dme[w] = 1;
    nav.Nfreq[w] = nav.NfreqSTDBY[w] = w == 2 || w == 3 ? 362 : 11795;
    nav.Cfreq[w] = nav.CfreqSTDBY[w] = 12345;
    nav.dme_dist_nm[w] = 12.3f, nav.dme_speed[w] = 120.0f, nav.dme_time[w] = 6.0f;
  }
  mnw.menu_up = -1;
  mnw.mx = mnw.my = -5000.0f;
  return true;
}

void BM_PanelPassRadioHeads(benchmark::State& state)
{
  if (!open_panel()) {
    state.SkipWithError("no display");
    return;
  }
  unsigned char px[3];
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    mnw.win_x = mnw.win_y = 0.0f;
    APPLICATION_update_panel();
    OGL_read_rgb(0, 0, 1, 1, px);  // waits for the picture
    benchmark::DoNotOptimize(px);
  }
}
BENCHMARK(BM_PanelPassRadioHeads)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The same frame without the panel: what the software renderer's clear and
// read-back cost alone.
void BM_ClearAndReadBack(benchmark::State& state)
{
  if (!open_panel()) {
    state.SkipWithError("no display");
    return;
  }
  unsigned char px[3];
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    OGL_read_rgb(0, 0, 1, 1, px);
    benchmark::DoNotOptimize(px);
  }
}
BENCHMARK(BM_ClearAndReadBack)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The heads' own work: hot spots, tuning and read-out layout, recorded
// instead of drawn.
void BM_PanelPassRadioHeadsRecorded(benchmark::State& state)
{
  if (!open_panel()) {
    state.SkipWithError("no display");
    return;
  }
  PANEL_rec_start(0);
  for (auto _ : state) {
    PANEL_rec.calls.clear();
    mnw.win_x = mnw.win_y = 0.0f;
    APPLICATION_update_panel();
    benchmark::DoNotOptimize(PANEL_rec.calls.data());
  }
  PANEL_rec_stop();
}
BENCHMARK(BM_PanelPassRadioHeadsRecorded)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
