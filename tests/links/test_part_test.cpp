// The digit-text test and the part test of the data output.
#include <gtest/gtest.h>

#include "HL_DATAOUT.h"
#include "HL_NET.h"
#include "HL_TYPES.h"
#include "test_support.h"

namespace {

TEST(DigitText, SignsAndDigitsOnly)
{
  struct Case {
    const char* s;
    bool want;
  } cases[] = {{"", true}, {"0123456789", true}, {"+12", true}, {"-", true}, {"1-2+", true},
               {"12a", false}, {" 12", false}, {"1.5", false}};
  for (const Case& c : cases) EXPECT_EQ(str_is_int(c.s), c.want) << '"' << c.s << '"';
}

class PartTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir.folder());
    veh_struct& v = veh[2];
    v.num_engines = 4;
    v.num_thrustpoints = 6;
    const int types[8] = {0, 2, 4, 7, 8, 6, 0, 0};  // piston, turboprop, jet, tip rockets; 4.. unused
    for (int e = 0; e < 8; ++e) v.engn_type[e] = types[e];
    v.part_eq[8] = 1;
    v.part_eq[44] = 1;
    v.part_eq[53] = 1;
    v.part_eq[54] = 1;
    v.part_eq[67] = 1;
  }
  TempDir dir;
};

TEST_F(PartTest, KindsOfEnginesAndDiscs)
{
  struct Case {
    int en, kind, want;
  } cases[] = {
      {0, PART_KIND_ENGINE, 1},      {3, PART_KIND_ENGINE, 1},      {4, PART_KIND_ENGINE, 0},
      {0, PART_KIND_PROP_ENGINE, 1}, {1, PART_KIND_PROP_ENGINE, 1}, {2, PART_KIND_PROP_ENGINE, 0},
      {0, PART_KIND_RECIP, 1},       {1, PART_KIND_RECIP, 0},       {2, PART_KIND_JET, 1},
      {0, PART_KIND_JET, 0},         {3, PART_KIND_ROCKET, 1},      {2, PART_KIND_ROCKET, 0},
      {5, PART_KIND_THRUST, 1},      {6, PART_KIND_THRUST, 0},
      {0, PART_KIND_DISC, 1},        {2, PART_KIND_DISC, 0},        {3, PART_KIND_DISC, 1},  // tip rockets spin a rotor
      {4, PART_KIND_DISC, 1},        {5, PART_KIND_DISC, 1},        {6, PART_KIND_DISC, 0},  // thrust points without engines
      {0, 9, 0},                                                                             // no such kind
      {8, 3, 1},                     {9, 6, 0},                     {44, 0, 1},  {67, 8, 1}, // airframe parts ignore the kind
  };
  for (const Case& c : cases) EXPECT_EQ(have_this_part(2, c.en, c.kind), c.want) << "part " << c.en << " kind " << c.kind;
}

TEST_F(PartTest, FailuresAndVectoredDiscs)
{
  flt_struct& f = flt[2];
  f.fail_stat[62 + 1] = 6;   // engine 1 separated: its propeller and nacelle go with it
  f.fail_stat[126 + 8] = 6;  // wing part 8 failed
  EXPECT_EQ(have_this_part(2, 1, PART_KIND_ENGINE), 0);
  EXPECT_EQ(have_this_part(2, 54, PART_KIND_DISC), 0);
  EXPECT_EQ(have_this_part(2, 53, PART_KIND_DISC), 1);
  EXPECT_EQ(have_this_part(2, 8, PART_KIND_DISC), 0);
  EXPECT_EQ(have_this_part(2, 44, PART_KIND_DISC), 1);

  veh[2].hide_prop_at_90_vect = 1;
  f.vert_disc_cant_vector[0] = 90.0f;
  f.vert_disc_cant_vector[4] = 89.9f;
  EXPECT_EQ(have_this_part(2, 0, PART_KIND_DISC), 0);
  EXPECT_EQ(have_this_part(2, 0, PART_KIND_ENGINE), 0);
  EXPECT_EQ(have_this_part(2, 4, PART_KIND_DISC), 1);
  veh[2].hide_prop_at_90_vect = 0;
  EXPECT_EQ(have_this_part(2, 0, PART_KIND_DISC), 1);
}

}  // namespace
