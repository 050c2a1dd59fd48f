// The helicopter's main rotor hovering on the rig, out of ground effect, at
// the thrust of its weight: its book weight and the load the simulator gives
// it at a first start, in sea-level air and in the thinner air of its
// published hover ceiling. Against momentum theory: the ideal power of a
// disc of area A lifting T is T^1.5 / sqrt(2 rho A); a real rotor needs that
// times an induced factor k of about 1.15 plus the blades' profile power,
// sigma Cd0 / 8 rho A (Omega R)^3, so its figure of merit (the ideal power
// over the shaft's) lies between 0.6 and 0.75 for a rotor of this class.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "HL_TYPES.h"
#include "PROPEL_rig.h"
#include "default_flight_fixture.h"

// The simulator's start load (its start-up code).
void INITPLN_loads(int p);

namespace {

constexpr const char* kHelicopter = "Light Turbine Helicopter.acf";
constexpr float kHoverPi = 3.14159265f;
constexpr float kGravity = 9.80665f;

struct hover_case {
  const char* name;
  bool first_start;  // the first start's load, else the book weight
  float alt_ft;      // standard day
};

class HelicopterHover : public DefaultFlightTest, public ::testing::WithParamInterface<hover_case> {
protected:
  void TearDown() override
  {
    DF_sea_level_air();
    DefaultFlightTest::TearDown();
  }
  // Loads the helicopter at its book weight or its first-start load;
  // returns the weight, lb.
  float load_helicopter(bool first_start)
  {
    const cg_aircraft_struct& a = DF_type(kHelicopter);
    load_type(a, a.m_max);
    if (!first_start) return a.m_max;
    INITPLN_loads(0);
    const flt_struct& f = flt[0];
    float kg = veh[0].m_empty + f.m_fixed + f.m_jettison;
    for (int t = 0; t < ACF_TANKS; ++t) kg += f.m_fuel[t];
    return kg / DF_LB;
  }
  // The main rotor at its design speed, the collective found by halving
  // until its thrust carries T_N.
  PROPEL_rig_point hover_at(float T_N, const PROPEL_rig_air& air)
  {
    float lo = veh[0].min_pitch[0];
    float hi = veh[0].max_pitch[0] + 6.0f;
    PROPEL_rig_point p;
    for (int k = 0; k < 18; ++k) {
      const float mid = 0.5f * (lo + hi);
      p = PROPEL_rig_at_rpm(0, PROPEL_rig_rpm(0), mid, air);
      (p.T < T_N ? lo : hi) = mid;
    }
    return p;
  }
};

TEST_P(HelicopterHover, FigureOfMeritOfARealRotor)
{
  const hover_case& c = GetParam();
  const float W_lb = load_helicopter(c.first_start);
  const float T = W_lb * DF_LB * kGravity;
  DF_standard_air(c.alt_ft * DF_FT);
  PROPEL_rig_air air;
  air.rho = con.lcl_r_met;
  air.dt = 0.5f * TEST_PRD_FM;
  const PROPEL_rig_point h = hover_at(T, air);
  ASSERT_TRUE(h.settled);
  ASSERT_NEAR(h.T, T, 0.01f * T);
  const float R = PROPEL_rig_radius(0);
  const float ideal = std::pow(h.T, 1.5f) / std::sqrt(2.0f * air.rho * kHoverPi * R * R);
  const float fm = ideal / h.P;
  std::printf("%s: %.0f lb, rho %.3f: pitch %.2f deg, shaft %.1f hp, ideal %.1f hp, figure of merit %.3f\n", c.name,
              W_lb, air.rho, h.pitch, h.P / 745.7f, ideal / 745.7f, fm);
  EXPECT_GE(fm, 0.60f);
  EXPECT_LE(fm, 0.75f);
  // The coefficients' own figure of merit, CT^1.5 / (sqrt 2 CP), is the same.
  EXPECT_NEAR(std::pow(h.CT, 1.5f) / (std::sqrt(2.0f) * h.CP), fm, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    BothWeights, HelicopterHover,
    ::testing::Values(hover_case{"BookWeightSeaLevel", false, 0.0f}, hover_case{"BookWeightAt8800ft", false, 8800.0f},
                      hover_case{"FirstStartSeaLevel", true, 0.0f}, hover_case{"FirstStartAt12000ft", true, 12000.0f}),
    [](const ::testing::TestParamInfo<hover_case>& i) { return std::string(i.param.name); });

}  // namespace
