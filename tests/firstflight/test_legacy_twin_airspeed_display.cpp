// The legacy twin's adaptive airspeed indicator in the running program: the
// throttles opened with the key (F2) on the runway and the parking brake the
// start sets let go (B), as a pilot starts the take-off: the aircraft rolls and
// the needle turns on with the indicated airspeed through the take-off
// roll, the three drums below the centre reading the same speed. The
// screenshot is kept as a golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HL_TYPES.h"
#include "ol_kit.h"
#include "panel_here.h"
#include "screen_shots.h"
#include "sim_here.h"

namespace {

constexpr int kAirspeed = 81;
constexpr unsigned kF2 = 0x71;
constexpr unsigned kBrakes = 'B';
constexpr int kFirstTyreSlot = 37, kTyres = 5;  // the failure slots of the first five tyres

class LegacyTwinAirspeedDisplay : public PanelHere {
protected:
  LegacyTwinAirspeedDisplay() : PanelHere("Aircraft:General Aviation:Legacy Twin:Legacy Twin.acf") {}
};

// The angle of the speed needle (kind 0) the last recorded frame drew
// pivoted at slot i's centre; -1000 when none.
double needle_at(int slot)
{
  const float cx = mnw.win_x + veh[0].ins_x[slot], cy = mnw.win_y + veh[0].ins_y[slot] - mnw.look_up;
  double a = -1000;
  for (const OLD_draw& d : OLD_rec.calls)
    if (d.kind == OLD_draw_kind::needle && d.id == 0 && std::fabs(d.x - cx) < 1 && std::fabs(d.y - cy) < 1)
      a = d.angle;
  return a;
}

// The speed the dial's drums (digit tapes, hundreds, tens, units) showed in
// the last recorded frame: each drum's digit from the row of its strip the
// window shows, the units with their fraction; -1 when fewer than three.
double drums_at(int slot)
{
  const float s = veh[0].ins_size[slot];
  const float cx = mnw.win_x + veh[0].ins_x[slot], cy = mnw.win_y + veh[0].ins_y[slot] - mnw.look_up;
  std::vector<std::pair<float, double>> drums;
  for (const OLD_draw& d : OLD_rec.calls)
    if (d.kind == OLD_draw_kind::tape && d.id == 0 && std::fabs(d.x - cx) < 30 * s && d.y < cy && d.y > cy - 40 * s)
      drums.emplace_back(d.x, ((d.t1 + d.t2) / 2 - 271.0) / 9.0);
  if (drums.size() != 3) return -1;
  std::sort(drums.begin(), drums.end());
  return 100 * std::floor(drums[0].second + 1e-3) + 10 * std::floor(drums[1].second + 1e-3) + drums[2].second;
}

void look(std::ostringstream& o, const std::string& stage, int slot)
{
  OLD_rec.calls.clear();
  HERE_recorded_frame();
  HERE_put(o, (stage + "_needle").c_str(), needle_at(slot));
  HERE_put(o, (stage + "_drums").c_str(), drums_at(slot));
  HERE_put(o, (stage + "_kias").c_str(), flt[0].v_ind_kts);
}

void roll(std::ostringstream& o)
{
  SIM_frames(5);
  const int slot = HERE_slot_of(kAirspeed);
  HERE_put(o, "slot", slot);
  if (slot < 0) return;
  HERE_put(o, "parkbrake", flt[0].parkbrake);
  look(o, "stand", slot);
  for (int k = 0; k < 40; ++k) HERE_key(kF2);
  HERE_put(o, "thro", flt[0].CONT_thro_ref[0]);
  HERE_key(kBrakes);
  HERE_put(o, "parkbrake_rolling", flt[0].parkbrake);
  // Five, ten and fifteen seconds of the script's clock (20 frames a second).
  for (const char* stage : {"roll5", "roll10", "roll15"}) {
    SIM_frames(100);
    look(o, stage, slot);
  }
  int blown = 0;
  for (int k = 0; k < kTyres; ++k) blown += flt[0].fail_stat[kFirstTyreSlot + k] == FLT_FAIL_FAILED;
  HERE_put(o, "tyres_blown", blown);
  HERE_screenshot();
  HERE_put(o, "done", 1);
}

TEST_F(LegacyTwinAirspeedDisplay, NeedleAndDrumsRiseThroughTheTakeOffRoll)
{
  const std::map<std::string, double> v = run(roll);
  ASSERT_EQ(v.count("slot"), 1u) << "the child did not finish";
  for (const auto& [name, value] : v) std::printf("%s %.3f\n", name.c_str(), value);
  ASSERT_GE(v.at("slot"), 0.0) << "no airspeed indicator on the layout";
  ASSERT_EQ(v.count("done"), 1u);
  EXPECT_GT(v.at("thro"), 0.9) << "F2 did not open the throttles";
  EXPECT_EQ(v.at("parkbrake"), 1.0) << "the runway start sets the parking brake";
  EXPECT_EQ(v.at("parkbrake_rolling"), 0.0) << "B did not let the parking brake go";
  // Rolling freely, no tyre was dragged until it blew (the overlay's
  // "Landing gear failed").
  EXPECT_EQ(v.at("tyres_blown"), 0.0);

  ASSERT_GT(v.at("stand_needle"), -1000.0) << "no speed needle drawn";
  EXPECT_LT(v.at("stand_kias"), 5.0);
  // The speed builds through the roll and the needle turns on with it.
  const char* stages[] = {"stand", "roll5", "roll10", "roll15"};
  for (int i = 1; i < 4; ++i) {
    const std::string a(stages[i - 1]), b(stages[i]);
    EXPECT_GT(v.at(b + "_kias"), v.at(a + "_kias") + 3.0) << b << ": the aircraft did not gather speed";
    // The adaptive dial's scale starts near the stalling speed: below it the
    // needle rests at the scale's foot.
    if (v.at(a + "_needle") <= v.at("stand_needle")) EXPECT_GE(v.at(b + "_needle"), v.at(a + "_needle")) << b;
    else EXPECT_GT(v.at(b + "_needle"), v.at(a + "_needle")) << b << ": the needle did not follow the speed";
  }
  // The drums read the indicated speed at every stage of the roll.
  for (const char* st : stages) {
    const std::string n(st);
    ASSERT_GE(v.at(n + "_drums"), 0.0) << n << ": no three drums drawn";
    EXPECT_NEAR(v.at(n + "_drums"), v.at(n + "_kias"), 0.6) << n << ": the drums do not read the speed";
  }
  EXPECT_GT(v.at("roll15_kias"), 40.0);
  EXPECT_GT(v.at("roll15_needle"), v.at("stand_needle") + 15.0);

  shot_image got;
  ASSERT_TRUE(SHOT_read_bmp(in_.folder() + "screenshot_0.bmp", &got)) << "no screenshot";
  SHOT_write_png("legacy_twin_airspeed.png", got);
  SHOT_expect_golden(std::string(ZN_TEST_SOURCE_DIR) + "/golden/legacy_twin_airspeed.png", got, 100);
}

}  // namespace
