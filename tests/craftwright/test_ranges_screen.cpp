// The instrument ranges window through the program's frame: where each row
// stands, the digits of its value fields, the fields that follow their row's
// check boxes, and the elements the window leaves alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "PLN_SCREEN.h"
#include "PLN_STG.h"
#include "screen_fixture.h"

namespace {

class RangesScreen : public EditorScreen {
protected:
  void SetUp() override
  {
    EditorScreen::SetUp();
    open(601);
  }
  static float row_x(int en) { return 52.0f + 510.0f * (en / 13); }
  static float row_y(int en) { return 660.0f - 50.0f * (en % 13); }
};

TEST_F(RangesScreen, RowsStandInTwoColumnsAndTheirBoxShowsTheFields)
{
  pln_stg.limsW_tab = 0;
  for (int en : {0, 5, 12, 13, 20, 25}) {
    std::memset(veh[0].cus_rnd_use, 0, sizeof veh[0].cus_rnd_use);
    veh[0].cus_rnd_lo_val[en] = 5;
    frame();
    EXPECT_TRUE(shown("cus_rnd_use[" + std::to_string(en) + "]"));
    EXPECT_FALSE(shown("cus_rnd_lo_val[" + std::to_string(en) + "]"));
    frame(row_x(en) + 5, row_y(en) + 4, 1);
    EXPECT_EQ(veh[0].cus_rnd_use[en], 1) << en;
    for (int other = 0; other < 26; ++other) EXPECT_EQ(veh[0].cus_rnd_use[other], other == en) << en << " " << other;
    EXPECT_TRUE(shown("cus_rnd_lo_val[" + std::to_string(en) + "]")) << en;  // in the same frame
    frame(row_x(en) + 5, row_y(en) + 4, 1);
    EXPECT_FALSE(shown("cus_rnd_hi_val[" + std::to_string(en) + "]")) << en;
    EXPECT_EQ(veh[0].cus_rnd_lo_val[en], 5);
  }
}

TEST_F(RangesScreen, ValueFieldsTakeTheirRowsDigits)
{
  pln_stg.limsW_tab = 0;
  const struct {
    int en;
    float limit;
  } rows[] = {{0, 9999}, {1, 99.99f}, {2, 99999}, {7, 999.9f}, {13, 999}, {16, 9.99f}, {23, 99999}};
  for (const auto& r : rows) {
    veh[0].cus_rnd_use[r.en] = 1;
    veh[0].cus_non_lin[r.en] = 1;
    veh[0].cus_rnd_lo_val[r.en] = 1e8f;
    veh[0].cus_rnd_hi_val[r.en] = -1e8f;
    veh[0].cus_doub_val[r.en] = 1e8f;
  }
  frame();
  for (const auto& r : rows) {
    EXPECT_FLOAT_EQ(veh[0].cus_rnd_lo_val[r.en], r.limit) << r.en;
    EXPECT_FLOAT_EQ(veh[0].cus_rnd_hi_val[r.en], -r.limit) << r.en;
    EXPECT_FLOAT_EQ(veh[0].cus_doub_val[r.en], r.limit) << r.en;
  }
}

TEST_F(RangesScreen, HalvingValueNeedsBothChecks)
{
  pln_stg.limsW_tab = 0;
  const struct {
    int use, non_lin;
    bool shown;
  } cases[] = {{0, 0, false}, {0, 1, false}, {1, 0, false}, {1, 1, true}};
  for (const auto& c : cases) {
    veh[0].cus_rnd_use[3] = c.use;
    veh[0].cus_non_lin[3] = c.non_lin;
    veh[0].cus_doub_val[3] = 250;
    frame();
    EXPECT_EQ(shown("cus_doub_val[3]"), c.shown) << c.use << c.non_lin;
    EXPECT_EQ(veh[0].cus_doub_val[3], 250);
  }
}

TEST_F(RangesScreen, ReadoutFormatIsHeldInRange)
{
  pln_stg.limsW_tab = 1;
  veh[0].cus_dig_use[4] = 1;
  veh[0].cus_dig_dig[4] = 0;
  veh[0].cus_dig_dec[4] = -2;
  frame();
  EXPECT_EQ(veh[0].cus_dig_dig[4], 1);
  EXPECT_EQ(veh[0].cus_dig_dec[4], 0);
  veh[0].cus_dig_dig[4] = 9;
  veh[0].cus_dig_dec[4] = 9;
  frame();
  EXPECT_EQ(veh[0].cus_dig_dig[4], 6);
  EXPECT_EQ(veh[0].cus_dig_dec[4], 6);
  EXPECT_TRUE(shown("cus_dig_offset[4]"));
  // An unused read-out keeps whatever it holds.
  veh[0].cus_dig_use[4] = 0;
  veh[0].cus_dig_dig[4] = 9;
  frame();
  EXPECT_EQ(veh[0].cus_dig_dig[4], 9);
  EXPECT_FALSE(shown("cus_dig_offset[4]"));
}

TEST_F(RangesScreen, ElementsPastTheRowsAreNeverTouched)
{
  veh_struct& v = veh[0];
  for (int e = 26; e < 50; ++e) {
    v.cus_rnd_use[e] = v.cus_dig_use[e] = v.cus_non_lin[e] = 1;
    v.cus_rnd_lo_val[e] = v.cus_doub_val[e] = 1e9f;
    v.cus_dig_dig[e] = 40;
    v.cus_dig_dec[e] = -5;
  }
  for (int e = 0; e < 26; ++e) v.cus_rnd_use[e] = v.cus_dig_use[e] = v.cus_non_lin[e] = 1;
  const veh_struct before = v;
  for (int tab : {0, 1}) {
    pln_stg.limsW_tab = tab;
    frame();
    for (const pln_field_shown& f : pln_fields_shown) {
      const int idx = std::stoi(f.field.substr(f.field.find('[') + 1));
      EXPECT_LT(idx, 26) << f.field;
    }
  }
  for (int e = 26; e < 50; ++e) {
    EXPECT_EQ(v.cus_rnd_lo_val[e], before.cus_rnd_lo_val[e]);
    EXPECT_EQ(v.cus_doub_val[e], before.cus_doub_val[e]);
    EXPECT_EQ(v.cus_dig_dig[e], 40);
    EXPECT_EQ(v.cus_dig_dec[e], -5);
  }
}

}  // namespace
