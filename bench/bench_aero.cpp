// Element aerodynamics per force evaluation: one wing element's force (four
// distinct airfoil tables looked up and blended, every correction on), and the
// full pass over the 36 lifting parts of 10 elements each, alone and in one
// stage's scope of airfoil names; the part test over every part, the table
// of present parts taken afresh and inside the build-up's parts scope; and
// the whole wing stage of a wing and tail that sheds downwash, in still air
// and blown by two propellers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "FLTCALC_aero.h"
#include "FLTCALC_local.h"
#include "FLTUTIL_wind.h"
#include "HL_DATAOUT.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "INITNAV.h"

namespace {

constexpr int FIRST_WING_PART = 8;
constexpr int LAST_LIFT_PART = 43;
constexpr int FIRST_TAIL_PART = 16;  // of the wing stage below
constexpr int LAST_WING_PART = 19;

// Four synthetic tables per part, thin-airfoil lift with a stall-free drag
// polar, so every lookup reads real numbers.
void fill_tables(airfoil_struct& a)
{
  for (int RT = 0; RT < AFL_ENDS; ++RT) {
    for (int Re = 0; Re < AFL_RE; ++Re) {
      a.re_num[RT][Re] = Re == 0 ? 1.0f : 6.0f;
      a.clM[RT][Re] = 0.1f + 0.005f * static_cast<float>(RT + Re);
      a.clB[RT][Re] = 0.2f;
      for (int i = 0; i < AFL_ALPHAS; ++i) {
        const float alpha = i < 160 ? static_cast<float>(i - 180)
                            : i <= 560 ? static_cast<float>(i - 360) * 0.1f
                                       : static_cast<float>(i - 540);
        a.cl[RT][Re][i] = a.clM[RT][Re] * alpha + a.clB[RT][Re];
        a.cd[RT][Re][i] = 0.008f + 0.0001f * alpha * alpha;
        a.cm[RT][Re][i] = -0.05f;
      }
    }
    a.t_rat[RT] = 0.12f;
    a.mach_div[RT] = 0.72f;
  }
}

void set_up_wings()
{
  MACIBM_init_records("/tmp/Zephon");
  set_planet_specs(0);
  con.lcl_a = 340.0f;
  con.lcl_r_met = 1.225f;
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  f.frame_ice = 0.05f;
  f.beta = 3.0f;
  for (int en = FIRST_WING_PART; en <= LAST_LIFT_PART; ++en) {
    fill_tables(v.afl[en]);
    std::snprintf(v.Rafl0[en], ACF_AFL_NAME_DIM, "%s", "root_low.afl");
    std::snprintf(v.Rafl1[en], ACF_AFL_NAME_DIM, "%s", "root_high.afl");
    std::snprintf(v.Tafl0[en], ACF_AFL_NAME_DIM, "%s", "tip_low.afl");
    std::snprintf(v.Tafl1[en], ACF_AFL_NAME_DIM, "%s", "tip_high.afl");
    v.els[en] = ACF_ELEMS;
    v.al_D_al0[en] = 0.85f;
    v.cl_D_cl0[en] = 0.93f;
    v.cm_D_cm0[en] = 1.0f;
    v.delta_fac[en] = 0.1f;
    v.alpha_max[en] = 16.0f;
    v.slat_effect[en] = 1.2f;
    v.AR[en] = 8.0f;
    v.e[en] = 0.9f;
    v.dihednow[en] = 5.0f;
    f.Q_centroid_MULT[en][0] = 1.0f;
    f.CL_grndeffect[en] = 1.1f;
    f.CD_grndeffect[en] = 0.9f;
    for (int el = 0; el < ACF_ELEMS; ++el) {
      v.s[en][el] = 1.2f;
      v.mac[en][el] = 1.5f;
      v.slat[en][el] = el > 5;
      f.alpha_el[en][el][0] = -4.0f + 0.9f * static_cast<float>(el);
      f.v_el[en][el][0] = 60.0f + static_cast<float>(en);
      f.del_dir[en][el][0] = 2.0f;
    }
  }
  f.slat_rat = 0.5f;
}

void BM_OneElementForce(benchmark::State& state)
{
  set_up_wings();
  float lift = 0.0f;
  float drag = 0.0f;
  float momt = 0.0f;
  for (auto _ : state) {
    const float cl = F_el_force(0.02f, 0.001f, -0.005f, &lift, &drag, &momt, FIRST_WING_PART, 4, 0);
    benchmark::DoNotOptimize(cl);
    benchmark::DoNotOptimize(lift);
    benchmark::DoNotOptimize(drag);
  }
}
BENCHMARK(BM_OneElementForce);

void BM_AllLiftingElements360(benchmark::State& state)
{
  set_up_wings();
  for (auto _ : state) {
    float lift_sum = 0.0f;
    for (int en = FIRST_WING_PART; en <= LAST_LIFT_PART; ++en) {
      for (int el = 0; el < ACF_ELEMS; ++el) {
        float lift = 0.0f;
        float drag = 0.0f;
        float momt = 0.0f;
        F_el_force(0.0f, 0.0f, 0.0f, &lift, &drag, &momt, en, el, 0);
        lift_sum += lift;
      }
    }
    benchmark::DoNotOptimize(lift_sum);
  }
  state.SetItemsProcessed(state.iterations() * (LAST_LIFT_PART - FIRST_WING_PART + 1) * ACF_ELEMS);
}
BENCHMARK(BM_AllLiftingElements360);

// The same pass inside one stage's scope, as the wing stage runs it: each
// part's four airfoil names compared once, not once per element. Losing the
// scope, or comparing inside it again, shows as the gap to the pass above.
void BM_AllLiftingElements360InOneScope(benchmark::State& state)
{
  set_up_wings();
  for (auto _ : state) {
    const FLT_foil_names_scope foils;
    float lift_sum = 0.0f;
    for (int en = FIRST_WING_PART; en <= LAST_LIFT_PART; ++en) {
      for (int el = 0; el < ACF_ELEMS; ++el) {
        float lift = 0.0f;
        float drag = 0.0f;
        float momt = 0.0f;
        F_el_force(0.0f, 0.0f, 0.0f, &lift, &drag, &momt, en, el, 0);
        lift_sum += lift;
      }
    }
    benchmark::DoNotOptimize(lift_sum);
  }
  state.SetItemsProcessed(state.iterations() * (LAST_LIFT_PART - FIRST_WING_PART + 1) * ACF_ELEMS);
}
BENCHMARK(BM_AllLiftingElements360InOneScope);

// A twin with four wings: the part test over every part, one call each, and
// the table the force stages take once per call in its place. The test runs
// once per element per propeller in the wing stage: an out-of-line range test
// or a slower part test shows in the first.
void set_up_twin()
{
  set_up_wings();
  veh_struct& v = veh[0];
  v.num_engines = v.num_thrustpoints = 2;
  v.engn_type[0] = v.engn_type[1] = 1;
  for (int en = 0; en < ACF_PARTS; ++en) v.part_eq[en] = en >= FIRST_WING_PART && en < FIRST_WING_PART + 4;
}

void BM_PartTestEveryPart(benchmark::State& state)
{
  set_up_twin();
  for (auto _ : state) {
    int n = 0;
    for (int en = 0; en < ACF_PARTS; ++en) n += have_this_part(0, en, PART_KIND_DISC);
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * ACF_PARTS);
}
BENCHMARK(BM_PartTestEveryPart);

void BM_PresentPartsTable(benchmark::State& state)
{
  set_up_twin();
  for (auto _ : state) {
    const part_table t = present_parts();
    benchmark::DoNotOptimize(t.here[FIRST_WING_PART]);
  }
}
BENCHMARK(BM_PresentPartsTable);

// Inside the scope the build-up opens for each call, every stage's table is
// the one taken when it opened: a stage that tests every part again shows as
// the figure of the table above.
void BM_PresentPartsInTheBuildUpsScope(benchmark::State& state)
{
  set_up_twin();
  const FLT_parts_scope parts;
  for (auto _ : state) {
    const part_table t = present_parts();
    benchmark::DoNotOptimize(t.here[FIRST_WING_PART]);
  }
}
BENCHMARK(BM_PresentPartsInTheBuildUpsScope);

// The wing stage of twelve wings, stabilisers and fins of ten elements, the
// four tail parts in the downwash of the eight wing parts along their whole
// span: every element of every present part, then the downwash for the next
// call. The downwash pass runs over every pair of wings and every element; a
// turn between two wings taken per element again shows here.
void set_up_wing_stage()
{
  set_up_wings();
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  for (int en = 0; en < ACF_PARTS; ++en) v.part_eq[en] = en >= FIRST_WING_PART && en <= LAST_WING_PART;
  for (int en = FIRST_WING_PART; en <= LAST_WING_PART; ++en) {
    v.element_len[en] = 0.5f;
    v.lat_sign[en] = en % 2 ? 1.0f : -1.0f;
    v.is_left[en] = en % 2 == 0;
    v.Zarm[en] = en < FIRST_TAIL_PART ? 0.0f : 5.0f;
    v.spec_wash[en] = en < FIRST_TAIL_PART ? 2.0f : 0.0f;
    v.dihednow[en] = en < FIRST_TAIL_PART ? 5.0f : 0.0f;
    f.cos_act_dihed[en] = std::cos(v.dihednow[en] * con.degtorad);
    f.sin_act_dihed[en] = std::sin(v.dihednow[en] * con.degtorad);
    f.cos_act_sweep[en] = 1.0f;
    f.sin_act_sweep[en] = 0.0f;
    for (int el = 0; el < ACF_ELEMS; ++el) {
      v.incidence[en][el] = 2.0f;
      for (int src = FIRST_WING_PART; src < FIRST_TAIL_PART; ++src)
        v.in_downwash[en][src][el] = en >= FIRST_TAIL_PART;
    }
  }
  f.vz = -60.0f;
  f.Mach = 0.18f;
  ret_wind_spds_acf(0.0f, 0.0f, 0.0f, &f.vx_air_on_acf, &f.vy_air_on_acf, &f.vz_air_on_acf, 0);
}

void time_wing_stage(benchmark::State& state)
{
  flt_struct& f = flt[0];
  for (auto _ : state) {
    f.faxil_aero_acf = f.fside_aero_acf = f.fnrml_aero_acf = 0.0f;
    f.L = f.M = f.N = 0.0f;
    for (float& x : f.nrml_force_path) x = 0.0f;
    for (float& x : f.axil_force_path) x = 0.0f;
    add_wing_element_forces();
    benchmark::DoNotOptimize(f.downwash_deg[FIRST_TAIL_PART][0]);
  }
  state.SetItemsProcessed(state.iterations() * (LAST_WING_PART - FIRST_WING_PART + 1) * ACF_ELEMS);
}

void BM_WingStageWithDownwash(benchmark::State& state)
{
  set_up_wing_stage();
  time_wing_stage(state);
}
BENCHMARK(BM_WingStageWithDownwash);

// The same stage behind two canted propellers, one ahead of each wing root,
// whose wash is tested against every element: the wash of each disc is
// worked out once for the stage; taken per element again it shows here.
void BM_WingStageBlownByTwoPropellers(benchmark::State& state)
{
  set_up_wing_stage();
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.num_engines = v.num_thrustpoints = 2;
  for (int k = 0; k < 2; ++k) {
    v.engn_type[k] = 1;
    v.prop_type[k] = 0;
    v.prop_dir[k] = k == 0 ? 1.0f : -1.0f;
    v.semilen_SEG[k] = 1.0f;
    f.POINT_DVinc[k] = 12.0f;
    f.POINT_side_wash[k] = 1.5f;
    f.side_disc_cant_cyclic[k] = k == 0 ? 2.0f : -2.0f;
    f.vert_disc_cant_cyclic[k] = -3.0f;
    f.POINT_XYZ[k][0] = k == 0 ? -1.5f : 1.5f;
    f.POINT_XYZ[k][1] = 0.0f;
    f.POINT_XYZ[k][2] = -2.0f;
  }
  time_wing_stage(state);
}
BENCHMARK(BM_WingStageBlownByTwoPropellers);

}  // namespace
