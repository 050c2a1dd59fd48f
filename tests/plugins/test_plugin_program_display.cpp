// The simulator started from a test install with our own manager in its
// plugins folder: the manager is initialised once, before any aircraft is
// loaded, is called through the frame and told of the program's events, and
// is shut down at Quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "flight_install.h"

namespace {

std::vector<std::string> lines_of(const std::string& text)
{
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Index of the first line starting with prefix; -1 when none.
int first(const std::vector<std::string>& lines, const std::string& prefix)
{
  for (size_t k = 0; k < lines.size(); ++k)
    if (lines[k].rfind(prefix, 0) == 0) return static_cast<int>(k);
  return -1;
}

int count(const std::vector<std::string>& lines, const std::string& prefix)
{
  int n = 0;
  for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0;
  return n;
}

TEST(PluginProgramDisplay, ManagerLoadedAtStartCalledEachFrameAndShutAtQuit)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  const std::filesystem::path plugins = std::filesystem::path(in.folder()) / "Resources" / "plugins";
  std::filesystem::create_directories(plugins);
  std::filesystem::copy_file(ZN_TEST_MANAGER, plugins / "ZNLM.dll");
  std::ofstream(plugins / "ZNWidgets.dll").close();
  const std::string log_path = in.folder() + "manager.log";
  const FlightRun r = in.run("0 clock 50\n0 seed 1\n40 menu 308\n", 240, "ZNLM_TEST_LOG='" + log_path + "'");
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  const std::vector<std::string> log = lines_of(in.read("manager.log"));
  ASSERT_FALSE(log.empty());

  // Registered first, then initialised once with the install folder, before
  // any aircraft is loaded.
  const int init = first(log, "init ");
  ASSERT_GE(init, 0);
  EXPECT_EQ(count(log, "init "), 1);
  EXPECT_EQ(log[init].rfind("init " + in.folder() + " version=2 size=416", 0), 0u) << log[init];
  EXPECT_GT(count(log, "register "), 0);
  EXPECT_LT(first(log, "register "), init);
  const int plane = first(log, "plane 0 ");
  ASSERT_GE(plane, 0);
  EXPECT_GT(plane, init);
  EXPECT_NE(r.error_log.find("Test manager initialised."), std::string::npos);

  // The events of the start: the aircraft loaded into slot 0, a region, the
  // flight started; then the world steps.
  EXPECT_GE(count(log, "event 3 0 0 0"), 1);
  EXPECT_GE(count(log, "event 6 0 0 0"), 1);
  EXPECT_GE(count(log, "event 4 0 0 0"), 1);
  EXPECT_GE(count(log, "event 0 0 0 0"), 1);
  // The scene's drawing phases, each frame.
  for (int phase : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 17, 18})
    EXPECT_GE(count(log, "phase " + std::to_string(phase)), 1) << phase;
  EXPECT_GE(count(log, "camera"), 1);
  // The manager's last call is its shutdown.
  EXPECT_EQ(log.back(), "shutdown");
}

TEST(PluginProgramDisplay, ProgramWithoutAManagerRunsAsBefore)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  ASSERT_FALSE(in.has("Resources/plugins/ZNLM.dll")) << "the install ships no manager";
  const FlightRun r = in.run("0 clock 50\n0 seed 1\n30 menu 308\n", 240);
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  EXPECT_EQ(r.error_log.find("Plug-in call refused"), std::string::npos);
}

}  // namespace
