// The air a disc works in: its own wake at low speed (dirty air), near the
// ground, flown out of at speed, and the vortex ring of a rotor settling into
// its own downwash. Read from the disc's cycle-dump block, which reports the
// factor the blade loop used.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "HL_TYPES.h"
#include "PROPEL.h"
#include "test_prop_fixture.h"

namespace {

class PropFlowTest : public PropTest {
protected:
  // The disc's dirty-air factor and its random share, from one call.
  void factors(float* dirty, float* rand_share)
  {
    cyc.open((dir.path() / "Zephon.out").string(), false);
    cyc.setf(std::ios::fixed, std::ios::floatfield);
    mnw.cyc_out = 1;
    do_a_prop(0);
    mnw.cyc_out = 0;
    cyc.close();
    const std::string out = dir.read("Zephon.out");
    *dirty = value_after(out, "Dirty air factor");
    *rand_share = value_after(out, "Randomization in propwash from settling with power");
  }
  static float value_after(const std::string& text, const std::string& label)
  {
    const size_t at = text.find(label);
    EXPECT_NE(at, std::string::npos) << label;
    if (at == std::string::npos) return -1;
    return std::strtof(text.c_str() + text.find(':', at) + 1, nullptr);
  }
  // Air through the aircraft, aircraft axes (m/s), and the disc's wash.
  void air(float vx, float vy, float vz, float wash)
  {
    flt_struct& f = flt[0];
    f.vx_air_on_acf = vx;
    f.vy_air_on_acf = vy;
    f.vz_air_on_acf = vz;
    f.vx_acf_axis = -vx;
    f.vy_acf_axis = -vy;
    f.vz_acf_axis = -vz;
    f.POINT_DVinc[0] = wash;
  }
};

TEST_F(PropFlowTest, DirtyAirBySpeedThroughAndAcrossTheDiscAndHeight)
{
  const float kt = con.ktstomsc;
  struct Case {
    float cant;     // 0 a propeller, 90 a disc facing up
    float height;   // hub above the ground, m; the disc is 8 m across
    float vx, vy, vz, wash;
    float want;
  } cases[] = {
      {0, 1000, 0, 0, 0, 0, 1.5f},                      // hovering high: its own wake all round
      {90, 0.8f, 0, 0, 0, 0, 0.75f * 0.1f + 0.75f},     // a tenth of a diameter up
      {90, 100, 0, 0, 0, 0, 1.5f},                      // a diameter up or more
      {0, 1000, 0, 0, 17.5f * kt, 0, 1.375f},           // half way from 15 to 20 kt
      {0, 1000, 0, 0, 30 * kt, 0, 1.25f - 10 / 140.0f},
      {0, 1000, 0, 0, 20 * kt, 20 * kt, 1.25f - 10 / 140.0f},  // half the wash counts as flow
      {0, 1000, 0, 0, 80 * kt, 0, 1},
      {90, 1000, 0, 0, 40 * kt, 0, (1.25f - 20 / 140.0f) * 0.6f},  // 40 kt across the disc
      {90, 1000, 0, 0, 70 * kt, 0, 0.3f},
  };
  for (const Case& c : cases) {
    disc_shape d;
    d.radius = 4;
    d.y = 1.6f;
    make_disc(0, d);
    flt[0].vert_disc_cant_cyclic[0] = c.cant;
    flt[0].terrain_y_cg = 1000 + 1.6f - c.height;
    flt[0].POINT_tac_rad[0] = 25;
    air(c.vx, c.vy, c.vz, c.wash);
    float dirty = 0;
    float share = 0;
    factors(&dirty, &share);
    EXPECT_NEAR(dirty, c.want, 2e-4f) << c.cant << " " << c.height << " " << c.vz;
    EXPECT_EQ(share, 0);
  }
}

// Descending into its own downwash, 0.9 to 2.1 times 0.6 of it, a steerable
// rotor's flow grows up to three times dirtier and turns random.
TEST_F(PropFlowTest, SettlingWithPowerInTheRotorsOwnDownwash)
{
  veh[0].cyclic_def_elev = 5;
  struct Case {
    float descent, across, ratio;
  } cases[] = {{9, 0, 1}, {5.7f, 0, 0.25f}, {12.3f, 0, 0.25f}, {4, 0, 0}, {13, 0, 0}, {9, 6, 0}};
  for (const Case& c : cases) {
    disc_shape d;
    d.kind = 7;
    d.radius = 4;
    make_disc(0, d);
    flt[0].vert_disc_cant_cyclic[0] = 90;
    flt[0].POINT_tac_rad[0] = 30;
    // Wash 10 m/s: 6 below the rotor. Air rising through the descending disc.
    air(0, c.descent, c.across, 10);
    float dirty = 0;
    float share = 0;
    factors(&dirty, &share);
    const float clear_kts = std::sqrt((5 - c.descent) * (5 - c.descent) + c.across * c.across) * con.msctokts;
    const float base = clear_kts <= 15 ? 1.5f : 1.5f + (1.25f - 1.5f) / 5 * (clear_kts - 15);
    EXPECT_NEAR(dirty, base * (2 * c.ratio + 1), 2e-3f) << c.descent << " " << c.across;
    EXPECT_NEAR(share, 2 * c.ratio, 2e-3f) << c.descent << " " << c.across;
  }
}

// The random part of the settling rotor's flow picks a new entry of the
// random table every half second of the clock. A fast backward replay runs
// the clock below zero: the pick goes round the table, so half a second
// before zero takes the table's last entry, as the half second before 5000 s
// does, and the rotor's thrust is the same at both.
TEST_F(PropFlowTest, SettlingFlowsRandomPickGoesRoundTheTableBeforeTheClocksStart)
{
  veh[0].cyclic_def_elev = 5;
  for (int k = 0; k < RANDRAT_DIM; ++k) randrat[k] = static_cast<float>(k % 7) / 7.0f;
  disc_shape d;
  d.kind = 7;
  d.radius = 4;
  make_disc(0, d);
  flt[0].vert_disc_cant_cyclic[0] = 90;
  flt[0].POINT_tac_rad[0] = 30;
  flt[0].POINT_pitch_deg_use[0] = 8;
  air(0, 9, 0, 10);  // settling: the flow's random share at its largest
  for (float& r : flt[0].RING_DVinc[0]) r = 10;  // each ring's own wash, which the random share scales
  // Each pick from the same state: the rotor head carries its flapping on.
  const auto start = std::make_unique<flt_struct>(flt[0]);
  auto thrust_at = [&](float clock_s) {
    flt[0] = *start;
    mnw.totl_time = clock_s;
    do_a_prop(0);
    return flt[0].POINT_thrust[0];
  };
  const float before_zero = thrust_at(-0.6f), at_the_end = thrust_at(0.5f * (RANDRAT_DIM - 1) - 0.1f);
  EXPECT_TRUE(std::isfinite(before_zero));
  EXPECT_FLOAT_EQ(before_zero, at_the_end);
  EXPECT_NE(before_zero, thrust_at(1.0f)) << "another pick, another thrust";
}

}  // namespace
