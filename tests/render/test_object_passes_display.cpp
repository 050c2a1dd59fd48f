// The scene's object passes on a real window under Mesa: what the ground and
// airborne passes draw, in which order and under which conditions (read from
// the scene trace), and the user's aircraft seen from outside in a whole
// frame of the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "2_plot_frame.h"
#include "HL_DRPLANE.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "SCN_OBJ.h"
#include "SIM_MAIN_records.h"
#include "hl_gl.h"
#include "scene_fixture.h"
#include "screen_shots.h"

namespace {

// Steps of the trace that belong to the passes, in the order they ran.
std::vector<std::string> pass_steps(const SceneTrace& t)
{
  static const char* const mine[] = {
      "vectors1", "airports", "vectors2", "phase_8", "cus_spec", "explosions", "fires", "ships", "cars",
      "balloons", "phase_9", "phase_10", "planes_ext", "own_aircraft_outside", "other_aircraft", "phase_11",
      "weapons", "fence", "vis_wash", "flight_path", "approach_boxes", "wind_arrows", "lines", "slung_load",
      "chute", "refuel_line", "hoops", "own_aircraft_inside"};
  std::vector<std::string> out;
  for (const std::string& s : t.steps)
    for (const char* m : mine)
      if (s == m) out.push_back(s);
  return out;
}

std::string joined(const std::vector<std::string>& v)
{
  std::string s;
  for (const std::string& x : v) s += (s.empty() ? "" : " ") + x;
  return s;
}

class ObjectPassesDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    scene_records(dir_);
    ASSERT_TRUE(scene_open_window(dir_, 1024, 768));
    glViewport(0, 0, 1024, 768);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.5, 0.5, -0.375, 0.375, 1.0, 10000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
  void TearDown() override { scene_close_window(); }

  // Everything of the ground pass switched on: lines, fires, balloons.
  static void all_ground_on()
  {
    ren.ground_is_vis = 1;
    stg.drawvectors = 1;
    stg.drawfires = 1;
    stg.drawobjects = 1;
    scn.fire_avail = 1;
    con.sl_T_cel = 20.0f;
    atm.rain_set = 0.0f;
    ren.lite_rat_on = 0.0f;
    atm.vis_rep = 20000.0f;
  }
  TempDir dir_;
};

TEST_F(ObjectPassesDisplay, GroundPassOrderAndItsConditions)
{
  all_ground_on();
  ren.car_size = 12;
  {
    SceneTrace t;
    APPLICATION_cover_terrain();
    EXPECT_EQ(joined(pass_steps(t)),
              "vectors1 airports vectors2 phase_8 cus_spec explosions fires ships cars balloons phase_9");
    EXPECT_EQ(ren.car_size, 0);
    EXPECT_FLOAT_EQ(scn.sqr_max_dis_moving, 1852.0f * 1852.0f);
    EXPECT_FLOAT_EQ(scn.sqr_max_dis_parked, 1852.0f * 1852.0f);
  }
  struct Case {
    const char* name;
    void (*set)();
    const char* steps;
  } cases[] = {
      {"ground hidden", [] { ren.ground_is_vis = 0; }, ""},
      {"no line features", [] { stg.drawvectors = stg.drawtlines = 0; },
       "airports phase_8 cus_spec explosions fires ships cars balloons phase_9"},
      {"power lines only", [] { stg.drawvectors = 0, stg.drawtlines = 1; },
       "vectors1 airports vectors2 phase_8 cus_spec explosions fires ships cars balloons phase_9"},
      {"freezing", [] { con.sl_T_cel = 0.0f; },
       "vectors1 airports vectors2 phase_8 cus_spec explosions ships cars phase_9"},
      {"raining", [] { atm.rain_set = 0.01f; },
       "vectors1 airports vectors2 phase_8 cus_spec explosions ships cars balloons phase_9"},
      {"no fire site", [] { scn.fire_avail = 0; },
       "vectors1 airports vectors2 phase_8 cus_spec explosions ships cars balloons phase_9"},
      {"14 C", [] { con.sl_T_cel = 14.0f; },
       "vectors1 airports vectors2 phase_8 cus_spec explosions fires ships cars phase_9"},
      {"26 C", [] { con.sl_T_cel = 26.0f; },
       "vectors1 airports vectors2 phase_8 cus_spec explosions fires ships cars phase_9"},
      {"night lights", [] { ren.lite_rat_on = 0.31f; },
       "vectors1 airports vectors2 phase_8 cus_spec explosions fires ships cars phase_9"},
      {"5 nm visibility", [] { atm.vis_rep = 5.0f * con.nmtomtrs; },
       "vectors1 airports vectors2 phase_8 cus_spec explosions fires ships cars phase_9"},
  };
  for (const Case& c : cases) {
    all_ground_on();
    c.set();
    SceneTrace t;
    APPLICATION_cover_terrain();
    EXPECT_EQ(joined(pass_steps(t)), c.steps) << c.name;
    EXPECT_EQ(t.count("cover_terrain"), 1) << c.name;
  }
  // At night moving vehicles are drawn as far as their lights show.
  all_ground_on();
  ren.lite_rat_on = 0.31f;
  APPLICATION_cover_terrain();
  EXPECT_FLOAT_EQ(scn.sqr_max_dis_moving, sqr_max_dis_lite);
  EXPECT_FLOAT_EQ(scn.sqr_max_dis_parked, 1852.0f * 1852.0f);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ObjectPassesDisplay, AirbornePassOrderAndItsConditions)
{
  const auto all_on = [] {
    ren.ground_is_vis = 1;
    scn.vis_math_level = 5;
    ren.show_path = 4;
    nav.nav_type[0] = 4, nav.slope[0] = 3.0f;
    stg.tow_inprog = 1;
    veh[0].jett_is_slung = 1, flt[0].m_jettison = 50.0f, flt[0].jett_size = 2.0f;
    veh[0].chute_area = 20.0f, stg.chute_on = 1, stg.chute_deploy_rat = 0.8f;
    stg.chute_vector_wrl[0] = 0, stg.chute_vector_wrl[1] = 0, stg.chute_vector_wrl[2] = 1;
    veh[0].has_refuel = veh[1].has_refuel = 1;
    flt[1].dob_x = flt[0].dob_x + 100.0, flt[1].dob_y = flt[0].dob_y, flt[1].dob_z = flt[0].dob_z;
    veh[0].has_HOOPS_HUD = 1, ren.view_type_act = 1524;
    veh[0].size_tot = 10.0f;
  };
  const char* everything =
      "phase_10 planes_ext phase_11 weapons fence vis_wash flight_path approach_boxes wind_arrows lines slung_load "
      "chute refuel_line hoops";
  struct Case {
    const char* name;
    void (*set)();
    const char* steps;
  } cases[] = {
      {"everything", [] {}, everything},
      {"ground hidden", [] { ren.ground_is_vis = 0; },
       "phase_10 planes_ext phase_11 weapons vis_wash flight_path approach_boxes wind_arrows lines slung_load chute "
       "refuel_line hoops"},
      {"wind arrows alone", [] { scn.vis_math_level = 3; },
       "phase_10 planes_ext phase_11 weapons fence flight_path approach_boxes wind_arrows lines slung_load chute "
       "refuel_line hoops"},
      {"path alone", [] { scn.vis_math_level = 2, ren.show_path = 1; },
       "phase_10 planes_ext phase_11 weapons fence flight_path lines slung_load chute refuel_line hoops"},
      {"flat glide slope", [] { nav.slope[0] = 1.0f; },
       "phase_10 planes_ext phase_11 weapons fence vis_wash flight_path wind_arrows lines slung_load chute "
       "refuel_line hoops"},
      {"no size", [] { veh[0].size_tot = 0.0f; },  // the arrow grid has no step
       "phase_10 planes_ext phase_11 weapons fence vis_wash flight_path approach_boxes lines slung_load chute "
       "refuel_line hoops"},
      {"load dropped", [] { flt[0].m_jettison = 0.0f; },
       "phase_10 planes_ext phase_11 weapons fence vis_wash flight_path approach_boxes wind_arrows lines chute "
       "refuel_line hoops"},
      {"nothing on the line", [] { stg.tow_inprog = 0, veh[0].jett_is_slung = 0; },
       "phase_10 planes_ext phase_11 weapons fence vis_wash flight_path approach_boxes wind_arrows chute "
       "refuel_line hoops"},
      {"chute stowed", [] { stg.chute_on = 0; },
       "phase_10 planes_ext phase_11 weapons fence vis_wash flight_path approach_boxes wind_arrows lines slung_load "
       "refuel_line hoops"},
      {"tanker far", [] { flt[1].dob_x = flt[0].dob_x + 300.0; },
       "phase_10 planes_ext phase_11 weapons fence vis_wash flight_path approach_boxes wind_arrows lines slung_load "
       "chute hoops"},
      {"hoops off in the side view", [] { ren.view_type_act = 1505; },
       "phase_10 planes_ext phase_11 weapons fence vis_wash flight_path approach_boxes wind_arrows lines slung_load "
       "chute refuel_line"},
      {"forward view, avionics off", [] { ren.view_type_act = 1500, stg.HUD_on = 1, stg.avionics = 0; },
       "phase_10 planes_ext phase_11 weapons fence vis_wash flight_path approach_boxes wind_arrows lines slung_load "
       "chute refuel_line"},
  };
  for (const Case& c : cases) {
    all_on();
    c.set();
    SceneTrace t;
    APPLICATION_fill_sky();
    EXPECT_EQ(joined(pass_steps(t)), c.steps) << c.name;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.name;
  }
  // Drawing moves no fuel: that is the world step's.
  all_on();
  flt[1].dob_x = flt[0].dob_x;
  veh[0].num_tanks = 1, veh[0].m_fuel_tot = 100.0f, veh[0].tank_rat[0] = 1.0f, flt[0].m_fuel[0] = 10.0f;
  APPLICATION_fill_sky();
  EXPECT_EQ(flt[0].m_fuel[0], 10.0f);
}

TEST_F(ObjectPassesDisplay, WhichAircraftTheOutsideAndInsideViewsDraw)
{
  stg.numacf = 4;
  veh[0].size_tot = veh[1].size_tot = veh[2].size_tot = veh[3].size_tot = 10.0f;
  for (int i = 0; i < 3; ++i) {
    ren.xyz_lo_cone_sky[i] = -5000.0f;
    ren.xyz_hi_cone_sky[i] = 5000.0f;
  }
  const double at[4][3] = {{0, 0, 0}, {100, 50, -200}, {5050, 0, 0}, {0, -5150, 0}};  // 3 lies outside the box
  for (int p = 0; p < 4; ++p) flt[p].dob_x = at[p][0], flt[p].dob_y = at[p][1], flt[p].dob_z = at[p][2];
  struct Case {
    int external;
    int own, others;
  } cases[] = {{1, 1, 2}, {0, 0, 2}};
  for (const Case& c : cases) {
    ren.view_is_external = c.external;
    SceneTrace t;
    plot_planes_ext();
    EXPECT_EQ(t.count("own_aircraft_outside"), c.own) << c.external;
    EXPECT_EQ(t.count("other_aircraft"), c.others) << c.external;
    EXPECT_LT(t.first("phase_10"), t.first("planes_ext"));
    EXPECT_LT(t.first("planes_ext"), t.first("phase_11"));
  }

  // The inside pass draws the user's aircraft only when a view asks for it,
  // and never in the outside views.
  struct Inside {
    const char* name;
    int view, external, front, side;
    float off_lat;
    bool drawn;
  } inside[] = {
      {"forward, no flag", 1500, 0, 0, 1, 0, false},  {"forward with flag", 1500, 0, 1, 0, 0, true},
      {"side view with flag", 1507, 0, 0, 1, 0, true}, {"side view, front flag", 1507, 0, 1, 0, 0, false},
      {"head turned", 1524, 0, 0, 1, 30.0f, true},    {"head turned, no flag", 1524, 0, 1, 0, 30.0f, false},
      {"outside view", 1520, 1, 1, 1, 30.0f, false},
  };
  for (const Inside& c : inside) {
    ren.view_type_act = c.view;
    ren.view_is_external = c.external;
    veh[0].draw_out_geo_frnt_views = c.front;
    veh[0].draw_out_geo_side_views = c.side;
    ren.off_lat_deg = c.off_lat;
    SceneTrace t;
    APPLICATION_fill_screen();
    EXPECT_EQ(t.count("own_aircraft_inside"), c.drawn ? 1 : 0) << c.name;
  }
  ren.off_lat_deg = 0.0f;
}

// A 24-bit paint sheet of one colour.
void write_solid_bmp(const std::string& path, int side, const unsigned char rgb[3])
{
  std::ofstream f(native_path(path), std::ios::binary);
  unsigned char head[54] = {'B', 'M'};
  const auto put = [&](int at, unsigned v, int n) {
    for (int i = 0; i < n; i++) head[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  const unsigned row = static_cast<unsigned>(side) * 3;
  put(2, 54 + row * side, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, side, 4);
  put(22, side, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  f.write(reinterpret_cast<const char*>(head), 54);
  for (int i = 0; i < side * side; i++) {
    const char bgr[3] = {static_cast<char>(rgb[2]), static_cast<char>(rgb[1]), static_cast<char>(rgb[0])};
    f.write(bgr, 3);
  }
}

// A fuselage of 20 round sections, 14 m long, its paint one magenta.
void build_fuselage()
{
  constexpr int MAIN_BODY = 44, SECTIONS = 20;
  veh_struct& v = veh[0];
  v.part_eq[MAIN_BODY] = 1;
  for (int s = 0; s < SECTIONS; s++) {
    const float u = static_cast<float>(s) / (SECTIONS - 1);
    const float rad = 1.6f * std::sqrt(std::fmax(0.0f, std::sin(u * 3.14159265f)));
    for (int r = 0; r < ACF_BODY_POINTS; r++) {
      const int k = r < 9 ? r : 17 - r;
      const float a = static_cast<float>(k) / 8.0f * 3.14159265f;
      v.body_X[MAIN_BODY][s][r] = (r < 9 ? 1.0f : -1.0f) * rad * std::sin(a);
      v.body_Y[MAIN_BODY][s][r] = rad * std::cos(a);
      v.body_Z[MAIN_BODY][s][r] = -7.0f + 14.0f * u;
    }
  }
}

constexpr unsigned char MAGENTA[3] = {220, 30, 200};

int magenta_pixels(const std::vector<unsigned char>& rgb, int x0, int y0, int x1, int y1, int w)
{
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const unsigned char* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
      // The paint's hue under any light: red and blue both well above green.
      if (p[0] > 2 * p[1] + 20 && p[2] > 2 * p[1] + 20) ++n;
    }
  return n;
}

TEST_F(ObjectPassesDisplay, TheUsersAircraftShowsInTheOutsideView)
{
  const std::string base = app_path + "Fuselage";
  write_solid_bmp(base + "_paint.bmp", 64, MAGENTA);
  std::snprintf(veh[0].path, sizeof veh[0].path, "%s", (base + ".acf").c_str());
  build_fuselage();
  load_plane_geo(1, 0, 0, 0);
  scene_flat_tables(90, 140, 230);
  veh[0].size_tot = 14.0f;
  // Level on a south heading, 300 m above the airfield, so the ground
  // stays below the picture; the eye 40 m out.
  scene_place_aircraft(KSBD_LAT, KSBD_LON, KSBD_ELE + 300.0, 180.0f);
  const float D2R = 3.14159265f / 180.0f;
  flt[0].sin_psi = std::sin(180.0f * D2R), flt[0].cos_psi = std::cos(180.0f * D2R);
  flt[0].sin_the = 0.0f, flt[0].cos_the = 1.0f, flt[0].sin_phi = 0.0f, flt[0].cos_phi = 1.0f;
  ren.circ_dist = 40.0f;
  ren.circ_psi_rad = 0.5f;  // from the side and behind, so the fuselage shows its length
  mnw.prd_FM = 1.0f / 6.0f;  // the camera eases in a few frames

  struct Case {
    int view;
    bool shown;
  } cases[] = {{1519, true}, {1500, false}};
  for (const Case& c : cases) {
    ren.view_menu_TYPE = c.view;
    for (int i = 0; i < 40; ++i) WORLD_scene_all_cases();
    ASSERT_EQ(ren.view_is_external, c.view == 1519 ? 1 : 0);
    glFinish();
    const shot_image shot = SHOT_grab(1024, 768);
    const std::vector<unsigned char>& rgb = shot.rgb;
    // Kept in the test's working folder for people to look at.
    SHOT_write_png("object_passes_outside_" + std::to_string(c.view) + ".png", shot);
    const int centre = magenta_pixels(rgb, 412, 284, 612, 484, 1024);
    if (c.shown) {
      // A 14 m fuselage at 40 m fills a good part of the middle of the picture.
      EXPECT_GT(centre, 4000) << c.view;
    } else {
      EXPECT_EQ(magenta_pixels(rgb, 0, 0, 1024, 768, 1024), 0) << c.view;
    }
  }
}

}  // namespace

namespace {

// Looking north from the origin at a chute whose canopy faces us: lit pixels
// 30 px right of the centre, where a canopy of 4 m radius 55 m away shows.
bool canopy_seen(float rat)
{
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const float white[4] = {1, 1, 1, 1}, toward_eye[4] = {0, 0, 1, 0};
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  glLightfv(GL_LIGHT0, GL_POSITION, toward_eye);
  glFogf(GL_FOG_START, 5000.0f);
  glFogf(GL_FOG_END, 10000.0f);
  const float at[3] = {0, 0, -80}, toward_us[3] = {0, 0, 1};
  plot_chute(at, toward_us, 50.2655f, rat);  // a disc of 4 m radius
  glFinish();
  const shot_image s = SHOT_grab(1024, 768);
  const uint8_t* p = s.px(512 + 30, 384);
  return p[0] + p[1] + p[2] > 60;
}

}  // namespace

TEST_F(ObjectPassesDisplay, ChuteCanopyOpensOverTheSecondHalf)
{
  r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
  EXPECT_TRUE(canopy_seen(1.0f));
  EXPECT_TRUE(canopy_seen(0.8f));
  EXPECT_FALSE(canopy_seen(0.25f));  // risers half out, no canopy yet
  EXPECT_FALSE(canopy_seen(0.5f));
  // A direction not set yet draws nothing at all.
  glClear(GL_COLOR_BUFFER_BIT);
  const float at[3] = {0, 0, -80}, bad[3] = {NAN, 0, 1};
  plot_chute(at, bad, 50.0f, 1.0f);
  glFinish();
  const shot_image s = SHOT_grab(1024, 768);
  int lit = 0;
  for (size_t i = 0; i < s.rgb.size(); ++i) lit += s.rgb[i] > 10;
  EXPECT_EQ(lit, 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
