// Propellers and rotors per frame: one full-physics frame of a helicopter, a
// piston engine driving a main rotor and a tail rotor on one linked shaft,
// 40 blade elements on each disc (10 rings at four blade positions), both
// half-period sub-steps.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <utility>

#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"
#include "SCN_VECTORS_quat.h"
#include "bench_fly_loop.h"
#include "integ_acf.h"

namespace {

// Thin-airfoil lift with a stall-free drag polar on every table.
void fill_tables(airfoil_struct& a)
{
  // Both table ends and all Reynolds rows get the same coefficients, so lift and drag here depend
  // on alpha alone.
  for (int RT = 0; RT < AFL_ENDS; ++RT) {
    for (int Re = 0; Re < AFL_RE; ++Re) {
      a.re_num[RT][Re] = Re == 0 ? 1.0f : 6.0f;
      a.clM[RT][Re] = 0.1f;
      for (int i = 0; i < AFL_ALPHAS; ++i) {
        // Alpha in degrees on an uneven grid: 1 degree steps outside, 0.1 degree steps from -20 to
        // 20. Index 159 gives -21, 160 gives -20, 360 gives 0, 560 gives 20 and 561 gives 21, so
        // the branches join without a gap or a repeat.
        const float alpha = i < 160 ? static_cast<float>(i - 180)
                            : i <= 560 ? static_cast<float>(i - 360) * 0.1f
                                       : static_cast<float>(i - 540);
        // Linear at every angle: 10 degrees gives a lift of 1.0 and a drag of 0.018.
        a.cl[RT][Re][i] = 0.1f * alpha;
        a.cd[RT][Re][i] = 0.008f + 0.0001f * alpha * alpha;
        a.cm[RT][Re][i] = 0.0f;
      }
    }
    a.t_rat[RT] = 0.12f;
    a.mach_div[RT] = 0.75f;
  }
}

// Fills slot en in both the aircraft's fixed data and its flight state, so en must be below
// num_thrustpoints for the disc to count as one of its thrust points.
void make_disc(int en, int kind, float radius, float chord, float dir, float mi, float gear, float x, float y, float z)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  fill_tables(v.afl[en]);
  v.prop_type[en] = kind;
  v.prop_dir[en] = dir;
  v.num_blades[en] = 2;
  v.els[en] = ACF_RINGS;
  v.element_len[en] = radius / ACF_RINGS;
  v.semilen_JND[en] = v.semilen_SEG[en] = radius;
  v.al_D_al0[en] = v.cl_D_cl0[en] = v.cm_D_cm0[en] = 1.0f;
  v.alpha_max[en] = 14.0f;
  v.slat_effect[en] = 1.0f;
  v.AR[en] = 20.0f;
  v.e[en] = 0.9f;
  for (int el = 0; el < ACF_RINGS; ++el) {
    const float r_in = v.element_len[en] * static_cast<float>(el);
    const float r_out = r_in + v.element_len[en];
    v.s[en][el] = chord * v.element_len[en];
    v.mac[en][el] = chord;
    // Area of the annulus between the two radii; the rings add up to discarea. With ten rings on
    // the 4.5 m rotor each is 0.45 m wide, and the innermost covers pi * 0.2025.
    v.ringarea[en][el] = con.pi * (r_out * r_out - r_in * r_in);
  }
  v.discarea[en] = con.pi * radius * radius;
  v.mi_prop_rpm[en] = mi;
  v.prop_mass[en] = 0.1f * mi;
  v.prop_gear_rat[en] = gear;
  v.Xarm[en] = f.POINT_XYZ[en][0] = x;
  v.Yarm[en] = f.POINT_XYZ[en][1] = y;
  v.Zarm[en] = f.POINT_XYZ[en][2] = z;
  f.POINT_pitch_deg_use[en] = 8.0f;
  // The 300 is the engine speed set in ENGN_tacrad[0], so the linked shaft starts in step: 300 / 9
  // = 33.3 for the main rotor and 300 / 1.6 = 187.5 for the tail rotor, a tip speed of 150 on
  // both. Change the two places together.
  f.POINT_tac_rad[en] = 300.0f / gear;
  f.CL_grndeffect[en] = f.CD_grndeffect[en] = 1.0f;
}

void set_up_helicopter()
{
  MACIBM_init_records("/tmp/Zephon");
  set_planet_specs(0);
  BENCH_still_air();
  con.lcl_P_pas = 101325.0f;
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.m_empty = 900;
  v.Jxx_unitmass = 1.6f;
  v.Jyy_unitmass = 2.5f;
  v.Jzz_unitmass = 0.9f;
  v.num_engines = 1;
  v.num_thrustpoints = 2;
  v.engn_type[0] = 1;
  v.props_linked = 1;
  v.trq_max_eng = 700;
  v.RSC_redline_ENGN = 300;
  v.RSC_idlespeed_ENGN = 90;
  v.idle_rat[0] = 1;
  v.mi_engn_rpm[0] = 0.8f;
  v.inertia_rat_prop = 1;
  v.MP_max = 29;
  v.cyclic_def_elev = 8;
  v.cyclic_def_ailn = 7;
  v.delta3 = 20;
  v.flap_arm = 0.2f;
  make_disc(0, 7, 4.5f, 0.25f, 1, 300, 9, 0, 1.6f, 0);
  make_disc(1, 5, 0.8f, 0.12f, -1, 1.5f, 1.6f, -0.3f, 0.8f, 6.5f);
  f.vert_disc_cant_cyclic[0] = 90;  // main rotor lifts
  f.side_disc_cant_cyclic[1] = 90;  // tail rotor pushes sideways
  f.ENGN_tacrad[0] = 300;
  f.ENGN_burning_fuel[0] = f.CONT_ignition[0] = 1;
  f.ENGN_burning_rat[0] = 1;
  f.CONT_mixt[0] = 1;
  f.CONT_thro_use[0] = 0.6f;
  f.FC_ptch = 0.1f;
  f.FC_roll = -0.05f;
  f.m_fuel[0] = 60;
  stg.fuel_tank_sel = 1;
  stg.clutch_trq_engag = 1;
  stg.clutch_rat[0] = 1;
  f.update_type = 0;
  f.dob_y = 1000;
  f.vz = -10;
  // Level attitude, matching the unit cosines set below.
  init_quaternion(0, 0, 0, f.q);
  f.cos_psi = f.cos_the = f.cos_phi = f.cos_alph = f.cos_beta = 1;
}

void BM_HelicopterFrame(benchmark::State& state)
{
  // Untimed, and repeated whenever the library calls this function again with a new iteration
  // count.
  set_up_helicopter();
  for (auto _ : state) {
    // Speeds and attitude carry over from one frame to the next; the loop puts back only the
    // height.
    update_with_fullsim2(0);
    // Held in place so that every frame costs the same.
    flt[0].dob_y = 1000;
    benchmark::DoNotOptimize(std::as_const(flt[0].POINT_thrust[0]));
  }
}
BENCHMARK(BM_HelicopterFrame);

}  // namespace
