// Control surfaces on a wing element: chord ratios along the span, the
// increments each kind adds, the flap lift ratio, and the interpolation the
// flap curve is built on.
#include <cmath>
#include <string>

#include "FLTCALC_aero.h"
#include "FLTUTIL_interp.h"
#include "HL_DRPLANE_crat.h"
#include "HL_TYPES.h"
#include "test_aero_fixture.h"

namespace {

constexpr float DEG = 3.14159265f / 180.0f;
constexpr float CRAT = 0.25f;
constexpr float MEAN_CLM = 0.11f;  // mean of the four tables' slopes below
constexpr int RIGHT_WING = 9;
constexpr int FIN = 18;

struct totals {
  float al, cl, cd, cm;
};

// Every surface kind on an untapered 1 m chord over the whole span of the
// part, taking a quarter of the chord; the four tables' lift slopes differ.
class AeroControls : public AeroTest {
protected:
  void SetUp() override
  {
    AeroTest::SetUp();
    const float slopes[4] = {0.08f, 0.10f, 0.12f, 0.14f};
    const char* names[4] = {"c0.afl", "c1.afl", "c2.afl", "c3.afl"};
    for (int k = 0; k < 4; ++k) {
      foil_shape s;
      s.clM = slopes[k];
      s.t_rat = 0.15f;
      s.re_num = 1.0f + static_cast<float>(k);
      write_foil(names[k], s);
    }
    veh_struct& v = veh[0];
    for (const int en : {AERO_PART, RIGHT_WING, FIN}) {
      load_foils(en, names[0], names[1], names[2], names[3]);
      v.Croot[en] = 1.0f;
      v.Ctip[en] = 1.0f;
      v.al_D_al0[en] = 0.8f;
      v.is_left[en] = en == AERO_PART ? 1 : 0;
      float* elR[] = {v.ail1_elR, v.ail2_elR, v.spo1_elR, v.spo2_elR, v.yawb_elR,
                      v.elev_elR, v.rudd_elR, v.flap_elR, v.sbrk_elR};
      float* elT[] = {v.ail1_elT, v.ail2_elT, v.spo1_elT, v.spo2_elT, v.yawb_elT,
                      v.elev_elT, v.rudd_elT, v.flap_elT, v.sbrk_elT};
      for (int k = 0; k < 9; ++k) {
        elR[k][en] = 0.0f;
        elT[k][en] = 10.0f;
      }
    }
    v.ail1_cratR = v.ail1_cratT = v.ail2_cratR = v.ail2_cratT = CRAT;
    v.spo1_cratR = v.spo1_cratT = v.spo2_cratR = v.spo2_cratT = CRAT;
    v.yawb_cratR = v.yawb_cratT = v.elev_cratR = v.elev_cratT = CRAT;
    v.rudd_cratR = v.rudd_cratT = v.flap_cratR = v.flap_cratT = CRAT;
    v.sbrk_cratR = v.sbrk_cratT = CRAT;
    v.con_smooth = 2;
    v.flap_detents = 3;
    v.flap_dn[3] = 30.0f;
    v.flap_cl = 0.9f;
    v.flap_cd = 0.05f;
    v.flap_cm = -0.1f;
  }

  totals eff(int en, int kind, float def, int is_end, totals start = {0.0f, 0.0f, 0.0f, 0.0f})
  {
    set_con_eff(en, 4, kind, def, &start.al, &start.cl, &start.cd, &start.cm, is_end);
    return start;
  }
};

void expect_totals(const totals& got, const totals& want, const std::string& what)
{
  EXPECT_NEAR(got.al, want.al, 1e-5f) << what;
  EXPECT_NEAR(got.cl, want.cl, 1e-6f) << what;
  EXPECT_NEAR(got.cd, want.cd, 1e-6f) << what;
  EXPECT_NEAR(got.cm, want.cm, 1e-6f) << what;
}

// A hinged surface (aileron, elevator, rudder) by the finite-wing factor it
// sees and the control-smoothing multiplier.
totals hinged(float def, float al_fac, float mult)
{
  const float al = -def * std::pow(CRAT, 0.9f) * mult;
  const float cl = 0.9f * (MEAN_CLM * al_fac) * al * al_fac;
  return {al, cl, 0.000015f * CRAT * def * def, -0.5f * cl};
}

TEST_F(AeroControls, NoDeflectionAddsNothingForAnyKindEvenAFailedFlap)
{
  flt[0].fail_stat[28] = FLT_FAIL_FAILED;
  flt[0].alpha_el[AERO_PART][4][0] = 8.0f;
  const totals start = {1.0f, 2.0f, 3.0f, 4.0f};
  for (int kind = -1; kind <= 9; ++kind) {
    for (const float def : {0.0f, -0.0f}) {
      expect_totals(eff(AERO_PART, kind, def, 0, start), start, "kind " + std::to_string(kind));
    }
  }
  // A kind that is no surface adds nothing at any deflection.
  expect_totals(eff(AERO_PART, 9, 10.0f, 0, start), start, "kind 9");
  expect_totals(eff(AERO_PART, -1, 10.0f, 0, start), start, "kind -1");
}

TEST_F(AeroControls, EachKindAddsItsRow)
{
  const float plate = 1.23f * CRAT * std::sin(10.0f * DEG);
  const totals spoiler_full = hinged(10.0f, 0.8f, 1.0f);
  const totals spoiler = {0.5f * spoiler_full.al, 0.5f * spoiler_full.cl, plate, -0.5f * spoiler_full.cl};
  const struct {
    int en, kind, is_end;
    totals want;
  } cases[] = {
      {AERO_PART, CON_AIL1, 1, hinged(10.0f, 0.64f, 1.0f)},  // 0.8 squared at the tip, used twice
      {AERO_PART, CON_AIL2, 1, hinged(10.0f, 0.64f, 1.0f)},
      {AERO_PART, CON_ELEV, 0, hinged(10.0f, 0.8f, 1.0f)},
      {AERO_PART, CON_RUDD, 0, hinged(10.0f, 0.8f, 1.0f)},
      {AERO_PART, CON_SPO1, 0, spoiler},
      {AERO_PART, CON_SPO2, 0, spoiler},
      {AERO_PART, CON_SBRK, 0, spoiler},                  // a speed brake on a wing acts as a spoiler
      {FIN, CON_SBRK, 0, {0.0f, 0.0f, 2.0f * plate, 0.0f}},  // split open on a fin
      {AERO_PART, CON_YAWB, 1, {0.0f, 0.0f, 2.0f * plate, 0.0f}},
  };
  for (const auto& c : cases) {
    expect_totals(eff(c.en, c.kind, 10.0f, c.is_end), c.want, "kind " + std::to_string(c.kind));
  }
  // A spoiler's moment is minus the lift it adds.
  const totals s = eff(AERO_PART, CON_SPO1, 10.0f, 0);
  EXPECT_FLOAT_EQ(s.cm, -s.cl);
  // Totals are added to, not replaced.
  const totals twice = eff(AERO_PART, CON_ELEV, 10.0f, 0, eff(AERO_PART, CON_ELEV, 10.0f, 0));
  expect_totals(twice, {2 * cases[2].want.al, 2 * cases[2].want.cl, 2 * cases[2].want.cd, 2 * cases[2].want.cm},
                "twice");
  // The opposite deflection mirrors angle, lift and moment; drag stays.
  const totals up = eff(AERO_PART, CON_ELEV, -10.0f, 0);
  expect_totals(up, {-cases[2].want.al, -cases[2].want.cl, cases[2].want.cd, -cases[2].want.cm}, "up");
}

TEST_F(AeroControls, ControlSmoothingScalesTheHingedSurfaces)
{
  const struct {
    int con_smooth;
    float mult;
  } cases[] = {{0, 0.7f}, {1, 0.85f}, {2, 1.0f}, {3, 1.5f}, {4, 1.0f}, {-1, 1.0f}};
  for (const auto& c : cases) {
    veh[0].con_smooth = c.con_smooth;
    expect_totals(eff(AERO_PART, CON_ELEV, 10.0f, 0), hinged(10.0f, 0.8f, c.mult), std::to_string(c.con_smooth));
  }
}

TEST_F(AeroControls, FlapsScaleTheFullFlapValuesByDeflection)
{
  const float lift_slope = MEAN_CLM * 0.8f;
  const float al_full = 30.0f * CRAT * CRAT;
  // Full flaps: the aircraft's full-flap values, less the camber angle's lift.
  expect_totals(eff(AERO_PART, CON_FLAP, 30.0f, 0), {al_full, 0.9f * 0.8f - al_full * lift_slope, 0.05f, -0.1f * 0.8f},
                "full");
  // Half flaps: 0.525 of 0.74 of the lift and moment, drag by the sines.
  const float al_half = 15.0f * CRAT * CRAT;
  const float rat = 0.525f / 0.74f;
  expect_totals(eff(AERO_PART, CON_FLAP, 15.0f, 0),
                {al_half, rat * 0.9f * 0.8f - al_half * lift_slope,
                 0.05f * std::sin(15.0f * DEG) / std::sin(30.0f * DEG), rat * -0.1f * 0.8f},
                "half");
}

TEST_F(AeroControls, AFailedFlapOnItsOwnSideSpoilsLiftWithAngle)
{
  flt_struct& f = flt[0];
  f.alpha_el[AERO_PART][4][0] = 8.0f;
  f.alpha_el[RIGHT_WING][4][0] = 8.0f;
  const float cl = -0.2f * CRAT * 8.0f;
  const totals failed = {0.0f, cl, 0.15f, -cl * (0.75f - 0.5f * CRAT)};
  const totals working = eff(RIGHT_WING, CON_FLAP, 30.0f, 0);
  const struct {
    int slot, en;
    int fails;
  } cases[] = {{28, AERO_PART, 1}, {28, RIGHT_WING, 0}, {29, RIGHT_WING, 1}, {29, AERO_PART, 0}};
  for (const auto& c : cases) {
    f.fail_stat[28] = f.fail_stat[29] = 0;
    f.fail_stat[c.slot] = FLT_FAIL_FAILED;
    const totals got = eff(c.en, CON_FLAP, 30.0f, 0);
    const std::string what = "slot " + std::to_string(c.slot) + " part " + std::to_string(c.en);
    expect_totals(got, c.fails ? failed : working, what);
  }
}

TEST(AeroFlapRatio, FlapLiftRatioEdges)
{
  const struct {
    float def, rat;
  } cases[] = {{0.0f, 0.0f},   {10.0f, 0.35f},  {-10.0f, -0.35f}, {20.0f, 0.7f},   {30.0f, 0.74f},
               {45.0f, 0.8f},  {60.0f, 0.86667f}, {90.0f, 1.0f},  {100.0f, 1.0f}, {-90.0f, -3.15f}};
  for (const auto& c : cases) EXPECT_NEAR(flap_cl_rat(c.def), c.rat, 1e-4f) << c.def;
}

TEST(AeroInterp, ClampedUnlessExtrapolatingAndTheMeanForEqualAbscissae)
{
  const struct {
    float x1, y1, x2, y2, x;
    int extrapolate;
    float y;
  } cases[] = {
      {0, 1, 10, 3, 5, 0, 2},     {0, 1, 10, 3, 20, 0, 3},   {0, 1, 10, 3, 20, 1, 5},  {10, 3, 0, 1, -5, 0, 1},
      {4, 2, 4, 6, 100, 0, 4},    {0, 1, 10, 3, 0, 0, 1},    {0, 1, 10, 3, 10, 0, 3},  {0, 1, 10, 3, -10, 1, -1},
      {0, 3, 10, 1, 20, 0, 1},    {0, 3, 10, 1, -20, 0, 3},  {4, 2, 4, 6, 100, 1, 4},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(interp(c.x1, c.y1, c.x2, c.y2, c.x, c.extrapolate), c.y)
        << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2 << " " << c.x << " " << c.extrapolate;
  }
}

class AeroChordRatio : public ::testing::Test {
protected:
  void SetUp() override
  {
    zero_record(veh[1]);
    veh_struct& v = veh[1];
    v.els[12] = 10;
    v.Croot[12] = 2.0f;
    v.Ctip[12] = 1.0f;
    v.flap_elR[12] = 0.0f;
    v.flap_elT[12] = 10.0f;
    v.flap_cratR = 0.2f;
    v.flap_cratT = 0.4f;
  }
  void TearDown() override { zero_record(veh[1]); }
};

TEST_F(AeroChordRatio, SurfaceChordInMetresRunsLinearlyBetweenItsEnds)
{
  veh_struct& v = veh[1];
  // Tapered 2 to 1 m, 0.2 at the root and 0.4 at the tip: 0.4 m all along.
  const struct {
    float el, crat;
  } tapered[] = {{0.0f, 0.2f}, {10.0f, 0.4f}, {5.0f, 0.4f / 1.5f}, {2.5f, 0.4f / 1.75f}, {12.0f, 0.4f / 0.8f}};
  for (const auto& c : tapered) EXPECT_NEAR(control_crat(1, 12, c.el, CON_FLAP), c.crat, 1e-5f) << c.el;

  // Equal end ratios hold at every position, inside the range and out.
  v.flap_cratT = 0.2f;
  v.flap_elR[12] = 3.0f;
  v.flap_elT[12] = 6.0f;
  for (const float el : {0.0f, 3.0f, 4.5f, 6.0f, 9.0f}) EXPECT_NEAR(control_crat(1, 12, el, CON_FLAP), 0.2f, 1e-5f) << el;

  // Untapered: a straight blend of the two ratios.
  v.Ctip[12] = 2.0f;
  v.flap_cratT = 0.4f;
  EXPECT_NEAR(control_crat(1, 12, 4.5f, CON_FLAP), 0.3f, 1e-5f);
  EXPECT_NEAR(control_crat(1, 12, 7.5f, CON_FLAP), 0.5f, 1e-5f);
}

TEST_F(AeroChordRatio, DegenerateRangesElementsAndKinds)
{
  veh_struct& v = veh[1];
  // Ends at one position: the mean of the two end chords over the chord here.
  v.flap_elR[12] = 4.0f;
  v.flap_elT[12] = 4.0f;
  const float chord4 = 2.0f - 0.4f;
  EXPECT_NEAR(control_crat(1, 12, 8.0f, CON_FLAP), (chord4 * 0.2f + chord4 * 0.4f) * 0.5f / 1.2f, 1e-5f);
  // No elements: the mean chord everywhere.
  v.els[12] = 0;
  v.flap_elR[12] = 0.0f;
  v.flap_elT[12] = 10.0f;
  EXPECT_NEAR(control_crat(1, 12, 3.0f, CON_FLAP), (0.3f + 0.3f * 0.3f) / 1.5f, 1e-5f);
  // Only kinds 0 to 8 have surfaces.
  v.els[12] = 10;
  EXPECT_EQ(control_crat(1, 12, 5.0f, 9), 0.0f);
  EXPECT_EQ(control_crat(1, 12, 5.0f, -1), 0.0f);
  // Each kind reads its own fields.
  v.rudd_elR[12] = 0.0f;
  v.rudd_elT[12] = 10.0f;
  v.rudd_cratR = v.rudd_cratT = 0.35f;
  EXPECT_NEAR(control_crat(1, 12, 5.0f, CON_RUDD), 0.35f, 1e-5f);
  // Where the element has no chord the surface takes no share of it, rather
  // than dividing by zero.
  v.Croot[12] = 0.0f;
  v.Ctip[12] = 0.0f;
  EXPECT_EQ(control_crat(1, 12, 5.0f, CON_FLAP), 0.0f);
  v.Croot[12] = 2.0f;
  v.Ctip[12] = -2.0f;  // chord through zero at mid span
  EXPECT_EQ(control_crat(1, 12, 5.0f, CON_FLAP), 0.0f);
}

}  // namespace
