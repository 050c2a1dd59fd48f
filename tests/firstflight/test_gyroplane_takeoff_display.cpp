// The default gyroplane's take-off in the running program on its fixed frame
// clock (20 frames a second), flown with the key table's keys and the
// joystick buttons' services: the brakes set and the engine run up, the
// pre-rotator switched on until the rotor turns at 200 rpm, the pilot opening
// the throttle a step whenever the drive pulls the engine near its idle; then
// full throttle, and the pre-rotator let go with the brakes by the one button
// that does both. On the roll the pilot brings the stick back and holds the
// nose near 10 degrees with it, the wings level, a step of the keyboard's
// stick a frame. The air of the roll, coming up through the disc the stick
// tilts back, turns the rotor faster with every knot, and the rotor lifts the
// aircraft off within the type's published 35 to 45 kt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "HL_TYPES.h"
#include "Hl_JOY.h"
#include "panel_here.h"
#include "plat_events.h"
#include "sim_here.h"

namespace {

constexpr int kThrottleUp = PLAT_VK_F1 + 1;  // F2: the throttle 5% further open
constexpr int kBrakes = 'B';                  // the brakes toggled
constexpr int kPull = PLAT_VK_NUMPAD0 + 2;    // the stick 5% of its travel back
constexpr int kPush = PLAT_VK_NUMPAD0 + 8;    // and 5% forward
constexpr int kLeft = PLAT_VK_NUMPAD0 + 4;    // the stick 5% of its travel left
constexpr int kRight = PLAT_VK_NUMPAD0 + 6;   // and 5% right
// The joystick buttons' services: the pre-rotator's switch, and the
// pre-rotator let go together with the brakes.
constexpr int kPreRotate = 112, kLetGo = 113;

class GyroplaneTakeoffDisplay : public PanelHere {
protected:
  GyroplaneTakeoffDisplay() : PanelHere("Aircraft:Gyroplanes:Two-Seat Gyroplane:Two-Seat Gyroplane.acf") {}
};

float rotor_rpm() { return flt[0].POINT_tac_rad[1] * con.rsctorpm; }
bool on_wheels() { return flt[0].onground_any != 0; }

// A key pressed and let go within the next frame.
void tap(int vk)
{
  PLAT_post_message(PLAT_WM_KEYDOWN, static_cast<uintptr_t>(vk), 0);
  PLAT_post_message(PLAT_WM_KEYUP, static_cast<uintptr_t>(vk), 0);
}

void gyroplane_takeoff(std::ostringstream& o)
{
  SIM_frames(20);
  if (flt[0].parkbrake < 0.5f) HERE_key(kBrakes);
  HERE_put(o, "brakes_set", flt[0].parkbrake);
  HERE_put(o, "standing", on_wheels());
  for (int k = 0; k < 14; ++k) HERE_key(kThrottleUp);
  SIM_frames(40);
  HERE_put(o, "engine_rpm_before", flt[0].ENGN_tacrad[0] * con.rsctorpm);
  JOY_press_one(kPreRotate);
  HERE_put(o, "level_high", stg.pre_rotate_level);
  stg.pre_rotate_level = 0;  // the panel's level switch on its low setting
  SIM_frames(100);
  HERE_put(o, "engine_rpm_spinning", flt[0].ENGN_tacrad[0] * con.rsctorpm);
  HERE_put(o, "rotor_rpm_5s", rotor_rpm());
  // The pilot keeps the engine off its idle while the drive loads it,
  // opening the throttle a step whenever the tachometer falls near idle.
  const float idle_rpm = veh[0].RSC_idlespeed_ENGN * con.rsctorpm;
  float engine_low = flt[0].ENGN_tacrad[0] * con.rsctorpm;
  int frames = 100, opened = 0;
  for (; frames < 1200 && rotor_rpm() < 200.0f; ++frames) {
    SIM_frames(1);
    const float engine = flt[0].ENGN_tacrad[0] * con.rsctorpm;
    engine_low = std::min(engine_low, engine);
    if (engine < 1.3f * idle_rpm && flt[0].CONT_thro_use[0] < 0.9f && frames % 10 == 0) {
      HERE_key(kThrottleUp);  // two frames of its own
      frames += 2;
      ++opened;
    }
  }
  HERE_put(o, "idle_rpm", idle_rpm);
  HERE_put(o, "engine_low", engine_low);
  HERE_put(o, "throttle_steps", opened);
  HERE_put(o, "spin_up_s", frames * 0.05);
  HERE_put(o, "let_go_rpm", rotor_rpm());
  HERE_put(o, "engine_rpm_let_go", flt[0].ENGN_tacrad[0] * con.rsctorpm);
  JOY_press_one(kLetGo);
  HERE_put(o, "brakes_after", flt[0].parkbrake);
  HERE_put(o, "pre_rotating_after", stg.pre_rotating);
  // Rolling: full throttle.
  for (int k = 0; k < 6; ++k) HERE_key(kThrottleUp);
  HERE_put(o, "throttle_rolling", flt[0].CONT_thro_use[0]);
  // The roll: the rotor's speed as each 5 kt is passed, until the wheels
  // leave the runway or a minute has gone.
  float lowest = rotor_rpm();
  std::vector<float> by_5kt;
  HERE_put(o, "kt_let_go", flt[0].v_ind_kts);
  HERE_put(o, "pitch_let_go", flt[0].the);
  HERE_put(o, "agl_let_go", flt[0].y_agl_mtr);
  HERE_put(o, "ground_let_go", on_wheels());
  // The wheels count as off once they have stayed off a whole second (the
  // gear's contact comes and goes for a frame on the roll).
  int off = 0;
  float lift_kt = 0.0f, lift_rpm = 0.0f, stick_back = 0.0f;
  for (frames = 0; frames < 1200 && off < 20; ++frames) {
    // The stick's pitch as the flight model's test pilot moves it to hold
    // 10 degrees against the pitch rate, and its roll to keep the wings
    // level, followed a step a frame.
    const float want = std::clamp(0.15f * (10.0f - flt[0].the) - 0.05f * flt[0].Q, -1.0f, 1.0f);
    if (flt[0].FC_ptch < want - 0.05f) tap(kPull);
    else if (flt[0].FC_ptch > want + 0.05f) tap(kPush);
    const float level = std::clamp(-(0.2f * flt[0].phi + 0.05f * flt[0].P), -1.0f, 1.0f);
    if (flt[0].FC_roll < level - 0.05f) tap(kRight);
    else if (flt[0].FC_roll > level + 0.05f) tap(kLeft);
    SIM_frames(1);
    stick_back = std::max(stick_back, flt[0].FC_ptch);
    if (on_wheels()) {
      off = 0;
    } else if (off++ == 0) {
      lift_kt = flt[0].v_ind_kts;
      lift_rpm = rotor_rpm();
    }
    if (off > 0) continue;
    lowest = std::min(lowest, rotor_rpm());
    if (flt[0].v_ind_kts >= 5.0f * static_cast<float>(by_5kt.size() + 1)) by_5kt.push_back(rotor_rpm());
  }
  HERE_put(o, "stick_back", stick_back);
  HERE_put(o, "airborne", off >= 20);
  HERE_put(o, "roll_s", frames * 0.05);
  HERE_put(o, "lift_off_kt", lift_kt);
  HERE_put(o, "lift_off_rpm", lift_rpm);
  HERE_put(o, "lowest_rpm", lowest);
  HERE_put(o, "steps", static_cast<double>(by_5kt.size()));
  for (size_t k = 0; k < by_5kt.size(); ++k) HERE_put(o, ("rpm_at_" + std::to_string(5 * (k + 1))).c_str(), by_5kt[k]);
}

TEST_F(GyroplaneTakeoffDisplay, PreRotatedRotorSpeedsUpThroughTheRollAndLiftsOffInTheTypesRange)
{
  // The pre-rotator's drive at 70% throttle pulls the engine down toward
  // its idle as the rotor gathers speed (at 70% held, to 980 rpm, under its
  // idle, by 200 rpm of rotor): the pilot opens the throttle as it falls.
  // A stick held fully back on the roll pitched the nose past 25 degrees by
  // 16 kt and the rotor's blades struck the runway.
  const auto v = run(gyroplane_takeoff);
  ASSERT_EQ(v.count("steps"), 1u) << "the child did not finish";
  std::printf("engine %.0f rpm before the pre-rotator, %.0f spinning, %.0f at let-go; rotor %.0f rpm after 5 s\n",
              v.at("engine_rpm_before"), v.at("engine_rpm_spinning"), v.at("engine_rpm_let_go"), v.at("rotor_rpm_5s"));
  ASSERT_EQ(v.at("brakes_set"), 1.0);
  ASSERT_EQ(v.at("standing"), 1.0) << "the start stands it on its wheels";
  EXPECT_GT(v.at("spin_up_s"), 5.0);
  EXPECT_LT(v.at("spin_up_s"), 60.0);
  ASSERT_GE(v.at("let_go_rpm"), 200.0) << "the pre-rotator did not reach 200 rpm; engine " << v.at("engine_rpm_before")
                                        << " rpm before, " << v.at("engine_rpm_spinning") << " after 5 s, rotor "
                                        << v.at("rotor_rpm_5s") << ", level " << v.at("level_high");
  EXPECT_GT(v.at("engine_low"), v.at("idle_rpm")) << "the pre-rotator's drive stalled the engine; throttle opened "
                                                 << v.at("throttle_steps") << " steps";
  EXPECT_EQ(v.at("throttle_rolling"), 1.0) << "full throttle on the roll";
  EXPECT_GT(v.at("stick_back"), 0.9) << "the stick brought back on the roll";
  EXPECT_EQ(v.at("brakes_after"), 0.0);
  EXPECT_EQ(v.at("pre_rotating_after"), 0.0);
  ASSERT_EQ(v.at("airborne"), 1.0) << "no lift-off within a minute";
  std::printf("let go at %.1f kt, pitch %.1f, %.2f m up, on the ground %.0f\n", v.at("kt_let_go"), v.at("pitch_let_go"),
              v.at("agl_let_go"), v.at("ground_let_go"));
  std::ostringstream rpm;
  const int steps = static_cast<int>(v.at("steps"));
  for (int k = 0; k < steps; ++k) rpm << ' ' << v.at("rpm_at_" + std::to_string(5 * (k + 1)));
  EXPECT_GE(v.at("lift_off_kt"), 35.0) << "rotor by 5 kt:" << rpm.str();
  EXPECT_LE(v.at("lift_off_kt"), 45.0) << "rotor by 5 kt:" << rpm.str();
  EXPECT_GT(v.at("lowest_rpm"), 0.9 * v.at("let_go_rpm"));
  // From 20 kt on, faster at every 5 kt; well past the pre-rotated speed
  // when the wheels leave.
  ASSERT_GE(steps, 7) << rpm.str();
  for (int k = 4; k < steps; ++k)
    EXPECT_GT(v.at("rpm_at_" + std::to_string(5 * (k + 1))), v.at("rpm_at_" + std::to_string(5 * k)))
        << "rotor by 5 kt:" << rpm.str();
  EXPECT_GT(v.at("lift_off_rpm"), 1.25 * v.at("let_go_rpm"));
  std::printf("gyroplane in the program: spin-up %.1f s, let go at %.0f rpm, lowest %.0f, by 5 kt%s, lift-off %.1f "
              "KIAS at %.0f rpm after %.1f s\n",
              v.at("spin_up_s"), v.at("let_go_rpm"), v.at("lowest_rpm"), rpm.str().c_str(), v.at("lift_off_kt"),
              v.at("lift_off_rpm"), v.at("roll_s"));
}

}  // namespace
