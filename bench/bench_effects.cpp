// The per-frame scene effects at their worst: the weapons step with 24
// stores (half carried, half flying with four finned panels) and 200 rounds
// in flight; the prop-wash motion with eight full rings of 1000 puffs; the
// wakes of the carrier, the frigate and the user's aircraft.
#include <benchmark/benchmark.h>

#include <utility>


#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "INITNAV_region.h"
#include "SCN_WAKES.h"
#include "SCN_WASH.h"
#include "SIM_MAIN_records.h"
#include "WPN_flight.h"
#include "bench_world.h"

namespace {

// A region of rolling ground around latitude 0, longitude 0.
void setup_world()
{
  BENCH_rolling_region(14);
  mnw.prd_FM = 0.02f;
  con.lcl_r_met = 1.225f;
  con.lcl_sig = 1.0f;
  con.lcl_a = 340.0f;
}

void BM_WeaponsStep(benchmark::State& state)
{
  setup_world();
  stg.numacf = 1;
  for (int en = 0; en < ACF_WPN_STATIONS; ++en) {
    wpn_struct& w = veh[0].wpn[en];
    w = wpn_struct{};
    w.type = 9;
    w.free_flyer = 1;
    w.action_mode = en % 2;
    w.s_frn = 0.05f, w.s_sid = w.s_top = 0.6f, w.mis_drag_co = 0.3f;
    w.total_weapon_mass_max = w.total_weapon_mass_now = 90.0f;
    w.x = 10.0f * en, w.y = 2000.0f, w.vz = -250.0f;
    for (int f = 0; f < WPN_FINS; ++f) {
      w.mis_fin_semilen[f] = 0.3f, w.mis_fin_cr[f] = 0.2f, w.mis_fin_ct[f] = 0.1f;
      w.mis_fin_dihed[f][0] = 90.0f * f, w.mis_fin_dihed[f][1] = 90.0f * f + 180.0f;
    }
  }
  vec_bro.assign(200, zero_bro);
  for (vec_bro_struct& b : vec_bro) b.type = 3, b.mass = 0.05f, b.S = 1e-4f, b.y = 3000.0f, b.vy = 1.0f;
  for (auto _ : state) {
    force_weapons();
    for (wpn_struct& w : veh[0].wpn) w.y = 2000.0f;  // keep the flying ones flying
    for (vec_bro_struct& b : vec_bro) b.y = 3000.0f;
    benchmark::DoNotOptimize(std::as_const(veh[0].wpn[1].fz_axis));
  }
}
BENCHMARK(BM_WeaponsStep);

void BM_WashMove(benchmark::State& state)
{
  setup_world();
  scn = scn_struct{};
  scn.vis_math_level = 5;
  veh[0].num_engines = PUFF_ENGINES;
  for (int e = 0; e < PUFF_ENGINES; ++e)
    for (int k = 0; k < PUFF_SLOTS; ++k)
      spawn_vis_wash(0.0f, 100.0f, -0.5f * k, 0.0f, 0.0f, -10.0f, 1.0f, 0.5f, 1.0e6f, e);
  for (auto _ : state) {
    WASH_move();
    benchmark::DoNotOptimize(scn.cont_xyz_vertex[0][0][0][0]);
  }
}
BENCHMARK(BM_WashMove);

void BM_WakeStep(benchmark::State& state)
{
  setup_world();
  scn = scn_struct{};
  stg.drawboats = 1;
  for (auto _ : state) {
    env.boat_z[0] -= 0.3f;
    env.boat_x[1] += 0.2f;
    WAKE_step();
    benchmark::DoNotOptimize(scn.cp[0][0][0][0]);
  }
}
BENCHMARK(BM_WakeStep);

}  // namespace
