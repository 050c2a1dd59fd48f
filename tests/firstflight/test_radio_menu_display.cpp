// The radio menu in the running program, worked with the keys and the mouse
// as a user works it: Return opens it over the outside view with its lines
// lit or plain in the palette's colours; "File flight plan" opens the
// flight-plan window on the user's airport at a cruise altitude above 0 ft,
// where a destination is typed: the close box files nothing, the File
// button files it with a word on the radio; the menu then offers the
// pick-up line lit, and choosing it brings the clearance on screen within a
// second. The logbook and instructions windows
// open from their menu items. Screenshots are kept in the working folder's
// "shots".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "DO_ATC.h"
#include "DO_MAPS.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "Hl_MNW_menus.h"
#include "Hl_MNW_windows.h"
#include "SIM_MAIN_records.h"
#include "WINDOWS_pln.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr unsigned kLogbook = 1205, kInstructions = 1800;
constexpr int kReturn = 13, kBackspace = 8;
constexpr int COLOUR_LIT = 69, COLOUR_TEXT = 40, COLOUR_BAR_TITLE = 32;
constexpr float TOP_LINE_Y = 737.0f, LINE_DY = 10.0f;

class RadioMenuHere : public PanelHere {
protected:
  RadioMenuHere() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

std::filesystem::path shots_dir;

// The pointer moved to (x, y) of the open window, or of the screen when none
// is open.
void point_at(float x, float y)
{
  const int X = static_cast<int>((x + mnw.win_x + mnw.x_off) * mnw.xy_scale + 0.5f);
  const int Y = static_cast<int>(mnw.y_res_now - (y + mnw.win_y) * mnw.xy_scale + 0.5f);
  PLAT_post_message(PLAT_WM_MOUSEMOVE, 0, PLAT_make_lparam(X, Y));
  SIM_frames(1);
}

void click_at(float x, float y)
{
  point_at(x, y);
  PLAT_post_message(PLAT_WM_LBUTTONDOWN, 0, 0);
  SIM_frames(1);
  PLAT_post_message(PLAT_WM_LBUTTONUP, 0, 0);
  SIM_frames(2);
}

// The pointer over menu line `line`, then Return.
void choose_line(int line)
{
  point_at(20.0f, mnw.y_off + TOP_LINE_Y - LINE_DY * static_cast<float>(line) + 2.0f);
  SIM_frames(1);
  HERE_key(kReturn);
  SIM_frames(1);
}

// Frames until the lit colour, which pulses in grey, is well darker than
// the plain one: a lit line then cannot be taken for a plain one, and its
// strokes are not the near-white that few pixels of thin lettering reach.
void until_lit_stands_apart()
{
  for (int n = 0; n < 12; ++n) {
    float lit[4] = {}, plain[4] = {};
    OGL_palette_rgba(COLOUR_LIT, 1.0f, lit);
    OGL_palette_rgba(COLOUR_TEXT, 1.0f, plain);
    if (lit[0] < plain[0] - 0.15f) return;
    SIM_frames(1);
  }
}

shot_image keep_shot(const std::string& name)
{
  shot_image s = SHOT_grab(mnw.x_res_now, mnw.y_res_now);
  SHOT_write_png((shots_dir / (name + ".png")).string(), s);
  return s;
}

// Pixels of the rectangle (design units from the lower left) within 12 of
// palette colour c in every channel.
int pixels_of(const shot_image& s, int c, float x1, float y1, float x2, float y2)
{
  float rgba[4] = {};
  OGL_palette_rgba(c, 1.0f, rgba);
  int n = 0;
  const auto px = [](float v) { return static_cast<int>(std::lround(v * mnw.xy_scale)); };
  for (int y = std::max(0, px(y1)); y <= std::min(s.h - 1, px(y2)); ++y)
    for (int x = std::max(0, px(x1 + mnw.x_off)); x <= std::min(s.w - 1, px(x2 + mnw.x_off)); ++x) {
      const uint8_t* p = s.px(x, y);
      bool near = true;
      for (int k = 0; k < 3; ++k) near = near && std::abs(p[k] - static_cast<int>(rgba[k] * 255.0f + 0.5f)) <= 12;
      n += near;
    }
  return n;
}

void work_the_menu(std::ostringstream& o)
{
  stg.text_out = 1;
  HERE_put(o, "towered_start", msc.loc_apt_wrl >= 0 && vec_apt[static_cast<size_t>(msc.loc_apt_wrl)].atc_twr);
  // Return opens the menu; the pointer rests on its first line.
  HERE_key(kReturn);
  SIM_frames(1);
  HERE_put(o, "menu_up", atc.menu_up);
  point_at(20.0f, mnw.y_off + TOP_LINE_Y + 2.0f);
  SIM_frames(2);
  until_lit_stands_apart();
  const shot_image menu = keep_shot("program_radio_menu");
  const float top = mnw.y_off + TOP_LINE_Y;
  // "File flight plan" lit, "Get ATIS..." two lines below it plain, and the
  // highlight's frame around the first line in the lit colour (its left edge).
  HERE_put(o, "first_line_lit", pixels_of(menu, COLOUR_LIT, 5, top - 1, 90, top + 8));
  HERE_put(o, "first_line_plain", pixels_of(menu, COLOUR_TEXT, 5, top - 1, 90, top + 8));
  HERE_put(o, "atis_line_plain", pixels_of(menu, COLOUR_TEXT, 5, top - 21, 60, top - 12));
  HERE_put(o, "frame_edge_lit", pixels_of(menu, COLOUR_LIT, 2, top - 1, 4, top + 7));
  // The pointer at the screen's top edge, where it brings the menu bar
  // when the radio menu is down: the bar, whose frame would reach down over
  // the first line, stays away (no title lettering where "File" would be).
  point_at(20.0f, mnw.y_off + 766.0f);
  const shot_image top_edge = keep_shot("program_radio_menu_pointer_at_top");
  HERE_put(o, "bar_shown_over_menu", MACIBM_menubar_shown());
  HERE_put(o, "bar_title_px_over_menu", pixels_of(top_edge, COLOUR_BAR_TITLE, 18, top + 19, 50, top + 29));
  point_at(20.0f, mnw.y_off + TOP_LINE_Y + 2.0f);

  // File flight plan: the window opens on the user's airport; the
  // destination typed into its field; the close box files nothing.
  const std::string here_id = vec_apt[static_cast<size_t>(msc.loc_apt_wrl)].apt_id;
  const auto type_destination = [] {
    click_at(463.0f, 258.0f);
    for (int k = 0; k < 6; ++k) HERE_key(kBackspace);
    for (char c : std::string("KONT")) HERE_key(c);
    SIM_frames(2);
  };
  choose_line(0);
  HERE_put(o, "plan_window", mnw.top_win);
  const fpl_struct& shown = PLN_edited()->plan;
  HERE_put(o, "departs_here", std::string(shown.dep_id_str) == here_id);
  HERE_put(o, "goes_here", std::string(shown.arr_id_str) == here_id);
  HERE_put(o, "cruise_ft", shown.cruise_alt);
  type_destination();
  keep_shot("program_flight_plan_window");
  HERE_put(o, "destination_typed", std::string(shown.arr_id_str, strnlen(shown.arr_id_str, FPL_ID_DIM)) == "KONT");
  click_at(5.0f, mnw.win_dy - 5.0f);
  HERE_put(o, "closed_by_box", mnw.top_win);
  HERE_put(o, "on_file_after_box", fpl.onfile);

  // Again, and the File button.
  HERE_key(kReturn);
  SIM_frames(1);
  choose_line(0);
  type_destination();
  stl.verbal_string.clear();
  click_at(520.0f, 305.0f);
  HERE_put(o, "plan_closed", mnw.top_win);
  HERE_put(o, "on_file", fpl.onfile);
  HERE_put(o, "filed_to_kont", std::string(fpl.arr_id_str) == "KONT");
  HERE_put(o, "filed_said", stl.verbal_string.find("flight plan is on file") != std::string::npos);
  keep_shot("program_flight_plan_filed");

  // The menu again: the pick-up line lit; choosing it brings the clearance.
  HERE_key(kReturn);
  SIM_frames(2);
  point_at(20.0f, top + 2.0f);
  SIM_frames(1);
  HERE_put(o, "pickup_lit", ATC_menu_stat(5));
  until_lit_stands_apart();
  const shot_image again = keep_shot("program_radio_menu_filed");
  HERE_put(o, "pickup_line_lit", pixels_of(again, COLOUR_LIT, 5, top - 51, 200, top - 42));
  stl.verbal_string.clear();
  choose_line(5);
  HERE_put(o, "activated", fpl.activated);
  const float t0 = mnw.totl_time;
  float heard = -1.0f;
  for (int n = 0; n < 25 && heard < 0.0f; ++n) {
    SIM_frames(1);
    if (stl.verbal_string.find("cleared as filed") != std::string::npos) heard = mnw.totl_time - t0;
  }
  HERE_put(o, "clearance_after_s", heard);
  HERE_put(o, "clearance_shown_s", stl.verbal_timeout - mnw.real_time);
  keep_shot("program_clearance");

  // The logbook and the instructions from their menu items.
  PLAT_post_message(PLAT_WM_COMMAND, kLogbook, 0);
  SIM_frames(3);
  HERE_put(o, "logbook", mnw.top_win);
  keep_shot("program_logbook_window");
  PLAT_post_message(PLAT_WM_COMMAND, kInstructions, 0);
  SIM_frames(3);
  HERE_put(o, "instructions", mnw.top_win);
  keep_shot("program_instructions_window");
}

TEST_F(RadioMenuHere, FileAPlanPickItUpAndOpenTheOtherWindows)
{
  shots_dir = std::filesystem::current_path() / "shots";
  std::filesystem::create_directories(shots_dir);
  const std::map<std::string, double> v = run(work_the_menu);
  ASSERT_EQ(v.count("menu_up"), 1u) << "the child did not start";
  ASSERT_EQ(v.count("instructions"), 1u) << "the child did not finish";
  EXPECT_EQ(v.at("towered_start"), 1.0);
  EXPECT_EQ(v.at("menu_up"), 1.0);
  EXPECT_GT(v.at("first_line_lit"), 10.0);
  EXPECT_EQ(v.at("first_line_plain"), 0.0);
  EXPECT_GE(v.at("atis_line_plain"), 5.0);
  EXPECT_GE(v.at("frame_edge_lit"), 5.0);
  EXPECT_EQ(v.at("bar_shown_over_menu"), 0.0) << "the menu bar covers the first line";
  EXPECT_EQ(v.at("bar_title_px_over_menu"), 0.0);
  EXPECT_EQ(v.at("plan_window"), WIN_FLIGHT_PLAN);
  EXPECT_EQ(v.at("departs_here"), 1.0);
  EXPECT_EQ(v.at("goes_here"), 1.0) << "the window began on an unknown destination";
  EXPECT_GE(v.at("cruise_ft"), 3000.0);
  EXPECT_EQ(v.at("destination_typed"), 1.0);
  EXPECT_EQ(v.at("closed_by_box"), WIN_NONE);
  EXPECT_EQ(v.at("on_file_after_box"), 0.0) << "the close box filed the plan";
  EXPECT_EQ(v.at("plan_closed"), WIN_NONE);
  EXPECT_EQ(v.at("on_file"), 1.0);
  EXPECT_EQ(v.at("filed_to_kont"), 1.0);
  EXPECT_EQ(v.at("filed_said"), 1.0);
  EXPECT_EQ(v.at("pickup_lit"), 2.0);
  EXPECT_GT(v.at("pickup_line_lit"), 10.0);
  EXPECT_EQ(v.at("activated"), 1.0);
  EXPECT_GE(v.at("clearance_after_s"), 0.0) << "no clearance within a second";
  EXPECT_LE(v.at("clearance_after_s"), 1.0 + 1e-3);
  EXPECT_GT(v.at("clearance_shown_s"), 0.0);
  EXPECT_EQ(v.at("logbook"), 20.0);
  EXPECT_EQ(v.at("instructions"), 21.0);
}

}  // namespace
