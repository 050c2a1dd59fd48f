// The weather-report reader: the groups of one report and the choice of the
// station.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "INITNAV_apt.h"
#include "io_rwx.h"
#include "navdata_fixture.h"

namespace {

// Writes small weather-report files, reads them back through get_METAR and compares the fifteen
// outputs and the returned station index with worked values. The fixture fills the airport list
// and its hash first, because a report counts only through a station found there, and the expected
// index is that station's place in the list. Each check relies on outputs preset to impossible
// values, which separates a value left alone from one that was reset or read. One table covers the
// groups within a report, a second the choice of station, and two further tests cover variable
// wind and the file's presence and name.
constexpr float kKeep = -777.0f;  // what every output holds before a call

struct Outputs {
  float z_time = kKeep, cld_base[2] = {kKeep, kKeep}, cld_tops[2] = {kKeep, kKeep}, vis = kKeep, temp = kKeep,
        dewp = kKeep, dir = kKeep, spd = kKeep, gus = kKeep, baro = kKeep;
  // Zero is a real result here (no cloud, no precipitation), so the integers start at -7 to show
  // whether the call wrote them at all.
  int cld_type[2] = {-7, -7}, obs_vis = -7, obs_den = -7;
};

class WeatherReports : public NavDataTest {
protected:
  // The order of these calls fixes the indices the tests expect: KAAA is 0, KBBB 1, KHIH 3, KFTK
  // 4, NZAA 5. Add new stations at the end. KHIH and KFTK have heights so that cloud bases and
  // temperatures show their height correction.
  void SetUp() override
  {
    NavDataTest::SetUp();
    add_station("KAAA", 34.5f, -116.6f, 0.0f);
    add_station("KBBB", 34.0f, -117.3f, 0.0f);
    add_station("KCCC", 35.0f, -117.0f, 0.0f);
    add_station("KHIH", 20.0f, -100.0f, 500.0f);
    add_station("KFTK", 21.0f, -100.0f, 304.8f);
    add_station("NZAA", 10.0f, -179.9f, 0.0f);
    add_station("ABC", 34.0f, -117.0f, 0.0f);
  }
  void add_station(const char* id, float lat, float lon, float h)
  {
    vec_apt_struct a = zero_apt;
    std::strcpy(a.apt_id, id);
    a.h = h;
    // The position goes only into the first runway, so that element has to exist before it is
    // written.
    a.rwy.push_back(zero_rwy);
    a.rwy[0].lat = lat;
    a.rwy[0].lon = lon;
    vec_apt.push_back(a);
    // The hash holds the index of the record just pushed, so this must follow the push_back.
    apt_hash.emplace(apt_hash_key(id), static_cast<int>(vec_apt.size()) - 1);
  }
  int call(float lat, float lon, Outputs* o)
  {
    return get_METAR(lat, lon, &o->z_time, o->cld_type, o->cld_base, o->cld_tops, &o->vis, &o->obs_vis, &o->obs_den,
                     &o->temp, &o->dewp, &o->dir, &o->spd, &o->gus, &o->baro);
  }
  // The report of station KHIH (500 m) or KFTK (1000 ft), read alone.
  Outputs report(const std::string& station, const std::string& groups)
  {
    // The word METAR first, so that short reports pass the ten-character floor.
    dir_.write(RWX_FILE_NAME, "METAR " + station + " " + groups + "\n");
    Outputs o;
    const int got = call(station == "KHIH" ? 20.0f : 21.0f, -100.0f, &o);
    // A non-fatal check, since gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_EQ(got, station == "KHIH" ? 3 : 4) << groups;
    return o;
  }
};

TEST_F(WeatherReports, GroupsOfOneReport)
{
  const float R = NAN;  // the value the reset gives: no cloud (3048 m), no precipitation
  // Worked values: 1753Z is 17 * 3600 + 53 * 60 = 64380 s; G25 over 15 kt gives a gust of 10, the
  // excess over the steady wind; BKN008 is 243.84 m above a 500 m station, so its base is 743.84 m
  // and its top 3000 m higher. At KFTK, 1000 ft up, 15 degrees becomes 17 while the dew point
  // stays as reported.
  struct Case {
    const char* station;
    const char* groups;
    float z_time, vis, temp, dewp, dir, spd, gus, baro;
    int type0, type1, obs_vis, obs_den;
    float base0, top0;
  } cases[] = {
      {"KHIH", "121753Z", 64380, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0, R, R},
      {"KHIH", "121753Z 24015G25KT", 64380, kKeep, kKeep, kKeep, 240, 15, 10, kKeep, 0, 0, 0, 0, R, R},
      {"KHIH", "00000KT", kKeep, kKeep, kKeep, kKeep, 0, 0, 0, kKeep, 0, 0, 0, 0, R, R},
      {"KHIH", "24015KT WS020/24045KT", kKeep, kKeep, kKeep, kKeep, 240, 15, 30, kKeep, 0, 0, 0, 0, R, R},
      {"KHIH", "240100KT", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0, R, R},
      {"KHIH", "10SM", kKeep, 16093.44f, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0, R, R},
      {"KHIH", "P6SM", kKeep, 9656.064f, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0, R, R},
      {"KHIH", "1/2SM", kKeep, 804.672f, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0, R, R},
      {"KHIH", "1/0SM", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0, R, R},
      {"KHIH", "24015KT 9999", kKeep, 9999, kKeep, kKeep, 240, 15, 0, kKeep, 0, 0, 0, 0, R, R},
      {"KHIH", "24015KT 180V240 9999", kKeep, 27780, kKeep, kKeep, 240, 15, 0, kKeep, 0, 0, 0, 0, R, R},
      {"KHIH", "24015KT 0800", kKeep, 800, kKeep, kKeep, 240, 15, 0, kKeep, 0, 0, 0, 0, R, R},
      {"KHIH", "121753Z 0800", 64380, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0, R, R},
      // A line that ends in blanks leaves no empty group to read as visibility.
      {"KHIH", "24015KT   ", kKeep, kKeep, kKeep, kKeep, 240, 15, 0, kKeep, 0, 0, 0, 0, R, R},
      {"KHIH", "10SM +TSRA", kKeep, 16093.44f, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 2, 3, R, R},
      // The sign is the intensity: light rain is light, whatever the code's own level.
      {"KHIH", "10SM -RA", kKeep, 16093.44f, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 1, 1, R, R},
      {"KHIH", "10SM +DZ", kKeep, 16093.44f, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 1, 3, R, R},
      {"KHIH", "10SM BR -SHRA", kKeep, 16093.44f, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0, R, R},
      {"KHIH", "10SM FG HZ RA", kKeep, 16093.44f, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 1, 3, R, R},
      {"KHIH", "10SM -DZ", kKeep, 16093.44f, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 1, 1, R, R},
      {"KHIH", "BKN008", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 4, 0, 0, 0, 743.84f, 3743.84f},
      {"KHIH", "OVC200 FEW010 SCT005", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 5, 3, 0, 0, 3048, 6048},
      {"KHIH", "BKN008CB VV002 SKC", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0, R, R},
      {"KFTK", "15/M02", kKeep, kKeep, 17, -2, kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0, R, R},
      {"KFTK", "M05/M10 15/ M1/02", kKeep, kKeep, -3, -10, kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0, R, R},
      {"KFTK", "Q1013", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0, R, R},
      {"KFTK", "A2992 A3001", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 30.01f, 0, 0, 0, 0, R, R},
      {"KFTK", "A29X2", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0, R, R},
      {"KFTK", "RMK 10SM Q1013 15/M02", kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, 0, 0, 0, R, R},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.groups);
    const Outputs o = report(c.station, c.groups);
    EXPECT_FLOAT_EQ(o.z_time, c.z_time);
    EXPECT_NEAR(o.vis, c.vis, 0.01f);
    EXPECT_NEAR(o.temp, c.temp, 1e-4f);
    EXPECT_FLOAT_EQ(o.dewp, c.dewp);
    EXPECT_FLOAT_EQ(o.dir, c.dir);
    EXPECT_FLOAT_EQ(o.spd, c.spd);
    EXPECT_FLOAT_EQ(o.gus, c.gus);
    // The table keeps kKeep for this row; the real expectation is 1013 hPa scaled as 29.92 * 1013
    // / 1013.25 = 29.9126 inches.
    if (std::string(c.groups) == "Q1013") {
      EXPECT_NEAR(o.baro, 29.9126f, 1e-4f);
    } else {
      EXPECT_NEAR(o.baro, c.baro, 1e-5f);
    }
    EXPECT_EQ(o.cld_type[0], c.type0);
    EXPECT_EQ(o.cld_type[1], c.type1);
    EXPECT_EQ(o.obs_vis, c.obs_vis);
    EXPECT_EQ(o.obs_den, c.obs_den);
    // NaN never compares as near anything, so it is swapped for the reset height here. The OVC200
    // row also expects a base of 3048 m, and only its type and top tell it from a reset.
    EXPECT_NEAR(o.cld_base[0], std::isnan(c.base0) ? 3048.0f : c.base0, 0.01f);
    EXPECT_NEAR(o.cld_tops[0], std::isnan(c.top0) ? 3048.0f : c.top0, 0.01f);
  }
}

TEST_F(WeatherReports, VariableWindGetsADirectionFromTheProgramsGenerator)
{
  float seen[2];
  // The same report is read twice; a fixed direction, or a generator reseeded on each call, would
  // give equal values and fail the last check.
  for (float& s : seen) {
    const Outputs o = report("KHIH", "VRB05KT");
    EXPECT_FLOAT_EQ(o.spd, 5.0f);
    EXPECT_FLOAT_EQ(o.gus, 0.0f);
    EXPECT_GE(o.dir, 0.0f);
    EXPECT_LE(o.dir, 360.0f);
    s = o.dir;
  }
  EXPECT_NE(seen[0], seen[1]);
}

TEST_F(WeatherReports, StationChoice)
{
  struct Case {
    const char* name;
    // In the block case the filler and its newline take 4091 bytes and "KBBB " the next five, so
    // the time group starts exactly at offset 4096.
    std::string file;
    float lat, lon;
    int want;
    // The time shows which line was used: 10800 is 0300Z, KBBB's second report. A damaged time
    // still selects the station but leaves kKeep.
    float z_time;
  } cases[] = {
      {"nearer wins", "KAAA 010100Z\nKBBB 010200Z\n", 34.0f, -117.0f, 1, 7200},
      // An hour's file lists a station once per report, oldest first.
      {"a station twice: its last line", "KBBB 010200Z\nKBBB 010300Z\nKAAA 010100Z\n", 34.0f, -117.0f, 1, 10800},
      {"a damaged time group gives no time", "KBBB 012460Z\nKBBB 019999Z\nKBBB 320100Z\n", 34.0f, -117.0f, 1, kKeep},
      {"METAR word", "METAR KBBB 010400Z\r\n", 34.0f, -117.0f, 1, 14400},
      {"SPECI word", "SPECI KBBB 010500Z", 34.0f, -117.0f, 1, 18000},
      {"one degree away", "KCCC 010100Z\n", 34.0f, -117.0f, -1, kKeep},
      {"across the 180th meridian", "NZAA 010600Z\n", 10.0f, 179.8f, 5, 21600},
      {"short, three characters, unknown", "KBBB 0101Z\nABC 010100Z x\nKXYZ 010100Z\n", 34.0f, -117.0f, -1, kKeep},
      {"a line across the 4096-byte block", std::string(4090, 'x') + "\n" + "KBBB 010700Z\n", 34.0f, -117.0f, 1, 25200},
      {"a long line, read whole", "KBBB " + std::string(600, 'y') + " 010800Z\n", 34.0f, -117.0f, 1, 28800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir_.write(RWX_FILE_NAME, c.file);
    // Looking up an unknown station such as KXYZ must not insert its key, as operator[] on a map
    // would.
    const size_t keys = apt_hash.size();
    Outputs o;
    EXPECT_EQ(call(c.lat, c.lon, &o), c.want);
    EXPECT_FLOAT_EQ(o.z_time, c.z_time);
    if (c.want < 0) {
      EXPECT_EQ(o.cld_type[0], -7);  // nothing written
    }
    EXPECT_EQ(apt_hash.size(), keys);
  }
}

TEST_F(WeatherReports, MissingFileAndTheDownloadersName)
{
  Outputs o;
  // This call must come before the write below, while no report file exists yet.
  EXPECT_EQ(call(34.0f, -117.0f, &o), -1);
  EXPECT_EQ(o.cld_type[0], -7);
  EXPECT_FLOAT_EQ(o.vis, kKeep);
  // A file stored with capitals is the same file.
  dir_.write("METAR.rwx", "KBBB 010900Z\n");
  // The same struct is reused, which works because the failed call left it untouched. 0900Z is
  // 32400 s.
  EXPECT_EQ(call(34.0f, -117.0f, &o), 1);
  EXPECT_FLOAT_EQ(o.z_time, 32400.0f);
}

}  // namespace
