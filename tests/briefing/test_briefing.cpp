// The briefing program in process: its start-up and weather source, the
// aircraft's cruise speed, the weather in words, the request, and the File
// menu's briefing file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "BRI_MAIN.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "INITNAV_apt.h"
#include "IO_ACF.h"
#include "IO_PRF.h"
#include "apt_fixture.h"
#include "hl_string.h"
#include "navdata_fixture.h"
#include "plat_rand.h"

namespace fs = std::filesystem;

namespace {

struct Airport {
  const char* id;
  const char* name;
  float lat, lon, h_ft;
};
// Alpha and Bravo have stations in the report files below; Charlie, far
// away, has none.
const Airport kAirports[] = {{"KAAA", "Alpha Field", 34.0f, -117.0f, 1000.0f},
                             {"KBBB", "Bravo Field", 34.5f, -117.5f, 2000.0f},
                             {"KCCC", "Charlie Field", 44.0f, -100.0f, 3000.0f}};
constexpr int ALPHA = 0, BRAVO = 1, CHARLIE = 2;

// (The report reader gives no layer above 10000 ft: the second is at 9000.)
// The program's own clock, before a test puts its clock in its place.
double (*const kProgramClock)() = BRI_utc_seconds;

const char* const kAlphaReport = "KAAA 121853Z 27012G20KT 12SM SCT030 BKN090 22/14 A2992";

class Briefing : public NavDataTest {
protected:
  void SetUp() override
  {
    NavDataTest::SetUp();
    BRI_reset();
    stg_bri.alt = 5000.0f;
    for (const Airport& a : kAirports) add_airport(a);
    BRI_utc_seconds = [] { return 68000.0; };  // 18:53:20
    old_cwd_ = fs::current_path();
    fs::current_path(dir_.path());
  }
  void TearDown() override
  {
    fs::current_path(old_cwd_);
    NavDataTest::TearDown();
  }

  static void add_airport(const Airport& a)
  {
    vec_apt_struct x = zero_apt;
    std::strcpy(x.apt_id, a.id);
    x.apt_name = a.name;
    x.h = a.h_ft;
    vec_rwy_struct r = zero_rwy;
    r.lat = a.lat;
    r.lon = a.lon;
    x.rwy.push_back(r);
    apt_hash.emplace(apt_hash_key(a.id), static_cast<int>(vec_apt.size()));
    vec_apt.push_back(x);
  }
  void reports(const std::string& lines) { dir_.write(BRI_RWX_FILE, lines); }

  // The set weather the start-up would have read from the simulator.
  static void set_weather(int t0, float base0_ft, int t1, float base1_ft, float vis_m, float temp, float dir,
                          float spd, float gust, float press_pa)
  {
    atm.cld_type[0] = t0;
    atm.cld_type[1] = t1;
    atm.base_h_MSL[0] = base0_ft * con.fttomtrs;
    atm.base_h_MSL[1] = base1_ft * con.fttomtrs;
    atm.vis_rep = vis_m;
    con.sl_T_cel = temp;
    atm.set_wind_dir_mag[0] = dir;
    atm.set_wind_spd_kts[0] = spd;
    atm.set_shear_spd_kts[0] = gust;
    con.sl_P_pas = press_pa;
    BRI_keep_set_weather();
  }
  // A visibility in metres that the briefing reads back as exactly sm
  // statute miles.
  static float metres_for_sm(float sm)
  {
    const auto back = [](float m) { return m * con.mtrstonm * con.nm_to_sm; };
    float m = sm / (con.mtrstonm * con.nm_to_sm);
    for (int i = 0; i < 64 && back(m) != sm; ++i) m = std::nextafter(m, back(m) < sm ? 1e9f : 0.0f);
    return m;
  }
  // Starts the generator where the next int_rand(1, max) gives n.
  static void next_draw_gives(int n, int max)
  {
    for (unsigned seed = 1;; ++seed) {
      crt_srand(seed);
      if (1 + (crt_rand() * max) / 32768 == n) {
        crt_srand(seed);
        return;
      }
    }
  }
  static std::string field(float lat, float lon, int how_far)
  {
    std::string s;
    spit_a_field(lat, lon, &s, how_far);
    return s;
  }

  fs::path old_cwd_;
};

// ---------------------------------------------------------------- start-up

using BriefingStart = Briefing;

TEST_F(BriefingStart, WeatherSourceDecidesWhatTheStartReads)
{
  // A simulator preference file with its set weather and last aircraft.
  start_records_in(dir_.folder());
  C_to_C("Last Flown.acf", veh[0].name);
  atm.vis_rep = 16093.0f;
  atm.cld_type[0] = 4;
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
  put("apt.dat", apt715_three());

  const struct {
    bool reports, prefs;
    bool fatal;
    float vis;
    const char* name;
  } cases[] = {
      // The preferences name the flight and the set weather, with or without reports.
      {true, true, false, 16093.0f, "Last Flown.acf"},
      {false, true, false, 16093.0f, "Last Flown.acf"},
      {true, false, false, 0.0f, "untitled.acf"},
      {false, false, true, 0.0f, "untitled.acf"},
  };
  const std::string prefs = dir_.read("Resources/Preferences/Orvane 7 Zephon.prf");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.reports) + std::to_string(c.prefs));
    fs::remove(dir_.path() / BRI_RWX_FILE);
    fs::remove(dir_.path() / "Resources/Preferences/Orvane 7 Zephon.prf");
    if (c.reports) reports("");
    if (c.prefs) dir_.write("Resources/Preferences/Orvane 7 Zephon.prf", prefs);
    start_records_in(dir_.folder());
    alerts_.clear();
    bool fatal = false;
    try {
      BRI_start();
    } catch (const XException&) {
      fatal = true;
    }
    EXPECT_EQ(fatal, c.fatal);
    if (c.fatal) {
      ASSERT_FALSE(alerts_.alerts().empty());
      const ALERT_record& a = alerts_.alerts().back();
      EXPECT_EQ(a.type, 17);
      EXPECT_EQ(a.lines[0], "I could not find an Zephon prefs file or a Metar.rwx weather file!");
      EXPECT_EQ(a.lines[1], "In other words, I have no weather to give you a briefing with!");
      EXPECT_EQ(a.lines[3], "");
      continue;
    }
    EXPECT_TRUE(alerts_.alerts().empty()) << alerts_.last_first_line();
    EXPECT_EQ(vec_apt.size(), 3u);
    EXPECT_FLOAT_EQ(atm.vis_rep, c.vis);
    EXPECT_STREQ(veh[0].name, c.name);
    EXPECT_FLOAT_EQ(stg_bri.alt, 5000.0f);
    EXPECT_FLOAT_EQ(stg_bri.Vcruise, 0.0f);
    EXPECT_EQ(stg_bri.dep_sel, 0);
    if (!c.prefs || c.reports) {
      EXPECT_STREQ(veh[0].path, "");
    }
  }
}

// ---------------------------------------------------------------- cruise speed

TEST(BriefingCruise, SpeedFromVnoAndTheFirstEngine)
{
  const struct {
    int type;
    float kt;
  } cases[] = {{0, 82.5f}, {1, 82.5f}, {2, 112.5f}, {8, 112.5f}, {4, 150.0f},
               {5, 150.0f}, {3, 75.0f}, {6, 75.0f}, {7, 75.0f}};
  for (const auto& c : cases) EXPECT_NEAR(BRI_cruise_speed(100.0f, c.type), c.kt, 1e-4f) << c.type;
}

TEST_F(Briefing, AnAircraftThatCannotBeReadKeepsTheOneBefore)
{
  // An aircraft of the install copied into the folder, then two picks that
  // cannot be read.
  const std::string good = dir_.folder() + "Aircraft/Trainer.acf";
  fs::create_directories(dir_.path() / "Aircraft");
  fs::copy_file(fs::path(ZN_TEST_INSTALL_DIR) / "Aircraft/General Aviation/Twin Piston/Twin Piston.acf", good);
  C_to_C("Trainer.acf", veh[0].name);
  C_to_C(good.c_str(), veh[0].path);
  ASSERT_EQ(prep_plane(), 1) << alerts_.last_first_line();
  const float vcruise = stg_bri.Vcruise;
  EXPECT_GT(vcruise, 50.0f);
  EXPECT_FLOAT_EQ(vcruise, BRI_cruise_speed(veh[0].Vno_kts, veh[0].engn_type[0]));

  fs::create_directories(dir_.path() / "Aircraft/Damaged");
  dir_.write("Aircraft/Damaged/Short.acf", "i\xe4\x02");
  const std::string outside = (fs::temp_directory_path() / "Elsewhere.acf").string();
  for (const std::string& path : {outside, dir_.folder() + "Aircraft/Damaged/Short.acf"}) {
    SCOPED_TRACE(path);
    alerts_.clear();
    C_to_C(fs::path(path).filename().string().c_str(), veh[0].name);
    C_to_C(path.c_str(), veh[0].path);
    EXPECT_EQ(prep_plane(), 0);
    EXPECT_FLOAT_EQ(stg_bri.Vcruise, vcruise);
    EXPECT_STREQ(veh[0].name, "Trainer.acf");
    EXPECT_EQ(std::string(veh[0].path), good);
    bool named = false;
    for (const ALERT_record& a : alerts_.alerts())
      for (const std::string& l : a.lines) named |= l.find(path) != std::string::npos;
    EXPECT_TRUE(named) << "no message names the file";
  }
}

// ---------------------------------------------------------------- weather in words

TEST_F(Briefing, StationReportInWords)
{
  reports(std::string(kAlphaReport) + "\n");
  stg_bri.dep_sel = ALPHA;
  next_draw_gives(1, 5);
  EXPECT_EQ(field(34.0f, -117.0f, 0),
            "at 1853 zulu, Alpha Field is reporting skies 3000 scattered, 9000 broken, visibility 12 miles. Ah, "
            "Temperature 22 C, dewpoint 14 C. Now for the winds... Wind 270 at 12 gust 20, barometric pressure "
            "2992. ");
  EXPECT_FLOAT_EQ(wxr_ztime, 1853.0f);
}

TEST_F(Briefing, StationReportEdges)
{
  const struct {
    const char* report;
    const char* want;
    bool present;
  } cases[] = {
      {"KAAA 120000Z 27012KT 12SM SCT030 22/14 A2992", "zulu", false},  // midnight: no time phrase
      {"KAAA 121853Z 27012KT 12SM -SN OVC010 00/M02 A2992", "12 miles in light snow. ", true},
      {"KAAA 121853Z 27012KT 12SM -RA OVC010 03/M02 A2992", "12 miles in light rain. ", true},
      {"KAAA 121853Z 27012KT 12SM +RA OVC010 03/M02 A2992", "12 miles in heavy rain. ", true},
      {"KAAA 121853Z 27012KT 12SM TSRA OVC010 03/M02 A2992", "thunderstorms. ", true},
  };
  stg_bri.dep_sel = ALPHA;
  for (const auto& c : cases) {
    reports(std::string(c.report) + "\n");
    const std::string s = field(34.0f, -117.0f, 0);
    EXPECT_EQ(s.find(c.want) != std::string::npos, c.present) << c.report << "\n" << s;
  }
}

TEST_F(Briefing, SetWeatherEdges)
{
  stg_bri.dep_sel = ALPHA;  // 1000 ft
  const float ten = metres_for_sm(10.0f), press = 29.92f * con.hg_topas;
  const struct {
    int t0;
    float b0;
    int t1;
    float b1, vis, temp, dir, spd, gust, press;
    const char* want;
  } cases[] = {
      {4, 4000, 5, 9000, ten, 15, 270, 10, 0, press, " is reporting skies 3000 broken, 8000 overcast, "},
      {3, 500, 0, 0, ten, 15, 270, 10, 0, press, "skies 0 scattered, visibility"},  // below the airport
      {0, 0, 0, 0, ten, 15, 270, 10, 0, press, " is reporting clear skies, "},
      {0, 0, 0, 0, metres_for_sm(0.3f), 15, 270, 10, 0, press, "visibility about a half-mile in haze. "},
      {0, 0, 0, 0, metres_for_sm(0.29f), 15, 270, 10, 0, press, "visibility only one-quarter mile"},
      {0, 0, 0, 0, metres_for_sm(0.7f), 15, 270, 10, 0, press, "visibility three-quarters"},
      {0, 0, 0, 0, metres_for_sm(1.0f), 15, 270, 10, 0, press, "visibility one mile"},
      {0, 0, 0, 0, metres_for_sm(7.0f), 15, 270, 10, 0, press, "visibility 7 miles. "},
      {0, 0, 0, 0, metres_for_sm(6.9f), 15, 270, 10, 0, press, "visibility 7 miles in haze. "},
      {0, 0, 0, 0, 0, 15, 270, 10, 0, press, "visibility not reported. "},
      {0, 0, 0, 0, ten, 15, 270, 1.9f, 0, press, "Wind calm, barometric"},
      {0, 0, 0, 0, ten, 15, 270, 4.9f, 0, press, "Wind light and variable, barometric"},
      {0, 0, 0, 0, ten, 15, 270, 5, 0, press, "Wind 270 at 5, barometric"},
      {0, 0, 0, 0, ten, 15, 274, 10, 0, press, "Wind 270 at 10, "},
      {0, 0, 0, 0, ten, 15, 275, 10, 5, press, "Wind 280 at 10 gust 15, "},
      {0, 0, 0, 0, ten, 15, -1, 10, 0, press, "winds... barometric"},  // no wind sentence, the opener stays
      {0, 0, 0, 0, ten, 15, 270, 10, 0, 0, "barometric pressure not reported."},
      // The set weather holds no dew point: none is made up.
      {0, 0, 0, 0, ten, -3.7f, 270, 10, 0, press, "Temperature -3 C, dewpoint not reported. "},
  };
  for (const auto& c : cases) {
    set_weather(c.t0, c.b0, c.t1, c.b1, c.vis, c.temp, c.dir, c.spd, c.gust, c.press);
    next_draw_gives(1, 5);
    const std::string s = field(34.0f, -117.0f, 0);
    EXPECT_NE(s.find(c.want), std::string::npos) << c.want << "\n" << s;
    EXPECT_EQ(s.rfind("Alpha Field", 0), 0u) << s;  // no time phrase without a station
  }
}

TEST_F(Briefing, FillersFollowTheirDraw)
{
  const char* const fillers[][2] = {{"Ah, ", "Now for the winds... "},
                                    {"Let's see, ", "Let's check the winds... "},
                                    {"Let's see here, ", "OK, "},
                                    {"OK... ", "For the winds... "},
                                    {"Lemme see here... ", "Let's see what the wind is doing... "}};
  set_weather(0, 0, 0, 0, 10000, 15, 270, 10, 0, 100000);
  for (int n = 1; n <= 5; ++n) {
    next_draw_gives(n, 5);
    const std::string s = field(34.0f, -117.0f, 0);
    EXPECT_NE(s.find(std::string(fillers[n - 1][0]) + "Temperature "), std::string::npos) << s;
    EXPECT_NE(s.find(std::string("dewpoint not reported. ") + fillers[n - 1][1]), std::string::npos) << s;
  }
}

// The set weather is read once; every field without a station starts from it
// and takes the bases above its own airport, with no report time or kind.
TEST_F(Briefing, FieldsWithoutAStationStartFromTheSetWeather)
{
  set_weather(4, 5000, 5, 12000, 16000, 15, 270, 10, 0, 100000);
  stg_bri.dep_sel = CHARLIE;  // 3000 ft
  stg_bri.arr_sel = BRAVO;    // 2000 ft
  const std::string charlie = "Charlie Field is reporting skies 2000 broken, 9000 overcast, ";
  const std::string bravo = "Bravo Field is reporting skies 3000 broken, 10000 overcast, ";
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_EQ(field(44.0f, -100.0f, 0).rfind(charlie, 0), 0u);
    EXPECT_EQ(field(44.0f, -100.0f, 0).rfind(charlie, 0), 0u);
    EXPECT_EQ(field(44.0f, -100.0f, 2).rfind(bravo, 0), 0u);
  }

  // After a station with its time and snow, a field without one speaks
  // neither.
  reports("KAAA 121853Z 27012KT 12SM -SN OVC010 00/M02 A2992\n");
  EXPECT_NE(field(34.0f, -117.0f, 0).find(" snow. "), std::string::npos);
  const std::string s = field(44.0f, -100.0f, 0);
  EXPECT_EQ(s.rfind(charlie, 0), 0u) << s;
  EXPECT_EQ(s.find("snow"), std::string::npos) << s;
  EXPECT_NE(s.find("visibility 10 miles. "), std::string::npos) << s;
}

// A group out of any weather's range, or left out, is spoken as not
// reported: never read out, and never the station before's value.
TEST_F(Briefing, ValuesOutOfRangeOrLeftOutAreNotReported)
{
  const std::string good = "KAAA 121853Z 27012G20KT 12SM SCT030 22/14 A2992";
  const struct {
    const char* report;
    const char* want;
    const char* never;
  } cases[] = {
      {"KAAA 121853Z 99999G999KT 12SM SCT030 22/14 A2992", "winds... wind not reported, barometric", "1000"},
      {"KAAA 121853Z 27012G999KT 12SM SCT030 22/14 A2992", "Wind 270 at 12 gust not reported, ", "999"},
      {"KAAA 999999Z 27012KT 12SM SCT030 22/14 A2992", "Alpha Field is reporting", "zulu"},
      {"KAAA 122460Z 27012KT 12SM SCT030 22/14 A2992", "Alpha Field is reporting", "zulu"},
      {"KAAA 121299Z 27012KT 12SM SCT030 22/14 A2992", "Alpha Field is reporting", "zulu"},
      {"KAAA 121853Z 27012KT 12SM SCT030 99/M99 A2992", "Temperature not reported, dewpoint not reported. ", "99 C"},
      {"KAAA 121853Z 27012KT 12SM SCT030 10/20 A2992", "Temperature 10 C, dewpoint not reported. ", "20 C"},
      {"KAAA 121853Z 27012KT 12SM SCT030 22/14 A9999", "barometric pressure not reported.", "9999"},
      {"KAAA 121853Z 27012KT 99SM SCT030 22/14 A2992", "visibility not reported. ", "99 miles"},
      // Nothing but the sky after a whole report of the same station.
      {"KAAA 121853Z SCT030",
       "Temperature not reported, dewpoint not reported. Now for the winds... wind not reported, barometric pressure "
       "not reported.",
       "22 C"},
  };
  stg_bri.dep_sel = ALPHA;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    reports(good + "\n");
    field(34.0f, -117.0f, 0);
    reports(std::string(c.report) + "\n");
    next_draw_gives(1, 5);
    const std::string s = field(34.0f, -117.0f, 0);
    EXPECT_NE(s.find(c.want), std::string::npos) << s;
    EXPECT_EQ(s.find(c.never), std::string::npos) << s;
  }
}

// The start-up takes the simulator's last flight: its aircraft is read (its
// tail number and cruise speed) and its airport is the departure.
TEST_F(BriefingStart, TheSimulatorsLastFlightIsTheOneBriefed)
{
  start_records_in(dir_.folder());
  const std::string acf = dir_.folder() + "Aircraft/General Aviation/Twin Piston/Twin Piston.acf";
  fs::create_directories(fs::path(acf).parent_path());
  fs::copy_file(fs::path(ZN_TEST_INSTALL_DIR) / "Aircraft/General Aviation/Twin Piston/Twin Piston.acf", acf);
  C_to_C("Twin Piston.acf", veh[0].name);
  C_to_C(acf.c_str(), veh[0].path);
  C_to_C("SEA1", msc.apt_id_str);  // the second airport of the file
  ASSERT_EQ(handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
  put("apt.dat", apt715_three());
  reports("");
  veh[0].tailnum[0] = 0;
  start_records_in(dir_.folder());
  BRI_start();
  EXPECT_TRUE(alerts_.alerts().empty()) << alerts_.last_first_line();
  EXPECT_STRNE(veh[0].tailnum, "");
  EXPECT_GT(stg_bri.Vcruise, 50.0f);
  ASSERT_GE(stg_bri.dep_sel, 0);
  ASSERT_LT(stg_bri.dep_sel, static_cast<int>(vec_apt.size()));
  EXPECT_STREQ(vec_apt[stg_bri.dep_sel].apt_id, "SEA1");
}

// A whole briefing for a set of reports along the route, with the aircraft
// of the install, as a pilot would take it down.
TEST_F(Briefing, AWholeBriefingReadsAsAPilotHearsIt)
{
  add_airport({"KMID", "Midway Strip", 34.25f, -117.25f, 1500.0f});  // half-way from Alpha to Bravo
  reports("KAAA 121853Z 27012G20KT 10SM SCT030 BKN090 22/14 A2992\n"
          "KMID 121850Z 25008KT 6SM HZ FEW040 24/09 A2990\n"
          "KBBB 121855Z 09005KT 3SM -RA OVC015 18/16 A2985\n");
  const std::string acf = dir_.folder() + "Aircraft/General Aviation/Twin Piston/Twin Piston.acf";
  fs::create_directories(fs::path(acf).parent_path());
  fs::copy_file(fs::path(ZN_TEST_INSTALL_DIR) / "Aircraft/General Aviation/Twin Piston/Twin Piston.acf", acf);
  C_to_C("Twin Piston.acf", veh[0].name);
  C_to_C(acf.c_str(), veh[0].path);
  ASSERT_EQ(prep_plane(), 1);
  const std::string tail = veh[0].tailnum;
  ASSERT_FALSE(tail.empty());
  stg_bri.dep_sel = ALPHA;
  stg_bri.arr_sel = BRAVO;
  stg_bri.Vcruise = 125.0f;  // 37.5 nm: 0.3 hours and the 0.6 of the climb and approach
  stg_bri.alt = 6500.0f;
  crt_srand(1);
  ASSERT_EQ(make_the_report(), 1);
  EXPECT_EQ(req, "Hello, this is " + tail + ", a Twin Piston, planning a flight from Alpha Field to Bravo Field. "
                 "Estimated time of departure will be 1923 zulu, estimating 0.9 hours enroute at 6500 feet, and "
                 "requesting a standard briefing.");
  EXPECT_EQ(dep, "Let's see, for your departure area, at 1853 zulu, Alpha Field is reporting skies 3000 scattered, "
                 "9000 broken, visibility 10 miles. Let's see here, Temperature 22 C, dewpoint 14 C. OK, Wind 270 at "
                 "12 gust 20, barometric pressure 2992. ");
  EXPECT_EQ(enr, "On the way, at 1850 zulu, Midway Strip is reporting skies 4000 scattered, visibility 6 miles in "
                 "haze. Lemme see here... Temperature 24 C, dewpoint 9 C. Let's see what the wind is doing... Wind "
                 "250 at 8, barometric pressure 2990. ");
  EXPECT_EQ(arr, "For your destination, hmmm, at 1855 zulu, Bravo Field is reporting skies 1500 overcast, "
                 "visibility 3 miles in light rain. Ah, Temperature 18 C, dewpoint 16 C. Now for the winds... Wind "
                 "090 at 5, barometric pressure 2985. ");
}

// ---------------------------------------------------------------- the request

TEST_F(Briefing, RequestSentence)
{
  std::strcpy(veh[0].tailnum, "N123AB");
  C_to_C("Trainer.acf", veh[0].name);
  C_to_C((dir_.folder() + "Aircraft/Trainer.acf").c_str(), veh[0].path);
  // Alpha to Bravo is 37.5 nm by the briefing's reckoning.
  const auto speed_for = [](float hours) { return 37.5f / (hours - 0.6f); };
  const std::string head = "Hello, this is N123AB, a Trainer, planning a flight from Alpha Field to Bravo Field. "
                           "Estimated time of departure will be 1923 zulu, ";
  const struct {
    int arr;
    float vcruise, alt;
    std::string want;
  } cases[] = {
      {BRAVO, speed_for(1.43f), 5000, head + "estimating 1.4 hours enroute at 5000 feet, and requesting a standard briefing."},
      {BRAVO, speed_for(2.96f), 5000, head + "estimating 3.0 hours enroute at 5000 feet, and requesting a standard briefing."},
      {BRAVO, speed_for(2.94f), 5000, head + "estimating 2.9 hours enroute at 5000 feet, and requesting a standard briefing."},
      {BRAVO, 1.0f, 950.7f, head + "at 950 feet, and requesting a standard briefing."},
      {ALPHA, 100.0f, 5000,
       "Hello, this is N123AB, a Trainer, planning a flight from Alpha Field to Alpha Field. Estimated time of "
       "departure will be 1923 zulu, estimating 0.6 hours enroute at 5000 feet, and requesting a standard briefing."},
  };
  stg_bri.dep_sel = ALPHA;
  for (const auto& c : cases) {
    stg_bri.arr_sel = c.arr;
    stg_bri.Vcruise = c.vcruise;
    stg_bri.alt = c.alt;
    ASSERT_EQ(make_the_report(), 1);
    EXPECT_EQ(req, c.want);
  }
  // Same airport at both ends: the en-route field speaks of the same place.
  EXPECT_NE(enr.find("Alpha Field is reporting"), std::string::npos) << enr;

  // Who calls: the tail number and the type as far as they are known; the
  // type is the designator, else the folder the install keeps the type in.
  const std::string aircraft = dir_.folder() + "Aircraft/";
  const struct {
    const char* tail;
    std::string path;
    const char* icao;
    const char* name;
    const char* want;
  } callers[] = {
      {"N400ZN", aircraft + "Heavy Metal/B747-400 United/United-Air.acf", "", "United-Air.acf",
       "Hello, this is N400ZN, a B747-400 United, planning"},
      {"N172ZN", aircraft + "Light/Skyhawk/Skyhawk.acf", "C172", "Skyhawk.acf", "Hello, this is N172ZN, a C172, planning"},
      {"", aircraft + "Props/Otter/Otter.acf", "", "Otter.acf", "Hello, this is an Otter, planning"},
      {"N9", aircraft + "C1", "", "C1", "Hello, this is N9, a C1, planning"},  // too short for an extension
      {"N9", "", "", "untitled.acf", "Hello, this is N9, planning"},
      {"", "", "", "untitled.acf", "Hello, I am planning a flight from Alpha Field"},  // nothing read yet
  };
  for (const auto& c : callers) {
    C_to_C(c.tail, veh[0].tailnum);
    C_to_C(c.path.c_str(), veh[0].path);
    C_to_C(c.icao, veh[0].ICAO);
    C_to_C(c.name, veh[0].name);
    make_the_report();
    EXPECT_EQ(req.rfind(c.want, 0), 0u) << req;
  }
  veh[0].ICAO[0] = 0;
}

TEST_F(Briefing, DepartureTimeFromTheDepartureReport)
{
  const struct {
    const char* reports;
    double clock;
    int etd;
  } cases[] = {
      {"KAAA 121853Z 27012KT 12SM 22/14 A2992\n", 0.0, 1923},
      {"KAAA 122350Z 27012KT 12SM 22/14 A2992\n", 0.0, 20},
      {nullptr, 68000.0, 1923},         // no report file: the clock, 18:53:20
      {nullptr, 23 * 3600.0 + 45 * 60, 15},
      {"KCCC 121200Z 27012KT 12SM 22/14 A2992\n", 10 * 3600.0, 1030},  // no station near the departure
  };
  static double clock = 0;
  BRI_utc_seconds = [] { return clock; };
  stg_bri.dep_sel = ALPHA;
  stg_bri.arr_sel = CHARLIE;
  for (const auto& c : cases) {
    fs::remove(dir_.path() / BRI_RWX_FILE);
    if (c.reports) reports(c.reports);
    clock = c.clock;
    EXPECT_EQ(BRI_departure_time(), c.etd) << (c.reports ? c.reports : "none");
  }
  // The program's clock: the UTC time of day of the records, moved on by the
  // time the program has run.
  fs::remove(dir_.path() / BRI_RWX_FILE);
  BRI_utc_seconds = kProgramClock;
  mnw.zulu_time = 23 * 3600.0f + 50 * 60;
  mnw.real_time = 5 * 60;
  EXPECT_EQ(BRI_departure_time(), 25);

  // Written with four digits in the request, whatever the last briefing spoke.
  reports("KAAA 122350Z 27012KT 12SM 22/14 A2992\n");
  make_the_report();
  make_the_report();
  EXPECT_NE(req.find("departure will be 0020 zulu"), std::string::npos) << req;
}

// ---------------------------------------------------------------- the file

TEST_F(Briefing, FileMenuWritesTheBriefing)
{
  reports(std::string(kAlphaReport) + "\nKBBB 121853Z 09005KT 12SM OVC050 18/10 A3001\n");
  stg_bri.dep_sel = ALPHA;
  stg_bri.arr_sel = BRAVO;
  C_to_C("untitled.acf", veh[0].name);
  crt_srand(1);
  APPLICATION_handlemenu(BRI_MENU_WRITE);
  ASSERT_FALSE(alerts_.alerts().empty());
  EXPECT_EQ(alerts_.alerts()[0].lines[0], "I will now create a file called 'Radedez.txt' with this briefing in it.");
  const std::string first = dir_.read(BRI_FILE);
  // Text lines end as the file layer ends them on disk.
  EXPECT_EQ(first, with_eol(req + "\n\n" + dep + "\n\n" + enr + "\n\n" + arr + "\n\n", "\r\n"));
  EXPECT_NE(dep.find("Alpha Field"), std::string::npos);
  EXPECT_NE(arr.find("Bravo Field is reporting skies 5000 overcast"), std::string::npos) << arr;

  // The draws from the generator's start: a fixed text.
  EXPECT_EQ(first, with_eol("Hello, I am planning a flight from Alpha Field to Bravo Field. "
                            "Estimated time of departure will be 1923 zulu, at 5000 feet, and requesting a standard briefing."
                            "\n\n"
                            "Let's see, for your departure area, at 1853 zulu, Alpha Field is reporting skies 3000 "
                            "scattered, 9000 broken, visibility 12 miles. Let's see here, Temperature 22 C, dewpoint "
                            "14 C. OK, Wind 270 at 12 gust 20, barometric pressure 2992. \n\n"
                            "On the way, at 1853 zulu, Alpha Field is reporting skies 3000 scattered, 9000 broken, "
                            "visibility 12 miles. Lemme see here... Temperature 22 C, dewpoint 14 C. Let's see what "
                            "the wind is doing... Wind 270 at 12 gust 20, barometric pressure 2992. \n\n"
                            "For your destination, hmmm, at 1853 zulu, Bravo Field is reporting skies 5000 overcast, "
                            "visibility 12 miles. Ah, Temperature 18 C, dewpoint 10 C. Now for the winds... Wind 090 "
                            "at 5, barometric pressure 3001. \n\n",
                            "\r\n"));

  // A second write keeps only the second briefing.
  APPLICATION_handlemenu(BRI_MENU_WRITE);
  EXPECT_EQ(dir_.read(BRI_FILE), with_eol(req + "\n\n" + dep + "\n\n" + enr + "\n\n" + arr + "\n\n", "\r\n"));
}

TEST_F(Briefing, FileMenuFailuresAreSaid)
{
  // The file's place is taken by a folder: the write fails and says where.
  fs::create_directories(dir_.path() / BRI_FILE / "inside");
  APPLICATION_handlemenu(BRI_MENU_WRITE);
  const std::string path = (dir_.path() / BRI_FILE).string();
  bool named = false;
  for (const ALERT_record& a : alerts_.alerts())
    for (const std::string& l : a.lines) named |= l == path;
  EXPECT_TRUE(named) << alerts_.last_first_line();
  EXPECT_TRUE(fs::is_directory(dir_.path() / BRI_FILE));
  fs::remove_all(dir_.path() / BRI_FILE);

  // No airports: the button and the menu item only say so.
  vec_apt.clear();
  apt_hash.clear();
  alerts_.clear();
  req.clear();
  EXPECT_EQ(make_the_report(), 0);
  APPLICATION_handlemenu(BRI_MENU_WRITE);
  EXPECT_FALSE(fs::exists(dir_.path() / BRI_FILE));
  ASSERT_EQ(alerts_.alerts().size(), 2u);
  EXPECT_EQ(alerts_.last_first_line(), "There are no airports to brief a flight between!");
  EXPECT_TRUE(req.empty());
}

}  // namespace
