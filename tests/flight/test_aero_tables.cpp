// Airfoil table lookups over the whole circle of angle of attack, and the
// blending of a part's four tables over Reynolds number and span.
#include <cmath>
#include <string>

#include "FLTCALC_aero.h"
#include "HL_TYPES.h"
#include "test_aero_fixture.h"

namespace {

constexpr float INDEX_TOL = 1e-3f;  // in table entries

class AeroTables : public AeroTest {
protected:
  // The table position (fractional entry) a lookup at alpha read from an
  // index-coded table with base 0.
  float index_read(float alpha, int el = 0)
  {
    float cl = 0.0f;
    float cd = 0.0f;
    float cm = 0.0f;
    subsonic_co_lookup(alpha, &cl, &cd, &cm, AERO_PART, 0, 0, el, 0);
    return cl / coded.step;
  }

  foil_shape coded;
};

TEST_F(AeroTables, AnglesReadTheirEntriesOverTheWholeCircle)
{
  use_one_foil(AERO_PART, coded);
  const struct {
    float alpha;
    float index;
  } cases[] = {
      {-180.0f, 0.0f},   {-179.5f, 0.5f},  {-90.0f, 90.0f},   {-20.5f, 159.5f}, {-20.0f, 160.0f},
      {-19.95f, 160.5f}, {0.0f, 360.0f},   {10.0f, 460.0f},   {19.95f, 559.5f}, {20.0f, 560.0f},
      {20.5f, 560.5f},   {90.0f, 630.0f},  {178.5f, 718.5f},  {179.0f, 719.0f}, {180.0f, 719.0f},
      {200.0f, 719.0f},  {-200.0f, 0.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(index_read(c.alpha), c.index, INDEX_TOL) << "alpha " << c.alpha;
}

TEST_F(AeroTables, TheTwentyDegreeBoundariesMeetTheSameEntryFromBothSegments)
{
  use_one_foil(AERO_PART, coded);
  // -20 falls into the fine segment (entry 160, its first), +20 into the upper
  // coarse one (entry 560, its first); each is also the neighbouring segment's
  // last entry.
  EXPECT_NEAR(index_read(-20.0f), 160.0f, INDEX_TOL);
  EXPECT_NEAR(index_read(std::nextafter(-20.0f, -100.0f)), 160.0f, 0.01f);
  EXPECT_NEAR(index_read(20.0f), 560.0f, INDEX_TOL);
  EXPECT_NEAR(index_read(std::nextafter(20.0f, 0.0f)), 560.0f, 0.01f);
}

TEST_F(AeroTables, FiniteWingAngleBlendsIntoTheGeometricAngleBetweenTwentyAndNinety)
{
  use_one_foil(AERO_PART, coded);
  // Zero-lift angle 0, so the reduced angle RA = al_D_al0 x alpha.
  const struct {
    float alpha, al_D_al0, U;
  } cases[] = {
      {10.0f, 0.4f, 4.0f},             // within 20 degrees: the reduced angle
      {55.0f, 40.0f / 55.0f, 47.5f},   // 40 + 15 x 35/70
      {120.0f, 0.5f, 120.0f},          // past 90: the geometric angle
      {-55.0f, 40.0f / 55.0f, -47.5f},
  };
  for (const auto& c : cases) {
    veh[0].al_D_al0[AERO_PART] = c.al_D_al0;
    const float expected = c.U >= 20.0f    ? c.U - 20.0f + 560.0f
                           : c.U < -20.0f  ? c.U + 180.0f
                                           : (c.U + 20.0f) * 10.0f + 160.0f;
    EXPECT_NEAR(index_read(c.alpha), expected, 0.01f) << "alpha " << c.alpha;
  }
}

TEST_F(AeroTables, AngleIsReducedAboutTheZeroLiftAngle)
{
  coded.clM = 0.1f;
  coded.clB = 0.5f;  // zero lift at -5 degrees
  use_one_foil(AERO_PART, coded);
  veh[0].al_D_al0[AERO_PART] = 0.5f;
  // RA = -5 + 0.5 x (alpha + 5): the zero-lift angle itself is kept.
  EXPECT_NEAR(index_read(-5.0f), 310.0f, INDEX_TOL);
  EXPECT_NEAR(index_read(5.0f), (0.0f + 20.0f) * 10.0f + 160.0f, INDEX_TOL);
  flt[0].Q_centroid_MULT[AERO_PART][0] = 0.5f;  // the centroid factor reduces the same way
  EXPECT_NEAR(index_read(5.0f), (-2.5f + 20.0f) * 10.0f + 160.0f, INDEX_TOL);
}

TEST_F(AeroTables, SlatStretchesTheAngleScaleAndScalesLift)
{
  use_one_foil(AERO_PART, coded);
  veh_struct& v = veh[0];
  v.slat_effect[AERO_PART] = 1.5f;
  v.slat[AERO_PART][3] = 1;
  flt[0].slat_rat = 1.0f;
  float cl = 0.0f;
  float cd = 0.0f;
  float cm = 0.0f;
  // 15 degrees on a slatted element read at 10, lift times 1.5.
  subsonic_co_lookup(15.0f, &cl, &cd, &cm, AERO_PART, 0, 0, 3, 0);
  EXPECT_NEAR(cl, 1.5f * shape_cl(coded, 460), 1e-4f);
  EXPECT_NEAR(cd, shape_cd(coded, 460), 1e-5f);
  EXPECT_EQ(flt[0].stalled[AERO_PART], 0);  // 10 < 15 x 1.5
  // Half extended: M = 1.25.
  flt[0].slat_rat = 0.5f;
  subsonic_co_lookup(15.0f, &cl, &cd, &cm, AERO_PART, 0, 0, 3, 0);
  EXPECT_NEAR(cl, 1.25f * shape_cl(coded, 480), 1e-4f);
  // An element without the slat reads the plain angle and stalls past 15.
  subsonic_co_lookup(16.0f, &cl, &cd, &cm, AERO_PART, 0, 0, 2, 0);
  EXPECT_NEAR(cl, shape_cl(coded, 520), 1e-4f);
  EXPECT_EQ(flt[0].stalled[AERO_PART], 1);
}

TEST_F(AeroTables, StallFlagFollowsTheAngleUsedAndNeverANegativeOne)
{
  use_one_foil(AERO_PART, coded);
  const struct {
    float alpha;
    int stalled;
  } cases[] = {{14.9f, 0}, {15.1f, 1}, {90.0f, 1}, {-15.1f, 0}, {-170.0f, 0}};
  float cl = 0.0f;
  float cd = 0.0f;
  float cm = 0.0f;
  for (const auto& c : cases) {
    flt[0].stalled[AERO_PART] = 1 - c.stalled;
    subsonic_co_lookup(c.alpha, &cl, &cd, &cm, AERO_PART, 0, 0, 0, 0);
    EXPECT_EQ(flt[0].stalled[AERO_PART], c.stalled) << "alpha " << c.alpha;
  }
}

// Four distinct tables: root and tip at Reynolds numbers 1 and 3 million,
// each with its own base, so the blend shows in the result.
class AeroBlend : public AeroTest {
protected:
  void SetUp() override
  {
    AeroTest::SetUp();
    const float bases[4] = {0.0f, 1.0f, 2.0f, 3.0f};  // R0, R1, T0, T1
    const char* names[4] = {"r0.afl", "r1.afl", "t0.afl", "t1.afl"};
    for (int k = 0; k < 4; ++k) {
      shape[k].base = bases[k];
      shape[k].re_num = k % 2 == 0 ? 1.0f : 3.0f;
      write_foil(names[k], shape[k]);
    }
    load_foils(AERO_PART, names[0], names[1], names[2], names[3]);
    veh[0].AR[AERO_PART] = 1.0e6f;  // induced drag out of the way
  }

  // Lift coefficient of element el at 0 degrees and Reynolds number re_meg.
  float cl_at(int el, float re_meg)
  {
    flt_struct& f = flt[0];
    f.alpha_el[AERO_PART][el][0] = 0.0f;
    f.v_el[AERO_PART][el][0] = speed_for_reynolds(AERO_PART, el, re_meg);
    float cl = 0.0f;
    float cd = 0.0f;
    float cm = 0.0f;
    Fco_subsonic(0.8f, 0.0f, 0.0f, 0.0f, 0.0f, &cl, &cd, &cm, AERO_PART, el, 0);
    return cl;
  }

  foil_shape shape[4];
};

TEST_F(AeroBlend, ReynoldsBlendHoldsToTheNearerTableBeyondTheRange)
{
  veh[0].els[AERO_PART] = 0;  // root and tip weigh equally
  const float at0 = shape_cl(shape[0], 360);
  const struct {
    float re_meg;
    float root_share_of_R1;  // 0 for table 0, 1 for table 1
  } cases[] = {{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}, {1.5f, 0.25f}, {2.0f, 0.5f}, {3.0f, 1.0f}, {30.0f, 1.0f}};
  for (const auto& c : cases) {
    // Root and tip both blend by the same share; the tip tables are 2 up.
    const float root = at0 + c.root_share_of_R1 * 1.0f;
    const float tip = root + 2.0f;
    EXPECT_NEAR(cl_at(0, c.re_meg), (root + tip) * 0.5f, 1e-3f) << "Re " << c.re_meg;
  }
}

TEST_F(AeroBlend, EqualReynoldsNumbersGiveTheMeanOfTheTwoTables)
{
  veh[0].afl[AERO_PART].re_num[0][1] = 1.0f;
  veh[0].afl[AERO_PART].re_num[1][1] = 1.0f;
  veh[0].els[AERO_PART] = 0;
  const float at0 = shape_cl(shape[0], 360);
  EXPECT_NEAR(cl_at(0, 0.2f), at0 + (0.5f + 2.5f) * 0.5f, 1e-3f);
  EXPECT_NEAR(cl_at(0, 20.0f), at0 + (0.5f + 2.5f) * 0.5f, 1e-3f);
}

TEST_F(AeroBlend, SpanBlendRunsFromRootToTipAtElementMiddles)
{
  const float at0 = shape_cl(shape[0], 360);
  const struct {
    int el, els;
    float tip_share;
  } cases[] = {{0, 10, 0.05f}, {4, 10, 0.45f}, {9, 10, 0.95f}, {0, 1, 0.5f}, {1, 4, 0.375f}};
  for (const auto& c : cases) {
    veh[0].els[AERO_PART] = c.els;
    EXPECT_NEAR(cl_at(c.el, 0.5f), at0 + 2.0f * c.tip_share, 1e-3f) << c.el << " of " << c.els;
  }
}

TEST_F(AeroBlend, EqualNamesSkipTheirLookups)
{
  veh_struct& v = veh[0];
  v.els[AERO_PART] = 0;
  const float at0 = shape_cl(shape[0], 360);
  // Names equal to the first: every table reads as R0, whatever it holds.
  std::snprintf(v.Rafl1[AERO_PART], ACF_AFL_NAME_DIM, "%s", v.Rafl0[AERO_PART]);
  std::snprintf(v.Tafl0[AERO_PART], ACF_AFL_NAME_DIM, "%s", v.Rafl0[AERO_PART]);
  std::snprintf(v.Tafl1[AERO_PART], ACF_AFL_NAME_DIM, "%s", v.Rafl0[AERO_PART]);
  EXPECT_NEAR(cl_at(0, 3.0f), at0, 1e-3f);
  // The tip's second table follows the tip's first when their names agree.
  std::snprintf(v.Tafl0[AERO_PART], ACF_AFL_NAME_DIM, "%s", "t0.afl");
  std::snprintf(v.Tafl1[AERO_PART], ACF_AFL_NAME_DIM, "%s", "t0.afl");
  EXPECT_NEAR(cl_at(0, 3.0f), at0 + 1.0f, 1e-3f);  // root R0, tip T0 (2 up)
}

// A stage's scope compares the names once per part and gives every element
// the coefficients the element's own comparison gives, for each way the four
// names can agree; the next scope sees names changed since the last one.
TEST_F(AeroBlend, NamesComparedOncePerScopeGiveTheElementsOwnAnswers)
{
  veh_struct& v = veh[0];
  v.els[AERO_PART] = 4;
  const struct {
    const char *r1, *t0, *t1;
  } namings[] = {{"r1.afl", "t0.afl", "t1.afl"},
                 {"r0.afl", "r0.afl", "r0.afl"},
                 {"r1.afl", "t0.afl", "t0.afl"},
                 {"r1.afl", "t0.afl", "r1.afl"},
                 {"r0.afl", "t0.afl", "t1.afl"}};
  for (const auto& n : namings) {
    SCOPED_TRACE(std::string(n.r1) + " " + n.t0 + " " + n.t1);
    std::snprintf(v.Rafl1[AERO_PART], ACF_AFL_NAME_DIM, "%s", n.r1);
    std::snprintf(v.Tafl0[AERO_PART], ACF_AFL_NAME_DIM, "%s", n.t0);
    std::snprintf(v.Tafl1[AERO_PART], ACF_AFL_NAME_DIM, "%s", n.t1);
    float own[4];
    for (int el = 0; el < 4; ++el) own[el] = cl_at(el, 1.7f);
    const FLT_foil_names_scope foils;
    for (int el = 0; el < 4; ++el) EXPECT_EQ(cl_at(el, 1.7f), own[el]) << "element " << el;
  }
}

// Inside a stage's scope each table keeps its own angle of zero lift and
// each part its own aspect ratio in the sideslip: two wings of different
// dihedral and span, four tables lifting from four different angles, slats
// on every other element, the finite-wing reduction and a 12-degree slip.
// Every coefficient matches the element's own answer to the last bit, with
// the parts asked in turn; a slip changed since the last scope is the next
// scope's.
TEST_F(AeroBlend, ScopeKeepsEachTablesZeroLiftAndEachPartsSlippedSpan)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  constexpr int OTHER_PART = AERO_PART + 1;
  load_foils(OTHER_PART, "r0.afl", "r1.afl", "t0.afl", "t1.afl");
  const int parts[2] = {AERO_PART, OTHER_PART};
  for (int n = 0; n < 2; ++n) {
    const int en = parts[n];
    for (int RT = 0; RT < AFL_ENDS; ++RT)
      for (int Re = 0; Re < AFL_RE; ++Re) v.afl[en].clB[RT][Re] = 0.05f + 0.07f * (2 * RT + Re) + 0.11f * n;
    v.els[en] = 4;
    v.al_D_al0[en] = 0.8f;
    v.slat_effect[en] = 1.3f;
    v.AR[en] = n == 0 ? 7.0f : 4.5f;
    v.e[en] = 0.8f;
    v.dihednow[en] = n == 0 ? 6.0f : 40.0f;
    f.Q_centroid_MULT[en][0] = 0.9f;
    f.CD_grndeffect[en] = 1.0f;
    for (int el = 0; el < 4; ++el) v.slat[en][el] = el % 2;
  }
  f.slat_rat = 0.6f;
  f.beta = 12.0f;
  struct answer {
    float cl, cd, cm;
  };
  const auto coefficients = [&](int en, int el, float alpha) {
    f.alpha_el[en][el][0] = alpha;
    f.v_el[en][el][0] = speed_for_reynolds(en, el, 1.7f);
    answer a{};
    Fco_subsonic(0.8f, 0.3f, 0.0f, 0.0f, 0.0f, &a.cl, &a.cd, &a.cm, en, el, 0);
    return a;
  };
  const float alphas[] = {-6.0f, 3.0f, 14.0f, 40.0f};
  for (float beta : {12.0f, -25.0f}) {
    f.beta = beta;
    answer own[2][4][4];
    for (int n = 0; n < 2; ++n)
      for (int el = 0; el < 4; ++el)
        for (int k = 0; k < 4; ++k) own[n][el][k] = coefficients(parts[n], el, alphas[k]);
    const FLT_foil_names_scope foils;
    for (int el = 0; el < 4; ++el)
      for (int k = 0; k < 4; ++k)
        for (int n = 0; n < 2; ++n) {
          const answer a = coefficients(parts[n], el, alphas[k]);
          SCOPED_TRACE(testing::Message() << "slip " << beta << " part " << parts[n] << " element " << el
                                          << " alpha " << alphas[k]);
          EXPECT_EQ(a.cl, own[n][el][k].cl);
          EXPECT_EQ(a.cd, own[n][el][k].cd);
          EXPECT_EQ(a.cm, own[n][el][k].cm);
        }
  }
}

TEST_F(AeroBlend, TheLastLookupMadeDecidesTheStallFlag)
{
  veh_struct& v = veh[0];
  // Root tables lift from 0, tip tables from -5 degrees; halved angles put the
  // root at 7 and the tip at 4.5 degrees for alpha 14, with stall at 6.
  for (int Re = 0; Re < AFL_RE; ++Re) v.afl[AERO_PART].clB[1][Re] = 0.5f;
  v.al_D_al0[AERO_PART] = 0.5f;
  v.alpha_max[AERO_PART] = 6.0f;
  flt[0].alpha_el[AERO_PART][0][0] = 14.0f;
  float cl = 0.0f;
  float cd = 0.0f;
  float cm = 0.0f;
  Fco_subsonic(0.8f, 0.0f, 0.0f, 0.0f, 0.0f, &cl, &cd, &cm, AERO_PART, 0, 0);
  EXPECT_EQ(flt[0].stalled[AERO_PART], 0);  // T1, the tip, was last
  std::snprintf(v.Tafl1[AERO_PART], ACF_AFL_NAME_DIM, "%s", v.Tafl0[AERO_PART]);
  Fco_subsonic(0.8f, 0.0f, 0.0f, 0.0f, 0.0f, &cl, &cd, &cm, AERO_PART, 0, 0);
  EXPECT_EQ(flt[0].stalled[AERO_PART], 1);  // R1, the root, was last
}

}  // namespace
