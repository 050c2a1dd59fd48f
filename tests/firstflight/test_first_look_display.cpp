// What a user sees at once in the running program, on one start of the
// light single on runway 06 at KSBD: its heading indicator reads the
// runway's heading; the quick-flight window names the aircraft instead of
// printing where its file lies on the machine; a movie take started from
// the File menu shows its recording sign on the screen until it is stopped.
// Each is read back from the program's own screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_GRAPH_text.h"
#include "HL_MOVIE.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "p_record.h"
#include "panel_here.h"
#include "plat_events.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned kQuickFlight = 909, kRecordMovie = 1806;
constexpr int kHsi = 112;

class FirstLookHere : public PanelHere {
protected:
  FirstLookHere() : PanelHere(PANEL_HERE_LIGHT_SINGLE) {}
};

// The heading the card of the heading instrument shows: its card (layer 1)
// turns by minus the heading.
float card_heading(int code)
{
  for (const PANEL_draw& d : PANEL_rec.calls)
    if (d.type == code && d.kind == PANEL_draw_kind::overlay && d.layer == 1) return std::fmod(720.0f - d.angle, 360.0f);
  return -1000.0f;
}

void put_box(std::ostringstream& o, const std::string& k, float x1, float y1, float x2, float y2)
{
  HERE_put(o, (k + "_x").c_str(), x1);
  HERE_put(o, (k + "_y").c_str(), y1);
  HERE_put(o, (k + "_w").c_str(), x2 - x1);
  HERE_put(o, (k + "_h").c_str(), y2 - y1);
}

void look(std::ostringstream& o)
{
  HERE_put(o, "xy_scale", mnw.xy_scale);
  HERE_put(o, "x_off", mnw.x_off);
  HERE_put(o, "y_off", mnw.y_off);
  // The heading instrument at the start, against the magnetic compass.
  HERE_recorded_frame();
  HERE_put(o, "card", card_heading(kHsi));
  HERE_put(o, "compass", flt[0].com_ind_mag);
  PANEL_rec_stop();
  HERE_screenshot();  // screenshot_0.bmp: the panel at the start

  // The quick-flight window, its texts recorded.
  PLAT_post_message(PLAT_WM_COMMAND, kQuickFlight, 0);
  SIM_frames(3);
  HERE_put(o, "quick_win", mnw.top_win);
  TEXT_rec_start();
  SIM_frames(1);
  TEXT_rec_stop();
  const std::string path = veh[0].path;
  int k = 0;
  for (const TEXT_drawn& t : TEXT_rec.lines) {
    if (t.line != 0 || t.text.empty()) continue;
    // The line that names the aircraft's file.
    if (t.text.size() < 4 || t.text.compare(t.text.size() - 4, 4, ".acf") != 0) continue;
    const std::string key = "quick" + std::to_string(k++);
    put_box(o, key, t.x1, t.y1, t.x2, t.y2);
    HERE_put(o, (key + "_is_path").c_str(), t.text == path);
  }
  HERE_put(o, "quick_lines", k);
  HERE_screenshot();  // screenshot_1.bmp
  PLAT_post_message(PLAT_WM_KEYDOWN, 13, 0);  // Return closes the window
  SIM_frames(2);
  HERE_put(o, "closed", mnw.top_win);

  // A take from the File menu: its sign while it runs, none after it. The
  // movie library is entered as the program's start-up enters it.
  if (!mnw.has_QT_movie) MOV_init();
  HERE_put(o, "movie_support", mnw.has_QT_movie);
  PLAT_post_message(PLAT_WM_COMMAND, kRecordMovie, 0);
  SIM_frames(3);
  HERE_put(o, "recording", mnw.movie_in_prog);
  const mov_sign s = MOV_sign_place();
  put_box(o, "dot", s.dot_x - s.dot_r, s.dot_y - s.dot_r, s.dot_x + s.dot_r, s.dot_y + s.dot_r);
  HERE_screenshot();  // screenshot_2.bmp
  // A stop within the take's first second is ignored: the clock moves on.
  SIM_frames(30);
  PLAT_post_message(PLAT_WM_COMMAND, kRecordMovie, 0);
  SIM_frames(3);
  HERE_put(o, "stopped", mnw.movie_in_prog == 0);
  HERE_screenshot();  // screenshot_3.bmp
  HERE_put(o, "done", 1);
}

// How many pixels of the rectangle are the sign's red: red well over green
// and blue.
int red_pixels(const shot_image& shot, const pixel_rect& r)
{
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      const uint8_t* p = shot.px(std::clamp(x, 0, shot.w - 1), std::clamp(y, 0, shot.h - 1));
      n += p[0] > 180 && p[1] < 110 && p[2] < 110;
    }
  return n;
}

TEST_F(FirstLookHere, HeadingAircraftsNameAndRecordingSignReadOnTheScreen)
{
  const auto v = run(look, 600);
  ASSERT_EQ(v.count("done"), 1u) << "the child did not finish";
  fs::create_directories("shots");
  shot_image shot;

  // Half a second in: runway 06's heading, about 060 magnetic, as the
  // compass reads it (the first frame's card is the test below).
  ASSERT_GT(v.at("card"), -1.0) << "no heading card drawn";
  EXPECT_NEAR(v.at("card"), 60.0, 10.0);
  EXPECT_NEAR(std::remainder(v.at("card") - v.at("compass"), 360.0), 0.0, 2.0);
  if (SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &shot)) SHOT_write_png("shots/first_look_panel.png", shot);

  // The quick-flight window shows the aircraft's name, not its path.
  EXPECT_EQ(v.at("quick_win"), 9);
  ASSERT_EQ(v.at("quick_lines"), 1.0) << "the window drew no line naming the aircraft";
  EXPECT_EQ(v.at("quick0_is_path"), 0.0);
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_1.bmp", &shot));
  SHOT_write_png("shots/first_look_quick_flight.png", shot);
  if (SHOT_text_reader_installed()) {
    const pixel_rect r =
        HERE_on_screen(v, shot, v.at("quick0_x") - 2, v.at("quick0_y"), v.at("quick0_w") + 4, v.at("quick0_h"));
    // Light text over the preview's coloured ground.
    const std::string got = SHOT_read_line(shot, r.x, r.y, r.w, r.h, "first_look_quick_name", 6, true);
    EXPECT_NE(got.find("Cessna"), std::string::npos) << "reads \"" << got << "\"";
    EXPECT_EQ(got.find('/'), std::string::npos) << "reads \"" << got << "\"";
  }
  EXPECT_EQ(v.at("closed"), 0);

  // The sign stands at its place while the take runs and goes with it.
  ASSERT_EQ(v.at("movie_support"), 1);
  EXPECT_EQ(v.at("recording"), 1);
  EXPECT_EQ(v.at("stopped"), 1);
  const auto dot_of = [&](const shot_image& s) {
    return red_pixels(s, HERE_on_screen(v, s, v.at("dot_x"), v.at("dot_y"), v.at("dot_w"), v.at("dot_h")));
  };
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_2.bmp", &shot));
  SHOT_write_png("shots/first_look_recording.png", shot);
  const int dot_area = static_cast<int>(v.at("dot_w") * v.at("dot_h") * v.at("xy_scale") * v.at("xy_scale"));
  EXPECT_GT(dot_of(shot), dot_area / 2) << "no recording sign";
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_3.bmp", &shot));
  SHOT_write_png("shots/first_look_stopped.png", shot);
  EXPECT_LT(dot_of(shot), dot_area / 8) << "the sign stayed after the take";
}

// The start's first frame, drawn before any flight step (the pause key
// pressed at once): the heading card already reads the runway's heading,
// as its gyro was set to it, not the cleared record's north.
TEST_F(FirstLookHere, HeadingReadsTheRunwayBeforeTheFirstFlightStep)
{
  std::string out, why;
  const FlightInstall& in = in_;
  const bool ok = SIM_in_child(
      [&in](std::string* bytes) {
        if (!SIM_start_here(in, sim_start_options{})) return false;
        mnw.paused = 1;
        HERE_recorded_frame();
        std::ostringstream o;
        HERE_put(o, "card", card_heading(kHsi));
        HERE_put(o, "compass", flt[0].com_ind_mag);
        PANEL_rec_stop();
        *bytes = o.str();
        return true;
      },
      300, &out, &why);
  ASSERT_TRUE(ok) << why;
  const auto v = HERE_values_of(out);
  ASSERT_GT(v.at("card"), -1.0) << "no heading card drawn";
  EXPECT_NEAR(v.at("card"), 60.0, 10.0);
  EXPECT_NEAR(std::remainder(v.at("card") - v.at("compass"), 360.0), 0.0, 2.0);
}

}  // namespace
