// The sound, planet, rendering and data windows in the running program:
// each opens from its menu command and a click posted as the window would
// post it changes what it edits. The data window's boxes then show their
// effect while flying: the screen box puts the set's values over the 3-D
// view, the "Data.out" boxes start a head row naming their sets followed by
// rows of values, the graph boxes fill the graph tab, and the wing switch
// draws the element report. The pictures are left in the working folder's
// "shots" (program_sound.png, program_data_tab0.png and so on).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_BTN_controls.h"
#include "HL_DATAOUT.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "WINDOWS_dat.h"
#include "WINDOWS_ren.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr unsigned kData = 900, kSound = 911, kRendering = 912, kPlanet = 1821;
constexpr int kMachSet = 3, kAlphaSet = 17;
constexpr int kFrench = 1;  // the second language button
constexpr int kDiskColumn = 1, kGraphColumn = 2, kScreenColumn = 3;

class IoWindowsHere : public PanelHere {
protected:
  IoWindowsHere() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

std::filesystem::path shots_dir;


void click_box(const btn_box& b) { HERE_click_in_window((b.x1 + b.x2) * 0.5f, (b.y1 + b.y2) * 0.5f); }
void close_window() { HERE_click_in_window(5.0f, mnw.win_dy - 5.0f); }

void open_from_menu(unsigned command)
{
  PLAT_post_message(PLAT_WM_COMMAND, command, 0);
  SIM_frames(3);
}

void keep_shot(const std::string& name)
{
  SHOT_write_png((shots_dir / (name + ".png")).string(), SHOT_grab(mnw.x_res_now, mnw.y_res_now));
}

void data_set_box(int set, int column)
{
  float x = 0, y = 0;
  DAT_set_place(set, &x, &y);
  click_box(BTN_bool_box(x + 18 * static_cast<float>(column), y));
}

void data_tab(int t) { click_box(BTN_tab_box(t, 0, mnw.win_dy)); }

// Pixels of the overlay's design rectangle that differ between two pictures
// of the same paused scene, as a share of the rectangle.
double changed_share(const shot_image& a, const shot_image& b, float x1, float y1, float x2, float y2)
{
  const int X1 = static_cast<int>((x1 + mnw.x_off) * mnw.xy_scale), X2 = static_cast<int>((x2 + mnw.x_off) * mnw.xy_scale);
  const int Y1 = static_cast<int>(y1 * mnw.xy_scale), Y2 = static_cast<int>(y2 * mnw.xy_scale);
  long changed = 0, all = 0;
  for (int y = std::max(Y1, 0); y < std::min(Y2, a.h); ++y)
    for (int x = std::max(X1, 0); x < std::min(X2, a.w); ++x) {
      const uint8_t* p = a.px(x, y);
      const uint8_t* q = b.px(x, y);
      ++all;
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30) ++changed;
    }
  return all ? static_cast<double>(changed) / static_cast<double>(all) : 0.0;
}

// "Data.out" as written so far: the head rows (the lines of names) and the
// lines of values after the last of them.
void read_data_out(std::ostringstream& o)
{
  dat.flush();
  std::ifstream in("Data.out");
  std::string line, last_head;
  int rows_after = 0;
  while (std::getline(in, line)) {
    const bool named = std::any_of(line.begin(), line.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    if (line.find(" | ") != std::string::npos && named) {
      last_head = line;
      rows_after = 0;
    } else if (!line.empty()) {
      ++rows_after;
    }
  }
  HERE_put(o, "head_names_mach", last_head.find("_Mach,ratio") != std::string::npos ? 1 : 0);
  HERE_put(o, "head_names_alpha", last_head.find("alpha,") != std::string::npos ? 1 : 0);
  HERE_put(o, "head_names_heading", last_head.find("Vtru") != std::string::npos ? 1 : 0);
  HERE_put(o, "rows_after_head", rows_after);

}

void sound_window(std::ostringstream& o)
{
  open_from_menu(kSound);
  HERE_put(o, "sound_open", mnw.top_win);
  const int chatter = mnw.radio_chatter_on, sound = mnw.sound_on;
  click_box(BTN_bool_box(26, 205));
  HERE_put(o, "chatter_toggled", mnw.radio_chatter_on == 1 - chatter ? 1 : 0);
  HERE_put(o, "sound_kept", mnw.sound_on == sound ? 1 : 0);
  keep_shot("program_sound");
  close_window();
}

void planet_window(std::ostringstream& o)
{
  open_from_menu(kPlanet);
  HERE_put(o, "planet_open", mnw.top_win);
  click_box(BTN_action_box(300, 315, 0));
  HERE_put(o, "mars_g", con.lcl_g);
  keep_shot("program_planet_mars");
  click_box(BTN_action_box(300, 365, 0));
  HERE_put(o, "earth_g", con.lcl_g);
  close_window();
}

// French chosen with its radio button: the flight starts again (the ice an
// earlier flight gathered is gone) and the menus are read from the french
// folder.
void rendering_window(std::ostringstream& o)
{
  open_from_menu(kRendering);
  HERE_put(o, "rendering_open", mnw.top_win);
  keep_shot("program_rendering");
  const std::vector<std::string> english(std::begin(stl.menu_name), std::end(stl.menu_name));
  flt[0].frame_ice = 0.5f;
  click_box(BTN_bool_box(740, REN_language_y(kFrench)));
  HERE_put(o, "lang", mnw.lang);
  HERE_put(o, "ice_after_restart", flt[0].frame_ice);
  int changed = 0;
  for (size_t m = 0; m < english.size(); ++m) changed += stl.menu_name[m] != english[m] ? 1 : 0;
  HERE_put(o, "menu_names_changed", changed);
  keep_shot("program_rendering_french");
  close_window();
}

void data_window(std::ostringstream& o)
{
  // The window's network tab opens the link: here on a port of the system's
  // choosing, so that this flight never holds the simulator's fixed port
  // from a test that needs it.
  NET_set_local_port(0);
  mnw.paused = 1;
  SIM_frames(3);
  const shot_image plain = SHOT_grab(mnw.x_res_now, mnw.y_res_now);

  open_from_menu(kData);
  HERE_put(o, "data_open", mnw.top_win);
  data_tab(0);
  data_set_box(kMachSet, kScreenColumn);
  for (int set : {kMachSet, kAlphaSet}) {
    data_set_box(set, kDiskColumn);
    data_set_box(set, kGraphColumn);
  }
  click_box(BTN_bool_box(780, DAT_element_switch_y(1)));  // the wings' element switch
  HERE_put(o, "screen_box", mnw.Breal[kMachSet]);
  HERE_put(o, "disk_boxes", mnw.Bdisk[kMachSet] + mnw.Bdisk[kAlphaSet]);
  HERE_put(o, "graph_boxes", mnw.Bgraf[kMachSet] + mnw.Bgraf[kAlphaSet]);
  HERE_put(o, "wing_switch", mnw.Psumm[1]);
  keep_shot("program_data_tab0");
  close_window();  // leaving the list starts the new head row

  // Paused, the scene stays: what changed is what the boxes drew over it.
  SIM_frames(3);
  const shot_image shown = SHOT_grab(mnw.x_res_now, mnw.y_res_now);
  keep_shot("program_screen_data_and_element_report");
  // The screen set's first row at the upper left, the element report's wing
  // group from 735 down between 287 and 737.
  HERE_put(o, "screen_rows_changed", changed_share(plain, shown, 0 - mnw.x_off, mnw.y_off + 713, 286 - mnw.x_off, mnw.y_off + 744));
  HERE_put(o, "report_changed", changed_share(plain, shown, 290, mnw.y_off + 700, 735, mnw.y_off + 744));

  // Flown for a while: "Data.out" gains rows under the head, the graph
  // records both sets.
  mnw.paused = 0;
  SIM_frames(120);
  mnw.paused = 1;
  read_data_out(o);

  open_from_menu(kData);
  data_tab(1);
  std::vector<dat_segment> pieces;
  int cursor = -1;
  DAT_graph_curves(dat_grf, &pieces, &cursor);
  int slots[GRF_SLOTS] = {};
  for (const dat_segment& p : pieces) slots[p.slot] = 1;
  HERE_put(o, "graph_pieces", static_cast<double>(pieces.size()));
  HERE_put(o, "graph_slots", slots[0] + slots[1]);
  keep_shot("program_data_tab1");
  data_tab(2);
  keep_shot("program_data_tab2");
  data_tab(3);
  HERE_put(o, "last_tab", stg.datW_tab);
  keep_shot("program_data_tab3");
  close_window();
}

void work_the_windows(std::ostringstream& o)
{
  sound_window(o);
  planet_window(o);
  data_window(o);
  rendering_window(o);  // last: the restart reloads the flight in French
}

}  // namespace

TEST_F(IoWindowsHere, MenusOpenTheWindowsAndTheirSettingsShowWhileFlying)
{
  shots_dir = std::filesystem::current_path() / "shots";
  std::filesystem::create_directories(shots_dir);
  const std::map<std::string, double> v = run(work_the_windows);
  ASSERT_EQ(v.count("menu_names_changed"), 1u) << "the child did not finish";
  std::string all;
  for (const auto& [name, value] : v) all += name + " " + std::to_string(value) + "\n";
  SCOPED_TRACE(all);

  EXPECT_EQ(v.at("sound_open"), 10);
  EXPECT_EQ(v.at("chatter_toggled"), 1);
  EXPECT_EQ(v.at("sound_kept"), 1);
  EXPECT_EQ(v.at("planet_open"), 22);
  EXPECT_NEAR(v.at("mars_g"), 3.71, 0.01);
  EXPECT_NEAR(v.at("earth_g"), 9.7983, 0.001);

  EXPECT_EQ(v.at("data_open"), 3);
  EXPECT_EQ(v.at("screen_box"), 1);
  EXPECT_EQ(v.at("disk_boxes"), 2);
  EXPECT_EQ(v.at("graph_boxes"), 2);
  EXPECT_EQ(v.at("wing_switch"), 1);
  EXPECT_GT(v.at("screen_rows_changed"), 0.2);
  EXPECT_GT(v.at("report_changed"), 0.2);

  EXPECT_EQ(v.at("head_names_mach"), 1);
  EXPECT_EQ(v.at("head_names_alpha"), 1);
  EXPECT_EQ(v.at("head_names_heading"), 0);
  EXPECT_GT(v.at("rows_after_head"), 10);
  EXPECT_GT(v.at("graph_pieces"), 100);
  EXPECT_EQ(v.at("graph_slots"), 2);
  EXPECT_EQ(v.at("last_tab"), 3);

  EXPECT_EQ(v.at("rendering_open"), 11);
  EXPECT_EQ(v.at("lang"), 1);
  EXPECT_EQ(v.at("ice_after_restart"), 0);
  EXPECT_GT(v.at("menu_names_changed"), 5);
}
