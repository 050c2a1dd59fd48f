// The flight-plan window's filing request, and the window drawn through the
// frame's dispatch with identifiers typed in lower case.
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
    const std::string text = PLN_request_text();
    EXPECT_EQ(text.rfind("Good morning flight service! ", 0), 0u) << text;
    EXPECT_NE(text.find(c.part), std::string::npos) << text;
    EXPECT_NE(text.find(" hours fuel on board, no alternate airport filed."), std::string::npos) << text;
  }
  mnw.locl_time = 19 * 3600.0f;
  EXPECT_EQ(PLN_request_text().rfind("Good evening flight service! ", 0), 0u);
}

TEST_F(FlightPlanWindow, IdentifiersUpperCasedEachFrame)
{
  ASSERT_TRUE(TEST_open_window(1024, 768));
  MACIBM_startwind(WIN_FLIGHT_PLAN, "test");
  std::strcpy(fpl.dep_id_str, "kjfk");
  std::strcpy(fpl.arr_id_str, "knfd");
  fpl.ifr = 1;
  SIM_default_steps().manage_window(mnw.top_win);
  EXPECT_STREQ(fpl.dep_id_str, "KJFK");
  EXPECT_STREQ(fpl.arr_id_str, "KNFD");
  EXPECT_EQ(fpl.cruise_alt, 9000);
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
  MACIBM_startwind(WIN_FLIGHT_PLAN, "test");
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
    fpl.ifr = c.ifr;
    fpl.vfr = c.vfr;
    fpl.mr = c.mr;
    fpl.mrs = c.mrs;
    click(c.x, c.y);
    EXPECT_EQ(fpl.ifr, c.ifr2) << c.x << " " << c.y;
    EXPECT_EQ(fpl.vfr, c.vfr2) << c.x << " " << c.y;
    EXPECT_EQ(fpl.mr, c.mr2) << c.x << " " << c.y;
    EXPECT_EQ(fpl.mrs, c.mrs2) << c.x << " " << c.y;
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
  atc.plan_rwy_wrl = atc.plan_rwy_dir = 0;
  struct button {
    float x, y;
    int rwy, dir;
  } buttons[] = {{100, 204, 0, 1}, {100, 164, 1, 1}, {100, 144, 3, 0}, {100, 124, 3, 1}, {200, 224, 4, 0},
                 {200, 204, 4, 1}};
  for (const button& b : buttons) {
    click(b.x, b.y);
    EXPECT_EQ(atc.plan_apt_wrl, 0);
    EXPECT_EQ(atc.plan_rwy_wrl, b.rwy) << b.x << " " << b.y;
    EXPECT_EQ(atc.plan_rwy_dir, b.dir) << b.x << " " << b.y;
  }
  vec_apt.clear();
  mnw.top_win = 0;
  PLAT_release_window();
}

}  // namespace
