// The light effects of a render: lightning strikes and the flashes they and
// the strobe throw, the cockpit light and the dimming of the scene light, the
// landing-light pool, sun reflection and cloud shadows, and the sun's glare.
#include <gtest/gtest.h>

#include <cmath>

#include "2_math_frame.h"
#include "2_math_frame_above.h"
#include "HL_TYPES.h"
#include "plat_rand.h"
#include "scene_fixture.h"

namespace {

class LightEffects : public ::testing::Test {
protected:
  void SetUp() override
  {
    scene_records(dir_);
    // A battery that holds 24 V.
    stg.battery = 1;
    veh[0].num_engines = 1;
    flt[0].ENGN_bat_volt[0] = 24.0f;
    rnd.view_sig_planet_rat = rnd.view_sig_earth_rat = 1.0f;
    ren.glare_rat = 0.0f;
  }
  TempDir dir_;
};

void fill_clouds(float rho)
{
  for (auto& plane : parcel_rho)
    for (auto& row : plane)
      for (float& v : row) v = rho;
}

TEST_F(LightEffects, StrikesStartOnlyInAThunderstormCloud)
{
  ren.all_bucs_dx = ren.all_bucs_dz = 60000.0f;
  ren.all_bucs_dh = 8000.0f;
  atm.base_h_MSL[0] = 1500.0f;
  struct Case {
    const char* name;
    float tstm, sea_c, rho;
    int pulse;
    bool strikes;
  } cases[] = {
      {"storm", 0.5f, 15, 0.5f, 1, true},          {"no storm set", 0.0f, 15, 0.5f, 1, false},
      {"freezing sea level", 0.5f, 0, 0.5f, 1, false}, {"no pulse", 0.5f, 15, 0.5f, 0, false},
      {"clear air", 0.5f, 15, 0.1f, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    crt_srand(7);
    fill_clouds(c.rho);
    atm.tstm_set = c.tstm;
    con.sl_T_cel = c.sea_c;
    mnw.puff1 = c.pulse;
    mnw.totl_time = 100.0f;
    atm.strike_stop_time = 0.0f;
    atm.strike_distance = -1.0f;
    // A render alone starts nothing and draws no random numbers; the world
    // step starts the strike.
    WORLD_lightning_per_render();
    EXPECT_EQ(atm.strike_stop_time, 0.0f);
    const int after_render = crt_rand();
    crt_srand(7);
    EXPECT_EQ(crt_rand(), after_render) << "the render drew random numbers";
    crt_srand(7);
    WORLD_lightning_step();
    WORLD_lightning_per_render();
    if (!c.strikes) {
      EXPECT_EQ(atm.strike_stop_time, 0.0f);
      EXPECT_EQ(atm.strike_alpha, 0.0f);
      EXPECT_EQ(rnd.rat_lightning, 0.0f);
      // Only a candidate in clear air keeps the distance it drew.
      if (c.rho < 0.2f) {
        EXPECT_GT(atm.strike_distance, 0.0f);
      }
      continue;
    }
    EXPECT_GE(atm.strike_stop_time, 100.2f);
    EXPECT_LE(atm.strike_stop_time, 100.4f);
    EXPECT_EQ(atm.strike_alpha, 1.0f);  // full until 0.2 s before the end
    EXPECT_NEAR(rnd.rat_lightning, (1.0f - atm.strike_distance / 40.0f), 1e-5f);
    // Each bolt walks down from its start; the later bolts branch off the
    // one before at its 134th point.
    for (int b = 0; b < STRIKE_BOLTS; ++b) {
      EXPECT_LT(atm.strike_xyz[b][STRIKE_POINTS - 1][1], atm.strike_xyz[b][0][1]);
      if (b > 0) {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(atm.strike_xyz[b][0][k], atm.strike_xyz[b - 1][133][k]);
      }
    }
    EXPECT_FLOAT_EQ(atm.strike_xyz[0][0][1], 1500.0f);
    // Halfway through its fade the flash is half as bright; after it, nothing.
    mnw.puff1 = 0;
    mnw.totl_time = atm.strike_stop_time - 0.1f;
    WORLD_lightning_step();
    EXPECT_NEAR(atm.strike_alpha, 0.5f, 1e-3f);
    mnw.totl_time = atm.strike_stop_time + 0.01f;
    WORLD_lightning_step();
    EXPECT_EQ(atm.strike_alpha, 0.0f);
  }
}

TEST_F(LightEffects, StrobeFlashOnlyInCloudAndOnlyInTheDark)
{
  flt[0].str_inflash = 1;
  rnd.view_sig_planet_rat = 0.8f;
  struct Case {
    float vis_nm, want;
  } cases[] = {{0.5f, 0.4f}, {0.0f, 0.8f}, {1.0f, 0.0f}, {5.0f, 0.0f}};
  for (const Case& c : cases) {
    atm.vis_sky = c.vis_nm * con.nmtomtrs;
    WORLD_lightning_per_render();
    EXPECT_NEAR(rnd.rat_strobe, c.want, 1e-5f) << c.vis_nm;
  }
  // In daylight (mean light 0.5 or more) a flash changes nothing.
  scene_flat_tables(100, 100, 100);
  atm.vis_sky = 0.5f * con.nmtomtrs;
  rnd.view_sig_planet_rat = rnd.view_sig_earth_rat = 1.0f;
  WORLD_lightning_per_render();
  WORLD_place_sun_moon();
  WORLD_sky_colors();  // the flat tables give a mean light of 0.5
  EXPECT_EQ(rnd.rat_lite, 0.0f);
}

TEST_F(LightEffects, CockpitLightAndTheDimmedSceneLight)
{
  struct Case {
    const char* name;
    float manual;
    int failed_slot;
    float volts;
    int on;
  } cases[] = {
      {"dark", 0.3f, -1, 24, 1},       {"daylight", 0.8f, -1, 24, 0}, {"lights failed", 0.3f, 43, 24, 0},
      {"other light failed", 0.3f, 44, 24, 0}, {"no power", 0.3f, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    flt[0].fail_stat[43] = flt[0].fail_stat[44] = 0;
    if (c.failed_slot >= 0) flt[0].fail_stat[c.failed_slot] = FLT_FAIL_FAILED;
    flt[0].ENGN_bat_volt[0] = c.volts;
    r_manual_lighting = g_manual_lighting = b_manual_lighting = c.manual;
    rnd.rat_lite = 0.0f;
    WORLD_cockpit_light_per_render();
    EXPECT_EQ(ren.cockpit_lite_on, c.on);
  }
  // During a flash the lights keep how lit they were.
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.3f;
  rnd.rat_lite = 0.0f;
  WORLD_cockpit_light_per_render();
  const float before = ren.lite_rat_on;
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
  rnd.rat_lite = 0.5f;
  WORLD_cockpit_light_per_render();
  EXPECT_EQ(ren.lite_rat_on, before);

  // Thin air at 0.5 and the last render's glare of 0.25 dim the light.
  for (int c = 0; c < 3; ++c) ren.lgt_amb[c] = ren.lgt_dir[c] = 1.0f;
  rnd.view_sig_earth_rat = 0.5f;
  ren.glare_rat = 0.25f;
  WORLD_cockpit_light_per_render();
  EXPECT_NEAR(ren.lgt_amb[0], 0.4f * 0.5f * 0.75f, 1e-6f);
  EXPECT_NEAR(ren.lgt_dir[2], 0.8f * 0.75f, 1e-6f);
}

TEST_F(LightEffects, LandingLightPoolOnTheGround)
{
  // Night, the light 10 m above the ground,
  // heading east, pitched 45 degrees down with a 10-degree beam.
  rnd.lgt_the_sun_mon_any[0] = -30.0f;
  flt[0].lan_lite = 1;
  flt[0].lite_map = 1;  // the flight step's: switched on and powered
  float vx, vy, vz;
  int ci = 0, cj = 0;
  const float ground = find_local_y(50.0f, -20.0f, &vx, &vy, &vz, &ci, &cj, 0);
  flt[0].dob_x = 50.0;
  flt[0].dob_y = ground + 10.0;
  flt[0].dob_z = -20.0;
  flt[0].psi = 90.0f;
  flt[0].the = 0.0f;
  flt[0].phi = 0.0f;
  for (float& v : veh[0].lanlite1_xyz) v = 0.0f;
  veh[0].lan_lite_the_ref = -45.0f;
  veh[0].lan_lite_width = 10.0f;
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.1f;
  WORLD_light_pool_per_render();
  ASSERT_EQ(ren.plot_lan_litemap, 1);
  EXPECT_EQ(ren.sha_or_lit_or_sun, 1);
  const float D2R = 0.017453292f;
  const float W = std::sqrt(200.0f) * std::tan(10.0f * D2R), L = W / std::cos(45.0f * D2R);
  const float C = L * 0.5f + std::tan(35.0f * D2R) * 10.0f;
  EXPECT_NEAR(ren.light_x_cen, 50.0f + C, 1e-3f);
  EXPECT_NEAR(ren.light_z_cen, -20.0f, 1e-3f);
  EXPECT_NEAR(ren.light_dt_dx, 1.0f / L, 1e-5f);

  // Aimed above the horizon the beam is held 1 degree down: 5 degrees up
  // lights the same ground as 1 degree up.
  veh[0].lan_lite_width = 2.0f;
  veh[0].lan_lite_the_ref = 5.0f;
  WORLD_light_pool_per_render();
  const float x5 = ren.light_x_cen;
  veh[0].lan_lite_the_ref = 1.0f;
  WORLD_light_pool_per_render();
  EXPECT_FLOAT_EQ(ren.light_x_cen, x5);
  EXPECT_TRUE(std::isfinite(x5));

  // Switched off or without power (the flight step's lite_map 0) there is
  // no pool, and the render leaves the flag as the flight step set it.
  flt[0].lite_map = 0;
  WORLD_light_pool_per_render();
  EXPECT_EQ(ren.plot_lan_litemap, 0);
  EXPECT_EQ(flt[0].lite_map, 0);
  flt[0].lite_map = 1;
  rnd.lgt_the_sun_mon_any[0] = 10.0f;  // by day
  WORLD_light_pool_per_render();
  EXPECT_EQ(ren.plot_lan_litemap, 0);
  EXPECT_EQ(flt[0].lite_map, 1);
}

TEST_F(LightEffects, SunReflectionAndCloudShadows)
{
  ren.draw_shadows = 1;
  for (int c = 0; c < 3; ++c) {
    ren.cld_lgt[c] = 0.9f;
    ren.cld_drk[c] = 0.5f;
  }
  atm.prim_layer = 0;
  struct Case {
    float sun;
    int type0, type1, shadows;
    int reflect, build, final_tex;
    float alpha_factor;
  } cases[] = {
      {3, 2, 0, 1, 1, 0, 0, 0},       {10, 2, 0, 1, 0, 204, 423, 0.6f}, {20, 1, 0, 1, 0, 203, 423, 0.8f},
      {20, 4, 0, 1, 0, 421, 422, 1},  {20, 3, 5, 1, 0, 0, 0, 0},        // an overcast anywhere: no shadows
      {20, 0, 0, 1, 0, 0, 0, 0},      {20, 4, 0, 0, 0, 0, 0, 0},        {3, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    rnd.lgt_the_sun_mon_any[0] = c.sun;
    atm.cld_type[0] = c.type0;
    atm.cld_type[1] = c.type1;
    ren.draw_shadows = c.shadows;
    ren.shadow_alpha = 0.0f;
    WORLD_light_pool_per_render();
    EXPECT_EQ(ren.plot_sun_reflect, c.reflect) << c.sun << " " << c.type0;
    EXPECT_EQ(ren.shadow_build_tex, c.build) << c.sun << " " << c.type0;
    EXPECT_EQ(ren.shadow_final_tex, c.final_tex) << c.sun << " " << c.type0;
    if (c.final_tex) {
      const float full = std::sqrt(0.9f * 3 * 0.33f - 0.5f * 3 * 0.33f) * std::fmin((c.sun - 5.0f) / 10.0f, 1.0f);
      EXPECT_NEAR(ren.shadow_alpha, full * c.alpha_factor, 1e-5f);
      EXPECT_FLOAT_EQ(ren.shad_yc, (atm.base_h_MSL[0] + atm.tops_h_MSL[0]) * 0.5f);
    }
    EXPECT_EQ(ren.sha_or_lit_or_sun, c.reflect || c.final_tex);
  }
}

TEST_F(LightEffects, GlareOfTheSun)
{
  rnd.lgt_the_sun_mon_any[0] = rnd.lgt_the_sun_mon_any[2] = 30.0f;
  rnd.lgt_psi_sun_mon_any[2] = 120.0f;
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
  atm.vis_sky = 20.0f * con.nmtomtrs;
  struct Case {
    const char* name;
    float the, psi;
    int sunglasses, renders, overcast;
    float sun_elev, vis_nm, want;
  } cases[] = {
      {"straight at it", 30, 120, 0, 0, 0, 30, 20, 0.99f},
      {"12 degrees off", 30, 132, 0, 0, 0, 30, 20, 0.99f * 0.4f},
      {"20 degrees off", 18, 104, 0, 0, 0, 30, 20, 0.0f},
      {"sunglasses", 30, 120, 1, 0, 0, 30, 20, 0.495f},
      {"dome set-up", 30, 120, 0, 2, 0, 30, 20, 0.0f},
      {"under an overcast", 30, 120, 0, 0, 1, 30, 20, 0.0f},
      {"low sun", 30, 120, 0, 0, 0, 3, 20, 0.495f},
      {"haze", 30, 120, 0, 0, 0, 30, 7.5f, 0.495f},
  };
  for (const Case& c : cases) {
    ren.final_the = c.the;
    ren.final_psi = c.psi;
    ren.sunglasses_on = c.sunglasses;
    ren.elum_renders = c.renders;
    atm.cld_type[0] = c.overcast ? 5 : 0;
    atm.tops_h_MSL[0] = 2000.0f;
    ren.view_ele = 500.0f;
    rnd.lgt_the_sun_mon_any[0] = c.sun_elev;
    rnd.lgt_the_sun_mon_any[2] = 30.0f;
    atm.vis_sky = c.vis_nm * con.nmtomtrs;
    WORLD_glare_per_render();
    EXPECT_NEAR(ren.glare_rat, c.want, 1e-4f) << c.name;
  }
}

}  // namespace
