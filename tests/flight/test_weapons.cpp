// Weapons in the flight model: which stores the trigger releases, a released
// bomb's free fall and impact, guns firing bullets, and the weapons step
// going on past an impact or a store with no mass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "2_math_frame_atmo.h"
#include "HL_TYPES.h"
#include "INITNAV_coords.h"
#include "PUFF_list.h"
#include "SCN_VECTORS_quat.h"
#include "WPN_flight.h"
#include "flight_fixture.h"
#include "test_ground_fixture.h"

int in_single_fire();

namespace {

constexpr float GROUND_Y = 120.0f;

class WeaponTest : public FlightTest {
protected:
  void SetUp() override
  {
    FlightTest::SetUp();
    fill_plane_grid(GROUND_Y, 0.0f, 0.0f, 4);
    clear_weapons();
  }
  static void clear_weapons()
  {
    stg = stg_struct{};
    stg.numacf = 1;
    vec_bro.clear();
    trigger(false);
    for (int en = 0; en < ACF_WPN_RECORDS; ++en) veh[0].wpn[en] = wpn_struct{};
  }
  void TearDown() override
  {
    trigger(false);
    vec_bro.clear();
    clear_region_grids();
    FlightTest::TearDown();
  }
  // The fire key down or up; the joystick link sees the change at its next read.
  static void trigger(bool down)
  {
    mnw.fire_key_is_down = down ? 1 : 0;
    if (!down) in_single_fire();  // forget the last press
  }
  // A free-falling bomb of the given type at station en, at (x, y, z) on the aircraft.
  static wpn_struct& bomb(int en, int type, float x, float y, float z)
  {
    wpn_struct& w = veh[0].wpn[en];
    w.type = type;
    w.free_flyer = 1;
    w.total_weapon_mass_max = w.total_weapon_mass_now = 250.0f;
    w.fuel_warhead_mass_max = 1000.0f;
    w.Jxx_unitmass = 0.4f, w.Jyy_unitmass = 0.45f, w.Jzz_unitmass = 0.05f;
    veh[0].x_wpn_att[en] = x, veh[0].y_wpn_att[en] = y, veh[0].z_wpn_att[en] = z;
    w.y = GROUND_Y + 500.0f;  // on a rack in the air until attached
    return w;
  }
  // The weapons step of one frame's two half steps, without the aircraft's own forces.
  static void weapons_frame()
  {
    mnw.prd_FM *= 0.5f;
    force_weapons();
    force_weapons();
    mnw.prd_FM *= 2.0f;
    integ_weapons(0);
    mnw.totl_time += mnw.prd_FM;
  }
  static int released(int first, int last)
  {
    int n = 0;
    for (int en = first; en <= last; ++en) n += veh[0].wpn[en].action_mode == 1;
    return n;
  }
};

// A bomb dropped from the aircraft in a climbing, banked turn falls along the
// closed form of free fall from the rack's place and velocity (the one-frame
// step of the integration within 1% of the drop), then lies on the ground.
TEST_F(WeaponTest, DroppedBombFallsBallisticallyAndExplodesOnTheGround)
{
  place_slot(0, -300.0, 900.0, 200.0, 70.0f, 8.0f, -20.0f);
  flt[0].vx = 75.0f, flt[0].vy = 6.0f, flt[0].vz = -21.0f;
  bomb(3, 22, 1.8f, -0.6f, 0.4f);
  stg.bom_armed = 1;
  stg.fire_mode = 0;
  fly_frame();  // carried: on its rack
  const wpn_struct& w = veh[0].wpn[3];
  ASSERT_EQ(w.action_mode, 0);
  const float x0 = w.x, y0 = w.y, z0 = w.z, vx0 = w.vx, vy0 = w.vy, vz0 = w.vz;
  EXPECT_NE(x0, static_cast<float>(flt[0].dob_x));  // the rack is off the centre of gravity

  const float t_release = mnw.totl_time;
  trigger(true);
  fly_frame();
  ASSERT_EQ(w.action_mode, 1);
  trigger(false);
  int n = 1;
  const float g = con.g;
  const float t_hit = (vy0 + std::sqrt(vy0 * vy0 + 2.0f * g * (y0 - GROUND_Y))) / g;
  while (w.action_mode == 1 && n < 2000) {
    const float t = n * TEST_PRD_FM;
    const float dx = vx0 * t, dy = vy0 * t - 0.5f * g * t * t, dz = vz0 * t;
    const float tol = 0.01f * std::sqrt(dx * dx + dy * dy + dz * dz);  // 1% of the way flown
    EXPECT_NEAR(w.x, x0 + dx, tol) << t;
    EXPECT_NEAR(w.y, y0 + dy, tol) << t;
    EXPECT_NEAR(w.z, z0 + dz, tol) << t;
    EXPECT_NEAR(w.vx, vx0, 1e-3f);
    fly_frame();
    ++n;
  }
  ASSERT_EQ(w.action_mode, 2);
  EXPECT_FLOAT_EQ(w.y, GROUND_Y);
  EXPECT_NEAR(w.impact_time - t_release, t_hit, 0.01f * t_hit);
  // Where it came down it stays.
  const float xi = w.x;
  for (int k = 0; k < 10; ++k) fly_frame();
  EXPECT_EQ(w.action_mode, 2);
  EXPECT_EQ(w.x, xi);
}

// The switches and fire modes release the stores the trigger asks for.
TEST_F(WeaponTest, ReleaseRules)
{
  struct Case {
    const char* what;
    int type_a, type_b;
    float xb;  // station 5's lateral position; station 4 is at -2
    int armed_bombs, mode;
    int expect;  // stations 4 and 5 released
  } cases[] = {
      {"one missile per press, the lowest station", 9, 8, 2.0f, 0, 0, 1},
      {"mode 0: one bomb per press", 22, 22, 2.0f, 1, 0, 1},
      {"mode 1: the mirror twin goes too", 22, 22, 2.0f, 1, 1, 2},
      {"mode 1: a twin off the mirror stays", 22, 22, 2.5f, 1, 1, 1},
      {"mode 1: a twin of another type stays", 22, 15, 2.0f, 1, 1, 1},
      {"mode 3: every bomb", 22, 14, 2.5f, 1, 3, 2},
      {"bombs not armed", 22, 22, 2.0f, 0, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_weapons();
    bomb(4, c.type_a, -2.0f, -0.5f, 1.0f);
    bomb(5, c.type_b, c.xb, -0.5f, 1.0f);
    stg.mis_armed = 1;
    stg.bom_armed = c.armed_bombs;
    stg.fire_mode = c.mode;
    trigger(true);
    force_weapons();
    force_weapons();  // held: no second press
    EXPECT_EQ(released(4, 5), c.expect);
    if (c.expect == 1) {
      EXPECT_EQ(veh[0].wpn[4].action_mode, 1);
    }
  }
}

// Fire mode 2 at rate 1: one bomb at the press, then one every 0.5 s held.
TEST_F(WeaponTest, StreamReleasesAtTheFireRate)
{
  for (int en = 0; en < 8; ++en) bomb(en, 22, 0.0f, -0.5f, 1.0f);
  stg.bom_armed = 1;
  stg.fire_mode = 2;
  stg.fire_rate = 1;
  mnw.totl_time = 10.0f;
  trigger(true);
  int counts[4] = {};
  for (int k = 0; k <= 75; ++k) {  // 1.5 s of half steps
    force_weapons();
    const float t = mnw.totl_time - 10.0f;
    if (t < 0.01f) counts[0] = released(0, 7);
    if (std::fabs(t - 0.46f) < 0.005f) counts[1] = released(0, 7);
    if (std::fabs(t - 0.56f) < 0.005f) counts[2] = released(0, 7);
    if (std::fabs(t - 1.46f) < 0.005f) counts[3] = released(0, 7);
    mnw.totl_time += 0.02f;
  }
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(counts[1], 1);
  EXPECT_EQ(counts[2], 2);
  EXPECT_EQ(counts[3], 3);
}

// A held gun fires at its rate, one round per step at most, counts its rounds
// down and stops at 0; a round fired straight up slows, falls back and is
// gone once it passes below the ground.
TEST_F(WeaponTest, GunFiresAtItsRateAndRoundsFallBack)
{
  place_slot(0, 0.0, GROUND_Y + 2.0, 0.0, 0.0f, 0.0f, 0.0f);
  wpn_struct& g = veh[0].wpn[7];
  g.type = 3;
  g.bul_rounds = 12.0f;
  g.bul_rounds_per_sec = 20.0f;
  g.bul_muzzle_speed = 200.0f;
  g.bul_area = 1e-4f;
  g.total_weapon_mass_max = 0.05f;
  g.x = 0.0f, g.y = GROUND_Y + 2.0f, g.z = 0.0f;
  g.the_acf = 90.0f;  // straight up
  stg.gun_armed = 1;
  trigger(true);
  mnw.prd_FM = 0.02f;
  int live_max = 0;
  for (int k = 0; k < 50; ++k) {  // 1 s
    force_weapons();
    int live = 0;
    for (const vec_bro_struct& b : vec_bro) live += b.type != 0;
    live_max = std::max(live_max, live);
    mnw.totl_time += mnw.prd_FM;
  }
  EXPECT_EQ(g.bul_rounds, 0.0f);
  EXPECT_EQ(live_max, 12);  // 20 a second for 0.6 s, then empty
  EXPECT_EQ(g.action_mode, 0);
  ASSERT_FALSE(vec_bro.empty());
  EXPECT_NEAR(vec_bro[0].ratx, 0.0f, 1e-5f);
  EXPECT_NEAR(vec_bro[0].raty, 1.0f, 1e-5f);
  // Up at 200 m/s, drag slows it: back down well within 41 s.
  trigger(false);
  bool peaked = false, any = true;
  for (int k = 0; k < 2100 && any; ++k) {
    if (vec_bro[0].vy < 0.0f) peaked = true;
    force_weapons();
    any = std::any_of(vec_bro.begin(), vec_bro.end(), [](const vec_bro_struct& b) { return b.type != 0; });
  }
  EXPECT_TRUE(peaked);
  for (const vec_bro_struct& b : vec_bro) EXPECT_EQ(b.type, 0);
}

// A store reaching the ground ends only its own step: the stations after it,
// the guns and the rounds in flight still have theirs.
TEST_F(WeaponTest, ImpactDoesNotEndTheWeaponsStep)
{
  wpn_struct& low = bomb(1, 22, 0.0f, 0.0f, 0.0f);
  low.action_mode = 1;
  low.x = 10.0f, low.y = GROUND_Y - 1.0f, low.z = 5.0f;
  wpn_struct& rocket = bomb(6, 8, 0.0f, 0.0f, 0.0f);
  rocket.action_mode = 1;
  rocket.x = 0.0f, rocket.y = 500.0f, rocket.z = 0.0f;
  rocket.vz = -200.0f;
  rocket.mis_thrust[0] = 3000.0f;
  rocket.mis_duration[0] = 2.0f;
  vec_bro.push_back(zero_bro);
  vec_bro[0].type = 4;
  vec_bro[0].mass = 5.0f;
  vec_bro[0].y = 400.0f;
  vec_bro[0].vx = 100.0f;
  mnw.prd_FM = 0.02f;
  mnw.totl_time = 33.0f;
  force_weapons();
  EXPECT_EQ(low.action_mode, 2);
  EXPECT_FLOAT_EQ(low.impact_time, 33.0f);
  EXPECT_FLOAT_EQ(rocket.mis_duration[0], 1.98f);
  EXPECT_FLOAT_EQ(rocket.fz_axis, -3000.0f);
  EXPECT_NEAR(vec_bro[0].x, 2.0f, 1e-3f);
}

// A store with no mass or no moments of inertia, or one that never had a
// quaternion, still moves to finite values: it falls, keeps its attitude
// and does not spin up.
TEST_F(WeaponTest, MasslessStoreAndZeroQuaternionStayDefined)
{
  wpn_struct& w = bomb(2, 22, 0.0f, 0.0f, 0.0f);
  w.action_mode = 1;
  w.total_weapon_mass_now = 0.0f;
  w.y = 800.0f, w.vx = 50.0f;
  w.fx_axis = 10.0f, w.fy_axis = 20.0f, w.fz_axis = -30.0f;
  w.L = 5.0f, w.M = 6.0f, w.N = 7.0f;
  w.psi_wrl = 30.0f, w.the_wrl = -10.0f, w.phi_wrl = 0.0f;
  w.cos_the = w.cos_psi = w.cos_phi = 1.0f;
  mnw.prd_FM = 0.04f;
  integ_weapons(0);
  for (float v : {w.x, w.y, w.z, w.vx, w.vy, w.vz, w.Prad, w.Qrad, w.Rrad, w.psi_wrl, w.the_wrl, w.phi_wrl})
    EXPECT_TRUE(std::isfinite(v));
  EXPECT_FLOAT_EQ(w.vx, 50.0f);
  EXPECT_FLOAT_EQ(w.vy, -con.g * 0.04f);
  EXPECT_EQ(w.Qrad, 0.0f);
  EXPECT_NEAR(w.psi_wrl, 30.0f, 1e-3f);
  EXPECT_NEAR(w.the_wrl, -10.0f, 1e-3f);

  // With mass but no inertia: forces act, moments do not.
  w.total_weapon_mass_now = 10.0f;
  w.Jxx_unitmass = w.Jyy_unitmass = w.Jzz_unitmass = 0.0f;
  integ_weapons(0);
  EXPECT_EQ(w.Qrad, 0.0f);
  EXPECT_EQ(w.Rrad, 0.0f);
  EXPECT_TRUE(std::isfinite(w.vx));
}

// A store rolled 45 degrees is rolled back at the clamp's 0.3 rad/s.
TEST_F(WeaponTest, ReleasedStoreRollsBackTowardLevel)
{
  wpn_struct& w = bomb(2, 22, 0.0f, 0.0f, 0.0f);
  w.action_mode = 1;
  w.y = 800.0f;
  w.phi_wrl = 45.0f;
  init_quaternion(0.0f, 0.0f, 45.0f, w.q);
  integ_weapons(0);
  EXPECT_FLOAT_EQ(w.Prad, -0.3f);
  EXPECT_NEAR(w.phi_wrl, 45.0f - 0.3f * TEST_PRD_FM * con.radtodeg, 1e-3f);
}

// A carried store in the air stream adds its body drag to the aircraft at
// its rack, with the moment of that arm, and reports it in the cycle dump.
TEST_F(WeaponTest, CarriedStoreDragActsAtItsRack)
{
  place_slot(0, 0.0, 900.0, 0.0, 0.0f, 0.0f, 0.0f);
  flt[0].vz = -100.0f;  // north at 100 m/s
  atm.wind_X_msc = atm.wind_Y_msc = atm.wind_Z_msc = 0.0f;
  wpn_struct& w = bomb(9, 22, 0.5f, -1.3f, 0.2f);
  w.s_frn = 0.12f, w.s_sid = w.s_top = 1.1f;
  w.mis_drag_co = 0.3f;
  w.y_wpn_att = 0.3f;  // the store's own lug above its centre
  integ_weapons(0);    // onto its rack
  flt[0].faxil_aero_acf = flt[0].fside_aero_acf = flt[0].fnrml_aero_acf = 0.0f;
  flt[0].L = flt[0].M = flt[0].N = 0.0f;
  cyc.open((dir.path() / "Zephon.out").string(), false);
  mnw.cyc_out = 1;
  force_weapons();
  mnw.cyc_out = 0;
  cyc.close();
  const float drag = 0.3f * 0.12f * 0.5f * con.lcl_r_met * 100.0f * 100.0f;
  EXPECT_NEAR(flt[0].faxil_aero_acf, drag, 1e-3f * drag);
  EXPECT_NEAR(flt[0].fnrml_aero_acf, 0.0f, 1e-3f * drag);
  EXPECT_NEAR(flt[0].M, drag * (-1.3f - 0.3f), 1e-3f * drag);  // M = y Fz - z Fy
  EXPECT_NEAR(flt[0].N, drag * 0.5f, 1e-3f * drag);            // N = x Fz - z Fx
  const std::string dump = dir.read("Zephon.out");
  for (const char* line : {"   carried-weapon aero drag force=", "   carried-weapon aero side force=",
                           "   carried-weapon aero lift force=", "After weapon:"})
    EXPECT_NE(dump.find(line), std::string::npos) << line;
  char want[64];
  std::snprintf(want, sizeof want, "drag force=%10.2f N.", drag);
  EXPECT_NE(dump.find(want), std::string::npos) << want;
  // Closed in its bay, the store feels no air.
  veh[0].wpn_att_con[9] = 14;
  veh[0].gear_deploy[9] = 0.0f;
  flt[0].faxil_aero_acf = 0.0f;
  force_weapons();
  EXPECT_EQ(flt[0].faxil_aero_acf, 0.0f);
}

// A guided store aims ahead of its target by the time it needs to get there
// (at most 10 s): bearing and elevation off its nose, and the distances.
TEST_F(WeaponTest, GuidanceAimsAheadOfTheTarget)
{
  stg.p_targ = 3;
  place_slot(3, 400.0, 1100.0, -3000.0, 0.0f, 0.0f, 0.0f);
  flt[3].vx = 100.0f, flt[3].vy = 0.0f, flt[3].vz = 0.0f;
  wpn_struct& w = bomb(2, 9, 0.0f, 0.0f, 0.0f);
  w.action_mode = 1;
  w.x = 0.0f, w.y = 1000.0f, w.z = 0.0f;
  w.vz = -300.0f;
  w.V_msc = 300.0f;
  w.time_point = 10.0f;  // left by the previous step
  w.psi_wrl = 10.0f;
  force_weapons();
  const float ax = 400.0f + 1000.0f, ay = 100.0f, az = -3000.0f;  // the aim point, relative
  const float d = std::sqrt(ax * ax + ay * ay + az * az);
  EXPECT_NEAR(w.dist_point, d, 0.5f);
  EXPECT_NEAR(w.time_point, std::min(d / 300.0f, 10.0f), 1e-3f);
  EXPECT_NEAR(w.del_psi, std::atan2(ax, -az) * con.radtodeg - 10.0f, 1e-2f);
  EXPECT_NEAR(w.del_the, std::atan2(ay, std::hypot(ax, az)) * con.radtodeg, 1e-2f);
  EXPECT_NEAR(w.dist_targ, std::sqrt(400.0f * 400.0f + 100.0f * 100.0f + 3000.0f * 3000.0f), 0.5f);
  EXPECT_EQ(w.rudd_rat, 0.0f);
  // A target slot out of range leaves the aim alone.
  stg.p_targ = 99;
  w.del_psi = 7.0f;
  force_weapons();
  EXPECT_EQ(w.del_psi, 7.0f);
}

// A crater smokes once a second from the integration, once a frame at most,
// whether or not it is drawn; only the user's stores make craters.
TEST_F(WeaponTest, CraterSmokesOnTheOneSecondPulse)
{
  PUFF_clear();
  wpn_struct& w = bomb(4, 22, 0.0f, 0.0f, 0.0f);
  w.action_mode = 2;
  w.x = 30.0f, w.y = GROUND_Y, w.z = -40.0f;
  veh[1].wpn[4] = w;
  mnw.puff1 = 0;
  integ_weapons(0);
  EXPECT_EQ(PUFF_count(), 0);
  mnw.puff1 = 1;
  integ_weapons(0);
  integ_weapons(1);
  mnw.puff1 = 0;
  ASSERT_EQ(PUFF_count(), 1);
  // The puff list spreads each puff's size by 0.5 to 1.5 and its speed by
  // two factors of 0.9 to 1.1 about what the crater asks for.
  const float size = 0.4f * std::pow(1000.0f, 0.33f);
  EXPECT_GE(vec_puf[0].s_size, 0.5f * size);
  EXPECT_LE(vec_puf[0].s_size, 1.5f * size);
  EXPECT_GE(vec_puf[0].s_vy, 30.0f * 0.81f - 1e-3f);
  EXPECT_LE(vec_puf[0].s_vy, 30.0f * 1.21f + 1e-3f);
  EXPECT_EQ(vec_puf[0].s_x, 30.0f);
  veh[1].wpn[4] = wpn_struct{};
  PUFF_clear();
}

// Tail fins of a released store: a horizontal pair at 5 degrees angle of
// attack gives the lift slope's force at the local air density and a
// nose-down moment about its centre (the tail stabilises); a vertical pair in
// sideslip gives both panels the same side force.
TEST_F(WeaponTest, FinsLiftAndStabilise)
{
  wpn_struct& w = bomb(2, 22, 0.0f, 0.0f, 0.0f);
  w.action_mode = 1;
  w.x = 0.0f, w.y = 1000.0f, w.z = 0.0f;
  const float alpha = 5.0f * con.degtorad;
  w.vz = -200.0f, w.vy = -200.0f * std::tan(alpha);  // nose level, sinking: flow from below
  w.mis_fin_semilen[0] = 0.4f, w.mis_fin_cr[0] = 0.3f, w.mis_fin_ct[0] = 0.2f, w.mis_fin_z[0] = 1.0f;
  atm.wind_X_msc = atm.wind_Y_msc = atm.wind_Z_msc = 0.0f;
  force_weapons();
  double lat, lon, el;
  xdob_latlonel_with_xyz(&lat, &lon, &el, w.x, w.y, w.z);
  const float rho = find_current_rho_rat() * find_standard_rho(env.planet, static_cast<float>(el));
  const float S = 0.5f * (0.3f + 0.2f) * 0.4f, arm = 0.5f * 0.4f + 1.0f;
  const float Q = 0.5f * rho * 200.0f * 200.0f;
  const float F = 5.0f * 0.05f * S * Q, D = 25.0f * 0.001f * S * Q;  // per panel
  const float want_y = 2.0f * (F * std::cos(alpha) + D * std::sin(alpha));
  EXPECT_NEAR(w.fy_axis, want_y, 2e-3f * want_y);
  EXPECT_LT(w.M, 0.0f);
  EXPECT_NEAR(w.M, -w.fy_axis * arm, 2e-3f * want_y * arm);
  EXPECT_NEAR(w.fx_axis, 0.0f, 1e-3f * want_y);

  // The same fins stood upright, in sideslip: the side forces add.
  w.mis_fin_dihed[0][0] = w.mis_fin_dihed[0][1] = 90.0f;
  w.vy = 0.0f, w.vx = 200.0f * std::tan(alpha);
  force_weapons();
  EXPECT_NEAR(std::fabs(w.fx_axis), 2.0f * F, 0.01f * F);
  EXPECT_NEAR(w.fy_axis, 0.0f, 0.01f * F);
}

// A released bomb flown by its steering ratios, as the bomb TV sets them:
// the elevator ratio pitches it about its lateral axis, the rudder ratio
// yaws it, each way by its sign, and at 0 the fins hold it on its course.
TEST_F(WeaponTest, SteeringRatiosTurnAFallingBomb)
{
  struct Flown {
    float the, psi;
  };
  auto fly = [&](float elev, float rudd) {
    clear_weapons();
    wpn_struct& w = bomb(2, 14, 0.0f, 0.0f, 0.0f);
    w.action_mode = 1;
    w.x = 0.0f, w.y = GROUND_Y + 3000.0f, w.z = 0.0f;
    w.vz = -180.0f;
    w.mis_drag_co = 0.28f, w.s_frn = 0.25f, w.s_sid = 1.5f, w.s_top = 1.5f;
    const float dihed[2] = {0.0f, 90.0f};
    for (int f = 0; f < 2; ++f) {
      w.mis_fin_z[f] = 2.0f, w.mis_fin_cr[f] = 0.6f, w.mis_fin_ct[f] = 0.4f, w.mis_fin_semilen[f] = 0.5f;
      w.mis_fin_steer[f] = 15.0f;
      w.mis_fin_dihed[f][0] = dihed[f], w.mis_fin_dihed[f][1] = -dihed[f];
    }
    w.elev_rat = elev, w.rudd_rat = rudd;
    atm.wind_X_msc = atm.wind_Y_msc = atm.wind_Z_msc = 0.0f;
    for (int n = 0; n < static_cast<int>(1.0f / TEST_PRD_FM); ++n) weapons_frame();
    EXPECT_EQ(w.action_mode, 1);
    return Flown{w.the_wrl, w.psi_wrl};
  };
  const Flown held = fly(0.0f, 0.0f), up = fly(1.0f, 0.0f), down = fly(-1.0f, 0.0f);
  const Flown right = fly(0.0f, 1.0f), left = fly(0.0f, -1.0f);
  const Flown past = fly(4.0f, 0.0f), bad = fly(NAN, NAN);
  EXPECT_GT(up.the, held.the + 2.0f);
  EXPECT_LT(down.the, held.the - 2.0f);
  EXPECT_NEAR(up.psi, held.psi, 0.1f);
  EXPECT_GT(std::remainder(right.psi - held.psi, 360.0f), 2.0f);
  EXPECT_LT(std::remainder(left.psi - held.psi, 360.0f), -2.0f);
  EXPECT_NEAR(right.the, held.the, 0.5f);
  EXPECT_FLOAT_EQ(past.the, up.the);  // a ratio past full travel is full travel
  EXPECT_FLOAT_EQ(bad.the, held.the);
  EXPECT_FLOAT_EQ(bad.psi, held.psi);
}

}  // namespace
