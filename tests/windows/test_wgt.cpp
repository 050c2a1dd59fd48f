// The weight, balance and fuel window: the endurance, the slider colours, what
// counts as a loaded weapon, the preview's turning, and (in a real window) the
// fuel sliders and the JATO slider driven by scripted drags.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "Hl_MNW_lang.h"
#include "Hl_MNW_windows.h"
#include "WINDOWS_wgt.h"
#include "hl_gl.h"
#include "plat_events.h"
#include "plat_rand.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_support.h"
#include "test_window.h"

namespace {
namespace fs = std::filesystem;

class Wgt : public ::testing::Test {
protected:
  void SetUp() override { start_records_in(dir.folder()); }
  void TearDown() override
  {
    zero_record(veh[0]);
    zero_record(flt[0]);
    wgt = wgt_struct{};
  }
  TempDir dir;
};

TEST_F(Wgt, EnduranceByEngineKind)
{
  const float s = 2e-8f, P = 150000.0f, T = 60000.0f, R = 200000.0f;
  struct endurance_case {
    const char* what;
    int engines;
    int type[2];
    float burner;
    float hours;  // with 100 kg of fuel
  } cases[] = {
      {"one propeller engine", 1, {0, 0}, 0, 100.0f / (s * P * 0.65f * 3600.0f)},
      {"free turbine propeller", 1, {2, 0}, 0, 100.0f / (s * P * 0.65f * 3600.0f)},
      {"two jets", 2, {4, 4}, 0, 100.0f / (2 * s * T * 0.35f * 0.75f * 3600.0f)},
      {"a jet with afterburner", 1, {5, 0}, 2.0f, 100.0f / (s * T * 3.0f * 0.35f * 0.75f * 3600.0f)},
      {"a rocket", 1, {6, 0}, 0, 100.0f / (s * R * 3600.0f)},
      {"no fuel burner", 1, {3, 0}, 0, 999.9f},
      {"no engine", 0, {0, 0}, 0, 999.9f},
  };
  for (const endurance_case& k : cases) {
    SCOPED_TRACE(k.what);
    zero_record(veh[0]);
    veh[0].num_engines = k.engines;
    for (int e = 0; e < 2; ++e) {
      veh[0].engn_type[e] = k.type[e];
      veh[0].SFC[e] = s;
    }
    veh[0].power_max = P;
    veh[0].thrust_max = T;
    veh[0].rock_max_opt = R;
    veh[0].burner_inc = k.burner;
    flt[0].m_fuel[0] = 60.0f;
    flt[0].m_fuel[1] = 30.0f;
    flt[0].m_fuel[2] = 10.0f;
    EXPECT_NEAR(util_hours_fuel(), k.hours, k.hours * 1e-5f);
  }
}

TEST_F(Wgt, SliderColours)
{
  veh[0].cgZ_fwd = -0.2f;
  veh[0].cgZ_aft = 0.3f;
  const struct {
    float cg;
    int colour;
  } cg_cases[] = {{0.301f, 51}, {-0.201f, 51}, {0.1f, 52}, {0.0f, 44}, {-0.1f, 44}, {0.3f, 52}};
  for (const auto& k : cg_cases) {
    flt[0].cgz_ref_to_default = k.cg;
    EXPECT_EQ(wgt_cg_colour(), k.colour) << k.cg;
  }
  veh[0].m_max = 1000.0f;
  flt[0].m_total = 1000.5f;
  EXPECT_EQ(wgt_weight_colour(), 51);
  flt[0].m_total = 1000.0f;
  EXPECT_EQ(wgt_weight_colour(), 44);
}

TEST_F(Wgt, AReleasedStoreIsNeitherLoadedNorCounted)
{
  wpn_struct& bomb = veh[0].wpn[2];
  bomb.type = 5;
  bomb.free_flyer = 1;
  bomb.added_mass = 10.0f;
  bomb.total_weapon_mass_now = 240.0f;
  wpn_struct& pod = veh[0].wpn[3];
  pod.type = 2;
  pod.added_mass = 5.0f;
  pod.total_weapon_mass_now = 45.0f;
  EXPECT_EQ(wgt_station_loaded(2), 1);
  EXPECT_FLOAT_EQ(wgt_weapons_mass(), 300.0f);
  bomb.action_mode = 1;  // released
  EXPECT_EQ(wgt_station_loaded(2), 0);
  EXPECT_FLOAT_EQ(wgt_weapons_mass(), 50.0f);
  EXPECT_EQ(wgt_station_loaded(4), 0);  // empty
}

TEST_F(Wgt, PreviewTurnsToItsTargetAndWaitsASecond)
{
  crt_srand(7);
  mnw.prd_UI = 0.1f;
  mnw.real_time = 10.0f;
  wgt.next_time = 0.0f;
  wgt_turn_preview();  // settled and past the time: a new target
  const float dpsi = std::fabs(wgt.targ_psi - 90.0f), dphi = std::fabs(wgt.targ_phi);
  EXPECT_TRUE((dpsi == 180.0f && dphi == 0.0f) || (dpsi == 0.0f && dphi == 90.0f)) << dpsi << " " << dphi;
  // A tenth of the way, at most 30 degrees a second: 3 degrees in this frame.
  const float moved = std::fabs(wgt.psi - 90.0f) + std::fabs(wgt.phi);
  EXPECT_NEAR(moved, 3.0f, 1e-4f);
  int frames = 0;
  while ((std::fabs(wgt.psi - wgt.targ_psi) >= 0.01f || std::fabs(wgt.phi - wgt.targ_phi) >= 0.01f) && frames < 2000) {
    mnw.real_time += 0.1f;
    wgt_turn_preview();
    ++frames;
  }
  ASSERT_LT(frames, 2000);
  EXPECT_GE(wgt.psi, 0.0f);
  EXPECT_LE(wgt.psi, 360.0f);
  // Settled: the same target for a second, then a new one.
  const float t_psi = wgt.targ_psi, t_phi = wgt.targ_phi;
  const float settled_at = mnw.real_time;
  while (mnw.real_time + 0.1f < settled_at + 0.95f) {
    mnw.real_time += 0.1f;
    wgt_turn_preview();
    EXPECT_EQ(wgt.targ_psi, t_psi) << mnw.real_time - settled_at;
    EXPECT_EQ(wgt.targ_phi, t_phi);
  }
  mnw.real_time += 0.2f;
  wgt_turn_preview();
  EXPECT_TRUE(wgt.targ_psi != t_psi || wgt.targ_phi != t_phi);
}

// The loading tab in a real window, the sliders dragged by a scripted mouse.
class WgtDisplay : public testing::Test {
protected:
  void SetUp() override
  {
    const std::string install = std::string(ZN_TEST_INSTALL_DIR) + "/";
    if (!fs::exists(install + "Resources/bitmaps/interface.png")) GTEST_SKIP() << "no generated install folder";
    start_records_in(install);
    mnw.x_res_now = 1024;
    mnw.y_res_now = 768;
    ASSERT_TRUE(TEST_open_window(1024, 768));
    ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
    MACIBM_palette_from_atlas(scratch_array);
    mnw.lang = LANG_ENGLISH;
    MACIBM_setupforlang(0);
    MACIBM_startwind(6, "test");
    stg.wgtW_tab = 0;
    veh_struct& v = veh[0];
    v.m_empty = 700.0f;
    v.m_max = 2000.0f;  // the sliders reach 3000 kg
    v.m_fuel_tot = 1200.0f;
    v.num_tanks = 3;
    v.tank_rat[0] = 0.5f;
    v.tank_rat[1] = 0.3f;
    v.tank_rat[2] = 0.2f;
    v.cgZ_fwd = -0.2f;
    v.cgZ_aft = 0.2f;
    v.average_MAC_acf = 1.5f;
  }
  void TearDown() override
  {
    PLAT_release_window();
    PLAT_clear_messages();
    zero_record(veh[0]);
    zero_record(flt[0]);
  }
  // One frame with the button held at the slider of row `row` at the value v.
  void drag(int row, float v)
  {
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    mnw.mx = 110.0f + 750.0f * v / 3000.0f;
    mnw.my = 560.0f - 50.0f * static_cast<float>(row);
    mnw.now_dragging = 1;
    manage_wgt();
    mnw.now_dragging = 0;
  }
};

TEST_F(WgtDisplay, FuelSlidersShareAndLimitTheFuel)
{
  // The labels the window shows are in the generated language file.
  for (int n : {11, 189, 339, 340, 341, 342, 343, 344, 345, 346, 359, 532, 543, 613, 614, 615, 616, 617})
    EXPECT_FALSE(stl.text[n].empty()) << "text " << n;

  drag(3, 1000.0f);  // all fuel
  EXPECT_NEAR(flt[0].m_fuel[0], 500.0f, 1.0f);
  EXPECT_NEAR(flt[0].m_fuel[1], 300.0f, 1.0f);
  EXPECT_NEAR(flt[0].m_fuel[2], 200.0f, 1.0f);

  drag(5, 2000.0f);  // tank 2 far above its 360 kg share
  EXPECT_FLOAT_EQ(flt[0].m_fuel[1], 1200.0f * 0.3f);
  EXPECT_NEAR(flt[0].m_fuel[0], 500.0f, 1.0f);

  // No JATO: no slider where it would be, and no burn time.
  drag(7, 1500.0f);
  EXPECT_EQ(flt[0].jato_left, 0.0f);
  EXPECT_NEAR(flt[0].m_total, 700.0f + 500.0f + 360.0f + 200.0f, 1.0f);

  // Kept for people to look at.
  mnw.mx = mnw.my = 0;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  manage_wgt();
  SHOT_write_png((fs::current_path() / "wgt_window_actual.png").string(), SHOT_grab(1024, 768));
}

}  // namespace
