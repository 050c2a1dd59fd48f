// The controller's phrase pieces: phonetic words, call signs, frequencies,
// headings, numbers, winds and altimeter settings, the active runway chosen
// from wind and localizers, the ATC menu's airport filter, and the call sign
// heard when leaving the flight-plan window.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "DO_ATC.h"
#include "HL_TYPES.h"
#include "Hl_MNW_windows.h"
#include "SIM_MAIN_records.h"
#include "WINDOWS_pln.h"
#include "plat_rand.h"
#include "test_support.h"

namespace {

class AtcPhrases : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    con.hg_tomil = 33.8639f;
    crt_srand(1);
  }
  void TearDown() override
  {
    vec_apt.clear();
    vec_nav.clear();
    atc = atc_struct{};
    zero_record(veh[0]);
    crt_srand(1);
  }

  static vec_rwy_struct runway(const char* num, float psi, float len, float lat = 40.0f, float lon = -105.0f)
  {
    vec_rwy_struct r{};
    std::memcpy(r.num_str, num, 3);
    r.psi_true = psi;
    r.len = len;
    r.lat = lat;
    r.lon = lon;
    return r;
  }
  static void localizer(float psi, float lat, float lon, int type = 4)
  {
    vec_nav_struct n{};
    n.type = type;
    n.psi_true = psi;
    n.lat = lat;
    n.lon = lon;
    vec_nav.push_back(n);
  }

  TempDir dir_;
};

std::string built(const std::function<void(std::string*)>& f, std::string start = "")
{
  f(&start);
  return start;
}

TEST_F(AtcPhrases, PiecesAsSpoken)
{
  std::string w = "keep";
  get_phonetic('q', &w);
  EXPECT_EQ(w, "keep");
  get_phonetic('9', &w);
  EXPECT_EQ(w, "niner");
  get_phonetic('X', &w);
  EXPECT_EQ(w, "x ray");

  struct row {
    const char* what;
    std::function<void(std::string*)> f;
    const char* text;
  } rows[] = {
      {"freq 118.05", [](std::string* s) { app_freq(s, 118, 5); }, "1 1 8 point 0 5"},
      {"freq 1234.0", [](std::string* s) { app_freq(s, 1234, 0); }, "0 3 4 point 0 0"},
      {"freq appends", [](std::string* s) { *s = "on "; app_freq(s, 123, 45); }, "on 1 2 3 point 4 5"},
      {"hdg -90/10", [](std::string* s) { app_heading_string(s, -90, 10); }, "2 7 0"},
      {"hdg 357/5", [](std::string* s) { app_heading_string(s, 357, 5); }, "3 5 5"},
      {"hdg 358/5", [](std::string* s) { app_heading_string(s, 358, 5); }, "3 6 0"},
      {"hdg 2/5", [](std::string* s) { app_heading_string(s, 2, 5); }, "3 6 0"},
      {"hdg 4/1", [](std::string* s) { app_heading_string(s, 4, 1); }, "0 0 4"},
      {"hdg 87/10", [](std::string* s) { app_heading_string(s, 87, 10); }, "0 9 0"},
      {"hdg 725/1", [](std::string* s) { app_heading_string(s, 725, 1); }, "0 0 5"},
      {"wind shear", [](std::string* s) { app_wind_string(s, 274, 12, 20, 8); },
       "Wind shear alert. Wind 2 7 0 at 12 variable 2 5 0 to 2 9 0 gust 20"},
      {"wind calm", [](std::string* s) { app_wind_string(s, 90, 0, 0, 0); }, "Wind calm"},
      {"wind 3+1", [](std::string* s) { app_wind_string(s, 90, 3, 0, 1); }, "Wind light and variable"},
      {"wind 4+1", [](std::string* s) { app_wind_string(s, 90, 4, 0, 1); }, "Wind 0 9 0 at 4"},
      {"gust 5, var 10", [](std::string* s) { app_wind_string(s, 180, 10, 10, 5); }, "Wind 1 8 0 at 10"},
      {"alt inHg", [](std::string* s) { app_altimeter_string(s, 29.92f); }, "altimeter 2992"},
      {"alt mb",
       [](std::string* s) {
         con.metric_press = 1;
         app_altimeter_string(s, 29.92f);
         con.metric_press = 0;
       },
       "area QNH 1013"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(built(r.f), r.text);
  }

  struct num {
    int v, min_len;
    const char* text;
  } nums[] = {{-42, 0, "-42"}, {7, 3, "007"}, {0, 0, "0"}, {0, 1, "0"},
              {-7, 3, "-007"}, {2147483647, 0, "2147483647"}, {-2147483647 - 1, 12, "-2147483648"}};
  for (const num& n : nums) {
    char buf[12];
    std::memset(buf, 'z', sizeof(buf));
    int_to_str(n.v, buf, n.min_len);
    EXPECT_STREQ(buf, n.text) << n.v << " " << n.min_len;
  }
}

TEST_F(AtcPhrases, CallSigns)
{
  std::strcpy(atc.callsign_for_us, "Skylark");
  std::strcpy(veh[0].tailnum, "N123AB");
  EXPECT_EQ(built([](std::string* s) { start_command_string(s, 1); }, "old text"),
            "Skylark one two three alpha bravo ");

  // A blank adds nothing; a character without a word adds a lone blank.
  std::strcpy(atc.callsign_for_us, "Cub");
  std::strcpy(veh[0].tailnum, "N12 3");
  EXPECT_EQ(built([](std::string* s) { start_command_string(s, 1); }), "Cub one two three ");
  std::strcpy(veh[0].tailnum, "N1a");
  EXPECT_EQ(built([](std::string* s) { start_command_string(s, 1); }), "Cub one  ");

  // A registration filling all its characters with no end mark is read to its end only.
  std::memset(veh[0].tailnum, '7', sizeof(veh[0].tailnum));
  std::string full;
  start_command_string(&full, 1);
  std::string expect = "Cub ";
  for (size_t i = 1; i < sizeof(veh[0].tailnum); ++i) expect += "seven ";
  EXPECT_EQ(full, expect);

  // A made-up registration: five draws, in order, of which the last four are spoken.
  crt_srand(42);
  const int r[5] = {crt_rand(), crt_rand(), crt_rand(), crt_rand(), crt_rand()};
  const int after = crt_rand();
  auto code = [&](int i, int a, int b) { return a + r[i] * (b - a + 1) / 32768; };
  std::string words;
  const int codes[4] = {code(1, 1, 10), code(2, 1, 10), code(3, 1, 36), code(4, 11, 36)};
  for (int c : codes) {
    std::string wd;
    get_phonetic(c <= 10 ? static_cast<char>('0' + c - 1) : static_cast<char>('A' + c - 11), &wd);
    words += wd + " ";
  }
  crt_srand(42);
  EXPECT_EQ(built([](std::string* s) { start_command_string(s, 0); }, "Tower, "), "Tower, " + words);
  EXPECT_EQ(crt_rand(), after);
}

TEST_F(AtcPhrases, RandomTypesAndSquawks)
{
  // Draw 0 gives the first of the set, the largest draw its last.
  struct row {
    float z;
    const char* low;
    const char* high;
  } rows[] = {{9999.0f, "Cessna 152", "Piaggio Avanti"}, {10000.0f, "Beech Duchess", "Airbus A-300"}};
  for (const row& r : rows) {
    // The generator's state that yields 0 next: state 0 gives (12345 >> 16) & 32767 = 0.
    crt_rand_swap(0);
    EXPECT_EQ(built([&](std::string* s) { app_rand_plane(s, r.z); }), r.low);
    // Find a seed whose first draw is 32767 or close enough for the top index.
    unsigned st = 0;
    for (;; ++st) {
      crt_rand_swap(st);
      if (crt_rand() >= 32000) break;
    }
    crt_rand_swap(st);
    EXPECT_EQ(built([&](std::string* s) { app_rand_plane(s, r.z); }), r.high);
  }

  crt_srand(9);
  const int r[4] = {crt_rand(), crt_rand(), crt_rand(), crt_rand()};
  std::string expect;
  for (int i = 0; i < 4; ++i) {
    if (i) expect += ' ';
    expect += static_cast<char>('0' + r[i] * 8 / 32768);
  }
  crt_srand(9);
  EXPECT_EQ(built([](std::string* s) { app_squawk(s); }), expect);
}

TEST_F(AtcPhrases, ActiveRunway)
{
  env.mag_var = 0.0f;
  vec_apt_struct a{};
  a.rwy.push_back(runway("09L", 90.0f, 2000.0f));
  a.rwy.push_back(runway("18 ", 180.0f, 1500.0f));
  vec_apt.push_back(a);
  // A localizer 4 nm north, course 180, with the other kinds of navaid around.
  localizer(180.0f, 40.0f + 4.0f / 60.0f, -105.0f);
  localizer(270.0f, 40.0f, -105.0f, 6);

  int rwy = -1, dir = 0, found = -1, ils = -1;
  auto choose = [&] { get_active_rway(0, &rwy, &dir, &found, &ils, 0); };

  // Calm, with the localizer farther than 5 nm: the first runway's first end.
  vec_nav[0].lat = 40.0f + 5.5f / 60.0f;
  atm.set_wind_spd_kts[0] = 3.0f;
  atm.set_wind_dir_mag[0] = 270.0f;
  choose();
  EXPECT_EQ(rwy, 0);
  EXPECT_EQ(dir, 1);
  EXPECT_EQ(found, 0);

  // The wind from 270 at 15: runway 09L used backwards.
  atm.set_wind_spd_kts[0] = 15.0f;
  choose();
  EXPECT_EQ(rwy, 0);
  EXPECT_EQ(dir, -1);
  EXPECT_EQ(built([](std::string* s) { app_current_rway_string(s, 0, 1); }), "runway 2 7 right");

  // The localizer within 5 nm rules even in calm air.
  vec_nav[0].lat = 40.0f + 4.0f / 60.0f;
  atm.set_wind_spd_kts[0] = 0.0f;
  choose();
  EXPECT_EQ(found, 1);
  EXPECT_EQ(ils, 0);
  EXPECT_EQ(rwy, 1);
  EXPECT_EQ(dir, 1);
  EXPECT_EQ(built([](std::string* s) { app_current_rway_string(s, 0, 1); }), "runway 1 8");
  vec_nav.clear();

  // Two runways equally aligned: the longer wins; equal length, the earlier.
  vec_apt[0].rwy = {runway("09 ", 90.0f, 1000.0f), runway("09R", 90.0f, 3000.0f)};
  atm.set_wind_dir_mag[0] = 90.0f;
  atm.set_wind_spd_kts[0] = 10.0f;
  choose();
  EXPECT_EQ(rwy, 1);
  EXPECT_EQ(dir, 1);
  EXPECT_EQ(built([](std::string* s) { app_current_rway_string(s, 0, 0); }), "runway 0 9 right");
  vec_apt[0].rwy[1].len = 1000.0f;
  choose();
  EXPECT_EQ(rwy, 0);

  // Wind exactly across: the first end.
  atm.set_wind_dir_mag[0] = 0.0f;
  choose();
  EXPECT_EQ(rwy, 0);
  EXPECT_EQ(dir, 1);

  // A taxiway is never chosen by the search, but stays the default.
  vec_apt[0].rwy = {runway("xxx", 0.0f, 5000.0f), runway("36C", 0.0f, 500.0f)};
  atm.set_wind_dir_mag[0] = 180.0f;
  choose();
  EXPECT_EQ(rwy, 1);
  EXPECT_EQ(dir, -1);
  EXPECT_EQ(built([](std::string* s) { app_current_rway_string(s, 0, 0); }), "runway 1 8 center");
  atm.set_wind_spd_kts[0] = 5.0f;
  choose();
  EXPECT_EQ(rwy, 0);
  EXPECT_EQ(dir, 1);

  // No such airport: the defaults, and no words.
  get_active_rway(7, &rwy, &dir, &found, &ils, 0);
  EXPECT_EQ(rwy, 0);
  EXPECT_EQ(built([](std::string* s) { app_current_rway_string(s, 7, 0); }), "");
}

TEST_F(AtcPhrases, AirportListsByMenuLevel)
{
  vec_apt_struct tower{};
  tower.inreg = 1;
  tower.atc_twr = 1;
  vec_apt_struct field = tower;
  field.atc_twr = 0;
  vec_apt_struct away = tower;
  away.inreg = 0;
  vec_apt = {tower, field, away};
  const int expect[][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}};
  for (int level = 0; level < 6; ++level) {
    atc.menu_level = level;
    for (int a = 0; a < 3; ++a) EXPECT_EQ(use_apt(a), expect[level][a]) << level << " " << a;
    EXPECT_EQ(use_apt(3), 0);
    EXPECT_EQ(use_apt(-1), 0);
  }
}

// Filing from the flight-plan window with an unknown destination: the
// controller's answer opens with the user's call sign.
TEST_F(AtcPhrases, FlightPlanWindowAnswersWithCallSign)
{
  std::strcpy(atc.callsign_for_us, "Skylark");
  std::strcpy(veh[0].tailnum, "N7Q");
  PLN_open();
  MACIBM_startwind(WIN_FLIGHT_PLAN, "test");
  std::strcpy(PLN_edited()->plan.arr_id_str, "ZZZZ");
  EXPECT_EQ(PLN_file(), 0);
  MACIBM_startwind(WIN_NONE, "test");
  EXPECT_EQ(stl.verbal_string,
            "Skylark seven quebec I am unable to find an airport with that identifier. You will need to file to an "
            "airport that I have in my computer.");
  fpl = fpl_struct{};
}

}  // namespace
