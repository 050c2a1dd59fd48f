// A propeller solved ring by ring by blade-element momentum theory: each
// ring's induced flow balances its blade elements' thrust and in-plane force
// against the momentum it gives the air, with Prandtl's tip and root loss;
// the whole disc's thrust falls steadily with the advance ratio, through
// zero near the blade's pitch, into a windmilling disc's drag.
#include <gtest/gtest.h>

#include <cmath>

#include "HL_TYPES.h"
#include "IO_AFL.h"
#include "PROPEL.h"
#include "PROPEL_local.h"
#include "test_prop_fixture.h"

namespace {

constexpr float kRadius = 0.95f;
constexpr float kBlades = 2.0f;
constexpr float kOmega = 250.0f;  // rad/s, about 2390 rpm

class PropBemTest : public PropTest {
protected:
  void SetUp() override
  {
    PropTest::SetUp();
    kept_ = PROPEL_bem_props;
    PROPEL_bem_props = true;
    disc_shape d;
    d.radius = kRadius;
    d.chord = 0.1f;
    d.blades = kBlades;
    make_disc(0, d);
    con.lcl_r_met = 1.225f;
    flt[0].POINT_tac_rad[0] = kOmega;
    flt_struct& f = flt[0];
    f.sin_psi = f.sin_the = f.sin_phi = 0.0f;
    f.cos_psi = f.cos_the = f.cos_phi = 1.0f;
  }
  // Flying forward at v m/s: the hub's air and every blade's, in the
  // world's axes as well.
  void advance(float v)
  {
    fly_forward(v);
    flt[0].vx = flt[0].vy = 0.0f;
    flt[0].vz = -v;
  }
  void TearDown() override
  {
    PROPEL_bem_props = kept_;
    PropTest::TearDown();
  }
  bool kept_ = true;
  // Ring el's radius: the middle of its element.
  static float ring_r(int el) { return (static_cast<float>(el) + 0.5f) * kRadius / 10.0f; }
};

// Prandtl's factor worked from its closed form, the hub's vortex leaving at
// half the innermost ring.
float prandtl(float r, float phi)
{
  const float s = std::fabs(std::sin(phi));
  const float rh = 0.05f * kRadius;
  const float ft = 2.0f / 3.14159265f * std::acos(std::exp(-kBlades * (kRadius - r) / (2.0f * r * s)));
  const float fh = 2.0f / 3.14159265f * std::acos(std::exp(-kBlades * (r - rh) / (2.0f * rh * s)));
  return ft * fh;
}

// Standing and in flight, fine and coarse, near the hub, in mid-blade and at
// the tip: the blade elements' thrust equals the ring's momentum thrust
// 2 rho A F (V + u) u and their in-plane force its swirl momentum
// 2 rho A F (V + u) w, whatever the solution was started from.
TEST_F(PropBemTest, EachRingsBladeForcesBalanceItsMomentum)
{
  struct Case {
    int el;
    float v, pitch;
  } cases[] = {{2, 0.0f, 20.0f}, {5, 0.0f, 12.0f}, {8, 0.0f, 8.0f}, {5, 20.0f, 16.0f},
               {8, 40.0f, 18.0f}, {3, 30.0f, 35.0f}, {9, 10.0f, 10.0f}};
  const float rho = con.lcl_r_met;
  for (const Case& c : cases) {
    for (const PROPEL_ring_flow& start : {PROPEL_ring_flow{}, PROPEL_ring_flow{30.0f, 20.0f, 0.0f, 0.0f}}) {
      const float r = ring_r(c.el);
      const PROPEL_ring_flow ring = PROPEL_bem_ring(0, c.el, r, c.v, kOmega, c.pitch, start);
      const float va = c.v + ring.u_axial;
      const float phi = std::atan2(va, kOmega * r - ring.u_swirl);
      const float k = 2.0f * rho * 2.0f * 3.14159265f * r * (kRadius / 10.0f) * prandtl(r, phi);
      SCOPED_TRACE(testing::Message() << "ring " << c.el << " at " << c.v << " m/s, pitch " << c.pitch);
      EXPECT_GT(ring.thrust, 0.0f);
      EXPECT_GT(ring.u_axial, 0.0f);
      EXPECT_NEAR(ring.thrust, k * va * ring.u_axial, 0.02f * ring.thrust);
      EXPECT_NEAR(ring.inplane, k * va * ring.u_swirl, 0.02f * ring.inplane);
    }
  }
}

// The whole disc as the flight model turns it: standing it pushes with a
// figure of merit T^1.5 / (P sqrt(2 rho A)) short of the ideal disc's 1;
// flying faster it pushes less at every step, passes through no thrust
// about where the flow meets the blade's pitch at three quarters of the
// radius, and beyond, windmilling, it is pushed back and drives its shaft.
TEST_F(PropBemTest, ThrustFallsWithAdvanceThroughZeroIntoWindmilling)
{
  flt_struct& f = flt[0];
  const float pitch = 14.0f;
  f.POINT_pitch_deg_use[0] = pitch;
  advance(0.0f);
  spin(0, 0.2f);
  const float area = 3.14159265f * kRadius * kRadius;
  const float t0 = f.POINT_thrust[0];
  const float p0 = f.POINT_drag_TRQ[0] * kOmega;
  ASSERT_GT(t0, 0.0f);
  ASSERT_GT(p0, 0.0f);
  const float fm = std::pow(t0, 1.5f) / (p0 * std::sqrt(2.0f * con.lcl_r_met * area));
  EXPECT_GT(fm, 0.4f);
  EXPECT_LT(fm, 0.9f);

  // Zero thrust where the inflow angle at 0.75 R nears the pitch (the
  // blade's drag takes it a little sooner).
  const float v_zero = kOmega * 0.75f * kRadius * std::tan(pitch * 3.14159265f / 180.0f);
  float last = t0;
  float v_cross = 0.0f;
  for (float v = 5.0f; v <= 1.4f * v_zero; v += 5.0f) {
    advance(v);
    spin(0, 0.2f);
    EXPECT_LT(f.POINT_thrust[0], last) << v << " m/s";
    if (last > 0.0f && f.POINT_thrust[0] <= 0.0f) v_cross = v;
    last = f.POINT_thrust[0];
    EXPECT_TRUE(std::isfinite(f.POINT_thrust[0]) && std::isfinite(f.POINT_drag_TRQ[0])) << v;
  }
  EXPECT_NEAR(v_cross, v_zero, 0.15f * v_zero);
  advance(1.4f * v_zero);
  spin(0, 0.2f);
  EXPECT_LT(f.POINT_thrust[0], 0.0f) << "windmilling";
  EXPECT_LT(f.POINT_drag_TRQ[0], 0.0f) << "the air drives the shaft";
}

// Past its stall a blade section goes over to a flat plate's forces: at the
// stall angle it keeps its own lift and drag, its drag then rises at every
// degree to the plate's broadside 1.98 at 90 degrees where its lift is gone,
// and well past the stall its force normal to the chord is the plate's,
// 1.98 sin(alpha). Below the stall the section's own table is read as it
// stands. Two sections stalling at different angles, lifts and drags.
TEST_F(PropBemTest, StalledSectionsGoOverToAFlatPlate)
{
  struct Section {
    float alpha_s, cl_slope, cl_zero, cd_min;
  } sections[] = {{8.0f, 0.11f, 0.40f, 0.012f}, {14.0f, 0.09f, 0.20f, 0.020f}};
  const bool kept_form = PROPEL_post_stall_form;
  PROPEL_post_stall_form = true;
  veh_struct& v = veh[0];
  con.lcl_a = 340.0f;
  const float speed = 20.0f;  // m/s: Mach 0.06, no compressibility to speak of
  for (const Section& sec : sections) {
    SCOPED_TRACE(testing::Message() << "stall at " << sec.alpha_s);
    airfoil_struct& a = v.afl[0];
    // Lift straight to the stall and falling beyond it, drag a parabola:
    // a table with no post-stall form of its own.
    const auto table_cl = [&](float al) {
      return al <= sec.alpha_s ? sec.cl_zero + sec.cl_slope * al
                               : (sec.cl_zero + sec.cl_slope * sec.alpha_s) * (1.0f - 0.02f * (al - sec.alpha_s));
    };
    const auto table_cd = [&](float al) { return sec.cd_min + 0.0004f * al * al; };
    for (int i = 0; i < AFL_ALPHAS; ++i)
      for (int rt = 0; rt < AFL_ENDS; ++rt)
        for (int re = 0; re < AFL_RE; ++re) {
          a.cl[rt][re][i] = table_cl(ret_alpha(i));
          a.cd[rt][re][i] = table_cd(ret_alpha(i));
        }
    for (int rt = 0; rt < AFL_ENDS; ++rt)
      for (int re = 0; re < AFL_RE; ++re) a.almax[rt][re] = sec.alpha_s;
    a.Lstall = table_cl(sec.alpha_s);

    for (float al : {-6.0f, 0.0f, 0.5f * sec.alpha_s, sec.alpha_s - 0.5f}) {
      const PROPEL_section c = PROPEL_section_at(0, 4, al, speed);
      EXPECT_NEAR(c.cl, table_cl(al), 0.01f) << al;
      EXPECT_NEAR(c.cd, table_cd(al), 0.001f) << al;
    }
    const PROPEL_section at_stall = PROPEL_section_at(0, 4, sec.alpha_s + 0.1f, speed);
    EXPECT_NEAR(at_stall.cl, table_cl(sec.alpha_s), 0.03f);
    EXPECT_NEAR(at_stall.cd, table_cd(sec.alpha_s), 0.01f);
    float last_cd = at_stall.cd;
    for (float al = sec.alpha_s + 2.0f; al < 90.0f; al += 2.0f) {
      const PROPEL_section c = PROPEL_section_at(0, 4, al, speed);
      EXPECT_GT(c.cd, last_cd) << al;
      last_cd = c.cd;
      const float r = al * 3.14159265f / 180.0f;
      EXPECT_GT(c.cl, 0.0f) << al;
      if (al >= 60.0f) {
        const float cn = c.cl * std::cos(r) + c.cd * std::sin(r);
        EXPECT_NEAR(cn, 1.98f * std::sin(r), 0.06f) << al;
      }
    }
    const PROPEL_section broadside = PROPEL_section_at(0, 4, 89.9f, speed);
    EXPECT_NEAR(broadside.cd, 1.98f, 0.02f);
    EXPECT_NEAR(broadside.cl, 0.0f, 0.02f);
  }
  PROPEL_post_stall_form = kept_form;
}

}  // namespace
