// The carrier approach in the running program: begun from the Special
// Starts menu at a coastal airport with the carrier in the region, the
// landing signal officer calls the ball within five seconds of simulated
// time; the call is shown on screen and handed to the speech service.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "HL_MATH_FUN.h"
#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "panel_here.h"
#include "plat_events.h"
#include "plat_speech.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr int kCarrierApproach = 4801;
constexpr int kFrameMs = 50;
const std::string kCall = "Call the ball, I L S 1 0 8 point 0 0, heading ";

void start_at_the_coast()
{
  std::snprintf(msc.apt_id_str, sizeof msc.apt_id_str, "%s", "KNZY");
  msc.lcl_rwy_ram = 0;
  msc.backwards = 0;
}

// Three digits and nothing after them: the carrier's heading as spoken.
bool heading_words(const std::string& s)
{
  return s.size() == 5 && s[1] == ' ' && s[3] == ' ' && std::isdigit(static_cast<unsigned char>(s[0])) &&
         std::isdigit(static_cast<unsigned char>(s[2])) && std::isdigit(static_cast<unsigned char>(s[4]));
}

void fly_to_the_carrier(std::ostringstream& o)
{
  // The frame's start-up in the child leaves the voice out: started here
  // as the program starts it.
  mnw.voice_avail = SPEECH_init();
  stg.text_out = 1;
  mnw.voice_on = 1;
  PLAT_post_message(PLAT_WM_COMMAND, kCarrierApproach, 0);
  SIM_frames(1);
  HERE_put(o, "carrier_in_region", ret_xz_inreg(env.boat_x[0], env.boat_z[0]));
  HERE_put(o, "boats_drawn", stg.drawboats);
  stl.verbal_string.clear();
  const float t0 = mnw.totl_time;
  int frame_called = -1;
  for (int n = 0; n < 5000 / kFrameMs + 1 && frame_called < 0; ++n) {
    SIM_frames(1);
    if (stl.verbal_string.rfind(kCall, 0) == 0) frame_called = n;
  }
  HERE_put(o, "called_after_s", frame_called < 0 ? -1.0 : mnw.totl_time - t0);
  HERE_put(o, "heading_words", heading_words(stl.verbal_string.substr(std::min(kCall.size(), stl.verbal_string.size()))));
  HERE_put(o, "shown_for_s", stl.verbal_timeout - mnw.real_time);
  HERE_put(o, "voice", mnw.voice_avail);
  // The voice makes the text into sound on its own thread.
  int rate = 0;
  HERE_put(o, "spoken", mnw.voice_avail && PLAT_speech_wait(20.0) && !PLAT_speech_last(&rate).empty());
  HERE_screenshot();
}

TEST(CarrierApproachDisplay, TheOfficerCallsTheBallOnScreenAndAloud)
{
  FlightInstall in;
  if (!in.make()) GTEST_SKIP() << "no simulator in the build";
  const FlightRun first = in.first_start_untouched(kFrameMs);
  ASSERT_EQ(first.exit_status, 0) << first.std_err;
  in.edit_preferences(start_at_the_coast);

  std::string out, why;
  const bool ok = SIM_in_child(
      [&in](std::string* bytes) {
        sim_start_options so;
        so.clock_ms = kFrameMs;
        so.sound = true;
        if (!SIM_start_here(in, so)) return false;
        SIM_frames(10);
        std::ostringstream o;
        fly_to_the_carrier(o);
        *bytes = o.str();
        return true;
      },
      600, &out, &why);
  ASSERT_TRUE(ok) << why;
  const std::map<std::string, double> v = HERE_values_of(out);
  ASSERT_EQ(v.count("spoken"), 1u) << "the child did not finish";
  ASSERT_EQ(v.at("carrier_in_region"), 1.0) << "no carrier off the coast";
  EXPECT_EQ(v.at("boats_drawn"), 1.0);
  EXPECT_GE(v.at("called_after_s"), 0.0) << "no call within five seconds";
  EXPECT_LE(v.at("called_after_s"), 5.0 + 1e-3);
  EXPECT_EQ(v.at("heading_words"), 1.0);
  EXPECT_GT(v.at("shown_for_s"), 0.0) << "the call is not on screen";
  EXPECT_EQ(v.at("voice"), 1.0);
  EXPECT_EQ(v.at("spoken"), 1.0) << "the speech service made no sound of the call";

  shot_image got;
  ASSERT_TRUE(SHOT_read_bmp(in.folder() + "screenshot_0.bmp", &got)) << "no screenshot";
  SHOT_write_png("carrier_approach_call.png", got);
}

}  // namespace
