// The simulator's factory state: every default of a first start, the wind
// layers drawn from the seeded generator, the default and special aircraft
// paths, and the balloon's display list seen through the call recorder.
#include <cmath>
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "HL_TYPES.h"
#include "3_init.h"
#include "INITGEN.h"
#include "IO_PRF.h"
#include "IO_UTILS.h"
#include "SIM_MAIN_records.h"
#include "hl_gl.h"
#include "plat_rand.h"
#include "render_fixture.h"

class InitGen : public RenderTest {
protected:
  void run_init_gen()
  {
    GlRecorder rec;
    crt_srand(1);
    init_gen();
    calls_ = rec.calls;
    balloon_ = rec.list(ren.DL_balloon);
  }
  std::vector<gl_call> calls_, balloon_;
};

TEST_F(InitGen, FirstStartDefaults)
{
  run_init_gen();
  EXPECT_FLOAT_EQ(atm.vis_rep, 18520.0f);
  EXPECT_EQ(atm.cld_type[0], 1);
  EXPECT_EQ(atm.cld_type[1], 0);
  EXPECT_NEAR(atm.base_h_MSL[0], 2590.8f, 0.01f);
  EXPECT_NEAR(atm.tops_h_MSL[0], 2590.8f, 0.01f);
  EXPECT_NEAR(atm.base_h_MSL[1], 3657.6f, 0.01f);
  EXPECT_NEAR(atm.set_wind_alt_mtrs[0], 1524.0f, 0.01f);
  EXPECT_NEAR(atm.set_wind_alt_mtrs[1], 2286.0f, 0.01f);
  EXPECT_NEAR(atm.set_wind_alt_mtrs[2], 7620.0f, 0.01f);
  EXPECT_NEAR(atm.wave_height, 1.2192f, 1e-4);
  EXPECT_NEAR(atm.wave_length, 18.288f, 1e-3);
  EXPECT_NEAR(atm.wave_speed, 5.34f, 0.01f);
  EXPECT_EQ(atm.meteorite_code, 2);
  EXPECT_FLOAT_EQ(atm.therm_vvi_fpm, 500.0f);
  EXPECT_FLOAT_EQ(atm.rwx_max_vis_nm, 15.0f);
  EXPECT_EQ(mnw.locl_date_jan1, 90);
  EXPECT_FLOAT_EQ(mnw.locl_time, 28800.0f);
  EXPECT_FLOAT_EQ(mnw.zulu_time, 57600.0f);  // 16:00 UTC
  EXPECT_EQ(mnw.joy_AXIS_use[0], 2);
  EXPECT_EQ(mnw.joy_AXIS_use[1], 1);
  EXPECT_EQ(mnw.joy_AXIS_use[2], 0);
  EXPECT_EQ(mnw.joy_AXIS_use[3], 4);
  EXPECT_EQ(mnw.joy_rev_axis[3], 1);
  for (int k = 0; k < 9; ++k) {
    EXPECT_FLOAT_EQ(mnw.PFC_thro_min[k], 9999.9f);
    EXPECT_FLOAT_EQ(mnw.PFC_thro_max[k], -9999.9f);
  }
  EXPECT_EQ(stg.numacf, 1);
  EXPECT_EQ(stg.reset_on_crash, 1);
  EXPECT_NEAR(stg.cus_alt, 1524.0f, 0.01f);
  EXPECT_NEAR(stg.cus_v, 102.89f, 0.01f);
  EXPECT_EQ(nav.Nfreq[0], 11170);
  EXPECT_EQ(nav.NfreqSTDBY[1], 11170);
  EXPECT_EQ(nav.Nfreq[5], 11170);
  EXPECT_EQ(nav.Cfreq[1], 12100);
  EXPECT_EQ(nav.Nfreq[2], 210);
  EXPECT_EQ(nav.transponder, 1200);
  EXPECT_EQ(nav.audio_sel, 10);
  EXPECT_EQ(nav.gps_apt_index, 1600);
  EXPECT_EQ(nav.gps_vor_index, 2100);
  EXPECT_EQ(nav.gps_ndb_index, 700);
  EXPECT_FLOAT_EQ(nav.baro_setting_HG, 29.92f);
  for (int d : net.mp_dig) EXPECT_EQ(d, 128);
  EXPECT_FLOAT_EQ(ren.hud_brt, 0.75f);
  EXPECT_EQ(ren.ground_is_vis, 1);
  EXPECT_FLOAT_EQ(rel.real_MTBF_hours, 1000.0f);
  EXPECT_EQ(flt[0].i, 225);
  EXPECT_EQ(flt[0].j, 200);
  EXPECT_STREQ(msc.log_pilot, "Zephon Pilot.txt");
  EXPECT_EQ(env.planet, 0);
}

TEST_F(InitGen, SeededWindLayersAndWeatherSeed)
{
  run_init_gen();
  // Generator seeded with 1: draws 16838, 5758, 10113, 17515, 31051, ...
  const float expected[3][5] = {
      {30.832239f, 11.757256f, 3.086337f, 2.672658f, 0.947630f},
      {10.303659f, 17.022308f, 2.264168f, 2.473830f, 0.124699f},
      {5.033724f, 13.896298f, 2.772301f, 1.840266f, 0.983459f},
  };
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(atm.set_wind_dir_mag[n], expected[n][0], 2e-5);
    EXPECT_NEAR(atm.set_shear_dir[n], expected[n][1], 2e-5);
    EXPECT_NEAR(atm.set_wind_spd_kts[n], expected[n][2], 2e-6);
    EXPECT_NEAR(atm.set_shear_spd_kts[n], expected[n][3], 2e-6);
    EXPECT_NEAR(atm.set_turb_inc[n], expected[n][4], 2e-6);
  }
  EXPECT_EQ(atm.weather_seed, 68);
}

TEST_F(InitGen, DefaultAndSpecialAircraftPaths)
{
  run_init_gen();
  EXPECT_STREQ(stg.def_apt_idst, "KSBD");
  EXPECT_STREQ(msc.apt_id_str, "KSBD");
  EXPECT_EQ(std::string(veh[0].path), app_path + "Aircraft:Heavy Metal:B747-400 United:United-Air.acf");
  EXPECT_STREQ(veh[0].name, "United-Air.acf");
  EXPECT_EQ(std::string(stg.acf_path_tow), app_path + "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf");
  EXPECT_STREQ(stg.acf_path_ref_airforce, stg.acf_path_ref_navy);
  EXPECT_EQ(std::string(stg.acf_path_carry), app_path + "Aircraft:Heavy Metal:B-52G NASA:B-52G NASA.acf");
  EXPECT_FLOAT_EQ(stg.ref_v_ktas, 400.0f);
  EXPECT_FLOAT_EQ(stg.car_alt_ft, 45000.0f);
}

TEST_F(InitGen, ComposedPathAtTheFieldLimit)
{
  const std::string tow = "Aircraft:General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf";  // 61 characters
  ASSERT_EQ(tow.size(), 61u);
  app_path = std::string(438, 'a');
  char dest[STR_DIM] = "untouched";
  INITGEN_compose_path(tow, dest);
  EXPECT_EQ(std::strlen(dest), 499u);
  app_path = std::string(439, 'a');
  std::strcpy(dest, "untouched");
  TempDir logs;
  xer.close();
  xer.clear();
  xer.open(logs.folder() + "Error.out", false);
  INITGEN_compose_path(tow, dest);
  xer.close();
  EXPECT_STREQ(dest, "untouched");
  const std::string said = logs.read("Error.out");
  EXPECT_NE(said.find("is 500 characters long, longer than the 499 its record holds"), std::string::npos) << said;
}

TEST_F(InitGen, BalloonListHoldsTheWholeShape)
{
  run_init_gen();
  // 13 lists: the balloon, then the twelve vehicles in type order.
  EXPECT_EQ(ren.DL_balloon, 1);
  EXPECT_EQ(ren.DL_vett0, 2);
  EXPECT_EQ(ren.DL_cop, 10);
  EXPECT_EQ(ren.DL_boat, 13);

  int strips = 0, quads = 0, disable_at = -1, enable_at = -1, cube_at = -1, ring = 0;
  std::vector<int> strip_vertices;
  std::vector<float> ring_bottom_y, ring_bottom_xz;
  for (size_t k = 0; k < balloon_.size(); ++k) {
    const gl_call& c = balloon_[k];
    if (c.name == "Begin") {
      if (static_cast<unsigned>(c.args[0]) == GL_QUAD_STRIP) ++strips, strip_vertices.push_back(0);
      if (static_cast<unsigned>(c.args[0]) == GL_QUADS) ++quads, strip_vertices.push_back(0);
    }
    if (c.name == "Vertex3f") {
      ++strip_vertices.back();
      if (strips <= 23 && quads == 0 && strip_vertices.back() == 2) {
        ring_bottom_y.push_back(c.args[1]);
        ring_bottom_xz.push_back(-c.args[2]);  // the first azimuth lies on -z
      }
    }
    if (c.name == "Disable" || c.name == "Enable") {
      EXPECT_EQ(static_cast<unsigned>(c.args[0]), GL_CULL_FACE);
    }
    if (c.name == "Disable") disable_at = ring;
    if (c.name == "Enable") enable_at = static_cast<int>(k);
    if (c.name == "Cube") cube_at = static_cast<int>(k);
    if (c.name == "End") ring = strips;
  }
  ASSERT_EQ(strips, 24);  // 23 envelope rings and the basket
  EXPECT_EQ(quads, 1);
  for (int r = 0; r < 23; ++r) EXPECT_EQ(strip_vertices[r], 38) << "ring " << r;
  EXPECT_EQ(strip_vertices[23], 10);
  EXPECT_EQ(strip_vertices[24], 4);
  EXPECT_EQ(disable_at, 12);  // culling goes off before the 13th ring
  ASSERT_GT(cube_at, enable_at);
  EXPECT_EQ(cube_at, static_cast<int>(balloon_.size()) - 1);
  const gl_call& cube = balloon_[static_cast<size_t>(cube_at)];
  EXPECT_EQ(cube.args, (std::vector<float>{0, -14.45f, 0, 0.4f, 0.5f, 0.4f, 0, 0.07f, 0, 0.07f}));
  // The crown ring and the last ring, whose mouth meets the basket's half-width.
  EXPECT_NEAR(ring_bottom_y[0], 6.21f, 0.01f);
  EXPECT_NEAR(ring_bottom_xz[0], 3.37f, 0.01f);
  EXPECT_NEAR(*std::max_element(ring_bottom_xz.begin(), ring_bottom_xz.end()), 8.72f, 0.01f);
  EXPECT_NEAR(ring_bottom_y.back(), -13.56f, 0.01f);
  EXPECT_NEAR(ring_bottom_xz.back(), 0.75f, 0.01f);
  // The crown's upper vertices meet at the top with the normal straight up.
  EXPECT_EQ(balloon_[0].name, "Begin");
  EXPECT_EQ(balloon_[2].name, "Normal3f");
  EXPECT_EQ(balloon_[2].args, (std::vector<float>{0, 1, 0}));
  EXPECT_EQ(balloon_[3].args, (std::vector<float>{0, 6.5f, 0}));
}

// The preference file, read in set-up stage 0 after init_gen, replaces every
// default it stores; the start cell is not stored and stays.
TEST_F(InitGen, PreferenceFileWinsOverTheFactoryState)
{
  run_init_gen();
  nav.transponder = 7700;
  atm.vis_rep = 3000.0f;
  atm.cld_type[0] = 5;
  const std::string tow = app_path + "Aircraft:My tow.acf";  // kept in memory whole, as the defaults are
  std::strcpy(stg.acf_path_tow, tow.c_str());
  std::filesystem::create_directories(dir_.path() / "Resources/Preferences");
  ASSERT_TRUE(handle_prefs(PRF_GEN, IO_WRITE, gen_path));
  run_init_gen();
  EXPECT_EQ(nav.transponder, 1200);
  init_world_rendering(0);
  EXPECT_EQ(nav.transponder, 7700);
  EXPECT_FLOAT_EQ(atm.vis_rep, 3000.0f);
  EXPECT_EQ(atm.cld_type[0], 5);
  EXPECT_EQ(stg.acf_path_tow, tow);
  EXPECT_EQ(flt[0].i, 225);
  EXPECT_EQ(flt[0].j, 200);
  EXPECT_EQ(ren.DL_balloon, 1);
}
