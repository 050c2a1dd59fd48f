// The legacy flight-management computer's busiest frame: the 1 Hz frame in
// which its leg pass measures a full plan of 99 legs (two coordinate
// conversions a leg) and it draws its page, through the legacy panel's loop,
// the drawing kept out of OpenGL by the panel recorder.
#include <benchmark/benchmark.h>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "ol_fms.h"
#include "ol_kit.h"
#include "ol_loop.h"
#include "p_hotspots.h"
#include "p_record.h"

static void BM_LegacyFmsPulse(benchmark::State& state)
{
  MACIBM_set_units();
  con.planet_rad = 6378145.0f;
  env.planet = 0, env.lat_sou = 47.0f, env.lon_wes = -123.0f;
  veh_struct& v = veh[0];
  for (int i = 0; i < ACF_INS_SLOTS; ++i) v.ins_type[i] = -1;
  v.ins_type[0] = 390;
  v.ins_x[0] = 300.0f, v.ins_y[0] = 300.0f, v.ins_size[0] = 1.0f;
  stg.battery = 1, stg.avionics = 1;
  flt[0].ENGN_bat_volt[0] = 1.0f;
  // A plan of 100 typed positions zig-zagging north; the aircraft far from
  // every entry, so none is passed and every leg is measured.
  for (int e = 0; e < FMS_ENTRIES; ++e) {
    nav.fms_type[e] = 13;
    nav.fms_lat[e] = 40.0f + 0.3f * static_cast<float>(e);
    nav.fms_lon[e] = -122.0f + (e % 2 ? 0.4f : -0.4f);
  }
  nav.fms_next_index = 0, nav.fms_disp_index = 99;
  flt[0].dob_lat = 10.0, flt[0].dob_lon = 10.0;
  flt[0].V_msc = 120.0f;
  mnw.puff1 = 1;
  mnw.menu_up = -1;
  PANEL_frame_step = 1;
  OLD_fms_reset();
  OLD_rec_start(0);
  for (auto _ : state) {
    OLD_rec.calls.clear();
    OLD_ins_loop();
    benchmark::DoNotOptimize(OLD_fms_dis_to_go_nm);
  }
  state.counters["drawn"] = static_cast<double>(OLD_rec.calls.size());
  state.counters["dis_nm"] = OLD_fms_dis_to_go_nm;
  PANEL_rec_stop();
}
BENCHMARK(BM_LegacyFmsPulse)->Unit(benchmark::kMicrosecond);
