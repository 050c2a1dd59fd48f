// The sky seen relative to the sun: the heading of view less the sun's
// azimuth picks the column of the sky tables, so the horizon (fog) colour and
// the sky dome in front of the viewer change as the view turns away from the
// sun, to the right toward higher columns and to the left toward lower ones.
#include <gtest/gtest.h>

#include <cmath>

#include "2_math_frame.h"
#include "3_init_colours.h"
#include "2_plot_frame.h"
#include "HL_TYPES.h"
#include "hl_gl.h"
#include "scene_fixture.h"
#include "screen_shots.h"

namespace {

// Every set, time frame and row of the sky tables: red rises by 4 a column,
// so the colour tells which column was read.
void column_coded_sky()
{
  scene_flat_tables(100, 120, 140);
  for (auto& set : ren.raw_sky_256)
    for (auto& frame : set)
      for (int i = 0; i < REN_SKY_J; ++i)
        for (auto& px : frame[i]) {
          px[0] = static_cast<unsigned char>(4 * i);
          px[1] = 50;
          px[2] = 200;
        }
}

float wrap180(float a)
{
  while (a < -180.0f) a += 360.0f;
  while (a > 180.0f) a -= 360.0f;
  return a;
}

class SkyHeading : public ::testing::Test {
protected:
  void SetUp() override
  {
    scene_records(dir_);
    column_coded_sky();
    atm.vis_sky = 40.0f * con.nmtomtrs;
    rnd.view_sig_planet_rat = rnd.view_sig_earth_rat = 1.0f;
    // On the equator at the equinox the sun stands due east at 09:00.
    flt[0].dob_lat = 0.0;
    flt[0].dob_lon = 0.0;
    mnw.locl_date_jan1 = day_center_fall;
    mnw.zulu_time = 9.0f * 3600.0f;
    WORLD_place_sun_moon();
  }
  TempDir dir_;
};

TEST_F(SkyHeading, HorizonColourFollowsTheHeadingFromTheSun)
{
  ASSERT_NEAR(rnd.lgt_psi_sun_mon_any[0], 90.0f, 0.01f);
  struct Case {
    float psi, dpsi, column;
  } cases[] = {
      {90.0f, 0.0f, 32.0f},      // into the sun
      {135.0f, 45.0f, 40.0f},    // the sun on the left
      {45.0f, -45.0f, 24.0f},    // the sun on the right
      {0.0f, -90.0f, 16.0f},
      {200.0f, 110.0f, 51.5556f},
      {330.0f, -120.0f, 10.6667f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.psi);
    ren.final_psi = c.psi;
    WORLD_sky_colors();
    EXPECT_NEAR(rnd.dpsi_sun, c.dpsi, 1e-3f);
    EXPECT_NEAR(ren.fog_rgb[0] * 255.0f, 4.0f * c.column, 0.05f);
    EXPECT_NEAR(ren.fog_rgb[1] * 255.0f, 50.0f, 0.05f);
  }
}

// The whole scene at KSBD in the morning, looking level at headings either
// side of the sun (not into it, where its haze is drawn over the dome): the
// dome's top-centre pixel shows the column of the view's heading from the sun
// (the texture sampled between column centres).
class SkyHeadingDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    scene_records(dir_);
    ASSERT_TRUE(scene_open_window(dir_, 1024, 768));
    mnw.x_res_now = 1024;
    mnw.y_res_now = 768;
  }
  void TearDown() override { scene_close_window(); }
  TempDir dir_;
};

TEST_F(SkyHeadingDisplay, DomeTurnsWithTheHeadingFromTheSun)
{
  column_coded_sky();
  atm.vis_rep = 20.0f * con.nmtomtrs;
  scene_set_local_time(9.0f);
  for (float from_sun : {60.0f, -60.0f, 110.0f, -110.0f, 150.0f}) {
    SCOPED_TRACE(from_sun);
    WORLD_place_sun_moon();
    const float sun = rnd.lgt_psi_sun_mon_any[0];
    scene_place_aircraft(KSBD_LAT, KSBD_LON, KSBD_ELE + 2.0, std::fmod(sun + from_sun + 360.0f, 360.0f));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    WORLD_scene_all_cases();
    ASSERT_NEAR(rnd.lgt_psi_sun_mon_any[0], sun, 1e-3f);
    const float dpsi = wrap180(ren.final_psi - sun);
    ASSERT_NEAR(dpsi, from_sun, 0.01f);
    const float texel = (dpsi / 360.0f + 0.5f) * 64.0f - 0.5f;
    const shot_image img = SHOT_grab(1024, 768);
    const uint8_t* px = img.px(512, 767);
    EXPECT_NEAR(px[0], 4.0f * texel, 6.0f);
    EXPECT_NEAR(px[1], 50, 2);
  }
}

}  // namespace
