// Ground effect: which parts can be in it, the height of their reference
// point over level ground under the aircraft's attitude, and the lift and
// induced-drag factors over height.
#include <cmath>
#include <string>

#include "FLTCALC.h"
#include "FLTCALC_local.h"
#include "HL_TYPES.h"
#include "test_aero_fixture.h"

namespace {

constexpr float DEG = 3.14159265f / 180.0f;
constexpr int LEFT_WING = 8;
constexpr int RIGHT_WING = 9;
constexpr int ROTOR = 0;

class AeroGroundEffect : public AeroTest {
protected:
  void SetUp() override
  {
    AeroTest::SetUp();
    place_slot(0, 0.0, 3.0, 0.0, 0.0f, 0.0f, 0.0f);
    flt[0].terrain_y_cg = 0.5f;
    // Both wings: ten elements of 0.5 m, root 1 m out, 0.5 m below and 0.3 m
    // aft of the centre of gravity, swept 20 and raised 5 degrees.
    for (const int en : {LEFT_WING, RIGHT_WING}) wing(en, 20.0f, 5.0f);
  }

  void wing(int en, float sweep_deg, float dihed_deg)
  {
    veh_struct& v = veh[0];
    flt_struct& f = flt[0];
    v.lat_sign[en] = en % 2 == 0 ? -1.0f : 1.0f;
    v.Xarm[en] = v.lat_sign[en] * 1.0f;
    v.Yarm[en] = -0.5f;
    v.Zarm[en] = 0.3f;
    v.els[en] = 10;
    v.element_len[en] = 0.5f;
    v.dihednow[en] = dihed_deg;
    f.cos_act_sweep[en] = std::cos(sweep_deg * DEG);
    f.sin_act_sweep[en] = std::sin(sweep_deg * DEG);
    f.cos_act_dihed[en] = std::cos(dihed_deg * DEG);
    f.sin_act_dihed[en] = std::sin(dihed_deg * DEG);
  }

  // Mid-span point of a wing set up by wing(), aircraft axes.
  void mid_span(int en, float* x, float* y, float* z) const
  {
    const flt_struct& f = flt[0];
    const float L = 2.5f;
    *x = L * f.cos_act_sweep[en] * f.cos_act_dihed[en] * veh[0].lat_sign[en] + veh[0].Xarm[en];
    *y = L * f.cos_act_sweep[en] * f.sin_act_dihed[en] + veh[0].Yarm[en];
    *z = L * f.sin_act_sweep[en] + veh[0].Zarm[en];
  }
};

TEST_F(AeroGroundEffect, SteepWingsTiltedDiscsAndBodiesSeeNoGround)
{
  const struct {
    int en;
    float dihed, vert_cant, side_cant;
    int eligible;
  } cases[] = {
      {LEFT_WING, 10.0f, 0, 0, 1},   {LEFT_WING, 50.0f, 0, 0, 0},  {LEFT_WING, -50.0f, 0, 0, 0},
      {LEFT_WING, 44.0f, 0, 0, 1},   {ROTOR, 0, 30.0f, 0.0f, 0},   {ROTOR, 0, 90.0f, 0.0f, 1},
      {ROTOR, 0, 90.0f, 50.0f, 0},   {ROTOR, 0, 90.0f, -50.0f, 0}, {ROTOR, 0, 45.0f, 0.0f, 0},
      {PART_BODY_FIRST, 0, 0, 0, 0}, {PART_GEAR_FIRST, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    if (c.en >= PART_WING_FIRST && c.en <= PART_LIFT_LAST) wing(c.en, 0.0f, c.dihed);
    if (c.en == ROTOR) {
      flt[0].vert_disc_cant_cyclic[ROTOR] = c.vert_cant;
      flt[0].side_disc_cant_cyclic[ROTOR] = c.side_cant;
      veh[0].Yarm[ROTOR] = 1.0f;
    }
    const float h = ret_ge_hgt_mtrs(c.en);
    if (c.eligible) EXPECT_GT(h, 0.0f) << c.en << " " << c.dihed << " " << c.vert_cant << " " << c.side_cant;
    else EXPECT_EQ(h, 0.0f) << c.en << " " << c.dihed << " " << c.vert_cant << " " << c.side_cant;
  }
  // A rotor's reference point is its hub: 1 m up, aircraft 2.5 m over ground.
  flt[0].vert_disc_cant_cyclic[ROTOR] = 90.0f;
  flt[0].side_disc_cant_cyclic[ROTOR] = 0.0f;
  EXPECT_NEAR(ret_ge_hgt_mtrs(ROTOR), 3.5f, 1e-5f);
}

TEST_F(AeroGroundEffect, HeightIsTheMidSpanPointOverLevelGroundUnderTheAttitude)
{
  const struct {
    float psi, the, phi;
  } attitudes[] = {{0, 0, 0}, {0, 0, 10}, {0, 0, -10}, {0, 8, 0}, {0, -8, 0}, {135, 0, 0}, {135, 8, 10}};
  for (const auto& a : attitudes) {
    place_slot(0, 0.0, 3.0, 0.0, a.psi, a.the, a.phi);
    for (const int en : {LEFT_WING, RIGHT_WING}) {
      float x = 0.0f;
      float y = 0.0f;
      float z = 0.0f;
      mid_span(en, &x, &y, &z);
      // Height in the world: the heading turns about the vertical and changes
      // nothing; pitch nose up lowers aft points, roll right wing down lowers
      // points to the right.
      const float sp = std::sin(a.phi * DEG);
      const float cp = std::cos(a.phi * DEG);
      const float st = std::sin(a.the * DEG);
      const float ct = std::cos(a.the * DEG);
      const float y_rolled = y * cp - x * sp;
      const float y_world = y_rolled * ct - z * st;
      EXPECT_NEAR(ret_ge_hgt_mtrs(en), 3.0f - 0.5f + y_world, 1e-4f)
          << en << " " << a.psi << " " << a.the << " " << a.phi;
    }
  }
  // Roll right wing down: the right wing nearer the ground than the left.
  place_slot(0, 0.0, 3.0, 0.0, 0.0f, 0.0f, 10.0f);
  EXPECT_LT(ret_ge_hgt_mtrs(RIGHT_WING), ret_ge_hgt_mtrs(LEFT_WING));
}

TEST_F(AeroGroundEffect, LiftFactorFallsToOneAtAChordAndDragFactorRisesToOneAtASpan)
{
  const int en = LEFT_WING;
  const float chord = veh[0].average_MAC[en];       // 1 m
  const float span = 2.0f * veh[0].semilen_JND[en];  // 8 m
  flt_struct& f = flt[0];
  float last_cl = 2.0f;
  float last_cd = 0.0f;
  for (float h = 0.001f; h < 30.0f * span; h *= 1.1f) {
    set_ground_effect(en, h);
    const float cl_fac = f.CL_grndeffect[en];
    const float cd_fac = f.CD_grndeffect[en];
    EXPECT_LE(cl_fac, last_cl) << h;
    EXPECT_GE(cd_fac, last_cd) << h;
    EXPECT_GE(cl_fac, 1.0f);
    EXPECT_LE(cl_fac, 2.0f);
    EXPECT_GE(cd_fac, 0.0f);
    EXPECT_LE(cd_fac, 1.0f);
    if (h >= chord) {
      EXPECT_EQ(cl_fac, 1.0f) << h;
    }
    if (h >= span) {
      EXPECT_EQ(cd_fac, 1.0f) << h;
    }
    last_cl = cl_fac;
    last_cd = cd_fac;
  }

  const struct {
    float h, cl_fac, cd_fac;
  } cases[] = {
      {chord, 1.0f, std::pow(chord / span, 0.25f)},
      {chord / 16.0f, 1.5f, std::pow(chord / 16.0f / span, 0.25f)},
      {span / 16.0f, 2.0f - std::pow(0.5f, 0.25f), 0.5f},  // half a chord up
      {span, 1.0f, 1.0f},
      {11.0f * span, 1.0f, 1.0f},  // far up the reference length grows with height
      {0.0f, 1.0f, 1.0f},          // on the ground
      {-1.0f, 1.0f, 1.0f},         // below it
  };
  for (const auto& c : cases) {
    f.CL_grndeffect[en] = 7.0f;
    f.CD_grndeffect[en] = 7.0f;
    set_ground_effect(en, c.h);
    EXPECT_NEAR(f.CL_grndeffect[en], c.cl_fac, 1e-5f) << c.h;
    EXPECT_NEAR(f.CD_grndeffect[en], c.cd_fac, 1e-5f) << c.h;
  }
}

TEST_F(AeroGroundEffect, BuildUpGivesLowPresentPartsTheirFactorsAndTheRestOne)
{
  veh_struct& v = veh[0];
  v.part_eq[LEFT_WING] = 1;
  v.part_eq[RIGHT_WING] = 0;  // absent: stays 1 however low
  wing(LEFT_WING, 0.0f, 0.0f);
  wing(RIGHT_WING, 0.0f, 0.0f);
  place_slot(0, 0.0, 0.75, 0.0, 0.0f, 0.0f, 0.0f);
  flt[0].terrain_y_cg = 0.0f;  // wing 0.25 m over the ground: a quarter chord
  set_vel_flight(0);
  EXPECT_NEAR(flt[0].CL_grndeffect[LEFT_WING], 2.0f - std::pow(0.25f, 0.25f), 1e-4f);
  EXPECT_NEAR(flt[0].CD_grndeffect[LEFT_WING], std::pow(0.25f / 8.0f, 0.25f), 1e-4f);
  EXPECT_EQ(flt[0].CL_grndeffect[RIGHT_WING], 1.0f);
  EXPECT_EQ(flt[0].CD_grndeffect[RIGHT_WING], 1.0f);
}

TEST_F(AeroGroundEffect, CycleDumpNamesThePartAndItsHeight)
{
  cyc.open((dir.path() / "Zephon.out").string(), false);
  cyc.setf(std::ios::fixed, std::ios::floatfield);
  stl.text[820 + LEFT_WING] = "wing 1 left";
  mnw.cyc_out = 1;
  wing(LEFT_WING, 0.0f, 0.0f);  // 0.5 m under the centre of gravity, 2.5 m over the ground
  const float h = ret_ge_hgt_mtrs(LEFT_WING);
  mnw.cyc_out = 0;
  cyc.close();
  EXPECT_NEAR(h, 2.0f, 1e-5f);
  EXPECT_EQ(text_lines(dir.read("Zephon.out")), "\nwing 1 left height above ground in meters=   2.00.\n");
}

}  // namespace
