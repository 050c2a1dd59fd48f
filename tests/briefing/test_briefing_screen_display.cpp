// The briefing program's screen on a real window, driven by an event script
// through the frame: each airport list keeps its own search text, the report
// button fills the four texts, and a picture of the screen is kept.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "BRI_MAIN.h"
#include "HL_BITMAP.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_init.h"
#include "INITNAV_apt.h"
#include "plat_events.h"
#include "plat_window.h"
#include "screen_shots.h"
#include "test_support.h"
#include "test_window.h"

namespace fs = std::filesystem;

namespace {

constexpr int SCREEN_DX = 1024, SCREEN_DY = 768;

int frames_drawn = 0;
int shoot_at_frame = -1;
void update_and_shoot()
{
  APPLICATION_update();
  if (++frames_drawn != shoot_at_frame) return;
  const shot_image img = SHOT_grab(SCREEN_DX, SCREEN_DY);
  SHOT_write_png("briefing_screen.png", img);
}

std::string click(int frame, float x, float y)
{
  return std::to_string(frame) + " move " + std::to_string(static_cast<int>(x)) + " " +
         std::to_string(static_cast<int>(SCREEN_DY - y)) + "\n" + std::to_string(frame + 1) + " ldown\n" +
         std::to_string(frame + 2) + " lup\n";
}
std::string type(int frame, const std::string& letters)
{
  std::string s;
  for (char c : letters) {
    s += std::to_string(frame) + " keydown " + std::to_string(static_cast<int>(c)) + "\n";
    s += std::to_string(frame + 1) + " keyup " + std::to_string(static_cast<int>(c)) + "\n";
    frame += 2;
  }
  return s;
}

class BriefingScreenDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    g_cs_input[0] = 0;
    ASSERT_TRUE(TEST_open_window(SCREEN_DX, SCREEN_DY));
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    fs::create_directories(dir_.path() / "Resources/bitmaps");
    fs::copy_file(fs::path(ZN_TEST_INSTALL_DIR) / "Resources/bitmaps/interface.png",
                  dir_.path() / "Resources/bitmaps/interface.png");
    ASSERT_EQ(OGL_texbmp(BMP_LOAD_TEXTURE, TEX_ATLAS, BMP_FILTER_GREY, "interface.png"), 1);
    MACIBM_palette_from_atlas(scratch_array);
    g_OGL_inited = 1;
    have_done_first_update = 1;
    stl.text[0] = "aircraft|";
    stl.text[1] = "cruise altitude|feet";
    stl.text[2] = "Make Briefing";
    dir_.write("Resources/Earth nav data/apt.dat",
               "I\n715 Test data of the project, not for navigation.\n"
               " 1   1159 1 1 KSBD San Bernardino International Airport\n"
               "10  34.095000 -117.235000 06   62.000 10000    0.0000    0.0000  200 111111  1 0 0 0.25 0\n"
               " 1    944 1 1 KONT Ontario International Airport\n"
               "10  34.056000 -117.601000 08   79.000 12000    0.0000    0.0000  150 111111  1 0 0 0.25 0\n"
               " 1    650 1 0 KCNO Chino Airport\n"
               "10  33.975000 -117.636000 08   79.000  7000    0.0000    0.0000  150 111111  1 0 0 0.25 0\n"
               "99\n");
    dir_.write(BRI_RWX_FILE, "KSBD 121753Z 27014G22KT 10SM FEW040 BKN080 24/08 A2996\n");
    BRI_reset();
    BRI_start();
    ASSERT_EQ(vec_apt.size(), 3u);
    saved_hooks_ = app_hooks;
    app_hooks.update = update_and_shoot;
    frames_drawn = 0;
  }
  void TearDown() override
  {
    app_hooks = saved_hooks_;
    g_OGL_inited = 0;
    PLAT_release_window();
    PLAT_clear_messages();
  }
  void run(const std::string& script, int frames)
  {
    std::string err;
    ASSERT_EQ(PLAT_load_event_script(dir_.write("script.txt", script), &err), 1) << err;
    for (int k = 0; k < frames && !g_done; ++k) MACIBM_event_proc();
  }

  TempDir dir_;
  AlertCapture alerts_;
  app_hooks_struct saved_hooks_{};
};

TEST_F(BriefingScreenDisplay, EachListKeepsItsSearchAndTheButtonBriefs)
{
  std::string s = "0 clock 20\n";
  s += click(5, 270, 437) + type(10, "KONT");  // the departure list's identifier box
  s += click(30, 610, 437) + type(35, "KSBD");  // the arrival list's
  run(s, 60);
  EXPECT_EQ(vec_apt[stg_bri.dep_sel].apt_id, std::string("KONT"));
  EXPECT_EQ(vec_apt[stg_bri.arr_sel].apt_id, std::string("KSBD"));
  EXPECT_STREQ(BRI_search_text(0), "KONT");
  EXPECT_STREQ(BRI_search_text(1), "KSBD");
  EXPECT_STREQ(g_cs_input, "KSBD");

  // Typing goes on into the arrival list's text; the departure's stays.
  shoot_at_frame = frames_drawn + 40;
  run("0 clock 20\n" + type(2, "X") + click(10, 830, 550), 45);
  EXPECT_STREQ(BRI_search_text(0), "KONT");
  EXPECT_EQ(vec_apt[stg_bri.dep_sel].apt_id, std::string("KONT"));
  EXPECT_NE(req.find("from Ontario International Airport to San Bernardino International Airport."),
            std::string::npos)
      << req;
  // The one station is within a degree of both: both fields speak its report.
  EXPECT_NE(dep.find("at 1753 zulu, San Bernardino International Airport is reporting"), std::string::npos) << dep;
  EXPECT_NE(arr.find("at 1753 zulu, San Bernardino International Airport is reporting"), std::string::npos) << arr;

  // The lists, the fields and the four texts in their two frames, as looked at.
  shot_image img;
  ASSERT_TRUE(SHOT_read_png("briefing_screen.png", &img));
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/briefing_screen.png", img, 200);
}

// Control+Q while a search field has the keys: the program does not end and
// runs nothing; the frame types the "q" into the field's text as any letter,
// which the identifier field cuts off at its fourth character.
TEST_F(BriefingScreenDisplay, ControlQInAFocusedSearchFieldTypesAndRunsNothing)
{
  const auto ctrl_q = [](int f) {
    return std::to_string(f) + " keydown 17\n" + std::to_string(f + 1) + " keydown 81\n" + std::to_string(f + 2) +
           " keyup 81\n" + std::to_string(f + 3) + " keyup 17\n";
  };
  std::string s = "0 clock 20\n";
  s += click(5, 610, 437) + type(10, "KSBD") + ctrl_q(30);  // the arrival list's identifier box
  run(s, 45);
  EXPECT_EQ(g_done, 0);
  EXPECT_STREQ(BRI_search_text(1), "KSBD");
  EXPECT_EQ(vec_apt[stg_bri.arr_sel].apt_id, std::string("KSBD"));

  PLAT_clear_messages();  // the next script's frames count from its start
  run("0 clock 20\n" + click(5, 460, 437) + type(12, "CHI") + ctrl_q(24), 40);  // its name box
  EXPECT_EQ(g_done, 0);
  EXPECT_STREQ(BRI_search_text(1), "chiq");
  // The first name not below "chiq": the "q" took the list past Chino.
  EXPECT_EQ(vec_apt[stg_bri.arr_sel].apt_id, std::string("KONT"));
}

}  // namespace
