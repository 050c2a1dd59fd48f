// The consistency check: one fixture per test of the check, each raising
// exactly its own alert; the first problem in the fixed order is the one
// reported; and the definition is never changed.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "HL_TYPES.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "acf_fixtures.h"
#include "test_support.h"

namespace {

using Mutate = std::function<void(veh_struct&)>;

class AcfCheck : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    zero_record(flt[0]);
    fx_make_aircraft(0, "Check.acf", "trainer.afl");
  }
  void TearDown() override { zero_record(veh[0]); }

  // The first line of the alert the check raises for the mutated trainer,
  // or "" when it passes; the alert must be the check's own, fatal.
  std::string first_line(const Mutate& mutate, std::string* line2 = nullptr)
  {
    fx_make_aircraft(0, "Check.acf", "trainer.afl");
    mutate(veh[0]);
    const auto before = std::make_unique<veh_struct>(veh[0]);
    alerts.clear();
    try {
      ACF_check(0, 0);
    } catch (const XException&) {
    }
    EXPECT_EQ(std::memcmp(&veh[0], before.get(), sizeof(veh_struct)), 0) << "the check changed the aircraft";
    if (alerts.alerts().empty()) return "";
    EXPECT_EQ(alerts.alerts().size(), 1u);
    const ALERT_record& a = alerts.alerts()[0];
    EXPECT_EQ(a.type, 17);
    EXPECT_EQ(a.file, "IO_ACF");
    EXPECT_EQ(a.lines[3], "Fix this problem in Craftwright. The plane in question is: " + acf_path + "Check.acf");
    if (line2) *line2 = a.lines[1];
    return a.lines[0];
  }

  TempDir dir;
  AlertCapture alerts;
};

TEST_F(AcfCheck, TheTrainerPasses) { EXPECT_EQ(first_line([](veh_struct&) {}), ""); }

TEST_F(AcfCheck, EachTestRaisesItsOwnAlert)
{
  const std::string reverse = "This aircraft has reverse-thrust capability as decided in the ENGINES screen.";
  const std::string spoilers =
      "This aircraft has spoilers. This is no problem. BUT you have entered a Spoiler Cutout Speed of ZERO!";
  const struct {
    const char* test;
    Mutate mutate;
    std::string line1;
    std::string line2_starts;  // where two tests share their first line
  } cases[] = {
      {"1 tail number", [](veh_struct& v) { std::strcpy(v.tailnum, "   "); }, "This plane has no tail number!", ""},
      {"2 variable pitch", [](veh_struct& v) { v.prop_type[0] = 1; },
       "This design is either a helicopter or a plane with a variable-pitch prop.", ""},
      {"2 fixed pitch", [](veh_struct& v) { v.max_pitch[0] = 25.0f; },
       "This design has a fixed-pitch prop, but you entered different fine and coarse pitches in the props screen!",
       ""},
      {"3 Vne", [](veh_struct& v) { v.Vne_kts = 0.0f; }, "You entered a Vne of zero!", ""},
      {"4 empty weight", [](veh_struct& v) { v.m_empty = 0.005f; }, "You have entered an empty weight of zero!", ""},
      {"4 maximum weight", [](veh_struct& v) { v.m_max = 0.0f; }, "You have entered a maximum weight of zero!", ""},
      {"4 empty above maximum", [](veh_struct& v) { v.m_empty = 3000.0f; },
       "You have selected an empty weight that is greater than the maximum weight for this airplane!", ""},
      {"5.1 jet face", [](veh_struct& v) { v.engn_type[0] = 4; v.thrust_max = 3000.0f; },
       "Do not enter zero as a compressor area for a jet engine!", ""},
      {"5.2 reverse throttle zero", [](veh_struct& v) { v.rev_thrust_EQ = 1; }, reverse,
       "But there is a problem: The max THROTTLE available for reverse thrust as decided in the ENGINES screen is "
       "ZERO"},
      {"5.3 forward throttle", [](veh_struct& v) { v.throt_max_FWD = 0.0f; },
       "Problem: The max THROTTLE available as decided in Craftwright is ZERO PERCENT! OOPS!", ""},
      {"5.4 reverse above forward", [](veh_struct& v) { v.rev_thrust_EQ = 1; v.throt_max_REV = 1.5f; }, reverse,
       "But there is a problem: The max THROTTLE available for reverse thrust as decided in the ENGINES screen is "
       "GREATER"},
      {"5.5 manifold pressure", [](veh_struct& v) { v.MP_max = 0.0f; },
       "You have entered a maximum manifold pressure in the ENGINES screen of 0!", ""},
      {"5.6 engine speeds", [](veh_struct& v) { v.RSC_mingreen_ENGN = 0.0f; },
       "You have entered zero for some of the engine RPM parameters in the ENGINES screen!", ""},
      {"5.7 idle above red line", [](veh_struct& v) { v.RSC_idlespeed_ENGN = 3000.0f; },
       "You entered an idle rpm greater then the maximum engine rpm in the ENGINES screen!", ""},
      {"5.8 power", [](veh_struct& v) { v.power_max = 0.0f; },
       "You requested a reciprocating or turbine engine in the ENGINES screen, but have entered an engine power of "
       "zero!",
       ""},
      {"5.9 jet thrust", [](veh_struct& v) { v.engn_type[0] = 5; v.face_jet = 4.0f; },
       "You requested a jet engine in the ENGINES screen, but have entered an engine thrust of zero!", ""},
      {"5.10 rocket thrust", [](veh_struct& v) { v.engn_type[0] = 6; v.rock_max_sl = v.rock_max_opt = 900.0f; },
       "You requested a rocket engine in the ENGINES screen, but have entered an engine thrust of zero!", ""},
      {"6 aileron set 1", [](veh_struct& v) { v.ail1_vmax = 0.0f; },
       "This aircraft has an 'Aileron-1' set of ailerons. This is no problem. BUT you have entered an 'Aileron-1 "
       "Cutout Speed' of ZERO!",
       ""},
      {"6 aileron set 2", [](veh_struct& v) { v.ail2[9][4] = 1; },
       "This aircraft has an 'Aileron-2' set of ailerons. This is no problem. BUT you have entered an 'Aileron-2 "
       "Cutout Speed' of ZERO!",
       ""},
      {"6 spoiler set 1", [](veh_struct& v) { v.spo1[8][2] = 1; }, spoilers, ""},
      {"6 spoiler set 2", [](veh_struct& v) { v.spo2[17][0] = 1; }, spoilers, ""},
      {"7 flap with aileron", [](veh_struct& v) { v.flap[9][3] = 1; },
       "You have entered both a flap and aileron for the same section of the wing!", ""},
      {"8 full flaps", [](veh_struct& v) { v.flap_dn[3] = 0.0f; },
       "You have entered a maximum flap deflection of zero! This is illegal!", ""},
      {"9 tyres", [](veh_struct& v) { v.tire_radius[68] = 0.0f; },
       "You have entered some landing gear with tire radii of zero!", ""},
      {"10 rest height", [](veh_struct& v) { v.h_eqlbm = 0.0f; }, "Your landing gear is tucked up too close to the CG.",
       ""},
      {"11 root chord", [](veh_struct& v) { v.Croot[17] = 0.0f; },
       "This aircraft has a zero root chord for a flying surface!", ""},
      {"12 hoops HUD", [](veh_struct& v) { v.has_HOOPS_HUD = 1; v.HUD_del_x = 200.0f; v.HUD_del_y = 0.5f; },
       "You have specified in the Panel screen that you have a HOOPS HUD.", ""},
      {"13 fuel ratios", [](veh_struct& v) { v.tank_rat[1] = 0.4f; },
       "Look at the WEIGHT AND BALANCE window. Then look at the RATIO of fuel in each fuel tank.", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.test);
    std::string line2;
    EXPECT_EQ(first_line(c.mutate, &line2), c.line1);
    if (!c.line2_starts.empty()) {
      EXPECT_EQ(line2.rfind(c.line2_starts, 0), 0u) << line2;
    }
  }
}

TEST_F(AcfCheck, BordersAndSkippedTestsPass)
{
  const struct {
    const char* what;
    Mutate mutate;
  } cases[] = {
      {"tail number with one character", [](veh_struct& v) { std::strcpy(v.tailnum, "  X "); }},
      {"no engines and no thrust points", [](veh_struct& v) { v.num_engines = v.num_thrustpoints = 0; v.MP_max = 0; }},
      {"fixed pitch, equal pitches", [](veh_struct& v) { v.min_pitch[0] = v.max_pitch[0] = 12.0f; }},
      {"jet at thrust point 0 with propeller type 8",
       [](veh_struct& v) {
         v.engn_type[0] = 4;
         v.prop_type[0] = 8;
         v.face_jet = 3.0f;
         v.thrust_max = 2000.0f;
       }},
      {"negative Vne", [](veh_struct& v) { v.Vne_kts = -1.0f; }},
      {"empty weight equal to maximum", [](veh_struct& v) { v.m_empty = v.m_max; }},
      {"reverse equal to forward", [](veh_struct& v) { v.rev_thrust_EQ = 1; v.throt_max_REV = v.throt_max_FWD; }},
      {"electric engine idling at zero", [](veh_struct& v) { v.engn_type[0] = 3; v.RSC_idlespeed_ENGN = 0.0f; }},
      {"aileron on a part that is not there", [](veh_struct& v) { v.ail2[20][0] = 1; }},
      {"flaps without detents", [](veh_struct& v) { v.flap_detents = 0; v.flap_dn[0] = 0.0f; }},
      {"no fuel on board", [](veh_struct& v) { v.m_fuel_tot = 0.0f; v.tank_rat[0] = 0.9f; }},
      {"three tanks adding up", [](veh_struct& v) {
         v.num_tanks = 3;
         v.tank_rat[0] = 0.5f;
         v.tank_rat[1] = 0.3f;
         v.tank_rat[2] = 0.2f;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(first_line(c.mutate), "");
  }
}

TEST_F(AcfCheck, FailedPartsAreNotChecked)
{
  flt[0].fail_stat[126 + 9] = FLT_FAIL_FAILED;
  EXPECT_EQ(first_line([](veh_struct& v) { v.ail2[9][4] = 1; v.Croot[9] = 0.0f; }), "");
  flt[0].fail_stat[126 + 9] = 0;
}

TEST_F(AcfCheck, FuelOnBoardWithNoTanksFails)
{
  EXPECT_EQ(first_line([](veh_struct& v) { v.num_tanks = 0; }),
            "Look at the WEIGHT AND BALANCE window. Then look at the RATIO of fuel in each fuel tank.");
}

TEST_F(AcfCheck, WithTwoProblemsTheFirstInOrderIsReported)
{
  const struct {
    Mutate mutate;
    std::string line1;
  } cases[] = {
      {[](veh_struct& v) { v.h_eqlbm = 0.0f; v.Vne_kts = 0.0f; }, "You entered a Vne of zero!"},
      {[](veh_struct& v) { v.tank_rat[0] = 0.0f; std::strcpy(v.tailnum, ""); }, "This plane has no tail number!"},
      {[](veh_struct& v) { v.MP_max = 0.0f; v.power_max = 0.0f; },
       "You have entered a maximum manifold pressure in the ENGINES screen of 0!"},
  };
  for (const auto& c : cases) EXPECT_EQ(first_line(c.mutate), c.line1);
}

TEST_F(AcfCheck, PassingUsersAircraftPicksTheAutopilotGyros)
{
  nav.otto_ah_vac_ele = nav.otto_dg_vac_ele = 7;
  ACF_check(0, 0);  // a vacuum horizon, no directional gyro
  EXPECT_EQ(nav.otto_ah_vac_ele, 0);
  EXPECT_EQ(nav.otto_dg_vac_ele, 1);

  veh[0].ins_type[7] = 479;
  veh[0].ins_type[0] = 5;
  ACF_check(0, 0);
  EXPECT_EQ(nav.otto_ah_vac_ele, 1);
  EXPECT_EQ(nav.otto_dg_vac_ele, 0);

  nav.otto_ah_vac_ele = nav.otto_dg_vac_ele = 7;
  fx_make_aircraft(3, "Other.acf", "trainer.afl");
  zero_record(flt[3]);
  ACF_check(3, 0);
  EXPECT_EQ(nav.otto_ah_vac_ele, 7);
  EXPECT_EQ(nav.otto_dg_vac_ele, 7);
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
