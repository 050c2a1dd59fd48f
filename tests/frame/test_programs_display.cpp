// The four programs started as processes under the test display, each from a
// copy of its executable in a fresh install folder, driven by an event script.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "program_install.h"
#include "screen_shots.h"
#include "test_movie_probe.h"

namespace {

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

// Save Situation as a user does it: the proposed "Untitled.sit" is selected,
// so the name typed replaces it; Return saves, with the kind's extension,
// in the situations folder.
TEST(ProgramsDisplay, SaveSituationTakesTheTypedName)
{
  Install in;
  ASSERT_TRUE(in.make("Zephon", true));
  std::string script = "0 clock 20\n60 move 300 200\n60 menu 302\n";
  int frame = 70;
  for (const char c : std::string("MYSIT")) {
    script += std::to_string(frame) + " keydown " + std::to_string(static_cast<int>(c)) + "\n";
    script += std::to_string(frame + 1) + " keyup " + std::to_string(static_cast<int>(c)) + "\n";
    frame += 2;
  }
  script += std::to_string(frame + 2) + " keydown 13\n" + std::to_string(frame + 3) + " keyup 13\n";
  script += std::to_string(frame + 20) + " menu 308\n";
  const RunResult r = in.run(script);
  EXPECT_EQ(r.exit_status, 0) << r.std_err;
  EXPECT_TRUE(in.has("Output/situations/mysit.sit")) << r.error_log;
  EXPECT_FALSE(in.has("Output/situations/Untitled.sitmysit"));
}

TEST(ProgramsDisplay, EveryProgramEndsWhenItsWindowCloses)
{
  for (const char* program : {"Zephon", "Craftwright", "Terrawright", "Radedez"}) {
    SCOPED_TRACE(program);
    Install in;
    ASSERT_TRUE(in.make(program, true)) << "missing from the install folder";
    // The briefing program starts only with weather to brief from.
    if (std::string(program) == "Radedez") in.write("metar.rwx", "");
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

// Without a display, or with a video system that cannot start, the program
// says on the terminal that it could open no display and how to get one, and
// exits with status 1: no abort (a crash's status 134) and no core. The
// stored resolution was not at fault and stays as the user left it. Every
// program shares the path.
TEST(ProgramsDisplay, NoDisplayEndsWithItsMessageAndKeepsTheResolution)
{
  const struct {
    const char* program;
    const char* env;
  } cases[] = {{"Zephon", "env -u DISPLAY -u WAYLAND_DISPLAY"},
               {"Zephon", "SDL_VIDEODRIVER=no_such_driver"},
               {"Craftwright", "env -u DISPLAY -u WAYLAND_DISPLAY"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.env);
    const char* env = c.env;
    Install in;
    ASSERT_TRUE(in.make(c.program, true));
    const std::string prf = "I\n760 version\n1280 1024 32 1 3 1 0.02 0.02\n";
    in.write("Resources/Preferences/Orvane 7 Resolution.prf", prf);
    const RunResult r = in.run("30 menu 308\n", env);
    EXPECT_EQ(r.exit_status, 1) << r.std_err;
    EXPECT_NE(r.std_err.find("I could not open a display!"), std::string::npos) << r.std_err;
    EXPECT_NE(r.std_err.find("xvfb-run"), std::string::npos) << r.std_err;
    EXPECT_EQ(r.std_err.find("RAM"), std::string::npos) << r.std_err;
    EXPECT_EQ(r.std_err.find("Aborted"), std::string::npos) << r.std_err;
    EXPECT_NE(r.error_log.find("file: Hl_MNW, line: "), std::string::npos) << r.error_log;
    EXPECT_EQ(in.read("Resources/Preferences/Orvane 7 Resolution.prf"), prf);
    EXPECT_FALSE(in.has("Resources/Preferences/Orvane 7 Zephon.prf"));
  }
}

// A screenshot the program saved, as a PNG in the test's folder for people.
shot_image keep_screenshot(const Install& in, const char* bmp, const char* png)
{
  shot_image img;
  EXPECT_TRUE(SHOT_read_bmp(in.folder() + bmp, &img)) << bmp;
  if (img.w > 0) {
    EXPECT_TRUE(SHOT_write_png(png, img));
  }
  return img;
}

// File > Open Text File on a 9 KB text, through the program's menus: the
// open dialog starts in the folder the start-up last read (the radio
// chatter sounds) with its middle entry picked, so the text is named to sort
// there and Return opens it. The text window shows it down to its last line,
// where it says the rest was cut, and the program goes on to its Quit (the
// drawing's glyph limit used to end it with status 134).
TEST(ProgramsDisplay, OpenTextFileLongerThanTheWindowShowsItCutAndGoesOn)
{
  Install in;
  ASSERT_TRUE(in.make("Zephon", true));
  const std::string folder = "Resources/sounds/radio chatter/";
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(fs::path(in.folder()) / folder))
    if (e.path().filename().string()[0] != '.') names.push_back(e.path().filename().string());
  ASSERT_FALSE(names.empty());
  std::sort(names.begin(), names.end());
  const size_t middle = (names.size() + 1) / 2;  // of the listing with the text added
  const std::string name = names[middle - 1] + " notes.txt";
  names.push_back(name);
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names[middle], name);
  std::string text;
  for (int k = 0; text.size() < 9 * 1024; ++k) text += "Line " + std::to_string(k) + " of the notes, long enough to read.\n";
  in.write(folder + name, text);

  const ProgramMenus menus;
  const std::string script = "0 clock 20\n0 seed 1\n20 move 5 5\n100 move " + menus.title("File") +
                             "\n101 ldown\n102 lup\n110 move " + menus.item("File", 1809) +
                             "\n111 ldown\n112 lup\n150 keydown 0x0D\n151 keyup 0x0D\n200 menu 1805\n240 menu 308\n";
  const RunResult r = in.run(script);
  ASSERT_EQ(r.exit_status, 0) << r.std_err << r.error_log;
  const shot_image shot = keep_screenshot(in, "screenshot_0.bmp", "text_window_cut.png");
  ASSERT_EQ(shot.w, 1024);
  // Text fills the window's box to its last lines (baselines 10 apart from
  // 733 down to 443, the note among the last).
  auto text_pixels = [&](int y1, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = 15; x < 1000; ++x) {
        const uint8_t* p = shot.px(x, y);
        n += p[0] + p[1] + p[2] > 3 * 180;
      }
    return n;
  };
  EXPECT_GT(text_pixels(440, 470), 100) << "the window's last lines";
  EXPECT_GT(text_pixels(700, 740), 100) << "its first lines";
}

TEST(ProgramsDisplay, ZephonStartsToItsMenusOpensAWindowAndQuits)
{
  const ProgramMenus menus;
  Install in;
  ASSERT_TRUE(in.make("Zephon", true));
  const std::string script = "20 move " + menus.title("File") + "\n21 ldown\n22 lup\n"
                             "30 menu 1805\n"  // a screenshot with the File menu open
                             "40 move " + menus.title("Settings") + "\n"  // moving along the bar switches menus
                             "50 menu 1805\n"
                             "60 move " + menus.item("Settings", 911) + "\n61 ldown\n62 lup\n"  // the sound window
                             "70 menu 1805\n"
                             // the sound window's left close box
                             "80 move " + ProgramMenus::point(202 + 12, 231 + 296) + "\n81 ldown\n82 lup\n"
                             "90 move " + menus.title("File") + "\n91 ldown\n92 lup\n"
                             "100 move " + menus.item("File", 308) + "\n101 ldown\n102 lup\n";  // Quit
  const RunResult r = in.run(script);
  EXPECT_EQ(r.exit_status, 0) << r.std_err;
  EXPECT_EQ(r.error_log.find("file: "), std::string::npos) << r.error_log;
  EXPECT_NE(r.error_log.find("Resources:text:english:Zephon.txt lowest free text index="), std::string::npos);
  // A normal quit writes both preference files.
  EXPECT_TRUE(in.has("Resources/Preferences/Orvane 7 Zephon.prf"));

  const shot_image file_open = keep_screenshot(in, "screenshot_0.bmp", "zephon_file_menu.png");
  const shot_image settings_open = keep_screenshot(in, "screenshot_1.bmp", "zephon_settings_menu.png");
  const shot_image window_open = keep_screenshot(in, "screenshot_2.bmp", "zephon_sound_window.png");
  ASSERT_EQ(file_open.w, 1024);
  ASSERT_EQ(settings_open.w, 1024);
  ASSERT_EQ(window_open.w, 1024);
  // The File menu hangs below its title in the first picture only, the
  // Settings menu in the second, the sound window fills its place in the third.
  const int m = menus.menu("File"), s = menus.menu("Settings");
  const int fx = static_cast<int>(mnw.menux1[m]) + 20, sx = static_cast<int>(mnw.menux1[s]) + 20;
  EXPECT_NE(SHOT_mean(file_open, fx, 650, 60, 60), SHOT_mean(settings_open, fx, 650, 60, 60));
  EXPECT_NE(SHOT_mean(settings_open, sx, 700, 40, 30), SHOT_mean(file_open, sx, 700, 40, 30));
  EXPECT_NE(SHOT_mean(window_open, 300, 300, 400, 150), SHOT_mean(file_open, 300, 300, 400, 150));
}

TEST(ProgramsDisplay, ZephonFirstStartAsksForTheLanguage)
{
  Install in;
  ASSERT_TRUE(in.make("Zephon", true));
  in.choose_language(-1);
  // French is the second radio entry of the chooser, at (175, 160) in the
  // alert window at (312, 274); then Accept by Return, then quit.
  const std::string script = "5 move " + ProgramMenus::point(312 + 175, 274 + 164) +
                             "\n6 ldown\n7 lup\n10 keydown 0x0D\n40 menu 308\n";
  const RunResult r = in.run(script, "ZN_SCRIPT_ANSWERS_ALERTS=1");
  EXPECT_EQ(r.exit_status, 0) << r.std_err;
  EXPECT_NE(r.error_log.find("Resources:text:french:Zephon.txt lowest free text index="), std::string::npos)
      << r.error_log;
  // The choice is kept: the resolution file now names language 1.
  std::istringstream prf(in.read("Resources/Preferences/Orvane 7 Resolution.prf"));
  std::string mark, version, word;
  int x = 0, y = 0, bits = 0, set = 0, lang = -1;
  prf >> mark >> version >> word >> x >> y >> bits >> set >> lang;
  EXPECT_EQ(lang, 1);
}

// A machine too slow for the frame rate gets the simulator's slow-frame
// alert (the script's 250 ms frames are slow ones). An unattended run has no
// one to press its OK: the alert is answered at once and leaves its line,
// and the flight goes on to the Quit that ends it.
TEST(ProgramsDisplay, TheSlowFrameAlertOfAnUnattendedRunIsAnsweredAtOnce)
{
  Install in;
  ASSERT_TRUE(in.make("Zephon", true));
  const RunResult r = in.run("0 clock 250\n0 seed 1\n200 menu 308\n");
  EXPECT_NE(r.exit_status, 124) << "still running when the time ran out";
  EXPECT_EQ(r.exit_status, 0) << r.std_err;
  const std::string line =
      "Alert answered unattended (integ_wrl, line 928): The frame rate has stayed low for more than ten seconds.";
  EXPECT_NE(r.error_log.find(line), std::string::npos) << r.error_log;
  EXPECT_NE(r.std_err.find(line), std::string::npos) << r.std_err;
}

TEST(ProgramsDisplay, AFatalAlertInTheWindowIsLoggedAndEndsTheProgram)
{
  Install in;
  ASSERT_TRUE(in.make("Zephon", true));
  in.write("Resources/text/english/Zephon.txt", "I\n1 version\n600 Message\n602 OK\n1200 too far\n-1\n");
  const std::string prefs_before = in.read("Resources/Preferences/Orvane 7 Resolution.prf");
  const RunResult r = in.run("");  // unattended, the alert is answered at once
  EXPECT_NE(r.exit_status, 0);
  const std::string path = in.folder() + "Resources:text:english:Zephon.txt";
  const size_t at = r.error_log.find("file: Hl_MNW, line: ");
  ASSERT_NE(at, std::string::npos) << r.error_log;
  const size_t end = r.error_log.find("\r\n", at);
  EXPECT_EQ(r.error_log.substr(end), "\r\nToo many text strings!\r\n\r\n\r\n" + path + "\r\n");
  // An abnormal end writes no preferences.
  EXPECT_EQ(in.read("Resources/Preferences/Orvane 7 Resolution.prf"), prefs_before);
  EXPECT_FALSE(in.has("Resources/Preferences/Orvane 7 Zephon.prf"));
}

}  // namespace

TEST(ProgramsDisplay, ZephonRecordsAMovieFromTheSpaceKey)
{
  Install in;
  ASSERT_TRUE(in.make("Zephon", true)) << "missing from the install folder";
  // Control and Space start a take (Space alone is the simulator's fire and
  // release key); the quit command ends it and shutdown finishes the file.
  const RunResult r = in.run("19 keydown 0x11\n20 keydown 0x20\n21 keyup 0x20\n22 keyup 0x11\n300 menu 308\n");
  EXPECT_EQ(r.exit_status, 0) << r.error_log << r.std_err;
  ASSERT_TRUE(in.has("untitled take-1.mov")) << r.error_log << r.std_err;
  const movie_probe m = MOVIE_probe(in.folder() + "untitled take-1.mov");
  EXPECT_EQ(m.video_streams, 1);
  EXPECT_EQ(m.codec_is_mjpeg, 1);
  EXPECT_EQ(m.width, 320);
  EXPECT_EQ(m.height, 240);
  EXPECT_FALSE(m.durations.empty());
}
