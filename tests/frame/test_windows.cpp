// Utility-window switching without a display: the window table's sizes,
// places and titles, what a switch resets, and the actions tied to leaving
// and entering particular windows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW_menus.h"
#include "Hl_MNW_windows.h"
#include "SIM_MAIN_records.h"
#include "frame_fixture.h"

namespace {

class Windows : public ::testing::Test {
protected:
  void SetUp() override
  {
    frame_start_records(dir_);
    mnw.x_res_now = 1024;
    mnw.y_res_now = 768;
    for (int t = 350; t < 372; ++t) stl.text[t] = "text " + std::to_string(t);
    stl.text[600] = "Message";
    stl.text[601] = "Choose";
  }

  // One airport with one runway end, as the database holds it.
  void add_airport(const char* id, const char* name, float h_m, float lat, float lon)
  {
    vec_apt_struct a{};
    std::strncpy(a.apt_id, id, sizeof(a.apt_id) - 1);
    a.apt_name = name;
    a.h = h_m;
    vec_rwy_struct r{};
    r.lat = lat;
    r.lon = lon;
    a.rwy.push_back(r);
    vec_apt.push_back(a);
  }

  TempDir dir_;
  HookRecorder hooks_;
  AlertCapture alerts_;
};

TEST_F(Windows, SizesPlacesAndTitles)
{
  struct place {
    int id;
    float dx, dy, x, y;
    const char* title;
  } places[] = {
      {2, 631, 328, 197, 220, "text 351"},  // (1024 - 631) / 2 = 196.5 goes up
      {3, 1024, 762, 0, 3, "text 353"},     {5, 572, 268, 226, 250, "text 357"},
      {10, 620, 306, 202, 231, "text 352"}, {13, 1020, 750, 2, 9, "Flight Data Recorder"},
      {15, 374, 452, 325, 158, "text 361"}, {17, 1020, 760, 2, 4, "text 365"},
      {20, 831, 636, 97, 66, "text 368"},   {21, 835, 674, 95, 47, "text 371"},
      {24, 590, 356, 217, 206, "text 369"}, {996, 400, 220, 312, 274, "Message"},
      {997, 300, 166, 362, 301, "Choose"},  {998, 341, 484, 342, 142, "Choose"},
  };
  for (const place& p : places) {
    SCOPED_TRACE(p.id);
    MACIBM_startwind(p.id, "test");
    EXPECT_EQ(mnw.top_win, p.id);
    EXPECT_FLOAT_EQ(mnw.win_dx, p.dx);
    EXPECT_FLOAT_EQ(mnw.win_dy, p.dy);
    EXPECT_FLOAT_EQ(mnw.win_x, p.x);
    EXPECT_FLOAT_EQ(mnw.win_y, p.y);
    EXPECT_EQ(stl.win_name, p.title);
  }
  // No window, on a larger screen: the whole screen from the corner, title kept.
  mnw.x_res_now = 1280;
  mnw.y_res_now = 1024;
  MACIBM_startwind(0, "test");
  EXPECT_FLOAT_EQ(mnw.win_dx, 1280);
  EXPECT_FLOAT_EQ(mnw.win_dy, 1024);
  EXPECT_FLOAT_EQ(mnw.win_x, 0);
  EXPECT_FLOAT_EQ(mnw.win_y, 0);
  EXPECT_EQ(stl.win_name, "Choose");
}

TEST_F(Windows, TheAirportMapIsTitledByItsAirport)
{
  add_airport("KSEA", "Seattle Tacoma Intl", 131.9f, 47.46f, -122.3f);
  msc.plt_apt_wrl = 0;
  MACIBM_startwind(WIN_AIRPORT_MAP, "test");
  EXPECT_EQ(stl.win_name, "Seattle Tacoma Intl (KSEA) elev 432 ft.");
  vec_apt[0].h = -15.0f;  // below the sea: toward zero
  MACIBM_startwind(WIN_AIRPORT_MAP, "test");
  EXPECT_EQ(stl.win_name, "Seattle Tacoma Intl (KSEA) elev -49 ft.");
  // An airport the database does not hold leaves the title as it was.
  msc.plt_apt_wrl = 7;
  MACIBM_startwind(WIN_AIRPORT_MAP, "test");
  EXPECT_EQ(stl.win_name, "Seattle Tacoma Intl (KSEA) elev -49 ft.");
}

TEST_F(Windows, ASwitchDropsFocusMenusClicksAndPaintsTheBackground)
{
  mnw.entry_field = 3;
  mnw.menu_up = 2;
  mnw.mouse_clicked = 1;
  mnw.now_dragging = 1;
  mnw.mouse_wheel = 4;
  mnw.mouse_is_joy = 1;
  plot_init_lights = 0;
  mnw.menux1[MENU_POPUP] = 100;
  col_rgb[28][0] = 0.5f;
  col_rgb[28][1] = 0.25f;
  col_rgb[28][2] = 1.0f;
  std::memset(scratch_array, 0, 16);
  MACIBM_startwind(10, "test");
  EXPECT_EQ(mnw.entry_field, -1);
  EXPECT_EQ(mnw.menu_up, -1);
  EXPECT_EQ(mnw.mouse_clicked, 0);
  EXPECT_EQ(mnw.now_dragging, 0);
  EXPECT_EQ(mnw.mouse_wheel, 0);
  EXPECT_EQ(mnw.mouse_is_joy, 0);
  EXPECT_EQ(plot_init_lights, 1);
  EXPECT_FLOAT_EQ(mnw.menux1[MENU_POPUP], -1.0f);
  EXPECT_FLOAT_EQ(mnw.menuy2[MENU_POPUP], -1.0f);
  const uint8_t px[4] = {127, 63, 255, 255};
  EXPECT_EQ(std::memcmp(scratch_array, px, 4), 0);
  EXPECT_EQ(std::memcmp(scratch_array + 4 * (1024 * 1024 - 1), px, 4), 0);
  // Closing every window leaves the background as it was.
  std::memset(scratch_array, 0, 4);
  MACIBM_startwind(0, "test");
  EXPECT_EQ(scratch_array[0], 0);
}

TEST_F(Windows, LeavingTheRecorderStartsItsReplay)
{
  MACIBM_startwind(WIN_RECORDER, "test");
  EXPECT_EQ(pat.got_file, 0);
  MACIBM_startwind(0, "test");
  EXPECT_TRUE(hooks_.menus.empty());  // no recording was loaded

  MACIBM_startwind(WIN_RECORDER, "test");
  pat.got_file = 1;
  pat.start_time_of_day = 3600.0f;
  mnw.sys_offset_hours = 0.0f;
  mnw.totl_time = 99.0f;
  mnw.paused = 1;
  flt[0].dob_lon = 37.5;  // 2.5 hours east, rounded away from zero to 3
  MACIBM_startwind(0, "test");
  EXPECT_EQ(hooks_.menus, std::vector<int>{1534});
  EXPECT_FLOAT_EQ(mnw.totl_time, 0.0f);
  EXPECT_FLOAT_EQ(mnw.locl_time, 3600.0f);
  EXPECT_FLOAT_EQ(mnw.zulu_time, 3600.0f - 3 * 3600.0f + 86400.0f);
  EXPECT_EQ(mnw.paused, 0);

  // Already replaying: the replay stops at its start instead.
  mnw.replay_mode = 7;
  MACIBM_startwind(WIN_RECORDER, "test");
  pat.got_file = 1;
  MACIBM_startwind(0, "test");
  EXPECT_EQ(mnw.replay_mode, 5);
  EXPECT_EQ(hooks_.menus.size(), 1u);
}

TEST_F(Windows, JoystickWindowActions)
{
  stg.joyW_tab = 1;
  MACIBM_startwind(WIN_JOYSTICK, "test");
  EXPECT_FLOAT_EQ(mnw.PFC_thro_min[8], 9999.9f);
  EXPECT_FLOAT_EQ(mnw.PFC_thro_max[0], -9999.9f);
  stg.auto_coord_helos = 1;
  mnw.joy_AXIS_use[23] = 3;
  MACIBM_startwind(0, "test");
  EXPECT_EQ(stg.auto_coord_helos, 0);
  // Without the axis, or from another window, it stays.
  stg.auto_coord_helos = 1;
  MACIBM_startwind(10, "test");
  MACIBM_startwind(0, "test");
  EXPECT_EQ(stg.auto_coord_helos, 1);
}

TEST_F(Windows, UtilityWindowsAreAllButTheModalOnes)
{
  for (int id : {-1, 2, 10, 24, 995}) EXPECT_EQ(MACIBM_is_utility_window(id), 1) << id;
  for (int id : {0, 996, 997, 998, 999}) EXPECT_EQ(MACIBM_is_utility_window(id), 0) << id;
}

}  // namespace
