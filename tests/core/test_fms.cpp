// The flight-management plan file: all 100 waypoint lines with their
// placeholders, and a loaded plan linked again to the navigation databases.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "FUNCT.h"
#include "HL_TYPES.h"
#include "test_support.h"

namespace {

// Every entry as a flight start leaves it: no type, five blanks, no altitude.
void clear_plan()
{
  for (int i = 0; i < FMS_ENTRIES; ++i) {
    nav.fms_type[i] = 0;
    std::memset(nav.fms_idstr[i], 0, FMS_ID_DIM);
    std::strcpy(nav.fms_idstr[i], "     ");
    nav.fms_altstr[i][0] = 0;
    nav.fms_lat[i] = 0.0f;
    nav.fms_lon[i] = 0.0f;
    nav.fms_index[i] = -1;
  }
  nav.fms_disp_index = 0;
}

void set_waypoint(int i, int type, const char* id, const char* alt, float lat, float lon)
{
  nav.fms_type[i] = type;
  std::memset(nav.fms_idstr[i], 0, FMS_ID_DIM);
  std::strcpy(nav.fms_idstr[i], id);
  std::strcpy(nav.fms_altstr[i], alt);
  nav.fms_lat[i] = lat;
  nav.fms_lon[i] = lon;
}

std::vector<std::string> lines_of(const std::string& text)
{
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A small database: two airports of one identifier far apart, a fix, and a
// VOR and an NDB sharing an identifier.
void build_databases()
{
  vec_apt.assign(3, zero_apt);
  std::strcpy(vec_apt[0].apt_id, "KBFI");
  std::strcpy(vec_apt[1].apt_id, "KSEA");
  std::strcpy(vec_apt[2].apt_id, "KSEA");
  for (vec_apt_struct& a : vec_apt) a.rwy.assign(1, zero_rwy);
  vec_apt[0].rwy[0].lat = 47.53f;
  vec_apt[0].rwy[0].lon = -122.30f;
  vec_apt[1].rwy[0].lat = 10.0f;
  vec_apt[1].rwy[0].lon = 10.0f;
  vec_apt[2].rwy[0].lat = 47.45f;
  vec_apt[2].rwy[0].lon = -122.31f;
  vec_fix.assign(2, zero_fix);
  std::strcpy(vec_fix[0].fix_name, "ALDER");
  vec_fix[0].lat = -30.0f;
  std::strcpy(vec_fix[1].fix_name, "ALDER");
  vec_fix[1].lat = 46.8f;
  vec_fix[1].lon = -122.5f;
  vec_nav.assign(2, zero_nav);
  vec_nav[0].type = 2;
  std::strcpy(vec_nav[0].nav_id, "SEA");
  vec_nav[1].type = 3;
  std::strcpy(vec_nav[1].nav_id, "SEA");
}

class Fms : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    inf_use = 0;
    std::filesystem::create_directories(dir.path() / "Output" / "FMS plans");
    clear_plan();
  }
  void TearDown() override
  {
    vec_apt.clear();
    vec_fix.clear();
    vec_nav.clear();
  }
  std::string plan() const { return fms_path + "Route.FMS"; }
  // Saved with the extension in lower case.
  std::string file() const { return dir.read("Output/FMS plans/Route.fms"); }
  void put(const std::string& text) const { dir.write("Output/FMS plans/Route.fms", text); }

  TempDir dir;
  AlertCapture alerts;
};

TEST_F(Fms, SaveWritesEveryWaypointLine)
{
  nav.fms_next_index = 7;
  nav.fms_disp_index = 2;
  set_waypoint(0, 1, "KSEA", "1200", 47.5f, -122.25f);
  set_waypoint(1, 11, "ALDER", "9000", 46.75f, -122.5f);
  set_waypoint(2, 3, "S A", "", 47.25f, -122.0f);
  set_waypoint(3, 0, "", "", 0.0f, 0.0f);
  save_load_fms_file(FMS_SAVE, plan());

  const std::vector<std::string> lines = lines_of(file());
  ASSERT_EQ(lines.size(), 2u + 2u + FMS_ENTRIES);
  EXPECT_EQ(lines[0], "I");
  EXPECT_EQ(lines[1], "3 version");
  EXPECT_EQ(lines[2], "     7");
  EXPECT_EQ(lines[3], "     2");
  EXPECT_EQ(lines[4], "     1  KSEA  1200     47.500000   -122.250000");
  EXPECT_EQ(lines[5], "    11  ALDER  9000     46.750000   -122.500000");
  EXPECT_EQ(lines[6], "     3  S_A  0     47.250000   -122.000000");
  EXPECT_EQ(lines[7], "     0  ----  0      0.000000      0.000000");
  for (int i = 4; i < FMS_ENTRIES; ++i) {
    EXPECT_EQ(lines[4 + i], "     0  _____  0      0.000000      0.000000") << i;
  }
  // The plan in memory holds the texts the file holds.
  EXPECT_STREQ(nav.fms_idstr[2], "S_A");
  EXPECT_STREQ(nav.fms_altstr[2], "0");
  EXPECT_STREQ(nav.fms_idstr[3], "----");
  EXPECT_STREQ(nav.fms_idstr[50], "_____");
  EXPECT_EQ(nav.fms_next_index, 7);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(Fms, LoadLinksWaypointsToTheDatabases)
{
  build_databases();
  set_waypoint(0, 1, "KSEA", "1200", 47.5f, -122.25f);
  set_waypoint(1, 11, "ALDER", "9000", 46.75f, -122.5f);
  set_waypoint(2, 3, "SEA", "0", 47.4f, -122.3f);
  set_waypoint(3, 2, "SEA", "0", 47.4f, -122.3f);
  set_waypoint(4, 1, "KBFI", "0", 47.5f, -122.3f);
  set_waypoint(5, 1, "KXXX", "0", 47.5f, -122.3f);
  set_waypoint(6, 1, "S A", "0", 47.5f, -122.3f);
  nav.fms_next_index = 7;
  nav.fms_disp_index = 5;
  save_load_fms_file(FMS_SAVE, plan());

  clear_plan();
  nav.fms_next_index = 3;
  nav.fms_disp_index = 3;
  save_load_fms_file(FMS_LOAD, plan());
  ASSERT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(nav.fms_next_index, 0);
  EXPECT_EQ(nav.fms_disp_index, 0);
  struct Want {
    int i;
    int type;
    const char* id;
    int index;  // -1: not found, left as it was
  } wants[] = {
      {0, 1, "KSEA", 2}, {1, 11, "ALDER", 1}, {2, 3, "SEA", 1}, {3, 2, "SEA", 0},
      {4, 1, "KBFI", 0}, {5, 1, "KXXX", -1},  {6, 1, "S_A", -1},
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(w.i);
    EXPECT_EQ(nav.fms_type[w.i], w.type);
    EXPECT_STREQ(nav.fms_idstr[w.i], w.id);
    EXPECT_EQ(nav.fms_index[w.i], w.index);
  }
  EXPECT_STREQ(nav.fms_altstr[0], "1200");
  EXPECT_FLOAT_EQ(nav.fms_lat[1], 46.75f);
  EXPECT_FLOAT_EQ(nav.fms_lon[1], -122.5f);
  EXPECT_STREQ(nav.fms_idstr[99], "_____");
}

TEST_F(Fms, LongWordsKeepTheirStart)
{
  std::ostringstream text;
  text << "I\r\n3 version\r\n     0\r\n     0\r\n";
  text << "     1  " << std::string(160, 'K') << "  123456     47.500000   -122.250000\r\n";
  for (int i = 1; i < FMS_ENTRIES; ++i) text << "     0  ----  0      0.000000      0.000000\r\n";
  put(text.str());
  save_load_fms_file(FMS_LOAD, plan());
  ASSERT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(std::string(nav.fms_idstr[0]), std::string(FMS_ID_DIM - 1, 'K'));
  EXPECT_STREQ(nav.fms_altstr[0], "12345");
  EXPECT_FLOAT_EQ(nav.fms_lat[0], 47.5f);
  EXPECT_STREQ(nav.fms_idstr[1], "----");
}

// Whatever is wrong with the file, the plan held stays as it was.
TEST_F(Fms, BadFilesLeaveThePlan)
{
  set_waypoint(0, 11, "ALDER", "9000", 46.75f, -122.5f);
  save_load_fms_file(FMS_SAVE, plan());
  const std::string good = file();
  const std::vector<std::string> lines = lines_of(good);

  struct Case {
    const char* what;
    std::string text;  // empty: no file
  } cases[] = {
      {"other version", "I\r\n2 version\r\n" + good.substr(good.find("version\r\n") + 9)},
      {"no version", "I\r\nthree version\r\n     0\r\n"},
      {"cut short", good.substr(0, good.size() / 2)},
      {"not a number", "I\r\n3 version\r\n     0\r\n     0\r\n     one  KSEA  0  1.0  2.0\r\n"},
      {"no file", ""},
  };
  auto held = std::make_unique<nav_struct>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_waypoint(0, 1, "KSEA", "1200", 47.5f, -122.25f);
    nav.fms_next_index = 4;
    std::memcpy(static_cast<void*>(held.get()), &nav, sizeof(nav_struct));
    std::filesystem::remove(dir.path() / "Output" / "FMS plans" / "Route.fms");
    if (!c.text.empty()) put(c.text);
    alerts.clear();
    save_load_fms_file(FMS_LOAD, plan());
    EXPECT_EQ(std::memcmp(held.get(), &nav, sizeof(nav_struct)), 0);
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.last_first_line(), "I could not deal with this flight plan file!");
    EXPECT_EQ(alerts.alerts()[0].type, ALERT_MESSAGE);
  }
  EXPECT_EQ(lines.size(), 104u);
}

TEST_F(Fms, UnknownRequest)
{
  save_load_fms_file(997, plan());
  EXPECT_EQ(alerts.last_first_line(), "I could not deal with this flight plan file!");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Output" / "FMS plans" / "Route.fms"));
}

}  // namespace
