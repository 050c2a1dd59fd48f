// One full-physics frame of the default aircraft as the content generator
// builds them, engines running: the light single and the airliner, each in
// cruise; and a frame of ten aircraft (the user's airliner under full physics
// and nine default aircraft as traffic).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "HL_DRPLANE_defs.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "INITNAV_region.h"
#include "HL_TYPES_region.h"
#include "INITPLN.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "PROPEL.h"
#include "SCN_VECTORS_quat.h"
#include "cg.h"
#include "cg_aircraft_table.h"
#include "cg_instruments.h"
#include "integ_acf.h"
#include "bench_fly_loop.h"
#include "bench_install.h"
#include "liner_fixture.h"

namespace {

// A temporary install folder with the generator's airfoils.
struct install_folder : bench_install {
  install_folder() : bench_install("default")
  {
    std::string err;
    if (!CG_write_airfoils(dir, ZN_BENCH_POLARS, &err)) {
      std::fprintf(stderr, "airfoils: %s\n", err.c_str());
      std::abort();
    }
    start_records();
    set_part_names();
    if (!CG_write_specs(dir + "Resources/bitmaps", &err)) {
      std::fprintf(stderr, "spec files: %s\n", err.c_str());
      std::abort();
    }
  }
};

const cg_aircraft_struct& entry(const char* file)
{
  for (int k = 0; k < cg_aircraft_count; ++k) {
    const std::string rel = cg_aircraft[k].rel_path;
    if (rel.size() >= std::strlen(file) && rel.compare(rel.size() - std::strlen(file), std::string::npos, file) == 0)
      return cg_aircraft[k];
  }
  std::abort();
}

// Builds, writes and loads the aircraft into slot p.
void load(const cg_aircraft_struct& a, int p)
{
  CG_build_aircraft(a, p);
  std::filesystem::create_directories(std::filesystem::path(native_path(veh[p].path)).parent_path());
  IO_acf(1, p, 1);
  const std::string path = veh[p].path;
  zero_record(veh[p]);
  std::snprintf(veh[p].path, sizeof veh[p].path, "%s", path.c_str());
  if (load_plane(p) != 1) std::abort();
}

// In the air at 1000 m, north at v_msc, still air, engines running at cruise
// power with fuel in the first tank.
void in_flight(int p, float v_msc)
{
  BENCH_still_air();
  con.lcl_T_cel = 15.0f;
  flt_struct& f = flt[p];
  f.update_type = p == 0 ? 0 : 1;
  f.dob_x = 200.0 * p;
  f.dob_z = 0.0;
  f.dob_y = 1000.0;
  // The cell hint starts afresh: one left from a run over the region would
  // have the next run walk the empty grid from it.
  f.i = f.j = 0;
  f.vx = f.vy = 0.0f;
  f.vz = -v_msc;
  f.vz_air_on_acf = v_msc;
  f.psi = f.the = f.phi = 0.0f;
  init_quaternion(0, 0, 0, f.q);
  f.cos_psi = f.cos_the = f.cos_phi = f.cos_alph = f.cos_beta = 1.0f;
  f.m_fuel[0] = 0.5f * veh[p].m_fuel_tot;
  f.gear_handle = 0;
  stg.fuel_tank_sel = 1;
  stg.battery = 1;
  stg.clutch_trq_engag = 1;
  for (float& r : stg.clutch_rat) r = 1.0f;
  for (int e = 0; e < veh[p].num_engines; ++e) {
    f.ENGN_burning_fuel[e] = 1;
    f.ENGN_burning_rat[e] = 1.0f;
    f.CONT_ignition[e] = 3;
    f.CONT_mixt[e] = 1.0f;
    f.CONT_prop_mode[e] = 1;
    f.CONT_thro_use[e] = f.CONT_thro_ref[e] = 0.75f;
    f.ENGN_N1_[e] = f.ENGN_N2_[e] = 85.0f;
    f.ENGN_tacrad[e] = 0.9f * veh[p].RSC_redline_ENGN;
    if (veh[p].prop_gear_rat[e] > 0.0f) f.POINT_tac_rad[e] = f.ENGN_tacrad[e] / veh[p].prop_gear_rat[e];
    f.ENGN_bat_volt[e] = 1.0f;
    if (p == 0) set_ptch(e, veh[p].max_pitch[e]);
  }
}

void fly(benchmark::State& state, float v_msc)
{
  in_flight(0, v_msc);
  BENCH_fly_frames(state);
}

void BM_FrameDefaultLightSingle(benchmark::State& state)
{
  static install_folder folder;
  load(entry("Cessna 172SP.acf"), 0);
  fly(state, 55.0f);
}
BENCHMARK(BM_FrameDefaultLightSingle)->Unit(benchmark::kMicrosecond);

// The same over a loaded region: the terrain grid filled with level ground,
// as in flight, so that each contact point finds its triangle at once
// rather than searching an empty grid.
void level_region()
{
  REGION_set_bounds();
  const int imax = regn_imax[0], jmax = regn_jmax[0];
  const float dx = (env.hi_x - env.lo_x) / imax, dz = (env.hi_z - env.lo_z) / jmax;
  for (int i = 0; i <= imax; ++i)
    for (int j = 0; j <= jmax; ++j) {
      planexyz[i][j][0] = env.lo_x + dx * i;
      planexyz[i][j][1] = 0.0f;
      planexyz[i][j][2] = env.hi_z - dz * j;
      landuse[i][j] = 4;
    }
}

// The aircraft of the file flown at v_msc over the level region, put back to
// an empty grid afterwards; in turbulence of strength turb (0..9) and a
// 6 m/s westerly when turb is set, back to still air afterwards.
void fly_over_region(benchmark::State& state, const char* file, float v_msc, float turb = 0.0f)
{
  load(entry(file), 0);
  in_flight(0, v_msc);
  level_region();
  flt[0].i = flt[0].j = 0;
  atm.now_turb_inc = turb;
  atm.wind_X_msc = turb > 0.0f ? 6.0f : 0.0f;
  fly(state, v_msc);
  atm.now_turb_inc = 0.0f;
  atm.wind_X_msc = 0.0f;
  std::memset(planexyz, 0, sizeof planexyz);
  std::memset(landuse, 0, sizeof landuse);
}

void BM_FrameDefaultLightSingleOverRegion(benchmark::State& state)
{
  static install_folder folder;
  fly_over_region(state, "Cessna 172SP.acf", 55.0f);
}
BENCHMARK(BM_FrameDefaultLightSingleOverRegion)->Unit(benchmark::kMicrosecond);

// The same in moderate turbulence: every element and blade then meets its
// own air, each query taking the field's nine sines.
void BM_FrameDefaultLightSingleOverRegionTurbulent(benchmark::State& state)
{
  static install_folder folder;
  fly_over_region(state, "Cessna 172SP.acf", 55.0f, 3.0f);
}
BENCHMARK(BM_FrameDefaultLightSingleOverRegionTurbulent)->Unit(benchmark::kMicrosecond);

void BM_FrameDefaultAirliner(benchmark::State& state)
{
  static install_folder folder;
  load(entry("United-Air.acf"), 0);
  fly(state, 130.0f);
}
BENCHMARK(BM_FrameDefaultAirliner)->Unit(benchmark::kMicrosecond);

// Over the loaded region, as in flight: without it every contact point of
// the airliner's bodies walks an empty grid from one end to the other.
void BM_FrameDefaultAirlinerOverRegion(benchmark::State& state)
{
  static install_folder folder;
  fly_over_region(state, "United-Air.acf", 130.0f);
}
BENCHMARK(BM_FrameDefaultAirlinerOverRegion)->Unit(benchmark::kMicrosecond);

// The frame step's aircraft loop: the user's airliner under full physics and
// nine default aircraft flying as traffic; over an empty grid, and over the
// loaded region.
void ten_aircraft(benchmark::State& state, bool region)
{
  static install_folder folder;
  const int slots = ACF_SLOTS < 10 ? ACF_SLOTS : 10;
  stg.numacf = slots;
  load(entry("United-Air.acf"), 0);
  for (int p = 1; p < slots; ++p) load(cg_aircraft[p % cg_aircraft_count], p);
  for (int p = slots - 1; p >= 0; --p) in_flight(p, p == 0 ? 130.0f : 70.0f);
  if (region) {
    level_region();
    for (int p = 0; p < slots; ++p) flt[p].i = flt[p].j = 0;
  }
  update_def_angles(0);
  std::vector<flt_struct> start(flt, flt + slots);
  int n = 0;
  for (auto _ : state) {
    if (++n == 500) {
      std::copy(start.begin(), start.end(), flt);
      n = 0;
    }
    update_def_angles(0);
    for (int p = slots - 1; p >= 0; --p) PLANE_math_in_flight(p);
    BENCH_keep(flt[0].dob_y);
  }
  if (region) {
    std::memset(planexyz, 0, sizeof planexyz);
    std::memset(landuse, 0, sizeof landuse);
  }
}

void BM_FrameTenDefaultAircraft(benchmark::State& state) { ten_aircraft(state, false); }
BENCHMARK(BM_FrameTenDefaultAircraft)->Unit(benchmark::kMicrosecond);

void BM_FrameTenDefaultAircraftOverRegion(benchmark::State& state) { ten_aircraft(state, true); }
BENCHMARK(BM_FrameTenDefaultAircraftOverRegion)->Unit(benchmark::kMicrosecond);

}  // namespace
