// The special controls window through the program's frame: the rotor disc is
// tilted by cyclic or directly, never both; the unsigned fields stay at 0 or
// above; the mixing frame lines up with the vectoring frame.
#include <gtest/gtest.h>

#include "HL_TYPES.h"
#include "PLN_FRAMES.h"
#include "screen_fixture.h"

namespace {

class SpecialScreen : public EditorScreen {
protected:
  void SetUp() override
  {
    EditorScreen::SetUp();
    open(902);
    frame();
  }
  static void set_pairs(float cyclic, float disc)
  {
    veh_struct& v = veh[0];
    v.cyclic_def_elev = v.cyclic_def_ailn = cyclic;
    v.disc_tilt_elev = v.disc_tilt_ailn = disc;
  }
};

TEST_F(SpecialScreen, EitherPairClearsTheOther)
{
  veh_struct& v = veh[0];
  // Merely showing the screen leaves both pairs be.
  set_pairs(5, 7);
  frame();
  EXPECT_FLOAT_EQ(v.cyclic_def_elev, 5);
  EXPECT_FLOAT_EQ(v.disc_tilt_ailn, 7);

  const struct {
    float x, y;  // the field's place; the click hits its tens column
    bool cyclic_field;
    float *own, after;
  } cases[] = {{180, 465, true, &v.cyclic_def_elev, 15}, {230, 465, true, &v.cyclic_def_ailn, 15},
               {180, 415, false, &v.disc_tilt_elev, 17}, {230, 415, false, &v.disc_tilt_ailn, 17}};
  for (const auto& c : cases) {
    set_pairs(5, 7);
    frame(c.x + 5, c.y + 10, 1);
    EXPECT_FLOAT_EQ(*c.own, c.after) << c.x << "," << c.y;
    if (c.cyclic_field) {
      EXPECT_EQ(v.disc_tilt_elev, 0.0f) << c.x;
      EXPECT_EQ(v.disc_tilt_ailn, 0.0f) << c.x;
      EXPECT_FLOAT_EQ(v.cyclic_def_elev + v.cyclic_def_ailn, 20) << c.x;
    } else {
      EXPECT_EQ(v.cyclic_def_elev, 0.0f) << c.x;
      EXPECT_EQ(v.cyclic_def_ailn, 0.0f) << c.x;
      EXPECT_FLOAT_EQ(v.disc_tilt_elev + v.disc_tilt_ailn, 24) << c.x;
    }
  }
  // A click that leaves the cyclic value at its limit still clears the disc.
  set_pairs(99.9f, 7);
  frame(180 + 5, 465 + 10, 1);
  EXPECT_FLOAT_EQ(v.cyclic_def_elev, 99.9f);
  EXPECT_EQ(v.disc_tilt_elev, 0.0f);
  EXPECT_EQ(v.disc_tilt_ailn, 0.0f);
}

TEST_F(SpecialScreen, UnsignedFieldsStayAtZeroOrAbove)
{
  veh_struct& v = veh[0];
  float* const unsigned_fields[] = {&v.cyclic_def_elev, &v.cyclic_def_ailn, &v.disc_tilt_elev, &v.disc_tilt_ailn,
                                    &v.flap_arm, &v.delta3, &v.puff_LMN[0], &v.puff_LMN[1], &v.puff_LMN[2],
                                    &v.puff_xyz[0], &v.puff_xyz[1], &v.puff_xyz[2], &v.tail_with_coll,
                                    &v.diff_coll_with_roll, &v.diff_coll_with_hdng, &v.diff_coll_with_ptch,
                                    &v.diff_cycl_with_hdng_lon, &v.diff_cycl_with_hdng_lat, &v.vect_rate};
  float* const signed_fields[] = {&v.vect_min_nace, &v.vect_max_nace, &v.vect_min_disc, &v.vect_max_disc,
                                  &v.vectarmZ,      &v.vectarmY,      &v.stab_delinc_to_Vne,
                                  &v.rotor_trim_max_fwd, &v.rotor_trim_max_aft};
  for (float* f : unsigned_fields) *f = -5;
  for (float* f : signed_fields) *f = -5;
  frame();
  for (float* f : unsigned_fields) EXPECT_EQ(*f, 0.0f) << f - &v.cyclic_def_elev;
  for (float* f : signed_fields) EXPECT_FLOAT_EQ(*f, -5) << f - &v.vect_min_nace;
  // Held to what each field can show: seven whole digits for a moment, two for the rate.
  v.puff_LMN[1] = 1e9f;
  v.vect_rate = 1e9f;
  frame();
  EXPECT_FLOAT_EQ(v.puff_LMN[1], 9999999);
  EXPECT_FLOAT_EQ(v.vect_rate, 99);
  for (const char* f : {"puff_LMN[0]", "puff_xyz[2]", "vect_EQ", "rotor_trim_max_aft", "disc_tilt_ailn"})
    EXPECT_TRUE(shown(f)) << f;
}

TEST_F(SpecialScreen, FlagsAndFramesSitWhereTheyBelong)
{
  veh_struct& v = veh[0];
  v.vect_EQ = v.auto_rpm_with_tvec = v.hide_prop_at_90_vect = 0;
  frame(30, 619, 1);
  EXPECT_EQ(v.auto_rpm_with_tvec, 1);
  EXPECT_EQ(v.vect_EQ, 0);
  EXPECT_EQ(v.hide_prop_at_90_vect, 0);

  ASSERT_EQ(pln_frames_drawn.size(), 6u);
  const pln_box &a = pln_frames_drawn[0], &d = pln_frames_drawn[3], &e = pln_frames_drawn[4],
                &f = pln_frames_drawn[5];
  EXPECT_FLOAT_EQ(d.y, 520);  // on top of three frames of 100, 190 and 190
  EXPECT_FLOAT_EQ(e.x, a.x + a.dx + 10);
  EXPECT_FLOAT_EQ(f.x, e.x);
  EXPECT_FLOAT_EQ(f.y, e.y + e.dy + 10);
  EXPECT_FLOAT_EQ(f.y + f.dy + 10, d.y);
}

}  // namespace
