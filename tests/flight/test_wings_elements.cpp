// The wing-element loop on a few synthetic parts: where each element pushes,
// the flow it meets in sideslip, propeller wash and swirl, blown flaps, the
// downwash it sheds, and the dynamic-pressure centroid.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "FLTCALC.h"
#include "FLTCALC_aero.h"
#include "FLTCALC_local.h"
#include "FLTUTIL_wind.h"
#include "HL_TYPES.h"
#include "test_aero_fixture.h"

namespace {

constexpr int WING_L = 8;
constexpr int WING_R = 9;
constexpr int STAB_R = 17;
constexpr int FIN = 18;
constexpr float V = 50.0f;

class WingLoop : public AeroTest {
protected:
  void SetUp() override
  {
    AeroTest::SetUp();
    wfs = {};
    foil_shape lin;
    lin.index_coded = 0;
    lin.clB = 0.0f;
    lin.cm = -0.03f;
    for (int en : {WING_L, WING_R, STAB_R, FIN}) use_one_foil(en, lin);
    // Two wing halves of two elements, 1.2 m long, 3 degrees of dihedral,
    // roots 0.5 m either side, 0.3 m ahead of the centre of gravity and 0.2
    // m below it.
    for (int en : {WING_L, WING_R}) part(en, 3.0f, en == WING_L ? -0.5f : 0.5f, -0.2f, -0.3f);
    flt[0].vz = -V;  // north, level
    air();
  }
  static void part(int en, float dihed, float x, float y, float z)
  {
    veh_struct& v = veh[0];
    flt_struct& f = flt[0];
    v.part_eq[en] = 1;
    v.els[en] = 2;
    v.element_len[en] = 1.2f;
    v.Xarm[en] = x;
    v.Yarm[en] = y;
    v.Zarm[en] = z;
    v.is_left[en] = x < 0.0f;
    v.lat_sign[en] = x < 0.0f ? -1.0f : 1.0f;
    v.dihednow[en] = dihed;
    f.cos_act_dihed[en] = std::cos(dihed * con.degtorad);
    f.sin_act_dihed[en] = std::sin(dihed * con.degtorad);
    f.cos_act_sweep[en] = 1.0f;
    f.sin_act_sweep[en] = 0.0f;
  }
  // The centre of the right wing's element 0: x = 0.5 + 0.6 cos 3, y = -0.2
  // + 0.6 sin 3.
  static std::pair<float, float> element_centre()
  {
    const flt_struct& f = flt[0];
    return {0.5f + 0.6f * f.cos_act_dihed[WING_R], -0.2f + 0.6f * f.sin_act_dihed[WING_R]};
  }
  // One propeller of 1 m radius with 12 m/s of wash, its hub 2 m ahead of the
  // right wing's element 0 and hub_dx inboard of the element's centre.
  static void one_propeller(float hub_dx)
  {
    veh_struct& v = veh[0];
    flt_struct& f = flt[0];
    v.num_engines = v.num_thrustpoints = 1;
    v.engn_type[0] = 0;
    v.prop_type[0] = 0;
    v.semilen_SEG[0] = 1.0f;
    f.POINT_DVinc[0] = 12.0f;
    const auto [x0, y0] = element_centre();
    f.POINT_XYZ[0][0] = x0 - hub_dx;
    f.POINT_XYZ[0][1] = y0;
    f.POINT_XYZ[0][2] = -2.0f;
  }
  static void air()
  {
    flt_struct& f = flt[0];
    ret_wind_spds_acf(0.0f, 0.0f, 0.0f, &f.vx_air_on_acf, &f.vy_air_on_acf, &f.vz_air_on_acf, 0);
  }
  static void run()
  {
    flt_struct& f = flt[0];
    f.faxil_aero_acf = f.fside_aero_acf = f.fnrml_aero_acf = 0.0f;
    f.L = f.M = f.N = 0.0f;
    for (float& x : f.nrml_force_path) x = 0.0f;
    add_wing_element_forces();
  }
};

// Level and symmetric, the two halves lift alike: no roll, no yaw; the lift
// acts at the elements' centres and the sections' nose-down moment adds.
TEST_F(WingLoop, SymmetricWingLiftsWhereItsElementsAre)
{
  veh_struct& v = veh[0];
  v.incidence[WING_L][0] = v.incidence[WING_L][1] = 4.0f;
  v.incidence[WING_R][0] = v.incidence[WING_R][1] = 4.0f;
  run();
  const flt_struct& f = flt[0];
  EXPECT_GT(f.nrml_force_path[WING_L], 0.0f);
  EXPECT_FLOAT_EQ(f.nrml_force_path[WING_L], f.nrml_force_path[WING_R]);
  EXPECT_NEAR(f.L, 0.0f, 1e-2f);
  EXPECT_NEAR(f.N, 0.0f, 1e-2f);
  EXPECT_NEAR(f.fside_aero_acf, 0.0f, 1e-3f);
  EXPECT_NEAR(f.v_el[WING_R][1][0], V, 1e-3f);
  EXPECT_NEAR(f.alpha_el[WING_R][1][0], 4.0f, 1e-4f);
  EXPECT_NEAR(f.del_dir[WING_R][1][0], 0.0f, 1e-4f);  // the element's flow is the path's

  // Each element's lift, its moment arm and the section moment: the pitching
  // moment is the sum of minus lift times arm aft, drag times arm up, and
  // the sections' moments turned by the dihedral.
  float M = 0.0f;
  for (int en : {WING_L, WING_R}) {
    for (int el = 0; el < 2; ++el) {
      float lift, drag, momt;
      F_el_force(0.0f, 0.0f, 0.0f, &lift, &drag, &momt, en, el, 0);
      const float t = (el + 0.5f) * 1.2f;
      const float y = t * f.sin_act_dihed[en] - 0.2f;
      const float fn = lift * f.cos_act_dihed[en];
      M += -fn * -0.3f + drag * y + momt * f.cos_act_dihed[en];
      EXPECT_LT(momt, 0.0f);
    }
  }
  EXPECT_NEAR(f.M, M, 1e-3f * std::fabs(M));
  EXPECT_GT(f.M, 0.0f);  // lift ahead of the centre of gravity
}

// Air moving across from left to right meets the left (windward) half at a
// higher angle: dihedral rolls the aircraft away from it; a fin behind the
// centre of gravity is pushed downwind, swinging the nose into the wind.
TEST_F(WingLoop, SideslipRollsWithDihedralAndYawsWithTheFin)
{
  part(FIN, 90.0f, 0.0f, 0.5f, 4.0f);
  veh[0].lat_sign[FIN] = 1.0f;
  veh[0].is_left[FIN] = 0;
  flt[0].vx = -4.0f;  // drifting left: the air crosses from the left
  air();
  run();
  const flt_struct& f = flt[0];
  EXPECT_GT(f.alpha_el[WING_L][0][0], f.alpha_el[WING_R][0][0]);
  EXPECT_GT(f.L, 0.0f);
  EXPECT_LT(f.alpha_el[FIN][0][0], 0.0f);
  EXPECT_GT(f.fside_aero_acf, 0.0f);
  EXPECT_LT(f.N, 0.0f);
  // A fin's section moment is a yawing moment, nose right for a nose-down
  // section on the right side.
  flt[0].vx = 0.0f;
  air();
  veh[0].part_eq[WING_L] = veh[0].part_eq[WING_R] = 0;
  run();
  EXPECT_GT(f.N, 0.0f);
  EXPECT_GT(f.M, 0.0f);  // its drag, above the centre of gravity, lifts the nose
}

// The wash of a propeller: full speed within three quarters of its radius,
// none at the radius, none from a tail rotor or a still disc; a hub right on
// an element's centre adds nothing rather than a NaN.
TEST_F(WingLoop, PropellerWashOnTheElements)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  one_propeller(0.0f);
  v.prop_dir[0] = 1.0f;
  const auto [x0, y0] = element_centre();
  struct Case {
    const char* what;
    float hub_dx;  // hub beside the element, m
    int prop_type;
    float dv;
    float added;
  } cases[] = {
      {"inside three quarters", 0.75f, 0, 12.0f, 12.0f},
      {"seven eighths", 0.875f, 0, 12.0f, 9.0f},
      {"just inside the tip: half", 0.999f, 0, 12.0f, 6.024f},
      {"at the tip: none", 1.0f, 0, 12.0f, 0.0f},
      {"tail rotor", 0.2f, 5, 12.0f, 0.0f},
      {"no-wash kind", 0.2f, 6, 12.0f, 0.0f},
      {"a still disc", 0.2f, 0, 0.01f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    v.prop_type[0] = c.prop_type;
    f.POINT_DVinc[0] = c.dv;
    f.POINT_XYZ[0][0] = x0 - c.hub_dx;
    f.POINT_XYZ[0][1] = y0;
    f.POINT_XYZ[0][2] = -2.0f;  // ahead of the wing
    run();
    // The wash runs along the flow, so it adds to the element's axial speed.
    EXPECT_NEAR(f.v_el[WING_R][0][0], V + c.added, 0.02f);
  }
  // The hub on the element's centre.
  v.prop_type[0] = 0;
  f.POINT_DVinc[0] = 12.0f;
  f.POINT_XYZ[0][0] = x0;
  f.POINT_XYZ[0][1] = y0;
  f.POINT_XYZ[0][2] = -0.3f;
  run();
  EXPECT_TRUE(std::isfinite(f.v_el[WING_R][0][0]));
  EXPECT_TRUE(std::isfinite(f.M));
  EXPECT_NEAR(f.v_el[WING_R][0][0], V, 0.02f);
}

// The stage takes the parts present afresh at each call: an engine that
// separates between two calls takes its wash with it at the next, and comes
// back with it when repaired.
TEST_F(WingLoop, SeparatedEngineWashesNoMoreAtTheNextCall)
{
  flt_struct& f = flt[0];
  one_propeller(0.5f);
  const int separation = 62;  // engine 0's failure slot
  for (const auto& [failed, added] : {std::pair{false, 12.0f}, {true, 0.0f}, {false, 12.0f}}) {
    SCOPED_TRACE(failed ? "separated" : "attached");
    f.fail_stat[separation] = failed ? FLT_FAIL_FAILED : 0;
    run();
    EXPECT_NEAR(f.v_el[WING_R][0][0], V + added, 0.02f);
  }
  f.fail_stat[separation] = 0;
}

// Blown flaps take the propeller's speed times throttle, but never in
// reverse.
TEST_F(WingLoop, BlownFlaps)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.flap[WING_R][0] = 1;
  v.blown_flap_add_speed = 20.0f;
  f.blown_flap_engage_rat = 0.5f;
  f.CONT_thro_use[0] = 0.8f;
  run();
  EXPECT_NEAR(f.v_el[WING_R][0][0], V + 8.0f, 1e-3f);
  EXPECT_NEAR(f.v_el[WING_R][1][0], V, 1e-3f);  // no flap there
  f.CONT_prop_mode[0] = 3;
  run();
  EXPECT_NEAR(f.v_el[WING_R][0][0], V, 1e-3f);
}

// A wing ahead sheds downwash onto the stabiliser for the next call, not
// this one; at Mach 1 there is none; a stalled wing's downwash flickers.
TEST_F(WingLoop, DownwashLagsOneCall)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  part(STAB_R, 0.0f, 0.3f, 0.4f, 4.0f);
  v.spec_wash[WING_L] = 2.0f;
  v.spec_wash[WING_R] = 3.0f;
  v.in_downwash[STAB_R][WING_L][0] = 1;
  v.in_downwash[STAB_R][WING_R][0] = 1;
  v.dihednow[STAB_R] = 0.0f;
  v.incidence[WING_L][0] = v.incidence[WING_L][1] = 5.0f;
  v.incidence[WING_R][0] = v.incidence[WING_R][1] = 5.0f;
  f.Mach = 0.2f;
  run();
  const float alpha_first = f.alpha_el[STAB_R][0][0];
  EXPECT_NEAR(alpha_first, 0.0f, 1e-4f);
  // What the wings shed: each element's lift coefficient times the part's
  // strength over its elements, summed, turned by the dihedral difference.
  float shed = 0.0f;
  for (int en : {WING_L, WING_R}) {
    for (int el = 0; el < 2; ++el) {
      float lift, drag, momt;
      const float cl = F_el_force(0.0f, 0.0f, 0.0f, &lift, &drag, &momt, en, el, 0);
      shed += cl * v.spec_wash[en] / 2.0f * std::cos(3.0f * con.degtorad);
    }
  }
  EXPECT_NEAR(f.downwash_deg[STAB_R][0], -shed, 1e-4f);
  EXPECT_EQ(f.downwash_deg[STAB_R][1], 0.0f);
  run();
  EXPECT_NEAR(f.alpha_el[STAB_R][0][0], -shed, 1e-3f);

  f.Mach = 1.0f;
  run();
  EXPECT_EQ(f.downwash_deg[STAB_R][0], 0.0f);

  // Stalled wings at a time whose flicker is nought shed nothing.
  f.Mach = 0.2f;
  mnw.totl_time = 3.14159265f / 10.0f;
  f.stalled[WING_L] = f.stalled[WING_R] = 1;
  v.incidence[WING_L][0] = v.incidence[WING_L][1] = 30.0f;
  v.incidence[WING_R][0] = v.incidence[WING_R][1] = 30.0f;
  run();
  EXPECT_NEAR(f.downwash_deg[STAB_R][0], 0.0f, 1e-3f);
}

// The dynamic-pressure centroid: mid-span or inboard keeps the whole lift,
// toward the tip less; a part without elements keeps it whole.
TEST_F(WingLoop, DynamicPressureCentroid)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  run();
  EXPECT_NEAR(f.Q_centroid_loc[WING_R][0], 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(f.Q_centroid_MULT[WING_R][0], 1.0f);
  // Rolling right, the right wing descends: its tip meets the most air.
  f.Prad = 1.0f;
  v.s[WING_R][1] = 1.0f;
  run();
  EXPECT_GT(f.Q_centroid_loc[WING_R][0], 0.5f);
  const float loc = f.Q_centroid_loc[WING_R][0];
  EXPECT_NEAR(f.Q_centroid_MULT[WING_R][0], std::sqrt(std::fmax(0.0f, 1.0f - (loc - 0.5f) / 0.5f)), 1e-5f);
  v.els[WING_L] = 0;
  run();
  EXPECT_EQ(f.Q_centroid_MULT[WING_L][0], 1.0f);
}

}  // namespace

namespace {

// The cycle dump's account of an element: where it is, the incidence it
// gains and the force it makes, under the part's name.
TEST_F(WingLoop, ElementLinesInTheCycleDump)
{
  cyc.open((dir.path() / "Zephon.out").string(), false);
  cyc.setf(std::ios::fixed, std::ios::floatfield);
  stl.text[820 + WING_R] = "Right Wing 1";
  veh[0].part_eq[WING_L] = 0;
  veh[0].els[WING_R] = 1;
  flt[0].elem_inc_inc[WING_R][0] = 1.25f;
  mnw.cyc_out = 1;
  run();
  mnw.cyc_out = 0;
  cyc.close();
  const std::string out = text_lines(dir.read("Zephon.out"));
  const std::string a5(3, '\xA5');
  EXPECT_NE(out.find(a5 + "Right Wing 1 ELEMENT # 1" + std::string(74, '\xA5') + "\n"), std::string::npos);
  EXPECT_NE(out.find("   element x=   1.10 m, pos right from CG\n"), std::string::npos);
  EXPECT_NE(out.find("   element z=  -0.30 m, pos aft   from CG\n"), std::string::npos);
  EXPECT_NE(out.find("   Incidence-change is   1.25 deg, taking us to an alpha of    1.25 deg.\n"), std::string::npos);
  EXPECT_NE(out.find(" deg (on right side) for aft="), std::string::npos);
  EXPECT_NE(out.find("After element:\n"), std::string::npos);
}

// Each element meets its own air, whatever the part before it met: the right
// half flown alone gives, bit for bit, what it gives behind the left half, in
// calm air with sideslip (every element meets the same air, the two halves
// see it swept the opposite way) and in turbulence (each element's air is
// its own).
TEST_F(WingLoop, EachElementsFlowIsItsOwnWhateverThePartBeforeIt)
{
  struct Case {
    const char* name;
    float vx;       // drift, m/s
    float trb_rat;  // turbulence strength
  };
  const Case cases[] = {{"calm, sideslip", -6.0f, 0.0f}, {"turbulence", 0.0f, 0.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    veh_struct& v = veh[0];
    v.sweepnow[WING_L] = -12.0f;  // swept back on the left, as the sign of its side has it
    v.sweepnow[WING_R] = 12.0f;
    v.incidence[WING_L][0] = v.incidence[WING_L][1] = 2.0f;
    v.incidence[WING_R][0] = 5.0f;
    v.incidence[WING_R][1] = 3.0f;
    v.part_eq[WING_L] = 1;
    wfs = {};
    wfs.trb_rat = c.trb_rat;
    wfs.totl_os_t = 0.7f;
    flt[0].vx = c.vx;
    flt[0].Prad = 0.2f;  // rolling: the halves' elements move differently
    air();
    const flt_struct start = flt[0];

    run();
    const flt_struct behind = flt[0];
    flt[0] = start;
    v.part_eq[WING_L] = 0;
    run();
    const flt_struct& alone = flt[0];
    for (int el = 0; el < 2; ++el) {
      EXPECT_EQ(alone.alpha_el[WING_R][el][0], behind.alpha_el[WING_R][el][0]) << "element " << el;
      EXPECT_EQ(alone.v_el[WING_R][el][0], behind.v_el[WING_R][el][0]) << "element " << el;
      EXPECT_EQ(alone.del_dir[WING_R][el][0], behind.del_dir[WING_R][el][0]) << "element " << el;
    }
    EXPECT_EQ(alone.nrml_force_path[WING_R], behind.nrml_force_path[WING_R]);
    EXPECT_EQ(alone.axil_force_path[WING_R], behind.axil_force_path[WING_R]);
    // The two halves did meet different air.
    EXPECT_NE(behind.alpha_el[WING_L][0][0], behind.alpha_el[WING_R][0][0]);
    flt[0] = start;
  }
}

}  // namespace
