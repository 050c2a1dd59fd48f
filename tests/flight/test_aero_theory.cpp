// Element coefficients against theory: compressibility, induced drag, drag
// rise and the double-wedge supersonic airfoil, with the part factors and
// corrections applied in their order.
#include <cmath>

#include "FLTCALC_aero.h"
#include "HL_TYPES.h"
#include "test_aero_fixture.h"

namespace {

constexpr float THEORY_TOL = 0.01f;  // relative
constexpr float PI_F = 3.14159265f;
constexpr float RAD_PER_DEG = PI_F / 180.0f;

struct coeffs {
  float cl, cd, cm;
};

// A thin-airfoil section on part en: cl = 0.1 alpha (degrees), cd 0.01,
// cm -0.02 over the whole circle.
class AeroTheory : public AeroTest {
protected:
  void SetUp() override
  {
    AeroTest::SetUp();
    linear.index_coded = 0;
    use_one_foil(AERO_PART, linear);
  }

  coeffs sub(float alpha, float Mach, float drag_div = 2.0f, int en = AERO_PART, float modcl = 0.0f,
             float modcd = 0.0f, float modcm = 0.0f)
  {
    flt[0].alpha_el[en][0][0] = alpha;
    coeffs c{};
    Fco_subsonic(drag_div, Mach, modcl, modcd, modcm, &c.cl, &c.cd, &c.cm, en, 0, 0);
    return c;
  }

  coeffs sup(float alpha, float Mach, float trat, int en = AERO_PART, float modcl = 0.0f, float modcd = 0.0f,
             float modcm = 0.0f)
  {
    flt[0].alpha_el[en][0][0] = alpha;
    coeffs c{};
    Fco_supersonic(trat, Mach, modcl, modcd, modcm, &c.cl, &c.cd, &c.cm, en, 0, 0);
    return c;
  }

  float induced(float cl, int en = AERO_PART) const
  {
    return cl * cl / (PI_F * veh[0].e[en] * veh[0].AR[en]);
  }

  foil_shape linear;
};

TEST_F(AeroTheory, LiftAndMomentFollowPrandtlGlauertUpToMachPoint85)
{
  const coeffs c0 = sub(4.0f, 0.0f);
  EXPECT_NEAR(c0.cl, 0.4f, 1e-4f);
  for (const float M : {0.3f, 0.5f, 0.7f, 0.8f, 0.85f, 0.9f, 0.95f, 0.99f}) {
    const float Mc = M > 0.85f ? 0.85f : M;
    const float pg = 1.0f / std::sqrt(1.0f - Mc * Mc);
    const coeffs c = sub(4.0f, M);
    EXPECT_NEAR(c.cl / c0.cl, pg, THEORY_TOL * pg) << "Mach " << M;
    EXPECT_NEAR(c.cm / c0.cm, pg, THEORY_TOL * pg) << "Mach " << M;
    // Drag takes no factor of its own: profile plus the induced drag of the
    // raised lift.
    EXPECT_NEAR(c.cd, 0.01f + induced(c.cl), THEORY_TOL * c.cd) << "Mach " << M;
  }
  const coeffs below = sub(4.0f, -0.5f);  // a negative Mach is held at 0
  EXPECT_FLOAT_EQ(below.cl, c0.cl);
}

TEST_F(AeroTheory, InducedDragIsLiftSquaredOverPiEAspectRatio)
{
  veh_struct& v = veh[0];
  for (const float AR : {2.0f, 8.0f, 20.0f}) {
    for (const float e : {0.6f, 0.9f}) {
      for (const float alpha : {-6.0f, 3.0f, 8.0f}) {
        v.AR[AERO_PART] = AR;
        v.e[AERO_PART] = e;
        const coeffs c = sub(alpha, 0.0f);
        const float expected = c.cl * c.cl / (PI_F * e * AR);
        EXPECT_NEAR(c.cd - 0.01f, expected, THEORY_TOL * expected) << AR << " " << e << " " << alpha;
      }
    }
  }
}

TEST_F(AeroTheory, SideslipAlongTheSpanMovesTheAspectRatioToItsInverse)
{
  use_one_foil(0, linear);  // a propeller part keeps its aspect ratio
  const float AR = 8.0f;
  const struct {
    int en;
    float beta, dihedral, ar_eff;
  } cases[] = {
      {AERO_PART, 0.0f, 0.0f, AR},
      {AERO_PART, 90.0f, 0.0f, 1.0f / AR},
      {AERO_PART, 60.0f, 0.0f, AR + (1.0f / AR - AR) * 0.5f},
      {AERO_PART, -60.0f, 0.0f, AR + (1.0f / AR - AR) * 0.5f},
      {AERO_PART, 90.0f, 90.0f, AR},  // a fin: slip runs across its span
      {0, 90.0f, 0.0f, AR},
  };
  for (const auto& c : cases) {
    flt[0].beta = c.beta;
    veh[0].dihednow[c.en] = c.dihedral;
    const coeffs r = sub(5.0f, 0.0f, 2.0f, c.en);
    const float expected = r.cl * r.cl / (PI_F * 0.9f * c.ar_eff);
    EXPECT_NEAR(r.cd - 0.01f, expected, THEORY_TOL * expected) << c.en << " " << c.beta << " " << c.dihedral;
  }
}

TEST_F(AeroTheory, GroundEffectRaisesPositiveLiftAndScalesInducedDrag)
{
  flt_struct& f = flt[0];
  f.CL_grndeffect[AERO_PART] = 1.5f;
  f.CD_grndeffect[AERO_PART] = 0.5f;
  const coeffs up = sub(4.0f, 0.0f);
  EXPECT_NEAR(up.cl, 0.6f, 1e-4f);
  EXPECT_NEAR(up.cd - 0.01f, 0.5f * induced(0.6f), 1e-6f);
  // Negative lift is not raised; its induced drag is still added.
  const coeffs down = sub(-4.0f, 0.0f);
  EXPECT_NEAR(down.cl, -0.4f, 1e-4f);
  EXPECT_NEAR(down.cd - 0.01f, 0.5f * induced(0.4f), 1e-6f);
}

TEST_F(AeroTheory, DragRisesWithTheSquareOfMachPastDivergence)
{
  const struct {
    float drag_div, alpha, Mach;
  } cases[] = {
      {0.7f, 0.0f, 0.6f},  {0.7f, 0.0f, 0.75f}, {0.7f, 0.0f, 0.8f}, {0.7f, 0.0f, 0.95f},
      {0.75f, 4.0f, 0.8f}, {0.75f, -4.0f, 0.8f}, {0.6f, 2.0f, 0.85f},
  };
  for (const auto& c : cases) {
    const coeffs r = sub(c.alpha, c.Mach, c.drag_div);
    const float Mc = c.Mach > 0.85f ? 0.85f : c.Mach;
    const float Md = c.drag_div - 0.2f * std::fabs(r.cl);
    const float rise = Mc > Md ? 2.5f * (Mc - Md) * (Mc - Md) : 0.0f;
    const float expected = 0.01f + induced(r.cl) + rise;
    EXPECT_NEAR(r.cd, expected, THEORY_TOL * expected) << c.drag_div << " " << c.alpha << " " << c.Mach;
  }
  EXPECT_NEAR(sub(0.0f, 0.8f, 0.7f).cd - 0.01f, 0.025f, 0.025f * THEORY_TOL);
  EXPECT_NEAR(sub(0.0f, 0.95f, 0.7f).cd - 0.01f, 2.5f * 0.15f * 0.15f, 0.05625f * THEORY_TOL);
}

TEST_F(AeroTheory, PartFactorsCentroidMomentShiftAndIceApplyInOrder)
{
  veh_struct& v = veh[0];
  flt_struct& f = flt[0];
  v.cl_D_cl0[AERO_PART] = 0.8f;
  v.cm_D_cm0[AERO_PART] = 0.5f;
  v.delta_fac[AERO_PART] = 0.4f;
  const coeffs a = sub(4.0f, 0.0f);
  EXPECT_NEAR(a.cl, 0.4f * 0.8f, 1e-5f);
  // Induced drag is that of the section's lift, before the part factor.
  EXPECT_NEAR(a.cd, 0.01f + induced(0.4f), 1e-6f);
  EXPECT_NEAR(a.cm, -0.02f * 0.5f - 0.25f * 0.4f * a.cl, 1e-6f);

  // Frame ice on a wing: lift down by 1 + ice/2, drag up by 1 + 4 ice.
  f.frame_ice = 0.5f;
  f.prop_ice = 0.0f;
  const coeffs iced = sub(4.0f, 0.0f);
  EXPECT_NEAR(iced.cl, a.cl / 1.25f, 1e-5f);
  EXPECT_NEAR(iced.cd, a.cd * 3.0f, 1e-5f);
  EXPECT_NEAR(iced.cm, a.cm, 1e-6f);  // the shift used the lift before the ice

  // A propeller part takes the propeller's ice instead.
  use_one_foil(0, linear);
  const coeffs prop_clean = sub(4.0f, 0.0f, 2.0f, 0);
  f.prop_ice = 0.2f;
  const coeffs prop_iced = sub(4.0f, 0.0f, 2.0f, 0);
  EXPECT_NEAR(prop_iced.cl, prop_clean.cl / 1.1f, 1e-5f);
  EXPECT_NEAR(prop_iced.cd, prop_clean.cd * 1.8f, 1e-5f);
}

TEST_F(AeroTheory, ControlIncrementsAddBeforeTheCorrectionsAndDragStaysPositive)
{
  const coeffs plain = sub(2.0f, 0.5f);
  const coeffs added = sub(2.0f, 0.5f, 2.0f, AERO_PART, 0.1f, 0.02f, -0.05f);
  const float pg = 1.0f / std::sqrt(1.0f - 0.25f);
  EXPECT_NEAR(added.cl, plain.cl + 0.1f * pg, 1e-5f);
  EXPECT_NEAR(added.cm, plain.cm - 0.05f * pg, 1e-5f);
  EXPECT_NEAR(added.cd, 0.01f + 0.02f + induced(added.cl), 1e-5f);
  // A drag increment below the section's drag leaves only the induced drag.
  const coeffs floored = sub(2.0f, 0.0f, 2.0f, AERO_PART, 0.0f, -1.0f, 0.0f);
  EXPECT_NEAR(floored.cd, induced(floored.cl), 1e-6f);
}

TEST_F(AeroTheory, DoubleWedgeLiftAndWaveDragFollowLinearTheory)
{
  for (const float M : {1.2f, 1.5f, 2.0f, 3.0f}) {
    for (const float alpha : {-2.0f, 1.0f, 2.0f}) {
      const float trat = 0.04f;
      const float beta = std::sqrt(M * M - 1.0f);
      const float a = alpha * RAD_PER_DEG;
      const float eps = std::atan(trat);
      const coeffs c = sup(alpha, M, trat);
      const float cl_theory = 4.0f * a / beta;
      const float cdw_theory = 4.0f * (a * a + eps * eps) / beta;
      EXPECT_NEAR(c.cl, cl_theory, THEORY_TOL * std::fabs(cl_theory)) << M << " " << alpha;
      EXPECT_NEAR(c.cd - 0.0046f, cdw_theory, THEORY_TOL * cdw_theory) << M << " " << alpha;
      EXPECT_NEAR(c.cm, -0.24f * c.cl, 1e-6f);
    }
  }
}

TEST_F(AeroTheory, SupersonicMachIsHeldBetween1Point1And3)
{
  const struct {
    float M, held;
  } cases[] = {{1.0f, 1.1f}, {1.05f, 1.1f}, {3.5f, 3.0f}, {10.0f, 3.0f}};
  for (const auto& c : cases) {
    const coeffs a = sup(3.0f, c.M, 0.05f);
    const coeffs b = sup(3.0f, c.held, 0.05f);
    EXPECT_FLOAT_EQ(a.cl, b.cl) << c.M;
    EXPECT_FLOAT_EQ(a.cd, b.cd) << c.M;
  }
  const coeffs flat = sup(0.0f, 2.0f, 0.0f);
  EXPECT_FLOAT_EQ(flat.cl, 0.0f);
  EXPECT_FLOAT_EQ(flat.cd, 0.0046f);
  EXPECT_FLOAT_EQ(flat.cm, 0.0f);
}

TEST_F(AeroTheory, SupersonicControlIncrementsReachLiftingPartsOnly)
{
  use_one_foil(0, linear);
  const coeffs wing = sup(0.0f, 2.0f, 0.0f, AERO_PART, 0.1f, 0.01f, -0.02f);
  EXPECT_FLOAT_EQ(wing.cl, 0.1f);
  EXPECT_FLOAT_EQ(wing.cd, 0.0146f);
  EXPECT_FLOAT_EQ(wing.cm, -0.02f);
  const coeffs blade = sup(0.0f, 2.0f, 0.0f, 0, 0.1f, 0.01f, -0.02f);
  EXPECT_FLOAT_EQ(blade.cl, 0.0f);
  EXPECT_FLOAT_EQ(blade.cd, 0.0046f);
  EXPECT_FLOAT_EQ(blade.cm, 0.0f);
}

}  // namespace
