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

}  // namespace
