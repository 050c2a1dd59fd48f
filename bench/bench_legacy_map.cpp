// The legacy moving map's busiest run: a tall map at 640 nm over full local
// lists (300 NDBs, 300 VORs, 1200 fixes, 300 airports), a 100-entry plan and
// every other aircraft slot, through the legacy panel's loop, the drawing kept
// out of OpenGL by the panel recorder.
#include <benchmark/benchmark.h>


#include "HL_TYPES.h"
#include "bench_full_region.h"
#include "Hl_MNW_init.h"
#include "ol_efis_map.h"
#include "ol_kit.h"
#include "ol_loop.h"
#include "p_hotspots.h"
#include "p_record.h"

static void BM_LegacyMap640(benchmark::State& state)
{
  MACIBM_set_units();
  con.planet_rad = 6378145.0f;
  con.planet_deg_mtrs = con.nmtomtrs * 60.0f;
  env.planet = 0, env.lat_sou = 35.0f, env.lon_wes = -125.0f;
  veh_struct& v = veh[0];
  for (int i = 0; i < ACF_INS_SLOTS; ++i) v.ins_type[i] = -1;
  v.ins_type[0] = 185;
  v.ins_x[0] = 300.0f, v.ins_y[0] = 300.0f, v.ins_size[0] = 1.0f;
  stg.battery = 1, stg.avionics = 1, stg.drawboats = 1, stg.numacf = ACF_SLOTS;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  flt[0].fail_stat[8] = 0;
  bench_fill_full_map();
  flt[0].psi = 30.0f;
  mnw.menu_up = -1, mnw.tex_res = 3;
  PANEL_frame_step = 1;
  OLD_rec_start(0);
  for (auto _ : state) {
    OLD_rec.calls.clear();
    OLD_ins_loop();
    benchmark::DoNotOptimize(OLD_rec.calls.size());
  }
  state.counters["drawn"] = static_cast<double>(OLD_rec.calls.size());
  PANEL_rec_stop();
}
BENCHMARK(BM_LegacyMap640)->Unit(benchmark::kMicrosecond);
