// The terminal information and the controller's background chatter, with the
// generator's draws scripted so every text compares exactly.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DO_ATC.h"
#include "HL_TYPES.h"
#include "INITNAV_apt.h"
#include "SIM_MAIN_records.h"
#include "io_rwx.h"
#include "plat_rand.h"
#include "test_support.h"

namespace {

// Drives get_ATIS and make_random_call through the program's global records. SetUp fills in one
// airport, its weather and the user's call sign, and TearDown clears much of that again, so a test
// that sets other globals must undo them itself.
class AtcTalk : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    con.fttomtrs = 0.3048f;
    con.mtrstoft = 1.0f / con.fttomtrs;
    con.nmtomtrs = 1852.0f;
    con.mtrstonm = 1.0f / con.nmtomtrs;
    // Scales the sea-level 101325 Pa to 29.92 inches, which the information reads out as altimeter
    // 2992.
    con.pasto_hg = 29.92f / 101325.0f;
    con.sl_P_pas = 101325.0f;
    con.sl_T_cel = 12.0f;
    con.metric_press = 0;
    env.mag_var = 0.0f;
    atm = atm_struct{};
    atm.dewp_sea_C = 5.0f;
    atm.vis_rep = 18520.0f;
    atm.set_wind_dir_mag[0] = 270.0f;
    atm.set_wind_spd_kts[0] = 12.0f;
    // 14:29:59, one second short of the half hour, still read as 14 hundred.
    mnw.zulu_time = 14 * 3600 + 1799;
    // Later than the zero verbal_timeout below, so no phrase counts as still shown and chatter may
    // speak at once.
    mnw.real_time = 100.0f;
    stl.verbal_timeout = 0.0f;
    stl.verbal_string.clear();

    vec_apt_struct a{};
    a.apt_name = "Northfield";
    vec_rwy_struct r{};
    // Copies exactly three characters, without a terminating zero.
    std::memcpy(r.num_str, "27L", 3);
    r.psi_true = 270.0f;
    r.len = 2000.0f;
    r.lat = 40.0f;
    r.lon = -105.0f;
    a.rwy.push_back(r);
    vec_apt = {a};
    std::strcpy(atc.callsign_for_us, "Skylark");
    std::strcpy(veh[0].tailnum, "N123AB");
  }
  void TearDown() override
  {
    vec_apt.clear();
    atc = atc_struct{};
    zero_record(veh[0]);
    zero_record(flt[0]);
    stl.verbal_string.clear();
    stl.verbal_timeout = 0.0f;
    crt_srand(1);
  }

  // The next n draws after seeding with seed.
  static std::vector<int> draws(unsigned seed, int n)
  {
    // Seeds twice: once to record the draws, and again at the end so that the code under test
    // meets the same sequence from its start.
    crt_srand(seed);
    std::vector<int> r;
    for (int i = 0; i < n; ++i) r.push_back(crt_rand());
    crt_srand(seed);
    return r;
  }
  // Maps a draw of 0..32767 onto a..b, both ends included. For 1..8, a draw of 16384 gives 1 + 4 =
  // 5, and 32767 gives 1 + 7 = 8, so b + 1 is not reached.
  static int pick(int r, int a, int b) { return a + r * (b - a + 1) / 32768; }
  // The first seed from 1 whose first draw passes ok.
  template <class F>
  static unsigned seed_where(F ok)
  {
    // The search has no upper bound, so a condition that no seed meets would hang the test. The
    // condition sees three draws and may index d[0] to d[2].
    for (unsigned s = 1;; ++s)
      if (ok(draws(s, 3))) return s;
  }
  static std::string phon(char c)
  {
    std::string w;
    get_phonetic(c, &w);
    return w;
  }
  // The words of a made-up registration from its five draws, r[i]..r[i+4].
  static std::string reg_words(const std::vector<int>& r, int i)
  {
    // 1..10 become '0'..'9' and 11..36 become 'A'..'Z'. The first two characters are therefore
    // digits, the third either kind and the last a letter. r[i] itself is not used for a
    // character; it is the draw that settles who is addressed.
    auto chr = [](int c) { return c <= 10 ? static_cast<char>('0' + c - 1) : static_cast<char>('A' + c - 11); };
    return phon(chr(pick(r[i + 1], 1, 10))) + " " + phon(chr(pick(r[i + 2], 1, 10))) + " " +
           phon(chr(pick(r[i + 3], 1, 36))) + " " + phon(chr(pick(r[i + 4], 11, 36))) + " ";
  }

  TempDir dir_;
};

TEST_F(AtcTalk, InformationReadsTheWeather)
{
  atm.cld_type[0] = 3;
  atm.base_h_MSL[0] = 2500.0f * con.fttomtrs;
  atm.cld_type[1] = 4;
  atm.base_h_MSL[1] = 8000.0f * con.fttomtrs;
  const std::vector<int> r = draws(11, 1);
  const std::string letter = phon(static_cast<char>('A' + pick(r[0], 11, 36) - 11));
  get_ATIS(0);
  EXPECT_EQ(stl.verbal_string, "Northfield information " + letter +
                                   ". 14 hundred zooloo weather. Sky conditions 2500 scattered 8000 broken "
                                   "visibility 10. Temperature 12 dewpoint 5. Wind 2 7 0 at 12, altimeter 2992. "
                                   "Arriving and departing runway 2 7 left. Advise on initial contact you have " +
                                   letter + ".");
  EXPECT_GT(stl.verbal_timeout, mnw.real_time);
}

TEST_F(AtcTalk, InformationPieces)
{
  // Cloud bases are in feet above the field, field_m and vis_m in metres. The rows pin the
  // rounding: 940 ft is read as 950, and 16000 m is 8.6 nm, read as 9. Low visibility turns into
  // feet: 0.8 nm is 4861 ft, read as R V R 4900.
  struct row {
    const char* what;
    int type0, type1;
    float base0_ft, base1_ft, vis_m, field_m, sl_c;
    const char* piece;
  } rows[] = {
      {"clear", 0, 0, 0, 0, 16000.0f, 0, 12, "weather. Sky clear visibility 9. Temperature"},
      {"950", 1, 0, 940, 0, 18520.0f, 0, 12, "Sky conditions 950 scattered visibility"},
      {"1000", 5, 0, 1001, 0, 18520.0f, 0, 12, "Sky conditions 1000 overcast visibility"},
      {"10500 second layer", 0, 2, 0, 10499, 18520.0f, 0, 12, "Sky conditions 10500 scattered visibility"},
      {"10000 above a high field", 4, 4, 10001, 2000, 18520.0f, 1000.0f, 12,
       "Sky conditions 10000 broken 2000 broken visibility"},
      {"RVR", 0, 0, 0, 0, 0.8f * 1852.0f, 0, 12, "Sky clear R V R 4900. Temperature"},
      {"RVR at 0.9 nm", 0, 0, 0, 0, 0.9f * 1852.0f, 0, 12, "Sky clear R V R 5500. Temperature"},
      {"cold high field", 0, 0, 0, 0, 18520.0f, 2000.0f, 15, ". Temperature 1 dewpoint 5. "},
  };
  for (const row& c : rows) {
    SCOPED_TRACE(c.what);
    vec_apt[0].h = c.field_m;
    atm.cld_type[0] = c.type0;
    atm.cld_type[1] = c.type1;
    // Stored above sea level, so the field's height is added here and get_ATIS has to take it off
    // again. Without that, the row with a 1000 m field would not read 10000.
    atm.base_h_MSL[0] = c.field_m + c.base0_ft * con.fttomtrs;
    atm.base_h_MSL[1] = c.field_m + c.base1_ft * con.fttomtrs;
    atm.vis_rep = c.vis_m;
    con.sl_T_cel = c.sl_c;
    get_ATIS(0);
    EXPECT_NE(stl.verbal_string.find(c.piece), std::string::npos) << stl.verbal_string;
  }
  // No such airport: nothing said.
  stl.verbal_string = "before";
  get_ATIS(3);
  EXPECT_EQ(stl.verbal_string, "before");
}

// With weather reports in use the nearest station's report replaces the set
// weather; what it leaves out keeps the set value.
TEST_F(AtcTalk, InformationFromAWeatherReport)
{
  std::strcpy(vec_apt[0].apt_id, "KNFD");
  // Makes the airport findable by its identifier. TearDown does not empty this table, hence the
  // clear at the end of the test.
  apt_hash.emplace(apt_hash_key("KNFD"), 0);
  // 0900Z gives "9 hundred", 10 statute miles are 8.7 nautical and read as 9, and -SN gives the
  // snow.
  dir_.write(RWX_FILE_NAME, "METAR KNFD 010900Z 10SM -SN\n");
  atm.use_rwx = 1;
  // The report has no cloud group, yet the text expected is "Sky clear", so this broken layer must
  // not be read out. Temperature and dewpoint, also absent from the report, do keep their set
  // values.
  atm.cld_type[0] = 4;
  atm.base_h_MSL[0] = 600.0f;
  con.sl_T_cel = -0.5f;
  get_ATIS(0);
  EXPECT_NE(stl.verbal_string.find(" 9 hundred zooloo weather. Sky clear visibility 9, snow. Temperature 0 dewpoint 5. "),
            std::string::npos)
      << stl.verbal_string;
  apt_hash.clear();
}

TEST_F(AtcTalk, ChatterWaitsWhileAPhraseIsShown)
{
  stl.verbal_timeout = 101.0f;
  stl.verbal_string = "still shown";
  const std::vector<int> r = draws(5, 1);
  EXPECT_EQ(make_random_call(1, 1), 0);
  EXPECT_EQ(stl.verbal_string, "still shown");
  // Getting the first draw here shows that the waiting call used none.
  EXPECT_EQ(crt_rand(), r[0]);
}

TEST_F(AtcTalk, ChatterTextsByKind)
{
  flt[0].dob_y = 5000.0 * con.fttomtrs;
  flt[0].psi_mag_act = 100.0f;
  for (int kind = 1; kind <= 8; ++kind) {
    SCOPED_TRACE(kind);
    const unsigned seed = seed_where([&](const std::vector<int>& d) { return pick(d[0], 1, 8) == kind; });
    const std::vector<int> r = draws(seed, 12);
    // r[0] chose the kind and r[1] the addressee, so the registration comes from r[2] to r[5] and
    // the next free draw is r[6]. The variable after tracks the index of the first draw the call
    // should leave unused.
    std::string expect = reg_words(r, 1);
    int after = 6;
    if (kind == 1) expect += "squawk 1 2 0 0 good day.";
    if (kind == 2) {
      expect += "reset transponder squawk ";
      for (int i = 0; i < 4; ++i) expect += std::string(i ? " " : "") + static_cast<char>('0' + pick(r[6 + i], 0, 7));
      expect += ".";
      after = 10;
    }
    if (kind == 3) {
      const char* clock[5] = {"10 o-clock,", "11 o-clock,", "12 o-clock,", "1 o-clock,", "2 o-clock,"};
      expect += std::string("you have traffic at your ") + clock[pick(r[6], 0, 4)] + " should be no factor.";
      after = 7;
    }
    if (kind >= 4 && kind <= 6) {
      int d = pick(r[6], -45, 45);
      // Turns smaller than 20 degrees are widened to 20, with zero counted as a right turn. A draw
      // of -5 becomes -20, so from heading 100 the text says left to 80.
      if (d >= -20 && d <= 20) d = d < 0 ? -20 : 20;
      expect += d > 0 ? "turn right heading " : "turn left heading ";
      app_heading_string(&expect, 100 + d, 10);
      expect += " vectors around a ";
      // The aircraft type is the eighth draw.
      crt_srand(seed);
      // Skips r[0] to r[6], so that app_rand_plane picks the same aircraft the call will.
      for (int i = 0; i < 7; ++i) crt_rand();
      app_rand_plane(&expect, 5000.0f);
      // The traffic lies on the side turned away from. The limits are not symmetrical in sign: -30
      // gives 1 o-clock, while 30 gives 11 o-clock.
      expect += d < -30 ? " at your 12 o-clock." : d < 0 ? " at your 1 o-clock." : d < 30 ? " at your 10 o-clock."
                                                                                        : " at your 11 o-clock.";
      after = 8;
      // Building the expected text used up draws, so the generator is rewound before the call.
      crt_srand(seed);
    }
    if (kind >= 7) {
      expect += "contact center on ";
      // The fraction is drawn before the whole number: r[6] gives 0 to 95 in steps of five, r[7]
      // gives 118 to 134.
      app_freq(&expect, pick(r[7], 118, 134), 5 * pick(r[6], 0, 19));
      expect += ".";
      after = 8;
    }
    // The phrase from the previous kind would otherwise still be showing and silence this call.
    stl.verbal_timeout = 0.0f;
    EXPECT_EQ(make_random_call(0, 0), 0);
    EXPECT_EQ(stl.verbal_string, expect);
    EXPECT_EQ(crt_rand(), r[after]) << "draws used";
  }
}

TEST_F(AtcTalk, ChatterAddressees)
{
  // High up, the vectoring kinds say nothing and draw nothing more.
  flt[0].dob_y = 25000.0 * con.fttomtrs;
  const unsigned high = seed_where([](const std::vector<int>& d) { return pick(d[0], 1, 8) == 5; });
  const std::vector<int> r = draws(high, 2);
  stl.verbal_string = "quiet";
  EXPECT_EQ(make_random_call(1, 1), 0);
  EXPECT_EQ(stl.verbal_string, "quiet");
  EXPECT_EQ(crt_rand(), r[1]);

  // A vector for the user: its call sign, and the answer 1.
  flt[0].dob_y = 3000.0 * con.fttomtrs;
  // A second draw below a tenth of the range picks the user as addressee, provided the caller
  // allows it.
  const unsigned vec_us = seed_where(
      [](const std::vector<int>& d) { return pick(d[0], 1, 8) == 4 && d[1] / 32767.0 < 0.1; });
  crt_srand(vec_us);
  EXPECT_EQ(make_random_call(1, 0), 1);
  // rfind with position 0 tests for a prefix. The tail number N123AB is spoken without its N.
  EXPECT_EQ(stl.verbal_string.rfind("Skylark one two three alpha bravo turn ", 0), 0u) << stl.verbal_string;

  // A frequency change for the user needs both permissions.
  const unsigned frq_us = seed_where(
      [](const std::vector<int>& d) { return pick(d[0], 1, 8) == 7 && d[1] / 32767.0 < 0.1; });
  const std::vector<int> f = draws(frq_us, 4);
  stl.verbal_timeout = 0.0f;
  EXPECT_EQ(make_random_call(1, 1), 0);
  std::string expect = "Skylark one two three alpha bravo contact center on ";
  // The user's name needs no made-up registration, so the four draws for it are not taken and the
  // frequency comes from f[2] and f[3] instead of the seventh and eighth draws.
  app_freq(&expect, pick(f[3], 118, 134), 5 * pick(f[2], 0, 19));
  EXPECT_EQ(stl.verbal_string, expect + ".");
  // The call returned 0, unlike a vector for the user; the pending frequency change is signalled
  // through this flag alone.
  EXPECT_EQ(atc.waiting_new_frq, 1);

  // Without can_be_us the user is never addressed.
  atc.waiting_new_frq = 0;
  // Many seeds are tried because only those with a low second draw could pick the user. The
  // frequency permission stays on, to show that it is not enough by itself.
  for (unsigned s = 1; s < 300; ++s) {
    crt_srand(s);
    stl.verbal_timeout = 0.0f;
    ASSERT_EQ(make_random_call(0, 1), 0);
    ASSERT_NE(stl.verbal_string.rfind("Skylark", 0), 0u);
  }
  EXPECT_EQ(atc.waiting_new_frq, 0);
}

}  // namespace
