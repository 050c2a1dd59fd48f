// The four programs started as processes under the test display, each from a
// copy of its executable in a fresh install folder, driven by an event script.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int exit_status = -1;
  std::string error_log, std_err;
};

// The build's install folder, where the programs were built.
fs::path install_dir() { return ZN_TEST_INSTALL_DIR; }

// An install folder holding a copy of one program and, when asked, the
// widget atlas; the program is run in it with an event script.
class Install {
public:
  bool make(const std::string& program, bool with_atlas)
  {
    const fs::path exe = install_dir() / program;
    if (!fs::exists(exe)) return false;
    fs::copy_file(exe, dir_.path() / program);
    if (with_atlas) dir_.write("Resources/bitmaps/interface.png", "atlas stand-in");
    program_ = program;
    return true;
  }

  // env_prefix: further environment settings for the program, such as "env -u DISPLAY".
  RunResult run(const std::string& script, const std::string& env_prefix = "")
  {
    dir_.write("script.txt", script);
    const std::string folder = dir_.path().string();
    const std::string cmd = "cd '" + folder + "' && " + env_prefix + " ZN_UNATTENDED=1 ZN_EVENT_SCRIPT='" + folder +
                            "/script.txt' timeout 120 ./" + program_ + " > out.txt 2> err.txt";
    const int status = std::system(cmd.c_str());
    RunResult r;
    r.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.error_log = dir_.read("Error.out");
    r.std_err = dir_.read("err.txt");
    return r;
  }

  bool has(const char* file) const { return fs::exists(dir_.path() / file); }
  std::string read(const char* file) const { return dir_.read(file); }
  void write(const char* file, const std::string& bytes) const { dir_.write(file, bytes); }

private:
  TempDir dir_;
  std::string program_;
};

TEST(ProgramsDisplay, ZephonRunsFramesAndQuitsOnTheQuitCommand)
{
  Install in;
  ASSERT_TRUE(in.make("Zephon", true)) << "the Zephon executable is not in the install folder";
  const RunResult r = in.run("# quit from the file menu after 60 frames\n60 move 300 200\n60 menu 308\n");
  EXPECT_EQ(r.exit_status, 0) << r.std_err;
  for (const char* label : {"OpenGL Situation:", "OpenGL Vendor    :", "OpenGL Render    :", "OpenGL Version   :",
                            "OpenGL Extensions:", "found_opengl_12  :1", "num_tex_units    :",
                            "max texture size :"}) {
    EXPECT_NE(r.error_log.find(label), std::string::npos) << label;
  }
  EXPECT_TRUE(in.has("Zephon.out"));
  EXPECT_TRUE(in.has("Data.out"));
}

TEST(ProgramsDisplay, EveryProgramEndsWhenItsWindowCloses)
{
  for (const char* program : {"Zephon", "Craftwright", "Terrawright", "Radedez"}) {
    SCOPED_TRACE(program);
    Install in;
    ASSERT_TRUE(in.make(program, true)) << "missing from the install folder";
    const RunResult r = in.run("30 close\n");
    EXPECT_EQ(r.exit_status, 0) << r.std_err;
    EXPECT_NE(r.error_log.find("OpenGL Situation:"), std::string::npos);
    // Only the simulator keeps the flight model's cycle dump.
    EXPECT_EQ(in.has("Zephon.out"), std::string(program) == "Zephon");
  }
}

TEST(ProgramsDisplay, MissingAtlasEndsWithItsAlert)
{
  Install in;
  ASSERT_TRUE(in.make("Zephon", false));
  const RunResult r = in.run("30 menu 308\n");
  EXPECT_NE(r.exit_status, 0);
  EXPECT_NE(r.std_err.find("I cannot open the graphics interface file!"), std::string::npos) << r.std_err;
  EXPECT_NE(r.std_err.find("Resources/bitmaps/interface.png"), std::string::npos);
  EXPECT_NE(r.error_log.find("file: Hl_MNW, line: "), std::string::npos);
}

TEST(ProgramsDisplay, MalformedEventScriptIsReported)
{
  Install in;
  ASSERT_TRUE(in.make("Zephon", true));
  const RunResult r = in.run("10 keydown 65\n20 jump 3\n");
  EXPECT_NE(r.exit_status, 0);
  EXPECT_NE(r.std_err.find("I cannot use the event script!"), std::string::npos) << r.std_err;
  EXPECT_NE(r.std_err.find("line 2: unknown message \"jump\""), std::string::npos) << r.std_err;
}

// A video system that cannot start stands for a machine without OpenGL drivers.
TEST(ProgramsDisplay, NoGraphicsResetsTheResolutionAndEnds)
{
  Install in;
  ASSERT_TRUE(in.make("Zephon", true));
  in.write("Resources/Preferences/Orvane 7 Resolution.prf", "I\n760 version\n1280 1024 32 1 3 1 0.02 0.02\n");
  const RunResult r = in.run("30 menu 308\n", "SDL_VIDEODRIVER=no_such_driver");
  EXPECT_NE(r.exit_status, 0);
  EXPECT_NE(r.std_err.find("I could not set up the graphics for Zephon!"), std::string::npos) << r.std_err;
  // The next start runs with the defaults: the file is the 5-byte header 'i', -999.
  const std::string prf = in.read("Resources/Preferences/Orvane 7 Resolution.prf");
  EXPECT_EQ(prf, std::string("i\x19\xfc\xff\xff", 5));
}

}  // namespace
