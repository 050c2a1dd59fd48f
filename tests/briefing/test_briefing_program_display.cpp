// The briefing program itself on a generated install, driven by its event
// script as a user would drive it: the weather source at start, then two
// airports picked by identifier, the aircraft through the open dialog, the
// altitude, the report button and the File menu's write.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "BRI_MAIN.h"
#include "HL_TYPES.h"
#include "IO_ACF.h"
#include "HL_MATH_FUN.h"
#include "IO_PRF.h"
#include "hl_string.h"
#include "program_install.h"

namespace {

const char* const kSimPrefs = "Resources/Preferences/Orvane 7 Zephon.prf";
const std::string kAircraft = "Aircraft/General Aviation/Twin Piston/Twin Piston.acf";

// A script point: design units of the 1024 x 768 screen, y up.
std::string at(int frame, float x, float y)
{
  return std::to_string(frame) + " move " + std::to_string(static_cast<int>(x)) + " " +
         std::to_string(static_cast<int>(768 - y)) + "\n";
}
std::string click(int frame, float x, float y)
{
  return at(frame, x, y) + std::to_string(frame + 1) + " ldown\n" + std::to_string(frame + 2) + " lup\n";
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

// An install holding the one aircraft the user will pick, so the open
// dialog lists one entry in each folder on its way down.
class BriefingProgramDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(in_.make("Radedez", true));
    const fs::path root = fs::path(in_.folder()) / "Aircraft";
    for (const fs::directory_entry& e : fs::directory_iterator(root))
      if (e.path().filename() != "General Aviation") fs::remove_all(e.path());
    for (const fs::directory_entry& e : fs::directory_iterator(root / "General Aviation"))
      if (e.path().filename() != "Twin Piston") fs::remove_all(e.path());
  }

  // The simulator's preferences after a flight: its last aircraft and the
  // weather set in it.
  void write_sim_prefs()
  {
    start_records_in(in_.folder());
    C_to_C("Twin Piston.acf", veh[0].name);
    C_to_C((in_.folder() + kAircraft).c_str(), veh[0].path);
    atm.cld_type[0] = 4;
    atm.base_h_MSL[0] = 6000.0f * con.fttomtrs;
    atm.cld_type[1] = 0;
    atm.vis_rep = 16093.0f;
    atm.set_wind_dir_mag[0] = 250.0f;
    atm.set_wind_spd_kts[0] = 12.0f;
    atm.set_shear_spd_kts[0] = 0.0f;
    con.sl_T_cel = 15.0f;
    con.sl_P_pas = 101325.0f;
    ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
  }

  // The tail number the aircraft file holds.
  std::string tail_number()
  {
    start_records_in(in_.folder());
    C_to_C((in_.folder() + kAircraft).c_str(), veh[0].path);
    EXPECT_EQ(IO_acf(0, 0, 0), 1);
    return veh[0].tailnum;
  }

  // Departure KSBD and arrival KONT by their identifiers, the aircraft, 8500
  // ft, the report button, then the File menu's write and Quit. Unseeded,
  // the program's own generator chooses the briefing's wording.
  static std::string briefing_script(bool seeded = true)
  {
    std::string s = seeded ? "0 clock 20\n0 seed 1\n" : "0 clock 20\n";
    s += click(20, 270, 437) + type(26, "KSBD");  // the departure list's identifier box
    s += click(40, 610, 437) + type(46, "KONT");  // the arrival list's
    s += click(60, 683, 652);                     // the aircraft field's button: the open dialog
    // The one entry of each folder, clicked once at a time: 300 ms apart,
    // each is a click of its own, not the second press of a double click.
    for (int k = 0; k < 3; ++k) s += click(70 + 15 * k, 342 + 100, 142 + 180);
    for (int k = 0; k < 3; ++k) s += click(110 + 4 * k, 815, 610);  // altitude thousands up
    for (int k = 0; k < 5; ++k) s += click(130 + 4 * k, 825, 610);  // hundreds up
    s += click(160, 830, 550);                    // the report button
    s += "180 menu 300\n200 menu 302\n";
    return s;
  }

  Install in_;
};

TEST_F(BriefingProgramDisplay, StartsOnlyWithAWeatherSource)
{
  write_sim_prefs();
  const struct {
    bool reports, prefs;
    int status;
  } cases[] = {{true, false, 0}, {false, true, 0}, {false, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.reports) + std::to_string(c.prefs));
    const std::string prefs = in_.read(kSimPrefs);
    fs::remove(fs::path(in_.folder()) / BRI_RWX_FILE);
    if (c.reports) in_.write(BRI_RWX_FILE, "");
    if (!c.prefs) fs::remove(fs::path(in_.folder()) / kSimPrefs);
    const RunResult r = in_.run("30 menu 302\n");
    if (c.status == 0) {
      EXPECT_EQ(r.exit_status, 0) << r.std_err;
    } else {
      EXPECT_NE(r.exit_status, 0);
      EXPECT_NE(r.error_log.find("I could not find an Zephon prefs file or a Metar.rwx weather file!"),
                std::string::npos)
          << r.error_log << r.std_err;
      EXPECT_NE(r.error_log.find("In other words, I have no weather to give you a briefing with!"),
                std::string::npos);
    }
    if (!c.prefs) in_.write(kSimPrefs, prefs);
  }
}

TEST_F(BriefingProgramDisplay, BriefsFromTheSetWeatherThroughItsScreen)
{
  write_sim_prefs();
  const std::string tail = tail_number();
  ASSERT_FALSE(tail.empty());
  // Two runs on the same files, the generator left as the start-up leaves
  // it: the same briefing to the byte.
  const RunResult r = in_.run(briefing_script(false));
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  const std::string text = in_.read(BRI_FILE);
  ASSERT_FALSE(text.empty()) << r.error_log;
  const RunResult again = in_.run(briefing_script(false));
  ASSERT_EQ(again.exit_status, 0) << again.std_err << again.error_log;
  EXPECT_EQ(in_.read(BRI_FILE), text);
  EXPECT_EQ(text.rfind("Hello, this is " + tail + ", a Twin Piston, planning a flight from San Bernardino "
                       "International Airport to Ontario International Airport. Estimated time of departure will be ",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find(" hours enroute at 8500 feet, and requesting a standard briefing.\r\n\r\n"), std::string::npos)
      << text;
  // The simulator's set weather gives no dew point to speak.
  EXPECT_NE(text.find("Temperature 15 C, dewpoint not reported. "), std::string::npos) << text;
  // The set weather with the bases above each airport (KSBD 1159 ft, KONT 944 ft).
  EXPECT_NE(text.find("San Bernardino International Airport is reporting skies 4800 broken, visibility 10 miles. "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Ontario International Airport is reporting skies 5100 broken, visibility 10 miles. "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Temperature 15 C"), std::string::npos);
  EXPECT_NE(text.find("Wind 250 at 12, barometric pressure 2992. "), std::string::npos) << text;
  EXPECT_EQ(text.find("zulu, San"), std::string::npos) << "a time phrase without a report";
}

TEST_F(BriefingProgramDisplay, BriefsFromTheReportsWhenThereAreSome)
{
  write_sim_prefs();
  in_.write(BRI_RWX_FILE, "KSBD 121753Z 27014G22KT 10SM FEW040 BKN080 24/08 A2996\n"
                          "KONT 121750Z 25008KT 6SM HZ SCT025 22/10 A2995\n");
  const RunResult r = in_.run(briefing_script());
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  const std::string text = in_.read(BRI_FILE);
  EXPECT_NE(text.find("Estimated time of departure will be 1823 zulu, "), std::string::npos) << text;
  EXPECT_NE(text.find("at 1753 zulu, San Bernardino International Airport is reporting skies 4000 scattered, 8000 "
                      "broken, visibility 10 miles. "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Wind 270 at 14 gust 22, barometric pressure 2996. "), std::string::npos) << text;
  EXPECT_NE(text.find("at 1750 zulu, Ontario International Airport is reporting skies 2500 scattered, visibility 6 "
                      "miles in haze. "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Temperature 22 C, dewpoint 10 C. "), std::string::npos) << text;
}

// A user types the departure's code into the list's wide name field on the
// generated airport file: KSBD is San Bernardino, not the name that follows
// "ksbd" in order (a television station's heliport). Control+Q in the
// arrival's identifier field runs nothing (its "q" is cut off as a fifth
// character): the briefing is still made and written after it.
TEST_F(BriefingProgramDisplay, ACodeTypedIntoTheNameFieldFindsItsAirport)
{
  write_sim_prefs();
  std::string s = "0 clock 20\n0 seed 1\n";
  s += click(20, 120, 437) + type(26, "KSBD");  // the departure list's name box
  s += click(40, 610, 437) + type(46, "KONT");  // the arrival list's identifier box
  s += "60 keydown 0x11\n61 keydown 0x51\n62 keyup 0x51\n63 keyup 0x11\n";
  s += click(80, 830, 550) + "100 menu 300\n120 menu 302\n";
  const std::string tail = tail_number();
  ASSERT_FALSE(tail.empty());
  const RunResult r = in_.run(s);
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  const std::string text = in_.read(BRI_FILE);
  // No aircraft picked: the one the simulator flew last is read at start.
  EXPECT_EQ(text.rfind("Hello, this is " + tail + ", a Twin Piston, planning a flight from San Bernardino "
                       "International Airport to Ontario International Airport.",
                       0),
            0u)
      << text;
}

// The simulator flies a little and ends, writing its preferences with the
// weather set in it; the briefing program then briefs from that weather.
TEST(BriefingAfterFlightDisplay, BriefsFromTheWeatherTheSimulatorLeft)
{
  Install sim;
  ASSERT_TRUE(sim.make("Zephon", true));
  const RunResult flown = sim.run("0 clock 20\n0 seed 1\n200 menu 308\n");
  ASSERT_EQ(flown.exit_status, 0) << flown.std_err;
  const std::string prefs = sim.read(kSimPrefs);
  ASSERT_FALSE(prefs.empty());

  Install in;
  ASSERT_TRUE(in.make("Radedez", true));
  in.write(kSimPrefs, prefs);
  std::string script = "0 clock 20\n0 seed 1\n";
  script += click(20, 270, 437) + type(26, "KSBD") + click(40, 610, 437) + type(46, "KONT");
  script += click(70, 830, 550) + "90 menu 300\n110 menu 302\n";
  const RunResult r = in.run(script);
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;

  // What the briefing speaks of the weather the preferences hold.
  start_records_in(in.folder());
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_READ, gen_path), 1);
  const std::string text = in.read(BRI_FILE);
  EXPECT_NE(text.find("planning a flight from San Bernardino International Airport to Ontario International "
                      "Airport."),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(", San Bernardino International Airport is reporting "), std::string::npos) << text;
  // The simulator's aircraft, its tail number and the type its folder names.
  EXPECT_EQ(text.rfind("Hello, this is N400ZN, a B747-400 United, planning", 0), 0u) << text;
  EXPECT_EQ(text.find("zulu, San"), std::string::npos) << "a time phrase without a report";
  EXPECT_NE(text.find("Temperature " + std::to_string(static_cast<int>(con.sl_T_cel)) + " C"), std::string::npos)
      << text;
  EXPECT_NE(text.find("barometric pressure " + std::to_string(intround(con.sl_P_pas * con.pasto_hg * 100.0f)) + ". "),
            std::string::npos)
      << text;
}

}  // namespace
