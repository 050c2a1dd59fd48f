// The simulator whose user's aircraft has damaged airfoils: it refuses that
// aircraft with a message naming the file, flies the default aircraft in its
// place and ends normally.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "flight_install.h"

namespace {

const char* const BROKEN_REL = "Aircraft:Broken:Cessna 172SP.acf";

void fly_the_broken_aircraft()
{
  FLIGHT_log_sets();
  const std::string path = app_path + BROKEN_REL;
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  std::memset(veh[0].name, 0, sizeof veh[0].name);
  if (path.size() < sizeof veh[0].path) std::memcpy(veh[0].path, path.c_str(), path.size());
  std::strcpy(veh[0].name, "Cessna 172SP.acf");
}

TEST(DamagedAirfoilDisplay, ADamagedAirfoilRefusesOnlyItsAircraft)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  const FlightRun first = in.first_start(20);
  ASSERT_EQ(first.exit_status, 0) << first.std_err << first.error_log;
  EXPECT_EQ(first.error_log.find("file: "), std::string::npos) << first.error_log;

  // A copy of a shipped aircraft whose own airfoils folder holds every
  // airfoil cut off in its table.
  const fs::path root = in.folder();
  fs::create_directories(root / "Aircraft" / "Broken" / "airfoils");
  fs::copy_file(root / "Aircraft" / "General Aviation" / "Cessna 172 Skyhawk" / "Cessna 172SP.acf",
                root / "Aircraft" / "Broken" / "Cessna 172SP.acf");
  int foils = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(root / "Airfoils")) {
    if (e.path().extension() != ".afl") continue;
    std::ifstream from(e.path(), std::ios::binary);
    std::ostringstream text;
    text << from.rdbuf();
    const std::string t = text.str();
    std::ofstream(root / "Aircraft" / "Broken" / "airfoils" / e.path().filename(), std::ios::binary)
        << t.substr(0, t.size() / 3);
    ++foils;
  }
  ASSERT_GT(foils, 0);
  in.edit_preferences(fly_the_broken_aircraft);

  const FlightRun r = in.run("0 clock 50\n0 seed 1\n200 menu 308\n", 300, FLIGHT_UNDRAWN);
  EXPECT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  // A fatal alert is logged as "file: <source>, line: <n>" and its lines.
  EXPECT_TRUE(r.error_log.rfind("file: ", 0) != 0 && r.error_log.find("\nfile: ") == std::string::npos)
      << "a fatal alert:\n" << r.error_log;
  // The damaged file is named, and the aircraft refused for the default.
  EXPECT_NE(r.error_log.find("File-scanning error!"), std::string::npos) << r.error_log;
  EXPECT_NE(r.error_log.find("Broken/airfoils/"), std::string::npos) << r.error_log;
  EXPECT_NE(r.error_log.find("I could not load the aircraft you asked for:"), std::string::npos) << r.error_log;
  const std::vector<double> time = DATA_column(DATA_parse(r.data_out), "_totl");
  ASSERT_FALSE(time.empty()) << "nothing was logged";
  EXPECT_GT(time.back(), 5.0) << "the flight stopped at " << time.back() << " s";
}

}  // namespace
