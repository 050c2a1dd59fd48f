// One frame of the scene on a real window under Mesa: the order of its
// layers, the sky pixel with night vision, and pictures of the default start
// through the day kept as golden images.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "2_math_frame.h"
#include "2_plot_frame.h"
#include "HL_BITMAP.h"
#include "HL_TYPES.h"
#include "SCN_CARS.h"
#include "SIM_MAIN_records.h"
#include "plat_rand.h"
#include "hl_gl.h"
#include "scene_fixture.h"
#include "screen_shots.h"

namespace {

namespace fs = std::filesystem;

// Where the sun's centre lands on a 1024 by 768 window for an inside view
// of heading psi and pitch the (degrees), field of view ren.FOV; false when
// it is behind the eye.
bool sun_on_screen(float psi, float the, int* px, int* py)
{
  const float D2R = 0.017453292f;
  const float e = rnd.lgt_the_sun_mon_any[0] * D2R, a = rnd.lgt_psi_sun_mon_any[0] * D2R;
  const float d[3] = {std::cos(e) * std::sin(a), std::sin(e), -std::cos(e) * std::cos(a)};
  const float sp = std::sin(psi * D2R), cp = std::cos(psi * D2R), st = std::sin(the * D2R), ct = std::cos(the * D2R);
  const float fwd = d[0] * ct * sp + d[1] * st - d[2] * ct * cp;
  const float right = d[0] * cp + d[2] * sp;
  const float up = -d[0] * st * sp + d[1] * ct + d[2] * st * cp;
  if (fwd <= 0.0f) return false;
  const float half = ren.FOV / 90.0f;  // the frustum's half-width ratio
  *px = static_cast<int>(512.0f + right / fwd / half * 512.0f);
  *py = static_cast<int>(384.0f + up / fwd / (half * 0.75f) * 384.0f);
  return true;
}

class SceneDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    scene_records(dir_);
    ASSERT_TRUE(scene_open_window(dir_, 1024, 768));
    mnw.x_res_now = 1024;
    mnw.y_res_now = 768;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  void TearDown() override { scene_close_window(); }
  TempDir dir_;
};

using SceneTraceDisplay = SceneDisplay;

TEST_F(SceneTraceDisplay, OneFrameRunsItsLayersInOrder)
{
  ren.view_menu_TYPE = 1520;
  ren.circ_dist = 30.0f;
  atm.rain_rat_amb = 0.3f;
  SceneTrace trace;
  WORLD_scene_all_cases();
  const char* order[] = {"camera", "visibility", "sun_moon_place", "lightning", "sky_colors", "cockpit_light",
                         "cloud_update_vars", "light_pool", "glare", "sky_dome", "stars", "sun_moon", "aurora",
                         "horizon_skirt", "terrain", "cover_terrain", "clouds", "aircraft", "fill_sky", "puffs",
                         "rain", "fill_screen", "windshield", "panel_background", "panel", "overlay"};
  int last = -1;
  for (const char* step : order) {
    const int at = trace.first(step);
    EXPECT_GT(at, last) << step;
    last = at;
    EXPECT_EQ(trace.count(step), 1) << step;
  }
  EXPECT_FLOAT_EQ(ren.current_alpha, 1.0f);
}

TEST_F(SceneTraceDisplay, PlugInPhasesOfTheFrame)
{
  struct Case {
    const char* name;
    int view, weapon, replay, text, atc_menu;
    int phase13, phase15, phase17;
  } cases[] = {
      {"forward with panel", 1500, 0, 0, 0, 0, 1, 1, 1}, {"forward-left", 1505, 0, 0, 0, 0, 1, 0, 1},
      {"head-up view", 1524, 0, 0, 0, 0, 0, 0, 1},       {"replaying", 1500, 0, 3, 0, 0, 1, 1, 0},
      {"text shown", 1500, 0, 0, 1, 0, 1, 1, 0},          {"radio menu up", 1500, 0, 0, 0, 1, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ren.view_menu_TYPE = c.view;
    mnw.replay_mode = c.replay;
    stl.has_text_disp = stl.show_text_disp = static_cast<char>(c.text);
    atc.menu_up = c.atc_menu;
    SceneTrace trace;
    WORLD_scene_all_cases();
    for (const char* always : {"phase_1", "phase_2", "phase_3", "phase_12", "phase_18"})
      EXPECT_EQ(trace.count(always), 1) << always;
    EXPECT_EQ(trace.count("phase_13"), c.phase13);
    EXPECT_EQ(trace.count("phase_14"), c.phase13);
    EXPECT_EQ(trace.count("phase_15"), c.phase15);
    EXPECT_EQ(trace.count("phase_16"), c.phase15);
    EXPECT_EQ(trace.count("phase_17"), c.phase17);
    EXPECT_LT(trace.first("phase_1"), trace.first("sky_dome"));
    EXPECT_LT(trace.first("phase_2"), trace.first("terrain"));
    EXPECT_LT(trace.first("terrain"), trace.first("phase_3"));
    EXPECT_LT(trace.first("fill_screen"), trace.first("phase_12"));
  }
  mnw.replay_mode = 0;
  stl.has_text_disp = stl.show_text_disp = 0;
  atc.menu_up = 0;
}

TEST_F(SceneTraceDisplay, HeadUpDisplayAndRadioMenuInTheOverlay)
{
  for (int& t : veh[0].ins_type) t = -1;
  veh[0].ins_type[40] = 560;  // an element before its frame in slot order
  veh[0].ins_type[41] = 553;
  veh[0].ins_type[42] = 600;  // not part of the head-up display
  struct Case {
    int view, hud, atc_menu, atc;
  } cases[] = {{1500, 2, 0, 0}, {1524, 2, 1, 1}, {1525, 0, 1, 1}, {1505, 0, 0, 0}};
  for (const Case& c : cases) {
    ren.view_menu_TYPE = c.view;
    atc.menu_up = c.atc_menu;
    SceneTrace trace;
    WORLD_scene_all_cases();
    EXPECT_EQ(trace.count("hud_element"), c.hud) << c.view;
    EXPECT_EQ(trace.count("atc_options"), c.atc) << c.view;
  }
  atc.menu_up = 0;
}

TEST_F(SceneTraceDisplay, StateBetweenTheSkyLayers)
{
  ren.view_menu_TYPE = 1525;
  ren.view_ele = 20000.0f;  // high enough to see the planet as a body
  flt[0].dob_y += 20000.0;
  SceneTrace trace;
  trace.record_gl = true;
  WORLD_scene_all_cases();
  // The dome draws textured and unlit with depth always passing; the stars
  // and bodies come after it in the same depth mode.
  const auto& stars = trace.state_at("stars");
  EXPECT_EQ(stars.depth_func, GL_ALWAYS);
  EXPECT_TRUE(stars.tex);
  EXPECT_FALSE(stars.fog || stars.lit || stars.blend);
  EXPECT_TRUE(stars.depth_test);
  EXPECT_EQ(trace.state_at("horizon_skirt").depth_func, GL_ALWAYS);
  // After the skirt (blended, untextured) the depth test works as usual.
  const auto& planet = trace.state_at("planet");
  EXPECT_EQ(planet.depth_func, GL_LEQUAL);
  EXPECT_TRUE(planet.blend);
  EXPECT_FALSE(planet.tex);
  ASSERT_GE(trace.first("planet"), 0);
  EXPECT_LT(trace.first("planet"), trace.first("cover_terrain"));
  EXPECT_EQ(trace.state_at("cover_terrain").depth_func, GL_LEQUAL);
  EXPECT_TRUE(trace.state_at("cover_terrain").fog);  // the planet body is drawn in fog
}

TEST_F(SceneTraceDisplay, LayersThatDependOnTheScene)
{
  struct Case {
    const char* name;
    int view, renders, weapon;
    float rain, snow;
    int overcast;
    int camera, panel, background, rain_pass, stars, terrain;
  } cases[] = {
      {"forward with panel", 1500, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1},
      {"three dome renders", 1525, 3, 0, 0, 0, 0, 3, 0, 0, 0, 3, 3},
      {"snow only", 1505, 1, 0, 0, 0.01f, 0, 1, 0, 1, 1, 1, 1},
      {"weapon camera", 1539, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1},
      {"inside an overcast", 1524, 0, 0, 0.5f, 0, 1, 1, 0, 0, 1, 0, 1},  // the runway 2 m below is within 100 m
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ren.view_menu_TYPE = c.view;
    ren.elum_renders = c.renders;
    atm.rain_rat_amb = c.rain;
    atm.snow_rat_amb = c.snow;
    veh[0].wpn[3].type = c.weapon ? 5 : 0;
    veh[0].wpn[3].free_flyer = c.weapon;
    veh[0].wpn[3].action_mode = c.weapon;
    veh[0].wpn[3].x = static_cast<float>(flt[0].dob_x) + 300.0f;
    veh[0].wpn[3].y = static_cast<float>(flt[0].dob_y) + 50.0f;
    veh[0].wpn[3].z = static_cast<float>(flt[0].dob_z);
    atm.cld_type[0] = c.overcast ? 5 : 0;
    atm.base_h_MSL[0] = 200.0f;
    atm.tops_h_MSL[0] = 900.0f;
    ren.trans_panel = 1;
    ren.current_alpha = 0.7f;
    // The ground 2 m under the aircraft, as the last render found it.
    double gx, gy, gz;
    scene_xyz(KSBD_LAT, KSBD_LON, KSBD_ELE, &gx, &gy, &gz);
    ren.local_y_vp = static_cast<float>(gy);
    SceneTrace trace;
    WORLD_scene_all_cases();
    EXPECT_EQ(trace.count("camera"), c.camera);
    EXPECT_EQ(trace.count("panel"), c.panel);
    EXPECT_EQ(trace.count("panel_background"), c.background);
    EXPECT_EQ(trace.count("rain"), c.rain_pass);
    EXPECT_EQ(trace.count("stars"), c.stars);
    EXPECT_EQ(trace.count("sun_moon"), c.stars);
    EXPECT_EQ(trace.count("terrain"), c.terrain);
    EXPECT_EQ(trace.count("sky_dome"), c.camera);
    EXPECT_EQ(trace.count("horizon_skirt"), c.camera);
    EXPECT_EQ(trace.count("overlay"), c.camera);
    // The weapon camera leaves the panel's alpha as it was.
    EXPECT_FLOAT_EQ(ren.current_alpha, c.weapon ? 0.7f : 1.0f);
    EXPECT_EQ(ren.wpn_to_track, c.weapon ? 3 : -1);
    // Whatever the scene did, the interface drawn after it is never dark.
    EXPECT_GE(r_manual_lighting, 0.75f);
  }
}

// What the scene draws at random (rain streaks, the night-vision noise, the
// meteors of a night sky) comes from its own sequence: a frame drawn once,
// three times or not at all leaves the simulation's next random number as
// it was. The cars' flashing lights flip once a frame at their pulse
// however many renders the frame draws (two renders used to flip them back).
TEST_F(SceneDisplay, DrawingLeavesTheSimulationsRandomNumbersAndFlashesOnceAFrame)
{
  scene_set_local_time(23.0f);
  atm.rain_rat_amb = 0.8f;
  ren.night_vision_on = 1;
  ren.ground_is_vis = 1;
  mnw.puff01 = mnw.puff5 = 1;  // a meteor may start, the 5 Hz flash flips
  struct Case {
    int renders;
    int frames;
  } cases[] = {{0, 1}, {2, 1}, {3, 2}, {2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.renders << " renders a frame, " << c.frames << " frames");
    ren.elum_renders = c.renders;
    ren.lite_rat_on = 1.0f;  // the last render's: night, the cars lit
    const int flash0 = CARS_flash_now().flash0;
    crt_srand(5);
    for (int f = 0; f < c.frames; ++f) WORLD_scene_all_cases();
    const int next = crt_rand();
    crt_srand(5);
    EXPECT_EQ(next, crt_rand()) << "the scene drew from the simulation's random numbers";
    EXPECT_EQ(CARS_flash_now().flash0, (flash0 + c.frames) % 2) << "the flash flipped once a frame";
  }
}

TEST_F(SceneDisplay, TopCentreSkyPixelAndNightVision)
{
  scene_flat_tables(10, 200, 30);
  // The night-vision noise of the overlay is given a clear picture, so the
  // sky shows as the sky pass leaves it.
  const std::vector<unsigned char> clear(16 * 16 * 4, 0);
  glBindTexture(GL_TEXTURE_2D, 223);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  struct Case {
    float vis_nm;
    int night_vision;
    int r, g, b;
  } cases[] = {{20, 0, 10, 200, 30}, {6, 1, 0, 255, 0}, {7.01f, 1, 10, 200, 30}, {12, 1, 10, 200, 30}};
  for (const Case& c : cases) {
    atm.vis_rep = c.vis_nm * con.nmtomtrs;
    ren.night_vision_on = c.night_vision;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    WORLD_scene_all_cases();
    const shot_image img = SHOT_grab(1024, 768);
    const uint8_t* px = img.px(512, 767);
    EXPECT_NEAR(px[0], c.r, 1) << c.vis_nm << " nm, night vision " << c.night_vision;
    EXPECT_NEAR(px[1], c.g, 1) << c.vis_nm << " nm, night vision " << c.night_vision;
    EXPECT_NEAR(px[2], c.b, 1) << c.vis_nm << " nm, night vision " << c.night_vision;
  }
}

// The default start at KSBD on the runway at four local times, the eye
// turned toward the sun by day, the western sky at dusk and up into the stars
// at night: each picture is compared with the one kept in golden/.
TEST_F(SceneDisplay, DefaultStartThroughTheDay)
{
  scene_painted_tables();
  scene_sky_objects();
  int suns_seen = 0;
  struct Case {
    const char* name;
    float hour, psi, the;
  } cases[] = {{"ksbd_0800", 8.0f, 95, 20},
               {"ksbd_1200", 12.0f, 180, 40},
               {"ksbd_1830", 18.5f, 280, 5},
               {"ksbd_2300", 23.0f, 240, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene_set_local_time(c.hour);
    flt[0].psi = c.psi;
    flt[0].the = c.the;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    WORLD_scene_all_cases();
    const shot_image got = SHOT_grab(1024, 768);
    int sx = 0, sy = 0;
    if (rnd.lgt_the_sun_mon_any[0] > 0.0f && sun_on_screen(c.psi, c.the, &sx, &sy) && sx >= 0 && sx < 1024 &&
        sy >= 0 && sy < 768) {
      // The sun's disc is drawn where the sun stands.
      const uint8_t* px = got.px(sx, sy);
      EXPECT_GT(px[0] + px[1] + px[2], 3 * 240) << "sun at " << sx << ", " << sy;
      ++suns_seen;
    }
    SHOT_write_png((fs::current_path() / (std::string(c.name) + "_actual.png")).string(), got);
    SHOT_expect_golden((fs::path(ZN_TEST_SOURCE_DIR) / "golden" / (std::string(c.name) + ".png")).string(), got, 1000);
  }
  EXPECT_EQ(suns_seen, 2);  // morning and noon look toward the sun
}

// The forward view with an opaque panel picture whose solid rows stop under
// a slot that shows the scene: the scene is left out only where the panel
// hides it, and the picture is the one drawn with the scene whole. The
// second picture has one see-through texel in each row, so nothing is left
// out; the two must agree everywhere but on that column.
TEST_F(SceneDisplay, PanelBackgroundHidesTheSceneOnlyWhereItsRowsAreSolid)
{
  scene_painted_tables();
  scene_set_local_time(12.0f);
  flt[0].the = -12.0f;  // the ground fills the lower half
  ren.view_menu_TYPE = 1500;
  ren.trans_panel = 0;
  mnw.top_win = 0;
  mnw.look_up_mode = 1;
  mnw.look_up_CTR[0] = 40.0f;  // rows 40 and up from the window's foot
  constexpr int SLOT_ROW = 200, SLOT_ROWS = 10;
  auto paint = [](bool open_column) {
    uint8_t* pic = cockpit_array[0];
    for (int y = 0; y < 1024; ++y)
      for (int x = 0; x < 1024; ++x) {
        uint8_t* t = pic + (static_cast<size_t>(y) * 1024 + x) * 4;
        const bool slot = y >= SLOT_ROW && y < SLOT_ROW + SLOT_ROWS && x >= 300 && x < 700;
        const bool solid = y >= 40 && y < 300 && !slot && !(open_column && x == 1023);
        t[0] = static_cast<uint8_t>(60 + x % 7);
        t[1] = 70;
        t[2] = static_cast<uint8_t>(80 + y % 5);
        t[3] = solid ? 255 : 0;
      }
    MACIBM_update_back_texes();
  };
  auto draw = [] {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    WORLD_scene_all_cases();
    return SHOT_grab(1024, 768);
  };
  paint(false);
  const shot_image clipped = draw();
  // The slot starts 160 pixels up: the band ends 2 below it.
  EXPECT_EQ(WORLD_scene_clip_foot, SLOT_ROW - 40 - 2);
  paint(true);
  const shot_image whole = draw();
  EXPECT_EQ(WORLD_scene_clip_foot, 0);
  int differ = 0;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1023; ++x)
      if (std::memcmp(clipped.px(x, y), whole.px(x, y), 3) != 0) ++differ;
  EXPECT_EQ(differ, 0);
  // The slot shows the ground, not the cleared frame.
  EXPECT_GT(SHOT_mean(clipped, 300, 161, 400, 8), 20.0f);

  // No band when the panel is see-through, the view has no panel picture,
  // or the picture starts above the window's foot.
  paint(false);
  struct Case {
    const char* name;
    int view, see_through;
    float scroll;
  } cases[] = {{"see-through panel", 1500, 1, 40}, {"outside view", 1525, 0, 40}, {"picture above the foot", 1500, 0, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ren.view_menu_TYPE = c.view;
    ren.trans_panel = c.see_through;
    mnw.look_up_CTR[0] = mnw.look_up = c.scroll;
    draw();
    EXPECT_EQ(WORLD_scene_clip_foot, 0);
  }
}

}  // namespace

namespace {

// The overlay's tints, eased over frames, on the sky of one colour.
TEST_F(SceneDisplay, RedOutBlackOutAndHypoxiaTintTheScreen)
{
  scene_flat_tables(10, 200, 30);
  stg.draw_g_load = 1;
  struct Case {
    const char* name;
    float g;
    int press_controls;
    float cabin_ft;
    int r, gr, b;
  } cases[] = {
      {"8.5 g: half black", 8.5f, 0, 0, 5, 100, 15},
      {"-3 g: half red", -3.0f, 0, 0, 69, 100, 15},
      {"high cabin, no pressurisation controls", 1.0f, 0, 20000, 10, 200, 30},
      {"1 g", 1.0f, 1, 0, 10, 200, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    flt[0].g_nrml = c.g;
    veh[0].has_press_controls = c.press_controls;
    stg.cabin_alt_act_ft = c.cabin_ft;
    for (int i = 0; i < 90; ++i) WORLD_scene_all_cases();  // three seconds to settle
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    WORLD_scene_all_cases();
    const shot_image img = SHOT_grab(1024, 768);
    const uint8_t* px = img.px(512, 767);
    EXPECT_NEAR(px[0], c.r, 2);
    EXPECT_NEAR(px[1], c.gr, 2);
    EXPECT_NEAR(px[2], c.b, 2);
  }
  // With pressurisation controls, a cabin at 13,750 ft builds hypoxia
  // slowly toward half black: a tenth of the way each second.
  veh[0].has_press_controls = 1;
  stg.cabin_alt_act_ft = 13750.0f;
  for (int i = 0; i < 30; ++i) WORLD_scene_all_cases();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  WORLD_scene_all_cases();
  const shot_image img = SHOT_grab(1024, 768);
  EXPECT_NEAR(img.px(512, 767)[1], 200 * (1.0f - 31.0f / 300.0f), 2);
  // Switched off, nothing is drawn.
  stg.draw_g_load = 0;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  WORLD_scene_all_cases();
  EXPECT_NEAR(SHOT_grab(1024, 768).px(512, 767)[1], 200, 1);
}

}  // namespace

namespace {

int pixels_where(const shot_image& img, bool (*pred)(const uint8_t*))
{
  int n = 0;
  for (int y = 384; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) n += pred(img.px(x, y));
  return n;
}

// Night at KSBD looking up toward the north: stars white, green under night
// vision, none under an overcast; the aurora, which hangs in the north,
// lights the sky when it is on.
TEST_F(SceneDisplay, NightSkyObjects)
{
  scene_painted_tables();
  scene_sky_objects();
  std::vector<unsigned char> sheet(32 * 32 * 4, 255);  // a plain white aurora sheet
  for (int slot = 212; slot <= 215; ++slot) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(slot));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 32, 32, 0, GL_RGBA, GL_UNSIGNED_BYTE, sheet.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  for (int& t : o_tex) t = -1;
  scene_set_local_time(23.0f);
  flt[0].psi = 0.0f;
  flt[0].the = 25.0f;
  const auto white = [](const uint8_t* p) { return p[0] > 150 && p[1] > 150 && p[2] > 150; };
  const auto green = [](const uint8_t* p) { return p[0] < 20 && p[1] > 150 && p[2] < 20; };
  const auto lit = [](const uint8_t* p) { return p[0] + p[1] + p[2] > 60; };
  struct Case {
    const char* name;
    int night_vision, overcast, aurora;
    bool (*pred)(const uint8_t*);
    bool some;
  } cases[] = {
      {"white stars", 0, 0, 0, white, true},
      {"green stars under night vision", 1, 0, 0, green, true},
      {"no white stars under night vision", 1, 0, 0, white, false},
      {"no stars under an overcast", 0, 1, 0, white, false},
      {"aurora", 0, 0, 1, lit, true},
  };
  int lit_without_aurora = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ren.night_vision_on = c.night_vision;
    atm.cld_type[0] = c.overcast ? 5 : 0;
    atm.base_h_MSL[0] = 2000.0f;
    atm.tops_h_MSL[0] = 3000.0f;
    atm.plot_aurora = c.aurora;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    WORLD_scene_all_cases();
    const shot_image img = SHOT_grab(1024, 768);
    const int n = pixels_where(img, c.pred);
    if (c.some) {
      EXPECT_GT(n, 10);
    } else {
      EXPECT_EQ(n, 0);
    }
    if (!c.aurora && !c.overcast && !c.night_vision) lit_without_aurora = pixels_where(img, lit);
    if (c.aurora) {
      EXPECT_GT(n, lit_without_aurora + 1000);
    }
  }
  ren.night_vision_on = 0;
}

}  // namespace

namespace {

TEST(ReplayBar, TransportButtons)
{
  const float H = 768.0f;
  struct Case {
    float x, y;
    int want;
  } cases[] = {{512, H - 35, 5}, {428, H - 35, 1}, {596, H - 40, 9}, {471, H - 25, 3},
               {438, H - 35, 2},  // within 10 of both 428 and 448: the later
               {700, H - 35, -1}, {512, H - 60, -1}};
  for (const Case& c : cases) EXPECT_EQ(replay_button_at(c.x, c.y, H), c.want) << c.x << " " << c.y;
}

// While replaying the bar takes the message area and the plug-ins' phase 17
// is skipped; a click on the middle button pauses the replay.
TEST_F(SceneTraceDisplay, ReplayBarWhileReplaying)
{
  pat.lotime = 0.0f;
  pat.hitime = 120.0f;
  pat.mark = {{30.0f, "Take-off"}, {31.0f, "Gear up"}};
  mnw.totl_time = 45.0f;
  mnw.replay_mode = 7;
  mnw.mouse_clicked = 1;
  mnw.mx = 512.0f;
  mnw.my = mnw.y2_pix - 35.0f;
  WORLD_scene_all_cases();
  EXPECT_EQ(mnw.replay_mode, 5);
  // Dragging along the bar moves the replay time.
  mnw.mouse_clicked = 0;
  mnw.now_dragging = 1;
  mnw.mx = 10.0f + 1003.0f * 0.75f;
  mnw.my = mnw.y2_pix - 55.0f;
  WORLD_scene_all_cases();
  EXPECT_NEAR(mnw.totl_time, 90.0f, 0.01f);
  mnw.now_dragging = 0;
  mnw.replay_mode = 0;
  pat.mark.clear();
}

}  // namespace
