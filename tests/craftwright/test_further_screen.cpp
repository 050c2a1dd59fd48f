// The further systems window through the program's frame: the aileron and
// spoiler speed limits, the phasing flags of each axis, every flag's own check
// box, and the frames' places.
#include <gtest/gtest.h>

#include "HL_TYPES.h"
#include "PLN_FRAMES.h"
#include "screen_fixture.h"

namespace {

class FurtherScreen : public EditorScreen {
protected:
  void SetUp() override { EditorScreen::SetUp(); }
};

TEST_F(FurtherScreen, SpeedLimitsStayWithinTheirRange)
{
  veh_struct& v = veh[0];
  // The loader's repair turns a stored 0 into 9999 before the window
  // opens; a value set while it is open is held by the fields.
  open(903);
  v.ail1_vmax = 0;
  v.ail2_vmax = -20;
  v.spo1_vmax = 0;
  v.spo2_vmax = 1e6f;
  frame();
  EXPECT_FLOAT_EQ(v.ail1_vmax, 1);
  EXPECT_FLOAT_EQ(v.ail2_vmax, 1);
  EXPECT_FLOAT_EQ(v.spo1_vmax, 1);
  EXPECT_FLOAT_EQ(v.spo2_vmax, 9999);
  // The thousands column of the first aileron's limit.
  frame(670 + 5, 565 + 10, 1);
  EXPECT_FLOAT_EQ(v.ail1_vmax, 1001);
}

TEST_F(FurtherScreen, EveryCheckBoxSetsItsOwnFlag)
{
  veh_struct& v = veh[0];
  open(903);
  const struct {
    float x, y;
    int* flag;
  } boxes[] = {{690, 325, &v.phase_ptch_tvect_in_at_00}, {690, 305, &v.phase_ptch_tvect_in_at_90},
               {690, 275, &v.phase_roll_tvect_in_at_00}, {690, 255, &v.phase_roll_tvect_in_at_90},
               {690, 225, &v.phase_hdng_tvect_in_at_00}, {690, 205, &v.phase_hdng_tvect_in_at_90},
               {45, 330, &v.sbrk_on_td_EQ},              {45, 300, &v.fbrk_on_td_EQ},
               {45, 270, &v.revt_on_td_EQ},              {215, 330, &v.sweep_with_flaps_EQ},
               {215, 300, &v.sweep_with_vect_EQ},        {215, 270, &v.flaps_with_gear_EQ},
               {215, 240, &v.flaps_with_vec_EQ},         {215, 210, &v.slat_with_stall_EQ},
               {385, 330, &v.auto_trim_EQ},              {385, 300, &v.anti_ice_EQ},
               {385, 270, &v.arresting_EQ},              {385, 240, &v.warn_gear_EQ},
               {385, 210, &v.warn_lorot_EQ}};
  for (const auto& b : boxes) *b.flag = 0;
  frame();
  for (const auto& b : boxes) {
    frame(b.x, b.y + 4, 1);
    frame();
    for (const auto& o : boxes) EXPECT_EQ(*o.flag, o.flag == b.flag ? 1 : 0) << b.x << "," << b.y;
    *b.flag = 0;
  }
  // Both phasing flags of one axis may be on together.
  frame(690, 325 + 4, 1);
  frame(690, 305 + 4, 1);
  frame();
  EXPECT_EQ(v.phase_ptch_tvect_in_at_00, 1);
  EXPECT_EQ(v.phase_ptch_tvect_in_at_90, 1);
}

TEST_F(FurtherScreen, FramesLineUpAndFieldsKeepTheirSign)
{
  veh_struct& v = veh[0];
  v.jato_Z = -12.5f;
  v.jato_thrust = -100;
  v.brake_area = -1;
  v.mass_shift = -300;
  open(903);
  frame();
  EXPECT_FLOAT_EQ(v.jato_Z, -12.5f);
  EXPECT_FLOAT_EQ(v.mass_shift, -300);
  EXPECT_EQ(v.jato_thrust, 0.0f);
  EXPECT_EQ(v.brake_area, 0.0f);
  std::string label;
  ASSERT_TRUE(shown("sweep_with_vect_EQ", &label));
  EXPECT_EQ(label, "|auto wing-sweep with vector");

  // A, B, C, D, E, G, H, I in drawing order.
  ASSERT_EQ(pln_frames_drawn.size(), 8u);
  const pln_box &c = pln_frames_drawn[2], &d = pln_frames_drawn[3], &e = pln_frames_drawn[4],
                &g = pln_frames_drawn[5], &h = pln_frames_drawn[6], &i = pln_frames_drawn[7];
  EXPECT_FLOAT_EQ(d.x, 510);
  EXPECT_FLOAT_EQ(e.x, 320);
  EXPECT_FLOAT_EQ(g.x, 805);
  EXPECT_FLOAT_EQ(c.y, 380);
  EXPECT_FLOAT_EQ(e.y, 380);
  EXPECT_FLOAT_EQ(d.y + d.dy, 370);
  EXPECT_FLOAT_EQ(g.y + g.dy, 370);
  EXPECT_FLOAT_EQ(h.y, 380);
  EXPECT_FLOAT_EQ(i.y, 530);
}

}  // namespace
