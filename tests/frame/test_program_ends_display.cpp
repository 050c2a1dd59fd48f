// How each program ends: its File menu's Quit item (Control+Q is no key of
// any of them), a close of
// its window, the terminate and interrupt signals; what each end leaves in
// the preference files; and a failed save while the window is already gone.
#include <gtest/gtest.h>

#include <string>

#include "program_install.h"

namespace {

const char* const kRes = "Resources/Preferences/Orvane 7 Resolution.prf";

struct ProgramCase {
  const char* program;
  int quit_code;
  const char* own_prefs;  // the general preference file it writes, or nullptr
};
constexpr ProgramCase kPrograms[] = {
    {"Zephon", 308, "Resources/Preferences/Orvane 7 Zephon.prf"},
    {"Craftwright", 305, "Resources/Preferences/Orvane 7 Craftwright.prf"},
    {"Terrawright", 307, "Resources/Preferences/Orvane 7 Terrawright.prf"},
    {"Radedez", 302, nullptr},
};

// The briefing program starts only with weather to brief from: a (here
// empty) weather-report file.
void give_weather_source(const Install& in, const std::string& program)
{
  if (program == "Radedez") in.write("metar.rwx", "");
}

// A preference file from an earlier run that a normal end must replace.
const std::string kOldRes = "I\n760 version\n1024 768 32 1 0 1 0.05 0.05\n";

// Each program is its own test, so a slow start of one program under a
// loaded machine does not spend the others' time bound.
class ProgramQuitsDisplay : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramQuitsDisplay, FromItsFileMenuAndNotByControlQ)
{
  const ProgramCase& p = GetParam();
  const ProgramMenus menus(p.program);
  const std::string quit = menus.item("File", p.quit_code);
  ASSERT_FALSE(quit.empty()) << p.program << " has no Quit item in its File menu";
  const struct {
    const char* how;
    std::string script;
    bool shot;  // a screenshot after the first keys: still running then
  } ways[] = {
      {"File menu", "20 move " + menus.title("File") + "\n21 ldown\n22 lup\n30 move " + quit + "\n31 ldown\n32 lup\n",
       false},
      // Control+Q runs nothing: the program is still there 40 frames on and
      // ends by its menu.
      {"Control+Q, then the File menu",
       "20 keydown 0x11\n21 keydown 0x51\n22 keyup 0x51\n23 keyup 0x11\n60 shot\n80 move " + menus.title("File") +
           "\n81 ldown\n82 lup\n90 move " + quit + "\n91 ldown\n92 lup\n",
       true},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.how);
    Install in;
    ASSERT_TRUE(in.make(p.program, true));
    give_weather_source(in, p.program);
    in.write(kRes, kOldRes);
    const RunResult r = in.run(w.script);
    EXPECT_EQ(r.exit_status, 0) << r.std_err;
    if (w.shot) {
      EXPECT_TRUE(in.has("screenshot_0.bmp")) << "ended before the screenshot";
    }
    // A normal end: the resolution file is written anew.
    EXPECT_NE(in.read(kRes), kOldRes);
    if (p.own_prefs) {
      EXPECT_TRUE(in.has(p.own_prefs));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ProgramQuitsDisplay, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<ProgramCase>& i) { return std::string(i.param.program); });

// Terminate and interrupt end a program as closing its window does: status 0
// and the preference files written.
struct SignalCase {
  const char* program;
  const char* signal;
};
constexpr SignalCase kSignals[] = {{"Zephon", "TERM"}, {"Zephon", "INT"}, {"Craftwright", "TERM"},
                                   {"Terrawright", "INT"}, {"Radedez", "TERM"}};

class ProgramSignalDisplay : public ::testing::TestWithParam<SignalCase> {};

TEST_P(ProgramSignalDisplay, EndsTheProgramAsAWindowCloseDoes)
{
  const SignalCase& c = GetParam();
  const ProgramCase* p = nullptr;
  for (const ProgramCase& q : kPrograms)
    if (std::string(q.program) == c.program) p = &q;
  ASSERT_NE(p, nullptr);
  Install in;
  ASSERT_TRUE(in.make(c.program, true));
  give_weather_source(in, c.program);
  in.write(kRes, kOldRes);
  const RunResult r = in.run_signalled(c.signal);
  EXPECT_EQ(r.exit_status, 0) << r.std_err;
  EXPECT_NE(in.read(kRes), kOldRes);
  if (p->own_prefs) {
    EXPECT_TRUE(in.has(p->own_prefs));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ProgramSignalDisplay, ::testing::ValuesIn(kSignals),
                         [](const ::testing::TestParamInfo<SignalCase>& i) {
                           return std::string(i.param.program) + "_SIG" + i.param.signal;
                         });

// The briefing program only ever reads the simulator's preference file.
TEST(ProgramEndsDisplay, RadedezLeavesTheSimulatorsPreferencesAlone)
{
  Install in;
  ASSERT_TRUE(in.make("Radedez", true));
  give_weather_source(in, "Radedez");
  const std::string sim_prefs(9942, '\x5a');
  in.write("Resources/Preferences/Orvane 7 Zephon.prf", sim_prefs);
  const RunResult r = in.run("30 menu 302\n");
  EXPECT_EQ(r.exit_status, 0) << r.std_err;
  EXPECT_EQ(in.read("Resources/Preferences/Orvane 7 Zephon.prf"), sim_prefs);
}

// The editors read their own preference file at start-up: what the file
// holds comes back out at the next normal end. A program that did not read
// it would write its defaults there instead.
TEST(ProgramEndsDisplay, EditorsReadTheirOwnPreferencesAtStartUp)
{
  for (const ProgramCase& p : kPrograms) {
    if (std::string(p.program) != "Craftwright" && std::string(p.program) != "Terrawright") continue;
    SCOPED_TRACE(p.program);
    Install in;
    ASSERT_TRUE(in.make(p.program, true));
    ASSERT_EQ(in.run("10 menu " + std::to_string(p.quit_code) + "\n").exit_status, 0);
    std::string prefs = in.read(p.own_prefs);
    ASSERT_GT(prefs.size(), 5u + 20u);
    // The aircraft editor keeps its palette position (here 100.0) at 1061,
    // since a new aircraft at its start-up forgets the names; the scenery
    // editor keeps the tile it showed last at its file's end (here 34 north,
    // 118 west).
    const bool aircraft_editor = std::string(p.program) == "Craftwright";
    const std::string kept =
        aircraft_editor ? std::string("\0\0\xc8\x42", 4) : std::string("\0\0\x08\x42\0\0\xec\xc2", 8);
    const size_t at = aircraft_editor ? 1061 : 117;
    ASSERT_GE(prefs.size(), at + kept.size());
    prefs.replace(at, kept.size(), kept);
    in.write(p.own_prefs, prefs);
    ASSERT_EQ(in.run("10 menu " + std::to_string(p.quit_code) + "\n").exit_status, 0);
    EXPECT_EQ(in.read(p.own_prefs).substr(at, kept.size()), kept);
  }
}

// A preference file that cannot be written when the user closed the window:
// no window is left to show the alert in, so it goes to the terminal and the
// shutdown finishes.
TEST(ProgramEndsDisplay, AFailedSaveAfterTheWindowClosedGoesToTheTerminal)
{
  for (const ProgramCase& p : kPrograms) {
    if (!p.own_prefs) continue;
    SCOPED_TRACE(p.program);
    Install in;
    ASSERT_TRUE(in.make(p.program, true));
    // A folder where the file should be: it cannot be opened for writing.
    in.write(std::string(p.own_prefs) + "/in the way", "");
    const RunResult r = in.run("30 close\n");
    EXPECT_EQ(r.exit_status, 0) << r.std_err;
    EXPECT_NE(r.std_err.find("Orvane Message:"), std::string::npos) << r.std_err;
    // The resolution file before it was written all the same.
    EXPECT_NE(in.read(kRes).find("760 version"), std::string::npos);
  }
}

// The preference folder deleted while the program ran (or before it
// started): Quit makes it again and saves both files. Where it cannot be
// made (a file stands in its place), the failed save is told in one alert
// (answered at once, the run being unattended) and the program ends.
TEST(ProgramEndsDisplay, QuitWithThePreferenceFolderGone)
{
  const std::string prefs = "Resources/Preferences";
  {
    SCOPED_TRACE("folder deleted");
    Install in;
    ASSERT_TRUE(in.make("Zephon", true));
    fs::remove_all(fs::path(in.folder()) / prefs);
    const RunResult r = in.run("30 menu 308\n");
    EXPECT_EQ(r.exit_status, 0) << r.std_err;
    EXPECT_NE(in.read(kRes).find("760 version"), std::string::npos);
    EXPECT_TRUE(in.has("Resources/Preferences/Orvane 7 Zephon.prf"));
  }
  {
    SCOPED_TRACE("folder cannot be made");
    Install in;
    ASSERT_TRUE(in.make("Zephon", true));
    fs::remove_all(fs::path(in.folder()) / prefs);
    in.write(prefs, "a file where the folder should be");
    const RunResult r = in.run("30 menu 308\n");
    EXPECT_NE(r.exit_status, 124) << "still running when the time ran out";
    EXPECT_EQ(r.exit_status, 0) << r.std_err;
    EXPECT_EQ(in.read(prefs), "a file where the folder should be");
  }
}

// Without a sound card the program runs on the silent device: one line in
// the log, nothing from the sound library on the terminal.
TEST(ProgramEndsDisplay, NoSoundCardRunsSilentWithOneLogLine)
{
  Install in;
  ASSERT_TRUE(in.make("Zephon", true));
  const RunResult r = in.run("30 menu 308\n", "SDL_AUDIODRIVER=alsa AUDIODEV=zn_no_such_card");
  EXPECT_EQ(r.exit_status, 0) << r.std_err;
  EXPECT_EQ(r.std_err.find("ALSA"), std::string::npos) << r.std_err;
  const std::string line = "No sound device was found";
  const size_t at = r.error_log.find(line);
  EXPECT_NE(at, std::string::npos) << r.error_log;
  EXPECT_EQ(r.error_log.find(line, at + 1), std::string::npos);
}

}  // namespace
