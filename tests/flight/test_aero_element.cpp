// The force of one element (model chosen by its Mach number, turned into the
// caller's directions, scaled by dynamic pressure), body forces below the
// speed of sound, and what both write to the cycle dump.
#include <cmath>
#include <string>

#include "FLTCALC_aero.h"
#include "HL_TYPES.h"
#include "test_aero_fixture.h"

namespace {

constexpr float THEORY_TOL = 0.01f;  // relative

struct coeffs {
  float cl, cd, cm;
};

// Root and tip sections of different thickness and divergence Mach on the
// test part, both thin-airfoil lines.
class AeroElement : public AeroTest {
protected:
  void SetUp() override
  {
    AeroTest::SetUp();
    foil_shape root;
    root.index_coded = 0;
    root.t_rat = 0.04f;
    root.mach_div = 0.6f;
    foil_shape tip = root;
    tip.t_rat = 0.08f;
    tip.mach_div = 0.8f;
    write_foil("root.afl", root);
    write_foil("tip.afl", tip);
    load_foils(AERO_PART, "root.afl", "root.afl", "tip.afl", "tip.afl");
  }

  struct result {
    float cl, lift, drag, momt;
  };

  result force(float alpha, float v, float del_dir = 0.0f, int el = 0)
  {
    flt_struct& f = flt[0];
    f.alpha_el[AERO_PART][el][0] = alpha;
    f.v_el[AERO_PART][el][0] = v;
    f.del_dir[AERO_PART][el][0] = del_dir;
    result r{};
    r.cl = F_el_force(0.0f, 0.0f, 0.0f, &r.lift, &r.drag, &r.momt, AERO_PART, el, 0);
    return r;
  }

  coeffs subsonic(float alpha, float Mach, float drag_div, int el = 0)
  {
    flt[0].alpha_el[AERO_PART][el][0] = alpha;
    coeffs c{};
    Fco_subsonic(drag_div, Mach, 0.0f, 0.0f, 0.0f, &c.cl, &c.cd, &c.cm, AERO_PART, el, 0);
    return c;
  }

  coeffs supersonic(float alpha, float Mach, float trat, int el = 0)
  {
    flt[0].alpha_el[AERO_PART][el][0] = alpha;
    coeffs c{};
    Fco_supersonic(trat, Mach, 0.0f, 0.0f, 0.0f, &c.cl, &c.cd, &c.cm, AERO_PART, el, 0);
    return c;
  }

  float q_S(float v, int el = 0) const { return veh[0].s[AERO_PART][el] * v * v * AERO_RHO * 0.5f; }
};

// The coefficients hold along and across the element's own flow; the force
// comes back along and across the caller's direction, del_dir away. Quarter
// turns swap lift and drag outright; any turn keeps the force's size, and
// turning the result back by del_dir gives the coefficients again.
TEST_F(AeroElement, ForceIsCoefficientTimesDynamicPressureTurnedByTheFlowDirection)
{
  const float v = 60.0f;
  veh[0].mac[AERO_PART][0] = 1.5f;
  const coeffs c = subsonic(5.0f, v / AERO_SOUND_MSC, 0.6f + 0.2f * 0.05f);
  ASSERT_GT(c.cl, 5.0f * c.cd) << "lift and drag told apart";
  const float qS = q_S(v);
  const struct {
    float d, lift, drag;  // in coefficients
  } quarters[] = {
      {0.0f, c.cl, c.cd}, {90.0f, c.cd, -c.cl}, {-90.0f, -c.cd, c.cl}, {180.0f, -c.cl, -c.cd}};
  for (const auto& q : quarters) {
    const result r = force(5.0f, v, q.d);
    EXPECT_NEAR(r.cl, c.cl, 1e-5f) << q.d;  // the coefficient before the turn
    EXPECT_NEAR(r.lift, q.lift * qS, 1e-3f * qS) << q.d;
    EXPECT_NEAR(r.drag, q.drag * qS, 1e-3f * qS) << q.d;
    EXPECT_NEAR(r.momt, c.cm * qS * 1.5f, 1e-3f * qS) << q.d;
  }
  for (const float d : {30.0f, -20.0f, 135.0f}) {
    const result r = force(5.0f, v, d);
    const double back = -d * 3.14159265358979 / 180.0;
    EXPECT_NEAR(std::hypot(r.lift, r.drag), std::hypot(c.cl, c.cd) * qS, 1e-3f * qS) << d;
    EXPECT_NEAR(r.lift * std::cos(back) + r.drag * std::sin(back), c.cl * qS, 1e-3f * qS) << d;
    EXPECT_NEAR(r.drag * std::cos(back) - r.lift * std::sin(back), c.cd * qS, 1e-3f * qS) << d;
    EXPECT_NEAR(r.momt, c.cm * qS * 1.5f, 1e-3f * qS) << d;
  }
}

TEST_F(AeroElement, AtRestTheForcesVanishButTheCoefficientRemains)
{
  const result r = force(6.0f, 0.0f);
  EXPECT_EQ(r.lift, 0.0f);
  EXPECT_EQ(r.drag, 0.0f);
  EXPECT_EQ(r.momt, 0.0f);
  EXPECT_NEAR(r.cl, 0.6f, 1e-4f);
}

TEST_F(AeroElement, ElementMachChoosesTheModelWithMachOneSupersonic)
{
  veh[0].els[AERO_PART] = 1;  // element 0 at mid span: trat 0.06, divergence 0.7
  const struct {
    float v;
    int supersonic;
  } cases[] = {
      {0.5f * AERO_SOUND_MSC, 0}, {0.99f * AERO_SOUND_MSC, 0}, {AERO_SOUND_MSC, 1}, {2.0f * AERO_SOUND_MSC, 1}};
  for (const auto& c : cases) {
    const result r = force(3.0f, c.v);
    const float M = c.v / AERO_SOUND_MSC;
    const coeffs expected = c.supersonic ? supersonic(3.0f, M, 0.06f) : subsonic(3.0f, M, 0.7f);
    EXPECT_NEAR(r.cl, expected.cl, 1e-5f) << M;
    EXPECT_NEAR(r.drag, expected.cd * q_S(c.v), 1e-4f * q_S(c.v)) << M;
  }
}

TEST_F(AeroElement, ThicknessAndDivergenceMachBlendFromRootToTip)
{
  const struct {
    int el, els;
    float trat, drag_div;
  } cases[] = {{0, 10, 0.042f, 0.61f}, {9, 10, 0.078f, 0.79f}, {0, 0, 0.06f, 0.7f}, {3, 4, 0.075f, 0.775f}};
  for (const auto& c : cases) {
    veh[0].els[AERO_PART] = c.els;
    const float v_super = 2.0f * AERO_SOUND_MSC;
    const result sup = force(2.0f, v_super, 0.0f, c.el);
    EXPECT_NEAR(sup.drag, supersonic(2.0f, 2.0f, c.trat, c.el).cd * q_S(v_super, c.el), 1e-4f * q_S(v_super, c.el))
        << c.el << " of " << c.els;
    const float v_sub = 0.8f * AERO_SOUND_MSC;
    const result sub = force(2.0f, v_sub, 0.0f, c.el);
    EXPECT_NEAR(sub.drag, subsonic(2.0f, 0.8f, c.drag_div, c.el).cd * q_S(v_sub, c.el), 1e-4f * q_S(v_sub, c.el))
        << c.el << " of " << c.els;
  }
}

TEST(AeroBody, AxialDragIsZeroLiftDragTimesFrontalAreaAtAnyMach)
{
  con.lcl_a = AERO_SOUND_MSC;
  con.lcl_r_met = AERO_RHO;
  for (const float M : {0.1f, 0.5f, 0.8f, 0.9f, 0.99f}) {
    const float v = M * AERO_SOUND_MSC;
    const float q = v * v * AERO_RHO * 0.5f;
    float lift = 1.0f;
    float side = 1.0f;
    float drag = 0.0f;
    get_body_coeffs(2.0f, 12.0f, 14.0f, 0.08f, v, 0.0f, &lift, 0.0f, &side, 0.0f, &drag);
    EXPECT_EQ(lift, 0.0f);
    EXPECT_EQ(side, 0.0f);
    EXPECT_NEAR(drag, 0.08f * 2.0f * q, THEORY_TOL * 0.08f * 2.0f * q) << M;
  }
}

TEST(AeroBody, CrossFlowIsACylindersWithItsMachFactor)
{
  con.lcl_a = AERO_SOUND_MSC;
  con.lcl_r_met = AERO_RHO;
  const float half_pi = 1.5707963f;
  const struct {
    float M, machfac;
  } cases[] = {{0.3f, 1.048285f}, {0.6f, 1.25f}, {0.8f, 1.0f / 0.6f}, {0.9f, 1.69167f}};
  for (const auto& c : cases) {
    const float v = c.M * AERO_SOUND_MSC;
    const float q = v * v * AERO_RHO * 0.5f;
    float lift = 0.0f;
    float side = 0.0f;
    float drag = 0.0f;
    // Broadside in pitch: all cross flow, the mean of side and top area.
    get_body_coeffs(2.0f, 12.0f, 14.0f, 0.08f, v, half_pi, &lift, 0.0f, &side, half_pi, &drag);
    const float cd_cyl = 0.27f * c.machfac;
    EXPECT_NEAR(lift, cd_cyl * 14.0f * q, 1e-4f * cd_cyl * 14.0f * q) << c.M;
    EXPECT_NEAR(side, 0.0f, 1e-3f);
    EXPECT_NEAR(drag, (cd_cyl + 0.08f) * 13.0f * q, 1e-4f * (cd_cyl + 0.08f) * 13.0f * q) << c.M;
  }
}

TEST(AeroBody, LiftAndSideForceTakeTheSignsOfTheirAngles)
{
  con.lcl_a = AERO_SOUND_MSC;
  con.lcl_r_met = AERO_RHO;
  const float a = 0.3f;
  const float q = 50.0f * 50.0f * AERO_RHO * 0.5f;
  const struct {
    float alph, beta;
  } cases[] = {{a, a}, {-a, a}, {a, -a}, {-a, -a}};
  for (const auto& c : cases) {
    float lift = 0.0f;
    float side = 0.0f;
    float drag = 0.0f;
    const float angl = std::acos(std::cos(c.alph) * std::cos(c.beta));
    get_body_coeffs(2.0f, 12.0f, 14.0f, 0.08f, 50.0f, c.alph, &lift, c.beta, &side, angl, &drag);
    EXPECT_GT(lift * c.alph, 0.0f);
    EXPECT_GT(side * c.beta, 0.0f);
    // Frontal area between the nose-on 2 and the broadside 13 m^2.
    const float s_use = 2.0f + (13.0f - 2.0f) * std::sin(angl);
    const float m = 50.0f / AERO_SOUND_MSC;
    const float machfac = 1.0f / std::sqrt(1.0f - m * m);
    EXPECT_NEAR(drag, (0.27f * machfac * std::sin(angl) + 0.08f) * s_use * q, 1e-3f * drag);
  }
  float lift = 1.0f;
  float side = 1.0f;
  float drag = 1.0f;
  get_body_coeffs(2.0f, 12.0f, 14.0f, 0.08f, 0.0f, a, &lift, a, &side, a, &drag);
  EXPECT_EQ(lift, 0.0f);
  EXPECT_EQ(side, 0.0f);
  EXPECT_EQ(drag, 0.0f);
}

// Without a speed of sound (the atmosphere not yet set) the flow counts as
// incompressible: an element or body at rest or moving gets finite forces,
// never the 0/0 of an undefined Mach number.
TEST_F(AeroElement, NoSpeedOfSoundMeansIncompressibleFlowNotANumberOverZero)
{
  con.lcl_a = 0.0f;
  for (const float v : {0.0f, 50.0f}) {
    const result r = force(4.0f, v);
    EXPECT_TRUE(std::isfinite(r.cl) && std::isfinite(r.lift) && std::isfinite(r.drag) && std::isfinite(r.momt)) << v;
    float lift = 0.0f;
    float side = 0.0f;
    float drag = 0.0f;
    get_body_coeffs(2.0f, 12.0f, 14.0f, 0.08f, v, 0.1f, &lift, 0.1f, &side, 0.14f, &drag);
    EXPECT_TRUE(std::isfinite(lift) && std::isfinite(side) && std::isfinite(drag)) << v;
  }
  const result slow = force(4.0f, 50.0f);
  con.lcl_a = 1.0e9f;  // practically Mach 0
  const result incompressible = force(4.0f, 50.0f);
  EXPECT_NEAR(slow.lift, incompressible.lift, 1e-3f);
}

TEST_F(AeroElement, CycleDumpShowsTheCoefficientsAndTheForceArithmetic)
{
  cyc.open((dir.path() / "Zephon.out").string(), false);
  cyc.setf(std::ios::fixed, std::ios::floatfield);
  mnw.cyc_out = 1;
  veh[0].s[AERO_PART][0] = 2.0f;
  veh[0].mac[AERO_PART][0] = 1.5f;
  con.lcl_a = 1.0e9f;  // Mach 0: the table's values unchanged
  const result r = force(0.0f, 20.0f);
  mnw.cyc_out = 0;
  cyc.close();
  const std::string text = text_lines(dir.read("Zephon.out"));
  // cl 0, cd 0.01 and cm -0.02 on 2 m^2 at 20 m/s: q S = 490 N.
  EXPECT_NEAR(r.drag, 4.9f, 1e-4f);
  const std::string expected =
      "   FINAL LOCAL-VELOCITY COEFFICIENTS: cl=   0.00000, cd=   0.01000, cm=  -0.02000.\n"
      "   force=coeff*S*V*V*rho/2\n"
      "   lift=   0.00000*    2.000* sqr(  20.00) *  1.2250 / 2          =      0.00 N.\n"
      "   drag=   0.01000*    2.000* sqr(  20.00) *  1.2250 / 2          =      4.90 N.\n"
      "   momt=  -0.02000*    2.000* sqr(  20.00) *  1.2250 / 2 *    1.50=    -14.70 N-m.\n\n";
  EXPECT_EQ(text, expected);
}

}  // namespace
