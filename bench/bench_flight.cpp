// The flight model per frame: one full-physics frame of the user's aircraft
// (both half-period sub-steps through the force build-up), and the frame step
// of all ten aircraft slots.
#include <benchmark/benchmark.h>

#include <cmath>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "SCN_VECTORS_quat.h"
#include "bench_fly_loop.h"
#include "integ_acf.h"

namespace {

// The synthetic aircraft of the flight tests: 1000 kg, fuel aft, a take-off
// rocket burning, flying north at 50 m/s, 1000 m up; slots 1..9 are network
// aircraft in steady turns.
void set_up_flight()
{
  MACIBM_init_records("/tmp/Zephon");
  set_planet_specs(0);
  BENCH_still_air();
  veh_struct& v = veh[0];
  v.m_empty = 900;
  v.Jxx_unitmass = 1.6f;
  v.Jyy_unitmass = 2.5f;
  v.Jzz_unitmass = 0.9f;
  v.h_eqlbm = 1.5f;
  v.num_tanks = 1;
  v.tank_Z[0] = 2;
  v.jato_thrust = 1000;
  v.jato_Y = 0.5f;
  for (int p = 0; p < ACF_SLOTS; ++p) {
    flt_struct& f = flt[p];
    f.update_type = p == 0 ? 0 : 2;
    f.dob_y = 1000;
    f.vz = -50;
    f.R = 3.0f;
    f.Rrad = 3.0f * con.degtorad;
    init_quaternion(0, 0, 0, f.q);
    f.cos_psi = f.cos_the = f.cos_phi = f.cos_alph = f.cos_beta = 1;
  }
  flt[0].m_fuel[0] = 100;
  flt[0].jato_left = 1e9f;
  stg.jato_on = 1;
}

void BM_FullPhysicsFrame(benchmark::State& state)
{
  set_up_flight();
  for (auto _ : state) {
    update_with_fullsim2(0);
    BENCH_keep(flt[0].dob_y);
  }
}
BENCHMARK(BM_FullPhysicsFrame);

void BM_TenSlotFrame(benchmark::State& state)
{
  set_up_flight();
  for (auto _ : state) {
    for (int p = ACF_SLOTS - 1; p >= 0; --p) PLANE_math_in_flight(p);
    BENCH_keep(flt[0].dob_y);
  }
}
BENCHMARK(BM_TenSlotFrame);

}  // namespace
