// One full-physics frame of a loaded aircraft: the moving parts, then both
// half-period sub-steps through the whole force build-up (wing elements,
// bodies, gear, wind) and the integration. A light single built by the
// aircraft-file tests' builder, and the default airliner, each written by
// our own aircraft writer and loaded by the simulator's loader.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>

#include "HL_DRPLANE_defs.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "INITPLN.h"
#include "SCN_VECTORS_quat.h"
#include "acf_fixtures.h"
#include "bench_install.h"
#include "integ_acf.h"
#include "bench_fly_loop.h"
#include "liner_fixture.h"

namespace {

struct install_folder : bench_install {
  install_folder() : bench_install("flight")
  {
    start_records();
    set_part_names();
    put_default_liner("liner.afl");
    fx_put_spec_files();
    fx_write_foil(afl_path + "single.afl");
  }
};

// A round fuselage of 20 stations, 8 m long and 1.2 m across (file feet).
void round_fuselage(veh_struct& v)
{
  const int half = ACF_BODY_POINTS / 2;
  for (int s = 0; s < ACF_BODY_SECTS; s++) {
    const float t = static_cast<float>(s) / (ACF_BODY_SECTS - 1);
    const float r = 2.0f * std::sqrt(std::sin(3.14159265f * (0.05f + 0.9f * t)));
    for (int k = 0; k < ACF_BODY_POINTS; k++) {
      const int h = k < half ? k : ACF_BODY_POINTS - 1 - k;
      const float a = 3.14159265f * static_cast<float>(h) / (half - 1);
      v.body_X[44][s][k] = (k < half ? 1.0f : -1.0f) * r * std::sin(a);
      v.body_Y[44][s][k] = r * std::cos(a);
      v.body_Z[44][s][k] = -2.0f + 26.0f * t;
    }
  }
}

// In the air at 1000 m, flying north at v_msc, in still air.
void in_flight(float v_msc)
{
  BENCH_still_air();
  flt_struct& f = flt[0];
  f.update_type = 0;
  f.dob_x = f.dob_z = 0.0;
  f.dob_y = 1000.0;
  f.vx = f.vy = 0.0f;
  f.vz = -v_msc;
  f.vz_air_on_acf = v_msc;
  f.psi = f.the = f.phi = 0.0f;
  init_quaternion(0, 0, 0, f.q);
  f.cos_psi = f.cos_the = f.cos_phi = f.cos_alph = f.cos_beta = 1.0f;
  f.CONT_thro_ref[0] = 0.7f;
}

void fly(benchmark::State& state, float v_msc)
{
  in_flight(v_msc);
  BENCH_fly_frames(state);
}

void BM_FrameLightSingle(benchmark::State& state)
{
  static install_folder folder;
  fx_make_aircraft(0, "Single.acf", "single.afl");
  veh[0].prop_gear_rat[0] = 1.0f;
  veh[0].rotor_mi_rat = 1.0f;  // blades with mass: the engine model divides by the propeller's inertia
  round_fuselage(veh[0]);
  write_slot(0);
  if (load_plane(0) != 1) state.SkipWithError("the light single did not load");
  fly(state, 55.0f);
}
BENCHMARK(BM_FrameLightSingle)->Unit(benchmark::kMicrosecond);

void BM_FrameDefaultAirliner(benchmark::State& state)
{
  static install_folder folder;
  std::memset(veh[0].path, 0, sizeof(veh[0].path));  // the default aircraft
  load_plane(0);
  fly(state, 120.0f);
}
BENCHMARK(BM_FrameDefaultAirliner)->Unit(benchmark::kMicrosecond);

}  // namespace
