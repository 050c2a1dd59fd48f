// The flight-plan window's filing request; the window drawn through the
// frame's dispatch with identifiers typed in lower case; a new plan begun
// from the user's airport at a sound altitude; and filing only by the File
// button, closing leaving the plan on file as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "Hl_MNW_windows.h"
#include "SIM_MAIN_frame.h"
#include "SIM_MAIN_records.h"
#include "WINDOWS_pln.h"
#include "plat_window.h"
#include "test_support.h"
#include "test_window.h"

namespace {

class FlightPlanWindow : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    fpl = fpl_struct{};
    std::strcpy(veh[0].tailnum, "N123AB");
    std::strcpy(fpl.dep_id_str, "KSPT");
    std::strcpy(fpl.arr_id_str, "KNFD");
    fpl.cruise_alt = 9000;
    mnw.locl_time = 9 * 3600.0f;
  }
  void TearDown() override
  {
    fpl = fpl_struct{};
    zero_record(veh[0]);
  }
  TempDir dir;
};

TEST_F(FlightPlanWindow, RequestText)
{
  struct row {
    const char* name;
    float vne;
    int engine;
    float zulu;
    int ifr;
    const char* part;
  } rows[] = {
      {"Light Single.acf", 200.0f, 0, 13 * 3600 + 7 * 60 + 59, 1,
       "I would like to file an IFR plan please. This is N123AB, a Light Single. True airspeed 147 knots, departing "
       "KSPT. Proposed departure time is 13 7 Zulu, cruising at 9000 feet, flying direct to KNFD, no remarks."},
      {"Jet.acf", 350.0f, 4, 9 * 3600 + 5 * 60, 0,
       "I would like to file an VFR plan please. This is N123AB, a Jet. True airspeed 469 knots, departing KSPT. "
       "Proposed departure time is 9 5 Zulu, cruising at 9000 feet"},
      {"Kite", 100.0f, 9, 0, 0, "a Kite. True airspeed 67 knots"},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.name);
    std::strcpy(veh[0].name, c.name);
    veh[0].Vne_kts = c.vne;
    veh[0].engn_type[0] = c.engine;
    mnw.zulu_time = c.zulu;
    fpl.ifr = c.ifr;
    fpl.vfr = !c.ifr;
    const std::string text = PLN_request_text(fpl);
    EXPECT_EQ(text.rfind("Good morning flight service! ", 0), 0u) << text;
    EXPECT_NE(text.find(c.part), std::string::npos) << text;
    EXPECT_NE(text.find(" hours fuel on board, no alternate airport filed."), std::string::npos) << text;
  }
  mnw.locl_time = 19 * 3600.0f;
  EXPECT_EQ(PLN_request_text(fpl).rfind("Good evening flight service! ", 0), 0u);
}

TEST_F(FlightPlanWindow, IdentifiersUpperCasedEachFrame)
{
  ASSERT_TRUE(TEST_open_window(1024, 768));
  PLN_open();
  MACIBM_startwind(WIN_FLIGHT_PLAN, "test");
  fpl_struct& p = PLN_edited()->plan;
  std::strcpy(p.dep_id_str, "kjfk");
  std::strcpy(p.arr_id_str, "knfd");
  p.ifr = 1;
  SIM_default_steps().manage_window(mnw.top_win);
  EXPECT_STREQ(p.dep_id_str, "KJFK");
  EXPECT_STREQ(p.arr_id_str, "KNFD");
  EXPECT_EQ(p.cruise_alt, 9000);
  mnw.top_win = 0;
  PLAT_release_window();
}

// Clicks in the window at (x, y) in one frame of the dispatch.
void click(float x, float y)
{
  mnw.mx = x;
  mnw.my = y;
  mnw.mouse_clicked = 1;
  mnw.menu_up = -1;
  SIM_default_steps().manage_window(WIN_FLIGHT_PLAN);
  mnw.mouse_clicked = 0;
}

TEST_F(FlightPlanWindow, PairedBoxesAndRunwayButtons)
{
  ASSERT_TRUE(TEST_open_window(1024, 768));
  PLN_open();
  MACIBM_startwind(WIN_FLIGHT_PLAN, "test");
  fpl_struct& p = PLN_edited()->plan;
  struct row {
    float x, y;
    int ifr, vfr, mr, mrs;  // before the click
    int ifr2, vfr2, mr2, mrs2;
  } rows[] = {
      {100, 319, 0, 1, 0, 0, 1, 0, 0, 0},  // IFR checked clears VFR
      {100, 299, 1, 0, 0, 0, 0, 1, 0, 0},  // and the other way
      {100, 319, 1, 0, 0, 0, 0, 0, 0, 0},  // unchecked: both clear
      {200, 319, 0, 0, 0, 1, 0, 0, 1, 0},  // Sir clears Madam
      {200, 299, 0, 0, 1, 0, 0, 0, 0, 1},
      {200, 299, 0, 0, 0, 1, 0, 0, 0, 0},
  };
  for (const row& c : rows) {
    p.ifr = c.ifr;
    p.vfr = c.vfr;
    p.mr = c.mr;
    p.mrs = c.mrs;
    click(c.x, c.y);
    EXPECT_EQ(p.ifr, c.ifr2) << c.x << " " << c.y;
    EXPECT_EQ(p.vfr, c.vfr2) << c.x << " " << c.y;
    EXPECT_EQ(p.mr, c.mr2) << c.x << " " << c.y;
    EXPECT_EQ(p.mrs, c.mrs2) << c.x << " " << c.y;
  }

  // A destination of three runways and a taxiway, then a fourth runway.
  vec_apt_struct a{};
  a.apt_name = "Northfield";
  a.apt_type = 1;
  std::strcpy(a.apt_id, "KNFD");
  for (const char* n : {"18", "09", "xA", "04L", "22"}) {
    vec_rwy_struct r{};
    std::memcpy(r.num_str, n, std::strlen(n));
    r.lat = 40.0f;
    r.lon = -105.0f;
    r.len = 2000.0f;
    a.rwy.push_back(r);
  }
  vec_apt = {a};
  PLN_edited()->rwy_wrl = PLN_edited()->rwy_dir = 0;
  struct button {
    float x, y;
    int rwy, dir;
  } buttons[] = {{100, 204, 0, 1}, {100, 164, 1, 1}, {100, 144, 3, 0}, {100, 124, 3, 1}, {200, 224, 4, 0},
                 {200, 204, 4, 1}};
  for (const button& b : buttons) {
    click(b.x, b.y);
    EXPECT_EQ(PLN_edited()->apt_wrl, 0);
    EXPECT_EQ(PLN_edited()->rwy_wrl, b.rwy) << b.x << " " << b.y;
    EXPECT_EQ(PLN_edited()->rwy_dir, b.dir) << b.x << " " << b.y;
  }
  vec_apt.clear();
  mnw.top_win = 0;
  PLAT_release_window();
}

vec_apt_struct field(const char* id, float h_m, float lat, float lon)
{
  vec_apt_struct a{};
  std::strcpy(a.apt_id, id);
  a.apt_name = id;
  a.h = h_m;
  vec_rwy_struct r{};
  r.lat = lat, r.lon = lon;
  a.rwy.push_back(r);
  return a;
}

// A new plan begins at the user's airport, whatever the flight start left
// in the record; the cruise altitude suits the aircraft and clears the field.
TEST_F(FlightPlanWindow, NewPlanBeginsAtTheUsersAirportAtASoundAltitude)
{
  vec_apt = {field("KNFD", 300.0f, 40.0f, -105.0f), field("KHGH", 2500.0f, 39.0f, -106.0f)};
  flt[0].dob_lat = 39.0, flt[0].dob_lon = -106.0;
  struct row {
    const char* what;
    int here, engines, engine;
    const char* dest_before;
    int cruise_before;
    const char* dest, *dep;
    int cruise;
  } rows[] = {
      {"placeholder, piston", 0, 1, 0, "KMMM", 0, "KNFD", "KNFD", 6000},
      {"placeholder, jet", 0, 2, 4, "KMMM", 0, "KNFD", "KNFD", 33000},
      {"known destination kept", 0, 1, 0, "KHGH", 0, "KHGH", "KNFD", 6000},
      {"altitude kept", 0, 1, 0, "KMMM", 12000, "KNFD", "KNFD", 12000},
      {"high field, 8,202 ft", 1, 1, 0, "KMMM", 0, "KHGH", "KHGH", 12000},
      {"glider on a high field", 1, 0, 4, "KMMM", 0, "KHGH", "KHGH", 12000},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    fpl = fpl_struct{};
    std::strcpy(fpl.dep_id_str, "KMMM");
    std::strcpy(fpl.arr_id_str, c.dest_before);
    fpl.cruise_alt = c.cruise_before;
    msc.loc_apt_wrl = c.here;
    veh[0].num_engines = c.engines;
    veh[0].engn_type[0] = c.engine;
    PLN_open();
    const fpl_struct& p = PLN_edited()->plan;
    EXPECT_STREQ(p.dep_id_str, c.dep);
    EXPECT_STREQ(p.arr_id_str, c.dest);
    EXPECT_EQ(p.cruise_alt, c.cruise);
    EXPECT_STREQ(fpl.arr_id_str, c.dest_before) << "opening changed the record";
  }
  // A plan on file is opened as filed.
  fpl = fpl_struct{};
  fpl.onfile = 1;
  std::strcpy(fpl.dep_id_str, "KHGH");
  std::strcpy(fpl.arr_id_str, "KMMM");
  PLN_open();
  EXPECT_STREQ(PLN_edited()->plan.dep_id_str, "KHGH");
  EXPECT_STREQ(PLN_edited()->plan.arr_id_str, "KMMM");
  EXPECT_EQ(PLN_edited()->plan.cruise_alt, 0);
  vec_apt.clear();
}

// The File button files or amends; the close box leaves the filed plan, the
// destination and runway as they were; an unknown destination is answered
// by the controller and the window stays open.
TEST_F(FlightPlanWindow, FiledOnlyByTheFileButton)
{
  ASSERT_TRUE(TEST_open_window(1024, 768));
  vec_apt = {field("KNFD", 300.0f, 40.0f, -105.0f), field("KBFI", 5.0f, 47.53f, -122.3f)};
  msc.loc_apt_wrl = 0;
  veh[0].num_engines = 1;
  atc = atc_struct{};
  atc.plan_apt_wrl = -1;
  atc.vectors_in_progress = 1;
  stg.text_out = 1;
  const auto open = [] {
    PLN_open();
    MACIBM_startwind(WIN_FLIGHT_PLAN, "test");
  };
  const auto close_box = [] { MACIBM_startwind(WIN_NONE, "close box"); };
  const auto file_button = [] { click(520.0f, 305.0f); };

  open();
  std::strcpy(PLN_edited()->plan.arr_id_str, "KBFI");
  close_box();
  EXPECT_EQ(fpl.onfile, 0) << "closing filed the plan";
  EXPECT_EQ(atc.plan_apt_wrl, -1);
  EXPECT_EQ(atc.vectors_in_progress, 1);

  open();
  std::strcpy(PLN_edited()->plan.arr_id_str, "KBFI");
  PLN_edited()->plan.cruise_alt = 7000;
  stl.verbal_string.clear();
  file_button();
  EXPECT_EQ(mnw.top_win, WIN_NONE);
  EXPECT_EQ(fpl.onfile, 1);
  EXPECT_EQ(fpl.activated, 0);
  EXPECT_STREQ(fpl.dep_id_str, "KNFD");
  EXPECT_STREQ(fpl.arr_id_str, "KBFI");
  EXPECT_EQ(fpl.cruise_alt, 7000);
  EXPECT_EQ(atc.plan_apt_wrl, 1);
  EXPECT_EQ(atc.vectors_in_progress, 0);
  EXPECT_NE(stl.verbal_string.find("your flight plan is on file."), std::string::npos) << stl.verbal_string;

  // The plan in force: edits closed away change nothing; filed, they amend.
  fpl.activated = 1;
  fpl.init_alt = 2500;
  open();
  std::strcpy(PLN_edited()->plan.arr_id_str, "KNFD");
  PLN_edited()->plan.cruise_alt = 9000;
  close_box();
  EXPECT_STREQ(fpl.arr_id_str, "KBFI");
  EXPECT_EQ(fpl.cruise_alt, 7000);
  EXPECT_EQ(atc.plan_apt_wrl, 1);
  open();
  EXPECT_STREQ(PLN_edited()->plan.arr_id_str, "KBFI") << "the window reopened on the closed edits";
  std::strcpy(PLN_edited()->plan.arr_id_str, "KNFD");
  file_button();
  EXPECT_EQ(fpl.onfile + fpl.activated, 2);
  EXPECT_EQ(fpl.init_alt, 2500);
  EXPECT_EQ(atc.plan_apt_wrl, 0);
  EXPECT_NE(stl.verbal_string.find("flight plan amended as requested."), std::string::npos) << stl.verbal_string;

  // A destination the database lacks: answered, nothing filed, still open.
  fpl = fpl_struct{};
  open();
  std::strcpy(PLN_edited()->plan.arr_id_str, "ZZZZ");
  file_button();
  EXPECT_EQ(mnw.top_win, WIN_FLIGHT_PLAN);
  EXPECT_EQ(fpl.onfile, 0);
  EXPECT_NE(stl.verbal_string.find("I am unable to find an airport with that identifier."), std::string::npos);
  vec_apt.clear();
  mnw.top_win = 0;
  PLAT_release_window();
}

}  // namespace
