// The two half-period sub-steps of the user's aircraft: attitude through the
// quaternion, position in double precision, gravity toward the planet centre.
#include <gtest/gtest.h>

#include <cmath>

#include "FLTCALC.h"
#include "FLTUTIL_axes.h"
#include "IO_UTILS.h"
#include "HL_TYPES.h"
#include "flight_fixture.h"
#include "integ_acf.h"

namespace {

using IntegTest = FlightTest;

float qnorm(const float q[4]) { return std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]); }

TEST_F(IntegTest, ConstantYawRateTurnsTheExactHeading)
{
  // No moment acts, so R stays what it is; 0.5 s at 10 deg/s from 350 crosses north.
  place_slot(0, 0, 1000, 0, 350.0f, 0.0f, 0.0f);
  flt[0].R = 10.0f;
  flt[0].Rrad = 10.0f * con.degtorad;
  const int frames = 50;  // 2 s
  for (int n = 0; n < frames; ++n) {
    fly_frame();
    ASSERT_NEAR(qnorm(flt[0].q), 1.0f, 1e-6f);
    ASSERT_GE(flt[0].psi, 0.0f);
    ASSERT_LE(flt[0].psi, 360.0f);
  }
  EXPECT_NEAR(flt[0].psi, 10.0f, 1e-3f);  // 350 + 10 * 2, wrapped
  EXPECT_NEAR(flt[0].the, 0.0f, 1e-4f);
  EXPECT_NEAR(flt[0].phi, 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(mnw.prd_FM, TEST_PRD_FM);  // the half period is given back
}

TEST_F(IntegTest, ConstantRatesInTheAircraftsOwnAxes)
{
  struct Case {
    float P, Q;              // deg/s
    float the_end, phi_end;  // after 1 s
  } cases[] = {{0, 20, 20, 0}, {30, 0, 0, 30}};
  for (const Case& c : cases) {
    place_slot(0, 0, 1000, 0, 0, 0, 0);
    flt[0].P = c.P;
    flt[0].Prad = c.P * con.degtorad;
    flt[0].Q = c.Q;
    flt[0].Qrad = c.Q * con.degtorad;
    flt[0].R = flt[0].Rrad = 0;
    for (int n = 0; n < 25; ++n) fly_frame();
    EXPECT_NEAR(flt[0].the, c.the_end, 1e-3f);
    EXPECT_NEAR(flt[0].phi, c.phi_end, 1e-3f);
    EXPECT_NEAR(flt[0].psi, 0.0f, 1e-3f);
  }
}

TEST_F(IntegTest, BallisticBodyMatchesTheSemiImplicitClosedForm)
{
  // y = y0 + v0 T - g T^2 / 2 - g h T / 2 with h the half-frame sub-step:
  // velocity first, then position with the new velocity.
  const double y0 = 1000, vy0 = 20, vx0 = 3;
  place_slot(0, 0, y0, 0, 0, 0, 0);
  flt[0].vx = static_cast<float>(vx0);
  flt[0].vy = static_cast<float>(vy0);
  const int frames = 250;  // 10 s
  double max_energy_drift = 0;
  for (int n = 0; n < frames; ++n) {
    fly_frame();
    const double e = 0.5 * (flt[0].vx * flt[0].vx + flt[0].vy * flt[0].vy) + TEST_LCL_G * (flt[0].dob_y - y0);
    max_energy_drift = std::fmax(max_energy_drift, std::fabs(e - 0.5 * (vx0 * vx0 + vy0 * vy0)));
  }
  const double T = frames * TEST_PRD_FM, h = TEST_PRD_FM * 0.5, g = TEST_LCL_G;
  EXPECT_NEAR(flt[0].dob_y, y0 + vy0 * T - g * T * T / 2 - g * h * T / 2, 2e-3);
  EXPECT_NEAR(flt[0].vy, vy0 - g * T, 1e-3);
  // Across 30 m the pull toward the centre leans by 30 / 6.4e6: far below this.
  EXPECT_NEAR(flt[0].dob_x, vx0 * T, 1e-3);
  EXPECT_NEAR(flt[0].dob_z, 0.0, 1e-9);
  // The scheme's energy error stays of the order g h |v|.
  EXPECT_LT(max_energy_drift, g * h * 100);
}

TEST_F(IntegTest, GravityPointsToThePlanetCentre)
{
  // 100 km east and 50 km south of the reference point, gravity leans back
  // toward the centre at (0, -R, 0).
  place_slot(0, 100000, 2000, 50000, 0, 0, 0);
  mnw.prd_FM = TEST_PRD_FM * 0.5f;
  set_vel_flight(0);
  const double R = con.planet_rad;
  const double up = R + 2000;
  const double r = std::sqrt(100000.0 * 100000 + up * up + 50000.0 * 50000);
  EXPECT_NEAR(flt[0].ax, -TEST_LCL_G * 100000 / r, 1e-5);
  EXPECT_NEAR(flt[0].ay, -TEST_LCL_G * up / r, 1e-5);
  EXPECT_NEAR(flt[0].az, -TEST_LCL_G * 50000 / r, 1e-5);
  EXPECT_NEAR(std::sqrt(flt[0].ax * flt[0].ax + flt[0].ay * flt[0].ay + flt[0].az * flt[0].az), TEST_LCL_G, 1e-5);
}

TEST_F(IntegTest, DerivedMotionAfterEachFrame)
{
  // Flying north-east, level, at 50 m/s: track 45, no climb, air from ahead.
  place_slot(0, 0, 1000, 0, 45, 0, 0);
  const float v = 50.0f / std::sqrt(2.0f);
  flt[0].vx = v;
  flt[0].vz = -v;
  flt[0].vy = 0;
  fly_frame();
  const flt_struct& f = flt[0];
  EXPECT_NEAR(f.h_path, 45.0f, 1e-3f);
  EXPECT_LT(f.v_path, 0.0f);  // gravity has begun to act
  EXPECT_NEAR(f.vz_acf_axis, -50.0f, 0.05f);
  EXPECT_NEAR(f.vz_air_on_acf, 50.0f, 0.05f);
  EXPECT_NEAR(f.beta, 0.0f, 1e-3f);
  EXPECT_GT(f.alpha, 0.0f);  // sinking: the air comes up from below
  EXPECT_NEAR(f.AV_msc, f.V_msc, 0.05f);
  EXPECT_NEAR(f.Mach, f.AV_msc / 340.0f, 1e-3f);
  EXPECT_NEAR(f.Qstatic, 0.5f * 1.225f * 50.0f * 50.0f, 5.0f);
  EXPECT_NEAR(f.y_agl_mtr, f.dob_y - 1.5, 1e-3);
  EXPECT_NEAR(mnw.dis_travelled, TEST_PRD_FM * f.V_msc, 1e-4f);
}

TEST_F(IntegTest, NetworkSuppliedPositionIsNotIntegrated)
{
  net.getting_loc_0 = 1;
  flt[0].vy = 5;
  flt[0].R = 10;
  flt[0].Rrad = 10 * con.degtorad;
  fly_frame();
  EXPECT_EQ(flt[0].dob_y, 1000.0);
  EXPECT_EQ(flt[0].psi, 0.0f);
  EXPECT_LT(flt[0].vy, 5.0f);  // the forces are still built
}

TEST_F(IntegTest, StartNeverLeavesTheAircraftBelowItsGear)
{
  mnw.first_miss_cycle = 1;
  place_slot(0, 0, -20, 0, 0, 0, 0);
  fly_frame();
  EXPECT_GE(flt[0].dob_y, 1.5 - 1e-3);  // level ground at 0, gear 1.5 m below the CG
  place_slot(0, 0, 300, 0, 0, 0, 0);
  fly_frame();
  EXPECT_LT(flt[0].dob_y, 300.0);  // a start in the air is not moved up
}

TEST_F(IntegTest, StabilityTestOffsetsOnceAndReports)
{
  cyc.open((dir.path() / "Zephon.out").string(), false);
  cyc.setf(std::ios::fixed, std::ios::floatfield);
  msc.stab_ptch_test = 2;
  fly_frame();
  // One degree up in the first sub-step; the build-up of the second reports
  // and clears the flag.
  EXPECT_NEAR(flt[0].the, 1.0f, 1e-3f);
  EXPECT_EQ(msc.stab_ptch_test, 0);
  cyc.close();
  const std::string out = dir.read("Zephon.out");
  EXPECT_NE(out.find("OK I have offset the  pitch  by exactly 1 degree  up  (at "), std::string::npos);
  EXPECT_EQ(out.find("OK I have offset the heading"), std::string::npos);
  EXPECT_EQ(out.find("AT TIME="), std::string::npos);  // no cycle dump was asked for
}

TEST_F(IntegTest, CarriedAircraftRidesOnItsMother)
{
  stg.car_inprog = 1;
  place_slot(1, 500, 3000, -200, 90, 5, 0);
  flt[1].vx = 100;
  veh[1].jett_xyz[1] = -2.0f;  // the mother's release point below her CG
  veh[0].jett_xyz[1] = 1.0f;   // ours above our CG
  flt[0].R = 30;
  flt[0].Rrad = 30 * con.degtorad;
  fly_frame();
  const flt_struct& f = flt[0];
  EXPECT_FLOAT_EQ(f.vx, 100);
  EXPECT_EQ(f.R, 0.0f);
  EXPECT_NEAR(f.psi, 90.0f, 1e-3f);
  EXPECT_NEAR(f.the, 5.0f, 1e-3f);
  // Our jettison point sits on hers: 3 m below her CG along her own axes.
  const flt_struct& m = flt[1];
  float dx, dy, dz;
  any_to_wrl(0, -3, 0, &dx, &dy, &dz, m.sin_psi, m.cos_psi, m.sin_the, m.cos_the, m.sin_phi, m.cos_phi);
  EXPECT_NEAR(f.dob_x, 500 + dx, 1e-3);
  EXPECT_NEAR(f.dob_y, 3000 + dy, 1e-3);
  EXPECT_NEAR(f.dob_z, -200 + dz, 1e-3);
}

TEST_F(IntegTest, OnlyTheUsersAircraftIsIntegratedHere)
{
  try {
    update_with_fullsim2(3);
    FAIL() << "expected the fatal alert";
  } catch (const XException&) {
  }
  ASSERT_FALSE(alerts.alerts().empty());
  const ALERT_record& a = alerts.alerts().back();
  EXPECT_EQ(a.lines[0], "I cannot do a update_with_fullsim2 with p!=0!");
  EXPECT_EQ(a.type, 17);
  EXPECT_EQ(a.file, "integ_acf");
  EXPECT_EQ(a.line, 688);
  EXPECT_FLOAT_EQ(mnw.prd_FM, TEST_PRD_FM);
}

}  // namespace
