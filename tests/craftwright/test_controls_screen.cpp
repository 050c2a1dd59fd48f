// The control surfaces window through the program's frame: default flap
// coefficients from the flap type and chord, the flap detents, and the speed
// blown flaps add, which is 0 when nothing is flapped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "PLN_CONTROLS.h"
#include "screen_fixture.h"

namespace {

class ControlsScreen : public EditorScreen {
protected:
  void SetUp() override
  {
    EditorScreen::SetUp();
    stl.text[145] = "plain-split-slotted-double slotted-triple slotted-fowler";
    stl.text[144] = "none-some-lots";
    open(616);
    frame();
  }
  // A wing with els elements, of which those in `flapped` carry a flap.
  static void right_wing(float semilen, int els, std::initializer_list<int> flapped)
  {
    veh_struct& v = veh[0];
    for (int en = 8; en < 28; ++en) {
      v.semilen_SEG[en] = 0;
      std::memset(v.flap[en], 0, sizeof v.flap[en]);
      std::memset(v.ail1[en], 0, sizeof v.ail1[en]);
      std::memset(v.ail2[en], 0, sizeof v.ail2[en]);
      std::memset(v.elev[en], 0, sizeof v.elev[en]);
      std::memset(v.rudd[en], 0, sizeof v.rudd[en]);
    }
    v.semilen_SEG[9] = semilen;
    v.Croot[9] = 6;
    v.Ctip[9] = 4;
    v.els[9] = els;
    for (int el : flapped) v.flap[9][el] = 1;
  }
};

TEST_F(ControlsScreen, FlapCoefficientsComeFromTypeAndChord)
{
  veh_struct& v = veh[0];
  const struct {
    float root, tip;
    float cl, cd, cm;
  } cases[] = {{0.35f, 0.35f, 1.45f, 0.06f, -0.42f}, {0.175f, 0.175f, 0.725f, 0.03f, -0.21f},
               {0.5f, 0.5f, 1.45f, 0.06f, -0.42f}, {0, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    v.flap_type = 2;
    v.flap_cratR = c.root, v.flap_cratT = c.tip;
    v.flap_cl = v.flap_cd = v.flap_cm = 9;
    pick(720, 615, 2);  // the type already chosen
    EXPECT_NEAR(v.flap_cl, c.cl, 1e-5f) << c.root;
    EXPECT_NEAR(v.flap_cd, c.cd, 1e-5f) << c.root;
    EXPECT_NEAR(v.flap_cm, c.cm, 1e-5f) << c.root;
  }
  // A click on a chord ratio held at its limit resets them all the same.
  v.flap_cratR = v.flap_cratT = 0.5f;
  v.flap_cl = v.flap_cd = v.flap_cm = 0.5f;
  frame(880 + 5, 615 + 10, 1);
  EXPECT_FLOAT_EQ(v.flap_cratR, 0.5f);
  EXPECT_NEAR(v.flap_cl, 1.45f, 1e-5f);
  EXPECT_NEAR(v.flap_cm, -0.42f, 1e-5f);
  // Merely showing the screen leaves typed coefficients be.
  v.flap_cl = 0.5f;
  frame();
  EXPECT_FLOAT_EQ(v.flap_cl, 0.5f);
}

TEST_F(ControlsScreen, DetentsClimbAtLeastADegreeEach)
{
  veh_struct& v = veh[0];
  v.flap_detents = 7;
  const float start[8] = {-50, -40, 5, 5, 100, 20, 95, 95};
  std::memcpy(v.flap_dn, start, sizeof start);
  frame();
  EXPECT_FLOAT_EQ(v.flap_dn[0], -30);
  EXPECT_FLOAT_EQ(v.flap_dn[1], -29);
  EXPECT_FLOAT_EQ(v.flap_dn[2], 5);
  EXPECT_FLOAT_EQ(v.flap_dn[3], 6);
  EXPECT_FLOAT_EQ(v.flap_dn[4], 90);
  for (int c = 5; c < 8; ++c) EXPECT_LE(v.flap_dn[c], 90) << c;
  for (int c = 0; c < 8; ++c) EXPECT_TRUE(shown("flap_dn[" + std::to_string(c) + "]")) << c;
  v.flap_detents = 0;
  frame();
  EXPECT_TRUE(shown("flap_dn[0]"));
  EXPECT_FALSE(shown("flap_dn[1]"));
}

TEST_F(ControlsScreen, BlownFlapSpeedFollowsTheFlappedSpan)
{
  veh_struct& v = veh[0];
  v.thrust_max = 1000;
  v.num_engines = 1;
  v.blown_flap_throt_red = 1;
  v.blow_all_controls = 0;
  right_wing(20, 4, {1, 2});
  // The derived data mirrors the wing and then marks the mirror present;
  // the field shows the speed of the frame before.
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_NEAR(v.blown_flap_add_speed, 85.9f, 0.05f);
  EXPECT_NEAR(PLN_blown_flap_speed(), 85.9f, 0.05f);
  // Ailerons count too while every control is blown: more span, lower speed.
  v.ail1[9][3] = 1;
  v.blow_all_controls = 1;
  frame();
  frame();
  EXPECT_LT(v.blown_flap_add_speed, 85.0f);
  EXPECT_GT(v.blown_flap_add_speed, 0.0f);
}

TEST_F(ControlsScreen, NothingFlappedAddsNoSpeed)
{
  veh_struct& v = veh[0];
  v.thrust_max = 1000;
  v.num_engines = 2;
  v.blown_flap_throt_red = 1;
  v.blow_all_controls = 1;
  right_wing(20, 4, {});
  v.blown_flap_add_speed = 40;
  frame();
  frame();
  EXPECT_EQ(v.blown_flap_add_speed, 0.0f);
  EXPECT_TRUE(std::isfinite(PLN_blown_flap_speed()));
}

}  // namespace
