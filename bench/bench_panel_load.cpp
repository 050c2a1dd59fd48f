// The panel stage of the user's aircraft load: the default airliner's panel
// (its picture, the backgrounds blended in, every layer of every slot read),
// and a full panel of 300 slots with backgrounds and up to 1,200 layers, from
// the generated instrument artwork. Without a window the layers are decoded,
// not uploaded.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "INITPLN.h"
#include "bench_content.h"
#include "cg.h"
#include "cg_instruments.h"

namespace {

// The install folder with the generated airfoils, panels, instrument
// artwork and aircraft.
struct install_folder : bench_content_install {
  install_folder() : bench_content_install("panel")
  {
    mnw.y_res_now = 768;
    mnw.xy_scale = 1.0f;
  }
};

install_folder& folder()
{
  static install_folder f;
  return f;
}

void load_airliner()
{
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (acf_path + "Heavy Metal:B747-400 United:United-Air.acf").c_str());
  if (load_plane(0) != 1) std::abort();
}

// The whole load of the default airliner, its panel stage included.
void BM_LoadAirlinerWithPanel(benchmark::State& state)
{
  folder();
  for (auto _ : state) {
    load_airliner();
    state.PauseTiming();
    folder().empty_log();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadAirlinerWithPanel)->Unit(benchmark::kMillisecond);

// The airliner's panel stage alone, on the slots as the aircraft file holds
// them (the stage shifts them once per load).
void BM_AirlinerPanelStage(benchmark::State& state)
{
  folder();
  load_airliner();
  static veh_struct kept;
  kept = veh[0];
  int used = 0;
  for (int i = 0; i < ACF_INS_SLOTS; i++) used += veh[0].ins_type[i] != -1;
  for (auto _ : state) {
    state.PauseTiming();
    veh[0] = kept;
    state.ResumeTiming();
    geo_panel_views();
  }
  state.counters["slots"] = used;
}
BENCHMARK(BM_AirlinerPanelStage)->Unit(benchmark::kMillisecond);

// A full panel: all 300 slots, each a code with a background, cycling
// through them, so 300 backgrounds are blended and every layer read.
void BM_FullPanelStage(benchmark::State& state)
{
  folder();
  load_airliner();
  int n = 0, layers = 0;
  for (int c = 0; c < CG_INS_CODES && n < ACF_INS_SLOTS; c = (c + 7) % CG_INS_CODES) {
    const cg_ins_art a = CG_ins_art(c);
    if (a.w > 0 && ins_gets_background(c)) {
      veh[0].ins_type[n] = c;
      veh[0].ins_size[n] = 0.5f;
      veh[0].ins_x[n] = static_cast<float>(50 + (n % 20) * 48);
      veh[0].ins_y[n] = static_cast<float>(40 + (n / 20) * 45);
      for (const cg_ins_layer& l : a.layer) layers += l.kind != CG_FR_NONE;
      n++;
    }
    if (c == 0 && n > 0) break;
  }
  static veh_struct kept;
  kept = veh[0];
  for (auto _ : state) {
    state.PauseTiming();
    veh[0] = kept;
    state.ResumeTiming();
    geo_panel_views();
  }
  state.counters["slots"] = n;
  state.counters["layers"] = layers;
}
BENCHMARK(BM_FullPanelStage)->Unit(benchmark::kMillisecond);

}  // namespace
