// Puffs: exhaust and contrails by temperature, failed, smoking and reversed
// engines, spray over water, JATO and water dumps; the bounded puff list.
// The aircraft's puffs are checked as asked for (the list spreads them at
// random around these values, see test_puffs_motion.cpp).
#include <cmath>
#include <vector>

#include "FLTCALC.h"
#include "HL_TYPES.h"
#include "HL_TYPES_region.h"
#include "PUFF_list.h"
#include "flight_fixture.h"
#include "integ_acf_local.h"
#include "integ_acf_puffs.h"

namespace {

constexpr float SL_T_CEL = 15.0f;

// Height of a standard temperature in kelvin, with the 273 the model uses.
float height_of_kelvin(float t_k) { return (SL_T_CEL + 273.0f - t_k) / 0.0065f; }

std::vector<vec_puf_struct> spawned()
{
  std::vector<vec_puf_struct> out;
  for (const vec_puf_struct& p : vec_puf)
    if (p.in_play) out.push_back(p);
  return out;
}

// Stores each puff as the aircraft asks for it.
void record_request(float x, float y, float z, float vx, float vy, float vz, float size, int colour, float alpha)
{
  vec_puf_struct p = zero_puf;
  p.in_play = 1;
  p.s_x = x, p.s_y = y, p.s_z = z;
  p.s_vx = vx, p.s_vy = vy, p.s_vz = vz;
  p.s_size = size;
  p.s_color = colour;
  p.s_alpha = alpha;
  vec_puf.push_back(p);
}

class Puffs : public FlightTest {
protected:
  void SetUp() override
  {
    FlightTest::SetUp();
    PUFF_clear();
    saved_spawn_ = FLT_spawn_puff;
    FLT_spawn_puff = record_request;
    con.sl_T_cel = SL_T_CEL;
    mnw.puff40 = 1;
    veh_struct& v = veh[1];
    v.num_engines = 1;
    v.num_thrustpoints = 0;
    v.engn_type[0] = 5;
    v.prop_type[0] = 0;
    v.face_jet = con.pi;  // a jet of radius 1 m
    v.exhaust_rat = 1.0f;
    flt_struct& f = flt[1];
    f.CONT_thro_use[0] = 1.0f;
    f.ENGN_burning_fuel[0] = 1;
    f.POINT_DVinc[0] = 100.0f;
    at_height(1000.0f);
  }
  void TearDown() override
  {
    FLT_spawn_puff = saved_spawn_;
    PUFF_clear();
    FlightTest::TearDown();
  }
  void (*saved_spawn_)(float, float, float, float, float, float, float, int, float) = nullptr;
  static void at_height(float h) { place_slot(1, 40.0, h, -60.0, 0.0f, 0.0f, 0.0f); }
};

}  // namespace

// No contrail at 240 K and warmer; strength rises 0.1 a kelvin below it and
// is full (2) from 220 K down.
TEST_F(Puffs, ContrailStrengthByTemperature)
{
  const struct {
    float t_k, want;
  } cases[] = {{260.0f, 0.0f}, {240.5f, 0.0f}, {240.0f, 0.0f}, {235.0f, 0.5f}, {225.0f, 1.5f},
               {220.0f, 2.0f}, {217.0f, 2.0f}};
  for (const auto& c : cases) EXPECT_NEAR(puff_contrail_rat(height_of_kelvin(c.t_k)), c.want, 2e-3f) << c.t_k;
  EXPECT_EQ(puff_contrail_rat(20000.0f), 2.0f) << "above the tropopause it stays cold";
  EXPECT_NEAR(puff_temp_cel(11000.0f), puff_temp_cel(15000.0f), 1e-6f);
}

// Warm air leaves exhaust; cold air a contrail, three times larger at full
// throttle and 220 K, started 0.2 s of wash behind the outlet.
TEST_F(Puffs, ExhaustOrContrail)
{
  const struct {
    float t_k;
    int kind;
    float size, alpha;
  } cases[] = {{250.0f, 19, 1.0f, 0.06f}, {240.0f, 19, 1.0f, 0.06f}, {230.0f, 21, 2.0f, 1.0f}, {220.0f, 21, 3.0f, 2.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t_k);
    PUFF_clear();
    const float h = height_of_kelvin(c.t_k);
    at_height(h);
    plane_puffs(1);
    const auto p = spawned();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].s_color, c.kind);
    EXPECT_NEAR(p[0].s_size, c.size, 2e-3f);
    EXPECT_NEAR(p[0].s_alpha, c.alpha, 2e-3f);
    EXPECT_NEAR(p[0].s_vz, 100.0f, 1e-3f) << "the wash goes aft: south at heading 0";
    const float lead = c.kind == 21 ? 20.0f : 0.0f;
    EXPECT_NEAR(p[0].s_z, -60.0f + lead, 1e-3f);
    EXPECT_NEAR(p[0].s_y, h, 1e-2f);
  }
}

// What an engine leaves by its state: burning, stopped, failed, smoking,
// reversed, and the kinds that never leave exhaust.
TEST_F(Puffs, EngineStates)
{
  struct Case {
    const char* what;
    void (*set)(flt_struct&, veh_struct&);
    int kind;  // -1: no puff
    float alpha;
  };
  const Case cases[] = {
      {"burning", [](flt_struct&, veh_struct&) {}, 19, 0.06f},
      {"no fuel burning", [](flt_struct& f, veh_struct&) { f.ENGN_burning_fuel[0] = 0; }, -1, 0.0f},
      {"no fuel but failed", [](flt_struct& f, veh_struct&) {
         f.ENGN_burning_fuel[0] = 0;
         f.fail_stat[54] = FLT_FAIL_FAILED;
       }, 19, 0.5f},
      {"smoking, not burning", [](flt_struct& f, veh_struct&) {
         f.ENGN_burning_fuel[0] = 0;
         f.smoking = 1;
       }, -1, 0.0f},
      {"smoking", [](flt_struct& f, veh_struct&) { f.smoking = 1; }, 20, 1.0f},
      {"reversed", [](flt_struct& f, veh_struct&) { f.CONT_prop_mode[0] = 3; }, 24, 0.06f},
      {"separated", [](flt_struct& f, veh_struct&) { f.fail_stat[62] = FLT_FAIL_FAILED; }, -1, 0.0f},
      {"electric", [](flt_struct&, veh_struct& v) { v.engn_type[0] = 3; }, -1, 0.0f},
      {"tip rockets", [](flt_struct&, veh_struct& v) { v.engn_type[0] = 7; }, -1, 0.0f},
      {"propeller type 5", [](flt_struct&, veh_struct& v) { v.prop_type[0] = 5; }, -1, 0.0f},
      {"propeller type 6", [](flt_struct&, veh_struct& v) { v.prop_type[0] = 6; }, -1, 0.0f},
      {"rocket", [](flt_struct& f, veh_struct& v) {
         v.engn_type[0] = 6;
         f.POINT_thrust[0] = 10000.0f;
       }, 20, 10.0f},
      {"rocket pulling back", [](flt_struct& f, veh_struct& v) {
         v.engn_type[0] = 6;
         f.POINT_thrust[0] = -10000.0f;
       }, -1, 0.0f},
  };
  const flt_struct f0 = flt[1];
  const veh_struct v0 = veh[1];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flt[1] = f0;
    veh[1] = v0;
    c.set(flt[1], veh[1]);
    PUFF_clear();
    plane_puffs(1);
    const auto p = spawned();
    if (c.kind < 0) {
      EXPECT_TRUE(p.empty());
      continue;
    }
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].s_color, c.kind);
    EXPECT_NEAR(p[0].s_alpha, c.alpha, 1e-4f);
  }
  flt[1] = f0;
  mnw.puff40 = 0;
  PUFF_clear();
  plane_puffs(1);
  EXPECT_TRUE(spawned().empty()) << "only on the 40 Hz pulse";
}

// Spray needs wash of size 0.1 or more and water under the aircraft (not a
// deck) or wet runways; reverse gives kind 23.
TEST_F(Puffs, SprayOverWater)
{
  veh[1].num_engines = 0;
  veh[1].num_thrustpoints = 1;
  flt[1].i = 10;
  flt[1].j = 20;
  const struct {
    const char* what;
    int water, deck, wet, reverse;
    float dv;
    int kind;
  } cases[] = {
      {"over water", 1, 0, 0, 0, 100.0f, 18},  {"over land", 0, 0, 0, 0, 100.0f, -1},
      {"no wash", 1, 0, 0, 0, 0.0f, -1},       {"carrier deck", 1, 1, 0, 0, 100.0f, -1},
      {"deck, wet", 1, 1, 1, 0, 100.0f, 18},   {"land, wet", 0, 0, 2, 0, 100.0f, 18},
      {"reverse", 1, 0, 0, 1, 100.0f, 23},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    landuse[11][21] = static_cast<uint16_t>(c.water ? 15 : 3);
    env.over_carr = c.deck;
    atm.rway_fric_code = c.wet;
    flt[1].CONT_prop_mode[0] = c.reverse ? 3 : 1;
    flt[1].POINT_DVinc[0] = c.dv;
    PUFF_clear();
    plane_puffs(1);
    const auto p = spawned();
    if (c.kind < 0) {
      EXPECT_TRUE(p.empty());
      continue;
    }
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].s_color, c.kind);
    EXPECT_NEAR(p[0].s_size, 1.0f, 1e-5f);  // the 1 m jet, wash of 100 m/s saturates the factor
  }
  landuse[11][21] = 0;
  env.over_carr = 0;
  atm.rway_fric_code = 0;
}

// JATO only on the user's aircraft; water dumps from a fire-fighter.
TEST_F(Puffs, JatoAndWaterDump)
{
  veh[0].num_engines = 0;
  veh[0].num_thrustpoints = 0;
  veh[0].jato_thrust = 40000.0f;
  veh[0].jato_theta = 0.0f;
  veh[0].jato_Y = -1.0f;
  veh[0].jato_Z = 2.0f;
  place_slot(0, 0.0, 500.0, 0.0, 0.0f, 0.0f, 0.0f);
  stg.jato_on = 1;
  plane_puffs(0);
  auto p = spawned();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].s_color, 11);
  EXPECT_NEAR(p[0].s_size, 1.0f, 1e-5f);
  EXPECT_NEAR(p[0].s_vz, con.lcl_a, 1e-3f);
  EXPECT_NEAR(p[0].s_y, 499.0f, 1e-3f);
  veh[1] = veh[0];
  PUFF_clear();
  place_slot(1, 0.0, 500.0, 0.0, 0.0f, 0.0f, 0.0f);
  plane_puffs(1);
  EXPECT_TRUE(spawned().empty()) << "JATO is the user's alone";
  stg.jato_on = 0;

  veh[1].jett_is_water = 1;
  flt[1].is_dumping_water = 1;
  flt[1].vx = 3.0f, flt[1].vy = -1.0f, flt[1].vz = -50.0f;
  plane_puffs(1);
  p = spawned();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].s_color, 3);
  EXPECT_EQ(p[0].s_vz, -50.0f);
}

// The list holds at most PUFF_MAX; then the oldest gives way.
TEST_F(Puffs, BoundedListOldestGivesWay)
{
  for (int k = 0; k < PUFF_MAX + 10; ++k) spawn_puff(static_cast<float>(k), 0, 0, 0, 0, 0, 1.0f, 19, 0.5f);
  EXPECT_EQ(PUFF_count(), PUFF_MAX);
  EXPECT_EQ(vec_puf.size(), static_cast<size_t>(PUFF_MAX));
  float lowest = 1e9f;
  for (const vec_puf_struct& p : vec_puf) lowest = std::fmin(lowest, p.s_x);
  EXPECT_EQ(lowest, 10.0f) << "the ten oldest gave way";
  spawn_puff(NAN, 0, 0, 0, 0, 0, 1.0f, 19, 0.5f);
  for (const vec_puf_struct& p : vec_puf) EXPECT_FALSE(std::isnan(p.s_x));
}

// The contrail starts 0.2 s of wash behind the outlet along every axis: a
// turned, climbing, banked aircraft with a canted nozzle off its centre line.
// The exhaust of the same engine in warm air starts at the outlet itself.
TEST_F(Puffs, ContrailLeadFollowsTheWashInEveryAxis)
{
  veh_struct& v = veh[1];
  v.Xarm[0] = 2.0f;
  v.Yarm[0] = -0.5f;
  v.Zarm[0] = 4.0f;
  v.exhaust_os_xyz[0] = 0.3f;
  v.exhaust_os_xyz[1] = 0.2f;
  v.exhaust_os_xyz[2] = 1.5f;
  flt[1].side_disc_cant_cyclic[0] = 5.0f;
  flt[1].vert_disc_cant_cyclic[0] = -8.0f;
  const double x0 = 40.0, z0 = -60.0;
  struct {
    float t_k;
    float lead_s;
  } cases[] = {{250.0f, 0.0f}, {220.0f, 0.2f}};
  float outlet[3] = {0, 0, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t_k);
    PUFF_clear();
    const float h = height_of_kelvin(c.t_k);
    place_slot(1, x0, h, z0, 130.0f, 12.0f, -25.0f);
    plane_puffs(1);
    const auto p = spawned();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].s_color, c.lead_s > 0.0f ? 21 : 19);
    const float vel[3] = {p[0].s_vx, p[0].s_vy, p[0].s_vz};
    EXPECT_NEAR(std::sqrt(vel[0] * vel[0] + vel[1] * vel[1] + vel[2] * vel[2]), 100.0f, 1e-3f);
    for (float w : vel) EXPECT_GT(std::fabs(w), 5.0f) << "the wash has a share on every axis";
    const float off[3] = {static_cast<float>(p[0].s_x - x0), p[0].s_y - h, static_cast<float>(p[0].s_z - z0)};
    if (c.lead_s == 0.0f) {
      for (int a = 0; a < 3; ++a) outlet[a] = off[a];
      EXPECT_GT(std::fabs(outlet[0]) + std::fabs(outlet[1]) + std::fabs(outlet[2]), 1.0f);
      continue;
    }
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(off[a], outlet[a] + c.lead_s * vel[a], 2e-3f) << "axis " << a;
  }
}
