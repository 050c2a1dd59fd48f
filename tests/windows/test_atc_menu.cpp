// The radio menu worked with the pointer and Return: which request lines it
// shows and lights, what choosing each does, and the lists of airports and
// approach aids.
#include <string>
#include <vector>

#include "Hl_MNW_menus.h"
#include "Hl_MNW_windows.h"
#include "SIM_MAIN_frame.h"
#include "WINDOWS_ins.h"
#include "WINDOWS_pln.h"
#include "atc_plan_fixture.h"

namespace {

class AtcMenu : public AtcPlanRegion {
protected:
  void SetUp() override
  {
    AtcPlanRegion::SetUp();
    if (HasFatalFailure()) return;
    std::memcpy(vec_apt[0].apt_id, "KSPT", 5);
  }
  static void in_the_air() { flt[0].onground_all = 0; }
};

TEST_F(AtcMenu, LinesShownAndLitByState)
{
  struct row {
    const char* what;
    int onfile, activated, ground, tower, phase, waiting, spoken;
    std::vector<std::pair<int, int>> stat;  // line, state
  } rows[] = {
      {"nothing filed", 0, 0, 1, 1, 0, 0, 0, {{0, 2}, {1, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {10, 1}, {12, 0}}},
      {"filed", 1, 0, 1, 1, 0, 0, 0, {{0, 0}, {1, 1}, {5, 2}, {6, 0}}},
      {"picked up, cleared", 1, 1, 1, 1, 3, 0, 1, {{5, 0}, {6, 1}, {8, 1}, {10, 2}, {11, 2}}},
      {"no tower", 0, 0, 1, 0, 0, 0, 0, {{10, 0}, {11, 0}, {20, 0}, {21, 0}}},
      {"in the air", 0, 0, 0, 1, 0, 1, 0,
       {{7, 1}, {10, 0}, {11, 0}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {20, 1}, {21, 1}}},
      {"check-in on a plan", 1, 1, 0, 1, 5, 1, 0, {{7, 2}}},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    fpl.onfile = c.onfile;
    fpl.activated = c.activated;
    flt[0].onground_all = c.ground;
    vec_apt[0].atc_twr = static_cast<char>(c.tower);
    atc.plan_phase = c.phase;
    atc.waiting_new_frq = c.waiting;
    stl.verbal_string = c.spoken ? "roger" : "";
    draw_menu();
    for (int hidden : {4, 9, 17, 22, 28, 29}) EXPECT_EQ(ATC_menu_stat(hidden), 0) << hidden;
    for (int always : {2, 3, 18, 19, 23, 24, 25, 26, 27}) EXPECT_EQ(ATC_menu_stat(always), 1) << always;
    for (const auto& [line, state] : c.stat) EXPECT_EQ(ATC_menu_stat(line), state) << line;
  }
}

TEST_F(AtcMenu, LineTexts)
{
  atc.plan_apt_wrl = 1;
  struct row {
    int line, phase;
    const char* text;
  } rows[] = {
      {0, 0, "File flight plan"},
      {5, 0, "N123AB would like to pick up my flight plan."},
      {10, 0, "N123AB request taxi to active Southport"},
      {11, 0, "N123AB request take off Southport"},
      {7, 4, "Southport departure N123AB with you."},
      {7, 5, "Center, N123AB with you."},
      {7, 6, "Northfield approach N123AB with you inbound."},
      {7, 7, "Northfield tower N123AB with you inbound."},
      {7, 9, "Northfield ground N123AB clear active."},
      {7, 3, "N123AB with you."},
      {21, 0, "N123AB DECLARING AN EMERGENCY, REQUEST VECTORS NEAREST FIELD!"},
  };
  for (const row& c : rows) {
    atc.plan_phase = c.phase;
    EXPECT_EQ(ATC_menu_text(c.line), c.text);
  }
  // The registration as written, all 40 characters of it without an end mark.
  std::memset(veh[0].tailnum, 'X', sizeof veh[0].tailnum);
  EXPECT_EQ(ATC_menu_text(8), std::string(40, 'X') + " say again please.");
}

TEST_F(AtcMenu, ChoosingRequestsThroughReturn)
{
  // Enter opens the menu at the request lines.
  atc.menu_level = 4;
  APPLICATION_handlekey(KEY_KIND_CHAR, 13);
  EXPECT_EQ(atc.menu_up, 1);
  EXPECT_EQ(atc.menu_level, 0);

  struct row {
    int line;
    const char* said;
  } rows[] = {
      {18, "Wind 2 7 0 at 12."},
      {19, "altimeter 2992."},
      {10, "taxi runway 3 6."},
      {11, "fly runway heading cleared for take off runway 3 6."},
  };
  flt[0].onground_all = 1;
  for (const row& c : rows) {
    SCOPED_TRACE(c.line);
    choose_line(c.line);
    EXPECT_EQ(atc.menu_up, 0);
    EXPECT_EQ(stl.verbal_string, us + c.said);
  }
  // Say again speaks the last phrase once more.
  stl.verbal_timeout = 0.0f;
  choose_line(8);
  EXPECT_EQ(stl.verbal_string, us + "fly runway heading cleared for take off runway 3 6.");
  EXPECT_GT(stl.verbal_timeout, 0.0f);

  // A hidden line only closes the menu.
  for (int hidden : {4, 9, 17, 22, 28, 29}) {
    stl.verbal_string.clear();
    choose_line(hidden);
    EXPECT_EQ(atc.menu_up, 0) << hidden;
    EXPECT_EQ(atc.menu_level, 0) << hidden;
    EXPECT_EQ(stl.verbal_string, "") << hidden;
  }
}

TEST_F(AtcMenu, FilePickUpAndClose)
{
  choose_line(0);
  EXPECT_EQ(atc.menu_up, 0);
  EXPECT_EQ(mnw.top_win, 24);
  EXPECT_STREQ(PLN_edited()->plan.dep_id_str, "KSPT");
  MACIBM_startwind(0, "test");
  fpl.onfile = 1;
  choose_line(5);
  EXPECT_EQ(fpl.activated, 1);
  EXPECT_EQ(atc.plan_phase, 0);
  atc.vectors_in_progress = 1;
  choose_line(6);
  EXPECT_EQ(fpl.onfile + fpl.activated + atc.vectors_in_progress, 0);
  EXPECT_EQ(stl.verbal_string, "N123AB flight plan closed. Squawk 1 2 0 0. Good day.");
}

TEST_F(AtcMenu, ApproachListFromTheRequestLine)
{
  // 65 localizers of the loaded region, with aids of other kinds and one
  // outside the region between them.
  vec_nav.clear();
  for (int k = 0; k < 65; ++k) {
    vec_nav_struct n = navaid(("ILS " + std::to_string(k)).c_str(), 4, 0.0f);
    n.inreg = 1;
    vec_nav.push_back(n);
    if (k == 10) vec_nav.push_back(navaid("LOC out", 4, 0.0f));
    if (k == 20) {
      vec_nav_struct loc = navaid("LOC 27", 5, 1270.0f, 40.5f);
      loc.inreg = 1;
      vec_nav.push_back(loc);
    }
  }
  in_the_air();
  place(-5.0, -20.0, 5000.0);
  fpl.onfile = fpl.activated = 1;
  atc.vectors_in_progress = 1;

  struct row {
    int col, row;
    const char* request;  // empty: the cell holds nothing
  } rows[] = {{0, 0, "request ILSILS 0"}, {1, 29, "request ILSILS 59"}, {2, 4, "request ILSILS 64"}, {2, 5, ""}};
  for (const row& c : rows) {
    SCOPED_TRACE(c.request);
    // Asking for an approach abandons the plan before any aid is chosen.
    choose_line(14);
    EXPECT_EQ(atc.menu_up, 1);
    EXPECT_EQ(atc.menu_level, 5);
    EXPECT_EQ(fpl.onfile + fpl.activated + atc.vectors_in_progress, 0);
    std::memset(atc.command_string, 0, sizeof atc.command_string);
    choose(c.col, c.row);
    EXPECT_EQ(atc.menu_up, 0);
    EXPECT_EQ(std::string(atc.command_string), c.request);
  }

  // The pointer picks the column, held to the sixth.
  choose_line(15);
  EXPECT_EQ(atc.menu_level, 6);
  mnw.mx = 345.0f;
  draw_menu();
  EXPECT_EQ(atc.sel_i, 2);
  mnw.mx = 1100.0f;
  draw_menu();
  EXPECT_EQ(atc.sel_i, 5);
  choose(0, 0);
  EXPECT_EQ(std::string(atc.command_string), "request LOCLOC 27");
}

TEST_F(AtcMenu, LongAirportNameReachesTheController)
{
  const std::string name = "Northfield Regional Airport and Seaplane B";  // 42 characters
  vec_apt[1].apt_name = name;
  in_the_air();
  place(-12.0, 0.0, 5000.0);
  choose_line(12);
  EXPECT_EQ(atc.menu_level, 3);
  choose(0, 1);
  EXPECT_EQ(stl.verbal_string.find(us + "turn right heading 0 9 0 vectors " + name), 0u) << stl.verbal_string;
  // The lists: ATIS and AWOS list the towered and untowered fields.
  vec_apt[2].atc_twr = 0;
  choose_line(3);
  EXPECT_EQ(atc.menu_level, 2);
  stl.verbal_string.clear();
  choose(0, 0);
  EXPECT_NE(stl.verbal_string.find("Hillpad"), std::string::npos) << stl.verbal_string;
}

TEST_F(AtcMenu, InstructionsPagesFromTheMenuCommand)
{
  APPLICATION_handlemenu(1800);
  ASSERT_EQ(mnw.top_win, WIN_INSTRUCTIONS);
  const int tabs[][2] = {{0, 901}, {1, 905}, {2, 909}, {3, 913}, {4, 917}, {5, 0}, {-1, 0}};
  for (const auto& [tab, first] : tabs) {
    stg.insW_tab = tab;
    EXPECT_EQ(INS_first_text(tab), first) << tab;
    SIM_default_steps().manage_window(mnw.top_win);  // drawn without fault
  }
  stg.insW_tab = 0;
  MACIBM_startwind(0, "test");
}

// The bar's frame reaches down over the menu's first line: with the menu up
// the pointer at the screen's top edge does not bring the bar, a menu of the
// bar opened by a click does.
TEST_F(AtcMenu, BarStaysOffTheMenusFirstLine)
{
  mnw.top_win = WIN_NONE;
  mnw.y_off = 0.0f;
  mnw.my = 760.0f;
  const int kept_menu = mnw.menu_up;
  mnw.menu_up = -1;
  struct row {
    int radio_up, bar_menu, shown;
  } rows[] = {{0, -1, 1}, {1, -1, 0}, {1, 2, 1}};
  for (const row& c : rows) {
    atc.menu_up = c.radio_up;
    mnw.menu_up = c.bar_menu;
    EXPECT_EQ(MACIBM_menubar_shown(), c.shown) << c.radio_up << " " << c.bar_menu;
  }
  mnw.my = 740.0f;
  atc.menu_up = 0;
  mnw.menu_up = -1;
  EXPECT_EQ(MACIBM_menubar_shown(), 0);
  mnw.menu_up = kept_menu;
}

}  // namespace
